#pragma once

#include "engine/platform/Files.h"

namespace engine {

// Files on the local disk under one data folder. Whole-file writes go through a temporary file that is
// created afresh, synced and renamed over the old one; neither reads nor writes follow a link.
class DiskFiles : public Files {
 public:
  explicit DiskFiles(std::string dataDir);
  std::string DataDir() override { return dataDir_; }
  bool Exists(const std::string& path) override;
  using Files::ReadAll;
  std::optional<Bytes> ReadAll(const std::string& path, std::size_t maxBytes) override;
  bool WriteAll(const std::string& path, const Bytes& bytes) override;
  bool Delete(const std::string& path) override;

 private:
  std::string dataDir_;
};

}  // namespace engine
