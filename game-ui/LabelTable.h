#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game-state/GameLanguage.h"

// The fixed texts of every screen in the eight languages, read from content/labels/*.json: each file is
// an object of label keys, each key an object of language codes ("es", "en", "pt", "fr", "it", "id", "ru",
// "de") to texts. Keys are unique across the files.
class LabelTable {
 public:
  using Texts = std::array<std::string, 8>;  // in the order of kContentLanguages

  static const LabelTable& Shipped(const std::string& contentDir);
  static LabelTable Read(const std::string& contentDir, std::vector<std::string>* problems = nullptr);
  // One file's text, on its own.
  static LabelTable Parse(std::string_view json, std::vector<std::string>* problems = nullptr);
  // Label files are a few kilobytes; a far larger one is refused rather than read.
  static constexpr std::size_t kMaxFile = 1u << 20;

  bool Has(const std::string& key) const { return texts_.count(key) != 0; }
  const Texts& Get(const std::string& key) const;
  // The text for a language; English for languages outside the eight.
  const std::string& Text(const std::string& key, GameLanguage language) const;
  const std::map<std::string, Texts>& All() const { return texts_; }

 private:
  void Add(std::string_view json, const std::string& name, const std::function<void(const std::string&)>& problem);

  std::map<std::string, Texts> texts_;
};
