#include "engine/platform/FileChooser.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "engine/core/Log.h"
#include "engine/core/SafeFile.h"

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
  // Through the one safe writer: a link or a pipe planted at the temporary name is never written through.
  std::string problem;
  if (WriteFileReplacing(path, std::string_view(reinterpret_cast<const char*>(content.data()), content.size()),
                         &problem))
    return true;
  Log::Error("Cannot write " + path + ": " + problem);
  return false;
}

}  // namespace engine
