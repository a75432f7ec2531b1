#include "engine/core/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {

void Say(std::string* problem, std::string what) {
  if (problem) *problem = std::move(what);
}

std::string Errno() { return std::strerror(errno); }

bool WriteAllOf(int fd, std::string_view bytes) {
  errno = 0;
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The folder's entry of a rename is only durable once the folder itself is synced.
void SyncFolderOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

int OpenFileCapped(const std::string& path, std::size_t maxBytes, std::string* problem, bool followLinks) {
  // Non-blocking, so that a FIFO planted under the name cannot hold the open; fstat then turns it away.
  int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | (followLinks ? 0 : O_NOFOLLOW);
  int fd = ::open(path.c_str(), flags);
  if (fd < 0) {
    Say(problem, errno == ELOOP ? "it is a link" : Errno());
    return -1;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    Say(problem, Errno());
  } else if (!S_ISREG(st.st_mode)) {
    Say(problem, S_ISDIR(st.st_mode) ? "it is a folder" : "it is not a plain file");
  } else if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
    Say(problem, "it is larger than " + std::to_string(maxBytes) + " bytes");
  } else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    Say(problem, Errno());
  } else {
    return fd;
  }
  ::close(fd);
  return -1;
}

std::optional<std::string> ReadFileCapped(const std::string& path, std::size_t maxBytes, std::string* problem,
                                          bool followLinks) {
  int fd = OpenFileCapped(path, maxBytes, problem, followLinks);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  std::optional<std::string> out;
  if (::fstat(fd, &st) != 0) {
    Say(problem, Errno());
  } else {
    std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t done = 0;
    bool failed = false;
    // Reading goes on past the size seen, up to a byte over the cap, so that a file that grew since is
    // refused like a large one rather than cut.
    for (;;) {
      if (done == bytes.size()) {
        if (bytes.size() >= maxBytes + 1) break;
        bytes.resize(std::min(maxBytes + 1, bytes.size() + 4096));
      }
      ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        Say(problem, Errno());
        failed = true;
        break;
      }
      if (n == 0) break;
      done += static_cast<std::size_t>(n);
    }
    if (!failed && done > maxBytes) Say(problem, "it is larger than " + std::to_string(maxBytes) + " bytes");
    else if (!failed) {
      bytes.resize(done);
      out = std::move(bytes);
    }
  }
  ::close(fd);
  return out;
}

bool WriteFileReplacing(const std::string& path, std::string_view bytes, std::string* problem) {
  std::string temp = path + ".part";
  const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::open(temp.c_str(), flags, 0644);
  if (fd < 0 && errno == EEXIST) {
    // Left by a crash, or planted: unlinking removes the name itself, never what a link points to.
    ::unlink(temp.c_str());
    fd = ::open(temp.c_str(), flags, 0644);
  }
  if (fd < 0) {
    Say(problem, Errno());
    return false;
  }
  bool ok = WriteAllOf(fd, bytes);
  if (!ok) Say(problem, errno == 0 ? "the disk took only part of it" : Errno());
  if (ok && ::fsync(fd) != 0) {
    Say(problem, Errno());
    ok = false;
  }
  if (::close(fd) != 0 && ok) {
    Say(problem, Errno());
    ok = false;
  }
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
    Say(problem, Errno());
    ok = false;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  SyncFolderOf(path);
  return true;
}

int OpenForAppend(const std::string& path) {
  return ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
}

}  // namespace engine
