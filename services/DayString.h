#pragma once

#include <string>
#include <string_view>

#include "engine/platform/Device.h"
#include "game-state/GameLanguage.h"

// The day of use as the rating counter stores it under "OldTime": the weekday, the month and the year in
// the device's language ("dddd:MMMM:yyy", the year with at least three digits), then the day of the
// month, so that two Mondays of one January are two days ("Monday:January:2024:15"). English names serve
// every language outside the eight.
std::string DiaString(const engine::LocalDate& date, GameLanguage language);

// Whether a stored day string names today, as dates: the names may be those of any of the eight
// languages, so that changing the language is not a new day. A string stored before the day of the month
// was added ("Monday:January:2024") is read as the counter read it then: the same weekday, month and year.
bool SameDay(std::string_view stored, const engine::LocalDate& today);
