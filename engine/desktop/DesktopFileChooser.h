#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/FileChooser.h"

namespace engine {

// The file chooser on a desktop: the desktop's own dialog (zenity, or kdialog on KDE), run on a worker
// thread that also reads or writes the chosen file; the answer is handed to the main thread.
class DesktopFileChooser : public FileChooser {
 public:
  using Poster = std::function<void(std::function<void()>)>;  // runs a task on the main thread

  explicit DesktopFileChooser(Poster toMainThread) : toMain_(std::move(toMainThread)) {}

  bool Available() override { return !OpenCommand({}).empty(); }
  Answer<OpenedFile> OpenFile(const FileFilter& filter, std::size_t maxBytes) override;
  Answer<SavedFile> SaveFile(const std::string& suggestedName, const FileFilter& filter, Bytes content) override;

  // The dialog's command lines; empty when neither dialog is on PATH.
  static std::vector<std::string> OpenCommand(const FileFilter& filter);
  static std::vector<std::string> SaveCommand(const std::string& suggestedName, const FileFilter& filter);

 private:
  Poster toMain_;
};

}  // namespace engine
