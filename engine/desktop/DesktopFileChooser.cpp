/*
 * Builds the command line of a zenity or kdialog dialog and runs it on a detached thread, which
 * also reads or writes the file picked. The result goes back through toMain_, so the answer is set
 * there and not on the worker. The worker reaches toMain_ through this object, which must
 * therefore outlive an open dialog.
 */
#include "engine/desktop/DesktopFileChooser.h"

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/core/Log.h"
#include "engine/desktop/Launcher.h"

namespace engine {

namespace {

enum class Dialog { None, Zenity, Kdialog };

// With both programs installed, kdialog wins only on KDE; with one, that one is used whatever the
// desktop.
Dialog Which() {
  const char* desktop = std::getenv("XDG_CURRENT_DESKTOP");
  bool kde = desktop && std::string(desktop).find("KDE") != std::string::npos;
  bool zenity = ProgramOnPath("zenity"), kdialog = ProgramOnPath("kdialog");
  if (kdialog && (kde || !zenity)) return Dialog::Kdialog;
  return zenity ? Dialog::Zenity : Dialog::None;
}

// Each result ends in a slash: SaveCommand appends the file name directly to it. The error_code
// overload makes a Documents folder that cannot be examined count as absent instead of throwing.
std::string StartFolder() {
  const char* home = std::getenv("HOME");
  if (!home || !*home) return "./";
  std::error_code ec;
  std::string documents = std::string(home) + "/Documents";
  return std::filesystem::is_directory(documents, ec) ? documents + "/" : std::string(home) + "/";
}

std::string Patterns(const FileFilter& filter) {
  std::string out;
  for (const auto& p : filter.patterns) out += (out.empty() ? "" : " ") + p;
  return out;
}

// A suggested name is a name, never a path.
std::string PlainName(const std::string& name) {
  // "a/b.txt" gives "b.txt"; "a/" has an empty last part and gives "file".
  std::string out = std::filesystem::path(name).filename().string();
  return out.empty() || out == "." || out == ".." ? "file" : out;
}

std::string FirstLine(const std::string& out) { return out.substr(0, out.find('\n')); }

}  // namespace

std::vector<std::string> DesktopFileChooser::OpenCommand(const FileFilter& filter) {
  std::string patterns = Patterns(filter);
  switch (Which()) {
    case Dialog::Kdialog:
      // kdialog wants the patterns before the label, as in "*.png *.jpg|Pictures"; zenity wants
      // "Pictures | *.png *.jpg".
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

Answer<OpenedFile> DesktopFileChooser::OpenFile(const FileFilter& filter, std::size_t maxBytes) {
  Answer<OpenedFile> answer;
  std::vector<std::string> command = OpenCommand(filter);
  if (command.empty()) {
    Log::Warn("No file chooser (zenity or kdialog) to open a file with");
    // Set before returning, so a caller gets an empty answer here rather than one that stays open.
    answer.Set({});
    return answer;
  }
  // The dialog blocks until the user is done: it and the reading stay off the main thread.
  std::thread([this, answer, command, maxBytes]() mutable {
    OpenedFile file;
    auto out = RunForOutput(command);  // nothing when the user cancelled
    if (out && !FirstLine(*out).empty()) file = ReadChosenFile(FirstLine(*out), maxBytes);
    // Posted after a cancel too, with the file left empty. The task becomes a std::function, so
    // what it captures must be copyable even though the file is moved.
    toMain_([answer, file = std::move(file)]() mutable { answer.Set(std::move(file)); });
  }).detach();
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
  // The content is moved into the thread because the parameter is gone once this call returns,
  // long before the user picks a name.
  std::thread([this, answer, command, content = std::move(content)]() mutable {
    SavedFile saved;
    auto out = RunForOutput(command);
    if (out && !FirstLine(*out).empty()) {
      // Set before writing, so that a failed write can be told from a cancelled dialog.
      saved.chosen = true;
      saved.path = FirstLine(*out);
      saved.written = WriteChosenFile(saved.path, content);
    }
    toMain_([answer, saved]() mutable { answer.Set(saved); });
  }).detach();
  return answer;
}

}  // namespace engine
