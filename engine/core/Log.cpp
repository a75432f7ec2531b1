#include "engine/core/Log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <sys/stat.h>
#include <spdlog/spdlog.h>

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <mutex>

#include "engine/core/SafeFile.h"

namespace engine {

namespace {

// Keeps the last lines in memory for the test harness.
class RecordSink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  // Returns a copy taken under the sink's own mutex, which the base class also holds while
  // sink_it_ runs.
  std::vector<std::string> Lines() {
    std::lock_guard lock(mutex_);
    return {lines_.begin(), lines_.end()};
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
  }

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    // Stores the bare payload, before any pattern is applied, so the text has no time or level.
    lines_.emplace_back(msg.payload.data(), msg.payload.size());
    // Drops the oldest line once the limit is passed, which bounds the memory of a long run.
    if (lines_.size() > kKeep) lines_.pop_front();
  }
  void flush_() override {}

 private:
  static constexpr std::size_t kKeep = 20000;
  std::deque<std::string> lines_;
};

// The log file, opened by the game itself so that a link planted under its name is refused, not followed.
// Past its size it is moved to "<path>.1" (the one before is dropped) and begun again, so that a game that
// logs without end (a flood of pushed messages, a loop of warnings) never fills the disk.
class AppendSink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  AppendSink(int fd, std::string path, std::size_t mostBytes) : fd_(fd), path_(std::move(path)), most_(mostBytes) {
    struct stat st {};
    if (::fstat(fd_, &st) == 0) size_ = static_cast<std::size_t>(st.st_size);
  }
  ~AppendSink() override {
    if (fd_ >= 0) ::close(fd_);
  }

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    spdlog::memory_buf_t line;
    formatter_->format(msg, line);
    if (size_ > 0 && size_ + line.size() > most_) Rotate();
    if (fd_ < 0) return;
    for (std::size_t done = 0; done < line.size();) {
      ssize_t n = ::write(fd_, line.data() + done, line.size() - done);
      if (n <= 0) break;  // a full disk costs log lines, never the game
      done += static_cast<std::size_t>(n);
      size_ += static_cast<std::size_t>(n);
    }
  }
  void flush_() override {}

 private:
  void Rotate() {
    ::close(fd_);
    // rename replaces the name "<path>.1" itself, whatever it is, and never writes through it.
    ::rename(path_.c_str(), (path_ + ".1").c_str());
    fd_ = OpenForAppend(path_);
    size_ = 0;
  }

  int fd_;
  std::string path_;
  std::size_t most_;
  std::size_t size_ = 0;
};

struct Sinks {
  std::shared_ptr<RecordSink> record = std::make_shared<RecordSink>();
  std::shared_ptr<spdlog::sinks::stderr_color_sink_mt> console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
  std::shared_ptr<spdlog::logger> logger;
  // A player who starts the game in a shell sees what went wrong; the file keeps everything.
  spdlog::level::level_enum consoleLevel = spdlog::level::warn;
  bool consoleOn = true;
  Sinks() {
    logger = std::make_shared<spdlog::logger>("brindalia", spdlog::sinks_init_list{record, console});
    logger->set_pattern("[%H:%M:%S.%e] %^%l%$ %v");
    logger->flush_on(spdlog::level::info);  // a crash or a kill keeps every line written so far
    console->set_level(consoleLevel);
  }
  void ApplyConsole() { console->set_level(consoleOn ? consoleLevel : spdlog::level::off); }
};

// Built on the first call, so logging also works from the constructors of other static objects.
Sinks& S() {
  static Sinks sinks;
  return sinks;
}

}  // namespace

void Log::Info(std::string_view line) { S().logger->info("{}", line); }
void Log::Warn(std::string_view line) { S().logger->warn("{}", line); }
void Log::Error(std::string_view line) { S().logger->error("{}", line); }

void Log::ToFile(const std::string& path, std::size_t mostBytes) {
  CloseFile();
  int fd = OpenForAppend(path);
  if (fd < 0) {
    int error = errno;
    Warn("The log file " + path + " cannot be written: " + (error == ELOOP ? "it is a link" : std::strerror(error)));
    return;
  }
  auto file = std::make_shared<AppendSink>(fd, path, mostBytes);
  file->set_pattern("[%Y-%m-%d %H:%M:%S.%e] %l %v");
  S().logger->sinks().push_back(file);
}

void Log::CloseFile() {
  auto& sinks = S().logger->sinks();
  std::erase_if(sinks, [](const spdlog::sink_ptr& s) { return dynamic_cast<AppendSink*>(s.get()) != nullptr; });
}

std::vector<std::string> Log::Lines() { return S().record->Lines(); }

bool Log::Contains(std::string_view part) {
  // Searches a copy of the record, so lines logged meanwhile are not seen. An empty part matches
  // as soon as one line is recorded.
  for (const auto& line : Lines())
    if (line.find(part) != std::string::npos) return true;
  return false;
}

void Log::Clear() { S().record->Clear(); }

void Log::SetConsole(bool on) {
  S().consoleOn = on;
  S().ApplyConsole();
}

void Log::SetVerbose(bool all) {
  S().consoleLevel = all ? spdlog::level::trace : spdlog::level::warn;
  S().ApplyConsole();
}

}  // namespace engine
