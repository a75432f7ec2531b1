#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/platform/Files.h"

namespace engine {

// What the chooser offers to show: a name for the kind of file and the name patterns it has ("*.json").
struct FileFilter {
  std::string label;
  std::vector<std::string> patterns;
};

struct OpenedFile {
  bool chosen = false;    // false: the user cancelled
  std::string path;
  bool read = false;      // the file's bytes are in `bytes`
  bool tooLarge = false;  // larger than the limit asked for: nothing of it was kept
  Bytes bytes;
};

struct SavedFile {
  bool chosen = false;  // false: the user cancelled
  std::string path;
  bool written = false;
};

// The device's own chooser for a file outside the data folder: one to open, or a place to save one. The
// chosen file is read or written by the service, off the main thread where it blocks; the answer comes
// once, on the main thread.
class FileChooser {
 public:
  virtual ~FileChooser() = default;
  // Whether this device has a chooser at all; where it has none, nothing should offer to choose.
  virtual bool Available() = 0;
  // A file larger than maxBytes is answered as too large without being read whole.
  virtual Answer<OpenedFile> OpenFile(const FileFilter& filter, std::size_t maxBytes) = 0;
  // Writes `content` to the chosen place as a whole (a failure leaves what was there).
  virtual Answer<SavedFile> SaveFile(const std::string& suggestedName, const FileFilter& filter, Bytes content) = 0;
};

// What both backends do with the chosen path: read a regular file of at most maxBytes (never more than
// maxBytes + 1 bytes of it), and write a file through a synced temporary file renamed over the old one.
OpenedFile ReadChosenFile(const std::string& path, std::size_t maxBytes);
bool WriteChosenFile(const std::string& path, const Bytes& content);

}  // namespace engine
