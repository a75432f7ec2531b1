/*
 * Checks DesktopFileChooser from the question to the file on disk, with shell scripts in place of
 * zenity and kdialog. A test first writes its script into the one folder on PATH, then asks; the
 * script notes its arguments and prints the path the user would have picked. The chooser's worker
 * hands its answer over as a task, which the fixture runs on the test's own thread before it reads
 * the result. The tests for quitting use a named pipe instead, to hold the dialog open while the
 * chooser is destroyed.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <future>
#include <optional>

#include "engine/desktop/DesktopFileChooser.h"
#include "tests/support/TempDir.h"

using engine::DesktopFileChooser;

namespace {

const engine::FileFilter kDecks{"Decks", {"*.json"}};

// The desktop's dialogs played by scripts on PATH, which answer what the test tells them to.
class DesktopFileChooserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Kept as optionals, so that a variable that was not set stays apart from one set to an empty
    // text.
    for (auto [name, old] : {std::pair{"PATH", &oldPath_}, {"XDG_CURRENT_DESKTOP", &oldDesktop_}})
      if (const char* v = std::getenv(name)) *old = v;
    // PATH is replaced, not extended, so a dialog installed on the machine cannot be found. The
    // scripts therefore name /bin/sh in full and keep to commands built into the shell.
    setenv("PATH", bin_.Path().c_str(), 1);
    // Otherwise the desktop the tests run on could decide which dialog is used.
    unsetenv("XDG_CURRENT_DESKTOP");
  }
  void TearDown() override {
    if (oldPath_) setenv("PATH", oldPath_->c_str(), 1);
    if (oldDesktop_) setenv("XDG_CURRENT_DESKTOP", oldDesktop_->c_str(), 1);
  }

  // A dialog that prints `answer` and exits with `code`, and keeps the arguments it was given.
  void Fake(const std::string& program, const std::string& answer, int code = 0) {
    std::string script = bin_.File(program);
    // Each argument gets a line of its own, so a test can look for the end of one, as with
    // "/deck.json\n". The answer stands between single quotes and must hold none itself.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << bin_.File("args") << "'\nprintf '%s\\n' '"
                          << answer << "'\nexit " << code << "\n";
    // A file made by ofstream is not executable, and the dialog could not be started without this.
    chmod(script.c_str(), 0755);
  }
  std::string Args() {
    std::ifstream in(bin_.File("args"));
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Waits for the answer the worker posts, and runs it as the main thread would.
  template <class T, class Ask>
  T Answer(Ask ask) {
    // Declared before the chooser, so that it outlives the worker that posts to it. It takes one
    // task; a second set_value would throw.
    std::promise<std::function<void()>> posted;
    DesktopFileChooser chooser([&posted](std::function<void()> task) { posted.set_value(std::move(task)); });
    auto answer = ask(chooser);
    EXPECT_FALSE(answer.Ready()) << "the answer comes through the main thread";
    // The first call waits for the worker's task, the last pair of brackets runs it here.
    posted.get_future().get()();
    EXPECT_TRUE(answer.Ready());
    // The check above does not stop the test, so an answer that never came gives an empty T
    // instead of being read.
    return answer.Ready() ? answer.Value() : T{};
  }
  engine::OpenedFile Open(std::size_t limit) {
    return Answer<engine::OpenedFile>([limit](DesktopFileChooser& c) { return c.OpenFile(kDecks, limit); });
  }
  engine::SavedFile Save(const std::string& name, const std::string& text) {
    return Answer<engine::SavedFile>([&](DesktopFileChooser& c) {
      return c.SaveFile(name, kDecks, engine::Bytes(text.begin(), text.end()));
    });
  }

  TempDir bin_, files_;
  std::optional<std::string> oldPath_, oldDesktop_;
};

}  // namespace

TEST_F(DesktopFileChooserTest, AvailableOnlyWithADialogOnThePath) {
  DesktopFileChooser chooser([](std::function<void()>) {});
  EXPECT_FALSE(chooser.Available());
  auto answer = chooser.OpenFile(kDecks, 100);
  ASSERT_TRUE(answer.Ready()) << "without a dialog the choice ends at once";
  EXPECT_FALSE(answer.Value().chosen);
  // The same chooser must notice a program that appears after it was made, so what it found at
  // first cannot be kept for good.
  Fake("zenity", "");
  EXPECT_TRUE(chooser.Available());
}

TEST_F(DesktopFileChooserTest, TheChosenFileIsReadUpToItsLimit) {
  std::string path = files_.File("deck.json");
  std::ofstream(path) << "0123456789";
  Fake("zenity", path);
  // The limit itself is still allowed: ten bytes pass a limit of 10, while a limit of 9 reports
  // tooLarge and hands over no part of the file.
  engine::OpenedFile file = Open(10);
  EXPECT_TRUE(file.chosen);
  EXPECT_TRUE(file.read);
  EXPECT_EQ(std::string(file.bytes.begin(), file.bytes.end()), "0123456789");
  EXPECT_NE(Args().find("--file-selection"), std::string::npos);
  EXPECT_NE(Args().find("--file-filter=Decks | *.json"), std::string::npos) << Args();
  file = Open(9);
  EXPECT_TRUE(file.tooLarge);
  EXPECT_TRUE(file.bytes.empty());
  Fake("zenity", "", 1);
  EXPECT_FALSE(Open(10).chosen) << "cancelled";
}

TEST_F(DesktopFileChooserTest, SavingWritesTheWholeFileWhereTheUserChose) {
  std::string path = files_.File("mine.json");
  Fake("zenity", path);
  // The name given here is only a suggestion; the file lands at the path the dialog prints,
  // mine.json.
  engine::SavedFile saved = Save("../../elsewhere/deck.json", "{}\n");
  EXPECT_TRUE(saved.chosen);
  EXPECT_TRUE(saved.written);
  std::ifstream in(path);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "{}\n");
  EXPECT_NE(Args().find("--save"), std::string::npos);
  EXPECT_NE(Args().find("/deck.json\n"), std::string::npos) << "the suggested name, never its folders: " << Args();
  EXPECT_EQ(Args().find("elsewhere"), std::string::npos);
  // The folder does not exist, so the user chose but nothing could be written; the two flags let a
  // caller tell this from a cancelled dialog.
  Fake("zenity", files_.File("no/such/folder/deck.json"));
  saved = Save("deck.json", "{}");
  EXPECT_TRUE(saved.chosen);
  EXPECT_FALSE(saved.written);
}

TEST_F(DesktopFileChooserTest, KdeUsesKdialog) {
  // Both dialogs are on the path, so only the desktop's name can decide between them.
  Fake("zenity", "");
  Fake("kdialog", "");
  EXPECT_EQ(DesktopFileChooser::OpenCommand(kDecks).front(), "zenity");
  setenv("XDG_CURRENT_DESKTOP", "KDE", 1);
  auto command = DesktopFileChooser::SaveCommand("deck.json", kDecks);
  // Stops here on a wrong size, since the checks below read up to index 3.
  ASSERT_EQ(command.size(), 4u);
  EXPECT_EQ(command[0], "kdialog");
  EXPECT_EQ(command[1], "--getsavefilename");
  EXPECT_EQ(command[3], "*.json|Decks");
}

// Something planted where the export writes its temporary file: neither a link's target nor a pipe is
// written through, and the export still lands whole.
class DesktopFileChooserPlanted : public DesktopFileChooserTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DesktopFileChooserPlanted, ExportWritesPastIt) {
  std::string path = files_.File("deck.json"), part = path + ".part", target = files_.File("target");
  std::ofstream(target) << "keep";
  if (std::string(GetParam()) == "link") ASSERT_EQ(symlink(target.c_str(), part.c_str()), 0);
  else ASSERT_EQ(mkfifo(part.c_str(), 0600), 0);
  Fake("zenity", path);
  engine::SavedFile saved = Save("deck.json", "{}\n");
  EXPECT_TRUE(saved.written);
  std::ifstream in(path), kept(target);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "{}\n");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), std::istreambuf_iterator<char>()), "keep");
  struct stat st {};
  // lstat looks at the name itself; stat would follow a link and miss one whose target is gone.
  EXPECT_NE(lstat(part.c_str(), &st), 0) << "nothing is left at the temporary name";
}

INSTANTIATE_TEST_SUITE_P(Planted, DesktopFileChooserPlanted, ::testing::Values("link", "fifo"));

// The game quits while a dialog is open: the chooser goes, the dialog with it, and its worker has finished
// before the chooser is gone, so that nothing can answer to it afterwards.
class DesktopFileChooserQuit : public DesktopFileChooserTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DesktopFileChooserQuit, GoingAwayClosesAnOpenDialogAndWaitsForItsWorker) {
  std::string fifo = bin_.File("answer");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::string script = bin_.File("zenity");
  // Opening the pipe for reading blocks until a writer comes, and the read then blocks until a
  // line does.
  std::ofstream(script) << "#!/bin/sh\nread line < '" << fifo << "'\nprintf '%s\\n' \"$line\"\n";
  chmod(script.c_str(), 0755);
  // Without this the late write below would end the whole test program by a signal instead of
  // returning EPIPE.
  signal(SIGPIPE, SIG_IGN);
  // Atomic because the worker may count up on its own thread.
  std::atomic<int> posted = 0;
  int writer = -1;
  {
    DesktopFileChooser chooser([&posted](std::function<void()>) { ++posted; });
    if (GetParam()) chooser.SaveFile("deck.json", kDecks, engine::Bytes{'{', '}'});
    else chooser.OpenFile(kDecks, 100);
    // Held open, so that the dialog waits on its answer, not on the end of the file.
    for (long tries = 0; writer < 0 && tries < 100000000; ++tries) {
      // Without blocking, this open fails as long as nobody reads the pipe, so its success shows
      // that the dialog is running.
      writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
      if (writer < 0) sched_yield();
    }
    ASSERT_GE(writer, 0) << "the dialog never opened";
  }
  // Whether the cut dialog still posted is left open; the count only must not grow from here on.
  int seen = posted;
  EXPECT_EQ(::write(writer, "/tmp/late.json\n", 15), -1) << "the dialog is still open after the chooser went";
  EXPECT_EQ(errno, EPIPE);
  ::close(writer);
  EXPECT_EQ(posted, seen) << "nothing answers once the chooser is gone";
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DesktopFileChooserQuit, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Export" : "Import"; });
