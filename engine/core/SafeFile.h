#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Reading and writing whole files so that neither a planted link, a special file nor a full disk can
// turn into lost data, a hang or an unbounded allocation.

// The bytes of a regular file of at most `maxBytes`. Nothing for a folder, a device, a FIFO, a larger file,
// or (with `followLinks` false) a symbolic link; `problem` then says why, in a few words.
std::optional<std::string> ReadFileCapped(const std::string& path, std::size_t maxBytes,
                                          std::string* problem = nullptr, bool followLinks = false);

// The same file opened for reading (blocking, close-on-exec) for a reader that streams it: -1 where
// ReadFileCapped would give nothing, with `problem` saying why.
int OpenFileCapped(const std::string& path, std::size_t maxBytes, std::string* problem = nullptr, bool followLinks = false);

// Replaces `path` as a whole: the bytes go to a temporary file beside it, created afresh (never through a
// link or over a file someone else made), are written out, synced and checked, and only then renamed
// over `path`. On any failure the old file stays as it was and the temporary file is gone.
bool WriteFileReplacing(const std::string& path, std::string_view bytes, std::string* problem = nullptr);

// A file opened for appending that is never a link; -1 (errno set) when it cannot be.
int OpenForAppend(const std::string& path);

}  // namespace engine
