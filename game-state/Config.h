#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Files;
}

// The few configured values of the game: where its links go, where problem reports are posted and where
// push messages come from. The defaults are compiled in; a "config.json" in the data folder replaces any
// of them. Nothing secret lives here: every value is an address or a name that the game shows or sends
// anyway.
struct Config {
  std::string storePage = "https://brindalia.example/store/brindalia";
  std::string policyPage = "https://brindalia.example/privacy";
  std::string otherGameOne = "https://brindalia.example/store/never-have-i-ever";
  std::string otherGameTwo = "https://brindalia.example/store/would-you-rather";
  std::string promotedGame = "https://brindalia.example/store/party-cards";
  std::string reportEndpoint = "https://brindalia.example/report/response";
  std::string reportContactField = "entry.contact";
  std::string reportDescriptionField = "entry.description";
  std::string androidShareClass = "com.brindalia.share.ShareText";
  // The push messages' event stream. None is built in: without one the game runs without push messages.
  std::string pushEndpoint;

  static constexpr std::string_view kFileName = "config.json";

  // The defaults with the values of a JSON object laid over them. A value that is not a string, an
  // address that is not https, an empty name or an unknown key is left out and reported; text that is
  // not a JSON object gives the defaults and one problem.
  static Config Parse(std::string_view json, std::vector<std::string>* problems = nullptr);
  // The data folder's config.json when there is one (each problem logged), else the defaults.
  static Config Load(engine::Files& files);
};
