#pragma once

#include "engine/platform/Files.h"

namespace engine {

// Files on the local disk under one data folder. Whole-file writes go through a temporary file that is
// synced and renamed over the old one.
class DiskFiles : public Files {
 public:
  explicit DiskFiles(std::string dataDir);
  std::string DataDir() override { return dataDir_; }
  bool Exists(const std::string& path) override;
  std::optional<Bytes> ReadAll(const std::string& path) override;
  bool WriteAll(const std::string& path, const Bytes& bytes) override;
  bool Delete(const std::string& path) override;

 private:
  std::string dataDir_;
};

}  // namespace engine
