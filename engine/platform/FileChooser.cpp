/*
 * Reads a file the user picked and writes one to a place the user picked, using plain descriptors.
 * The reader reports through the flags of OpenedFile: chosen and path are set from the start, then
 * either read, tooLarge or neither, the last meaning a failure that was logged. The writer fills a
 * neighbouring temporary file and renames it only after every step has succeeded.
 */
#include "engine/platform/FileChooser.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "engine/core/Log.h"

namespace engine {

OpenedFile ReadChosenFile(const std::string& path, std::size_t maxBytes) {
  OpenedFile file;
  file.chosen = true;
  file.path = path;
  // Not blocking on open: a pipe or a device in place of a file must not hang the reader.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    Log::Warn("The file " + path + " cannot be opened");
    return file;
  }
  struct stat st {};
  // The check is made on the open descriptor, so the file examined is the very one that is read.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    Log::Warn("The file " + path + " is not a regular file");
    return file;
  }
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    ::close(fd);
    file.tooLarge = true;
    return file;
  }
  // The size may change under us: never keep more than the limit and one byte to tell it was passed.
  Bytes bytes(maxBytes + 1);
  std::size_t done = 0;
  // A read may return fewer bytes than asked, so it repeats until end of file or a full buffer.
  // With a limit of 10 the buffer holds 11: a file grown to 15 bytes stops at 11, and 11 > 10
  // reports it as too large.
  while (done < bytes.size()) {
    ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n < 0) {
        ::close(fd);
        Log::Warn("The file " + path + " cannot be read");
        return file;
      }
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (done > maxBytes) {
    file.tooLarge = true;
    return file;
  }
  bytes.resize(done);
  file.bytes = std::move(bytes);
  file.read = true;
  return file;
}

bool WriteChosenFile(const std::string& path, const Bytes& content) {
  // Being in the same folder keeps the rename within one filesystem, where it replaces the old
  // file in one step.
  std::string temp = path + ".part";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::Error("Cannot write " + path);
    return false;
  }
  std::size_t done = 0;
  while (done < content.size()) {
    ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  bool ok = done == content.size() && ::fsync(fd) == 0;
  // close stands first in the condition so that the descriptor is released even when writing or
  // syncing has already failed.
  ok = ::close(fd) == 0 && ok;
  if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    Log::Error("Cannot write " + path);
  }
  return ok;
}

}  // namespace engine
