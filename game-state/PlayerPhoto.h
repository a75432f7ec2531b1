#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A player's photo lives in the data folder under a file named after the player: the name as typed plus
// ".png" (the file holds JPEG data; readers decode by content). Characters that could leave the folder
// or hide the file ("/", "\", a leading "."), control characters, "%" and "~" are written as %XX, and so is
// the first letter of a name that would meet the screenshot's file, so that every name keeps a file of
// its own inside the folder.
std::string PhotoFileName(std::string_view playerName);
std::string PhotoPath(const std::string& dataDir, std::string_view playerName);

inline constexpr const char* kScreenshotFile = "ScreenShoop.png";
// The roster saves photos of a few tens of kilobytes; a far larger file under a player's name is not read.
inline constexpr std::size_t kMaxPhotoFile = 8u << 20;
