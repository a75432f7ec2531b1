#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/desktop/Launcher.h"
#include "engine/platform/FileChooser.h"

namespace engine {

// The file chooser on a desktop: the desktop's own dialog (zenity, or kdialog on KDE), run on a worker
// thread that also reads or writes the chosen file; the answer is handed to the main thread. Destroying
// the chooser closes a dialog still open and waits for the worker, so that nothing answers to a chooser
// that is gone and no dialog outlives the game.
class DesktopFileChooser : public FileChooser {
 public:
  using Poster = std::function<void(std::function<void()>)>;  // runs a task on the main thread

  explicit DesktopFileChooser(Poster toMainThread) : toMain_(std::move(toMainThread)) {}
  ~DesktopFileChooser() override;
  DesktopFileChooser(const DesktopFileChooser&) = delete;
  DesktopFileChooser& operator=(const DesktopFileChooser&) = delete;

  bool Available() override { return !OpenCommand({}).empty(); }
  Answer<OpenedFile> OpenFile(const FileFilter& filter, std::size_t maxBytes) override;
  Answer<SavedFile> SaveFile(const std::string& suggestedName, const FileFilter& filter, Bytes content) override;

  // The dialog's command lines; empty when neither dialog is on PATH.
  static std::vector<std::string> OpenCommand(const FileFilter& filter);
  static std::vector<std::string> SaveCommand(const std::string& suggestedName, const FileFilter& filter);

 private:
  void Finish();  // closes the dialog under way, if any, and waits for its worker
  // Runs the dialog on the worker, then `withChoice` on its first line (empty: cancelled).
  void Start(std::vector<std::string> command, std::function<void(const std::string&)> withChoice);

  Poster toMain_;
  std::shared_ptr<ChildHandle> dialog_;
  std::thread worker_;
};

}  // namespace engine
