#pragma once

#include <string_view>

#include "engine/core/PreferenceStore.h"
#include "game-state/RoundLimits.h"

// The bounds of what the store may hand the game: what the game itself can write there. A value past
// them (edited by hand, or left by another build) would otherwise size a loop, an array or a text, and
// come back at every start. Numbered lists carry theirs in their keys (game-state/Keys.h) and are read
// through engine::NumberedList, which applies them; single numbers are read through the functions here.
namespace stored {

inline constexpr int kPlayers = 15;       // the roster's limit, and the largest seat layout
inline constexpr int kListSlots = 1000;   // the highest slot of a numbered list that is read; see NumberedList::Add
inline constexpr int kNameLength = 20;    // code points: the roster's name field, and a couple list's names
inline constexpr int kPromptLength = 150; // code points: what the truth and dare panels hold, with the
                                          // quick editor's number in front

// "playercount": the players of the roster, 0 to 15, and never more than the names it holds.
int Players(engine::PreferenceStore& prefs);
// "Rondasf": the rounds of a game, 5 to 50 (10 when never set).
int Rounds(engine::PreferenceStore& prefs);
// A counter one up, held at the largest integer rather than wrapping round.
void CountOne(engine::PreferenceStore& prefs, std::string_view key);

}  // namespace stored
