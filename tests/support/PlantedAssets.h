#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/ui/Theme.h"
#include "tests/support/TempDir.h"

// The art folder as a damaged install or another resource folder may hold it: every entry a link to the
// shipped one but the file `relative`, which `plant` puts there. The scenes read their art from it while
// this lives; call it once the harness is made (registering the scenes sets the folder).
class PlantedAssets {
 public:
  PlantedAssets(const std::string& relative, const std::function<void(const std::string& path)>& plant)
      : shipped_(engine::Theme::Current().assetDir) {
    namespace fs = std::filesystem;
    fs::path from = shipped_, to = dir_.Path();
    for (fs::path part : fs::path(relative).parent_path()) {
      for (const auto& entry : fs::directory_iterator(from))
        if (entry.path().filename() != part) fs::create_symlink(entry.path(), to / entry.path().filename());
      from /= part;
      to /= part;
      fs::create_directory(to);
    }
    for (const auto& entry : fs::directory_iterator(from))
      if (entry.path().filename() != fs::path(relative).filename())
        fs::create_symlink(entry.path(), to / entry.path().filename());
    plant((dir_.Path() / relative).string());
    engine::Theme::Current().assetDir = dir_.Path().string();
  }
  ~PlantedAssets() { engine::Theme::Current().assetDir = shipped_; }
  PlantedAssets(const PlantedAssets&) = delete;
  PlantedAssets& operator=(const PlantedAssets&) = delete;

  std::string Shipped(const std::string& relative) const { return shipped_ + "/" + relative; }

 private:
  std::string shipped_;
  TempDir dir_;
};
