/*
 * Writes a date as text in the player's language and tells whether such a text, read later, means
 * today. DiaString joins weekday, month, year and day with colons. SameDay takes the text apart,
 * turns the names back into numbers by trying each language's calendar, and compares numbers, so a
 * day saved in one language is still recognised after the language is changed. Both directions use
 * the same name tables, so altering a name there makes days already stored under it unreadable.
 */
#include "services/DayString.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

using Names7 = std::array<const char*, 7>;
using Names12 = std::array<const char*, 12>;

// A name's position is its meaning: weekday 0 is Sunday and month 0 is January, in every language.
struct Calendar {
  Names7 weekdays;  // from Sunday
  Names12 months;
};

// The tables are built once and live until the program ends, so the returned reference can be
// kept. A language without a case gets the English names.
const Calendar& CalendarOf(GameLanguage language) {
  static const Calendar kEnglish{
      {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
      {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November",
       "December"}};
  static const Calendar kSpanish{
      {"domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado"},
      {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre", "octubre", "noviembre",
       "diciembre"}};
  static const Calendar kPortuguese{
      {"domingo", "segunda-feira", "terça-feira", "quarta-feira", "quinta-feira", "sexta-feira", "sábado"},
      {"janeiro", "fevereiro", "março", "abril", "maio", "junho", "julho", "agosto", "setembro", "outubro", "novembro",
       "dezembro"}};
  static const Calendar kFrench{
      {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"},
      {"janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre", "octobre", "novembre",
       "décembre"}};
  static const Calendar kItalian{
      {"domenica", "lunedì", "martedì", "mercoledì", "giovedì", "venerdì", "sabato"},
      {"gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno", "luglio", "agosto", "settembre", "ottobre",
       "novembre", "dicembre"}};
  static const Calendar kIndonesian{
      {"Minggu", "Senin", "Selasa", "Rabu", "Kamis", "Jumat", "Sabtu"},
      {"Januari", "Februari", "Maret", "April", "Mei", "Juni", "Juli", "Agustus", "September", "Oktober", "November",
       "Desember"}};
  static const Calendar kRussian{
      {"воскресенье", "понедельник", "вторник", "среда", "четверг", "пятница", "суббота"},
      {"январь", "февраль", "март", "апрель", "май", "июнь", "июль", "август", "сентябрь", "октябрь", "ноябрь",
       "декабрь"}};
  static const Calendar kGerman{
      {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"},
      {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November",
       "Dezember"}};
  switch (language) {
    case GameLanguage::Spanish: return kSpanish;
    case GameLanguage::Portuguese: return kPortuguese;
    case GameLanguage::French: return kFrench;
    case GameLanguage::Italian: return kItalian;
    case GameLanguage::Indonesian: return kIndonesian;
    case GameLanguage::Russian: return kRussian;
    case GameLanguage::German: return kGerman;
    default: return kEnglish;
  }
}

// Pads the year with zeros to at least three digits: 7 becomes "007", while 2024 is unchanged.
std::string Year(int year) {
  std::string digits = std::to_string(year < 0 ? -year : year);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return (year < 0 ? "-" : "") + digits;
}

}  // namespace

std::string DiaString(const engine::LocalDate& date, GameLanguage language) {
  const Calendar& c = CalendarOf(language);
  // Out-of-range values are pulled to the nearest valid one so the table lookups stay in bounds:
  // month 0 gives January and month 13 gives December.
  int weekday = std::clamp(date.weekday, 0, 6), month = std::clamp(date.month, 1, 12);
  return std::string(c.weekdays[weekday]) + ":" + c.months[month - 1] + ":" + Year(date.year) + ":" +
         std::to_string(date.day);
}

namespace {

// The languages tried when reading. One missing here could be written but not read back.
constexpr GameLanguage kCalendars[] = {GameLanguage::Spanish, GameLanguage::English, GameLanguage::Portuguese,
                                       GameLanguage::French,  GameLanguage::Italian, GameLanguage::Indonesian,
                                       GameLanguage::Russian, GameLanguage::German};

// Gives the position of an exact, case-sensitive match, or -1 if there is none.
template <class Names>
int IndexIn(const Names& names, std::string_view name) {
  for (std::size_t i = 0; i < names.size(); ++i)
    if (name == names[i]) return static_cast<int>(i);
  return -1;
}

// A stored day as numbers, whichever of the eight languages named it; fields that are not there or not
// read stay -1 (the day of the month was not stored by older builds).
struct StoredDay {
  int weekday = -1, month = -1, year = -1, day = -1;
};

// Accepts one to six digits and nothing else, so the value cannot overflow an int. On failure out
// is left as it was.
bool Number(std::string_view text, int& out) {
  if (text.empty() || text.size() > 6) return false;
  int v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  out = v;
  return true;
}

bool ReadDay(std::string_view stored, StoredDay& out) {
  std::vector<std::string_view> parts;
  // Empty fields are kept as parts, so "a::b" gives three. The last part runs to the end of the
  // text.
  for (std::size_t start = 0;;) {
    std::size_t colon = stored.find(':', start);
    parts.push_back(stored.substr(start, colon == std::string_view::npos ? colon : colon - start));
    if (colon == std::string_view::npos) break;
    start = colon + 1;
  }
  if (parts.size() != 3 && parts.size() != 4) return false;
  // Weekday and month must match in the same language. "domingo:maio" fails in Spanish on the
  // month and is then found in Portuguese; names that both share have the same positions, so the
  // first match is good enough.
  for (GameLanguage language : kCalendars) {
    const Calendar& c = CalendarOf(language);
    int weekday = IndexIn(c.weekdays, parts[0]), month = IndexIn(c.months, parts[1]);
    if (weekday < 0 || month < 0) continue;
    out.weekday = weekday;
    out.month = month + 1;
    break;
  }
  if (out.month < 0 || !Number(parts[2], out.year)) return false;
  return parts.size() == 3 || Number(parts[3], out.day);
}

}  // namespace

// "lunes:marzo:2024:4" is read as weekday 1, month 3, year 2024, day 4, and matches 4 March 2024
// in any current language. When the day is stored, the weekday is not compared.
bool SameDay(std::string_view stored, const engine::LocalDate& today) {
  StoredDay d;
  // Anything else is no day at all, and so never today.
  if (!ReadDay(stored, d)) return false;
  if (d.month != today.month || d.year != (today.year < 0 ? -today.year : today.year)) return false;
  // Without the day of the month, as older builds read it: the same weekday of that month.
  return d.day < 0 ? d.weekday == today.weekday : d.day == today.day;
}
