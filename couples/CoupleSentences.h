#pragma once

#include <string>

#include "game-state/GameLanguage.h"

// The two sentences of a couples round. A truth is asked of one person about the other, in the
// language's own question form: "Juan, ¿te gusta Ana?" in Spanish, "Juan, do you like Ana?" in English,
// "Juan, tu aimes Ana ?" in French. A dare is read from the one who acts to the other: "Ana baila con
// Juan", with exactly one space on each side of the entry, whatever it begins or ends with.
//
// An entry that holds the places of the names ({a} the one asked or acting, {b} the other) is the whole
// sentence: the names go where the entry puts them and nothing is added, so that a language can put a
// name where its grammar wants it.
inline constexpr const char* kFirstPlace = "{a}";
inline constexpr const char* kSecondPlace = "{b}";
bool HasPlaces(const std::string& entry);
std::string PlaceNames(const std::string& entry, const std::string& a, const std::string& b);

std::string TruthSentence(const std::string& asked, const std::string& entry, const std::string& about,
                          GameLanguage language);
std::string DareSentence(const std::string& actor, const std::string& entry, const std::string& partner);
