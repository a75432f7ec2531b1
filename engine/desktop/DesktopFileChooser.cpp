/*
 * Asks the user for a file through an external dialog program, then reads or writes it on a worker
 * thread. OpenFile and SaveFile first build an argument list from the installed dialog, a start
 * folder and the filter; an empty list is answered at once. Otherwise Start replaces any earlier
 * dialog and passes the path it prints to a callback, which does the file work and posts the
 * Answer through toMain_.
 */
#include "engine/desktop/DesktopFileChooser.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/desktop/Launcher.h"

namespace engine {

namespace {

enum class Dialog { None, Zenity, Kdialog };

Dialog Which() {
  const char* desktop = std::getenv("XDG_CURRENT_DESKTOP");
  bool kde = desktop && std::string(desktop).find("KDE") != std::string::npos;
  bool zenity = ProgramOnPath("zenity"), kdialog = ProgramOnPath("kdialog");
  // With both programs installed the desktop decides: "KDE" anywhere in XDG_CURRENT_DESKTOP gives
  // kdialog, while "GNOME" or an unset variable gives zenity. With only one installed, that one is
  // used.
  if (kdialog && (kde || !zenity)) return Dialog::Kdialog;
  return zenity ? Dialog::Zenity : Dialog::None;
}

// Every result ends in a slash, because SaveCommand appends the file name directly:
// "/home/me/Documents/" and "a.txt" make one path.
std::string StartFolder() {
  const char* home = std::getenv("HOME");
  if (!home || !*home) return "./";
  std::error_code ec;
  std::string documents = std::string(home) + "/Documents";
  return std::filesystem::is_directory(documents, ec) ? documents + "/" : std::string(home) + "/";
}

std::string Patterns(const FileFilter& filter) {
  std::string out;
  // Patterns "*.png" and "*.jpg" become "*.png *.jpg"; a filter without patterns gives an empty
  // string, which the commands take as no filter.
  for (const auto& p : filter.patterns) out += (out.empty() ? "" : " ") + p;
  return out;
}

// A suggested name is a name, never a path.
std::string PlainName(const std::string& name) {
  // Keeps what follows the last slash: "a/b.txt" gives "b.txt", while "a/" gives nothing and
  // becomes "file".
  std::string out = std::filesystem::path(name).filename().string();
  return out.empty() || out == "." || out == ".." ? "file" : out;
}

std::string FirstLine(const std::string& out) { return out.substr(0, out.find('\n')); }

}  // namespace

std::vector<std::string> DesktopFileChooser::OpenCommand(const FileFilter& filter) {
  std::string patterns = Patterns(filter);
  switch (Which()) {
    case Dialog::Kdialog:
      // kdialog wants the patterns before the label, zenity the label before the patterns.
      return {"kdialog", "--getopenfilename", StartFolder(), patterns.empty() ? "*" : patterns + "|" + filter.label};
    case Dialog::Zenity: {
      std::vector<std::string> argv{"zenity", "--file-selection", "--filename=" + StartFolder()};
      if (!patterns.empty()) argv.push_back("--file-filter=" + filter.label + " | " + patterns);
      return argv;
    }
    case Dialog::None: break;
  }
  return {};
}

std::vector<std::string> DesktopFileChooser::SaveCommand(const std::string& suggestedName, const FileFilter& filter) {
  std::string patterns = Patterns(filter), start = StartFolder() + PlainName(suggestedName);
  switch (Which()) {
    case Dialog::Kdialog:
      return {"kdialog", "--getsavefilename", start, patterns.empty() ? "*" : patterns + "|" + filter.label};
    case Dialog::Zenity: {
      std::vector<std::string> argv{"zenity", "--file-selection", "--save", "--confirm-overwrite", "--filename=" + start};
      if (!patterns.empty()) argv.push_back("--file-filter=" + filter.label + " | " + patterns);
      return argv;
    }
    case Dialog::None: break;
  }
  return {};
}

DesktopFileChooser::~DesktopFileChooser() { Finish(); }

void DesktopFileChooser::Finish() {
  // Stop must come before join: the worker waits for the dialog without a time-out, so joining
  // first would block until the user answered. The join is also needed before Start assigns
  // worker_, since assigning over a joinable std::thread ends the program.
  if (dialog_) dialog_->Stop();
  if (worker_.joinable()) worker_.join();
  dialog_.reset();
}

void DesktopFileChooser::Start(std::vector<std::string> command, std::function<void(const std::string&)> withChoice) {
  // One dialog at a time: one still open from an earlier choice is closed.
  Finish();
  dialog_ = std::make_shared<ChildHandle>();
  // The dialog blocks until the user is done: it and the reading or writing stay off the main thread.
  worker_ = std::thread([command = std::move(command), withChoice = std::move(withChoice), dialog = dialog_] {
    // No time-out: the user takes what time they need; closing the chooser closes the dialog.
    auto out = RunForOutput(command, dialog.get(), 0);  // nothing when the user cancelled or it was closed
    // Runs after a cancel too, with an empty path, so the Answer is still set.
    withChoice(out ? FirstLine(*out) : std::string());
  });
}

Answer<OpenedFile> DesktopFileChooser::OpenFile(const FileFilter& filter, std::size_t maxBytes) {
  Answer<OpenedFile> answer;
  std::vector<std::string> command = OpenCommand(filter);
  if (command.empty()) {
    Log::Warn("No file chooser (zenity or kdialog) to open a file with");
    // No worker starts on this path, so the default result is set here and the caller is not left
    // waiting.
    answer.Set({});
    return answer;
  }
  // Captures copies, not the chooser itself, so the callback touches no member from the worker
  // thread.
  Start(std::move(command), [toMain = toMain_, answer, maxBytes](const std::string& path) {
    OpenedFile file;
    if (!path.empty()) file = ReadChosenFile(path, maxBytes);
    toMain([answer, file = std::move(file)]() mutable { answer.Set(std::move(file)); });
  });
  return answer;
}

Answer<SavedFile> DesktopFileChooser::SaveFile(const std::string& suggestedName, const FileFilter& filter,
                                               Bytes content) {
  Answer<SavedFile> answer;
  std::vector<std::string> command = SaveCommand(suggestedName, filter);
  if (command.empty()) {
    Log::Warn("No file chooser (zenity or kdialog) to save a file with");
    answer.Set({});
    return answer;
  }
  Start(std::move(command), [toMain = toMain_, answer, content = std::move(content)](const std::string& path) {
    SavedFile saved;
    if (!path.empty()) {
      // Set before the write, whose result goes to written: a failed write can thus be told from a
      // cancel, where chosen stays false.
      saved.chosen = true;
      saved.path = path;
      saved.written = WriteChosenFile(saved.path, content);
    }
    toMain([answer, saved]() mutable { answer.Set(saved); });
  });
  return answer;
}

}  // namespace engine
