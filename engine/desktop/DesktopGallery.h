#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/desktop/Launcher.h"
#include "engine/platform/Gallery.h"

namespace engine {

class Images;

// The gallery on a desktop: the desktop's own file chooser (zenity, or kdialog on KDE), run on a worker
// thread. The chosen file is read there and decoded by content, scaled down to the size asked for, and
// the answer is handed to the main thread. Destroying the gallery closes a chooser still open and waits
// for the worker, so that nothing answers to a gallery that is gone.
class DesktopGallery : public Gallery {
 public:
  using Poster = std::function<void(std::function<void()>)>;  // runs a task on the main thread

  DesktopGallery(Images& images, Poster toMainThread);
  ~DesktopGallery() override;
  DesktopGallery(const DesktopGallery&) = delete;
  DesktopGallery& operator=(const DesktopGallery&) = delete;

  bool Available() override { return !ChooserCommand("image/*").empty(); }
  Answer<GalleryPick> PickImage(const std::string& mimeFilter, int maxSide) override;
  std::string Permission() override { return "Granted"; }  // reading one's own files needs no permission

  // The chooser's command line for a MIME filter; empty when neither chooser is on PATH.
  static std::vector<std::string> ChooserCommand(const std::string& mimeFilter);
  // The picture in a file, decoded by content and scaled down to at most maxSide on its longer side;
  // null when it cannot be read.
  std::shared_ptr<Picture> Load(const std::string& path, int maxSide);
  // A picture scaled down by averaging until its longer side is at most maxSide; smaller ones are kept.
  static std::shared_ptr<Picture> FitWithin(std::shared_ptr<Picture> picture, int maxSide);

 private:
  void Finish();  // closes the chooser under way, if any, and waits for its worker

  Images& images_;
  Poster toMain_;
  std::shared_ptr<ChildHandle> chooser_;
  std::thread worker_;
};

}  // namespace engine
