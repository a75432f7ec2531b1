/*
 * Turns a local date into the text by which a day is stored and recognised, and compares two such
 * texts. DiaString picks one of eight name tables by language and joins weekday, month, year and
 * day with colons; SameDay relies on that layout to tell the shorter stored form from the full
 * one. The names end up in stored data, so a changed spelling makes a day stored earlier compare
 * as a different one.
 */
#include "services/DayString.h"

#include <algorithm>
#include <array>

namespace {

using Names7 = std::array<const char*, 7>;
using Names12 = std::array<const char*, 12>;

struct Calendar {
  Names7 weekdays;  // from Sunday
  Names12 months;
};

// The tables are function statics, built once and returned by reference, so a caller may keep the
// reference. A language without a case gets the English table.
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

// Pads the digits to three without counting the sign: 5 gives "005", -5 gives "-005", and 2024
// stays as it is.
std::string Year(int year) {
  std::string digits = std::to_string(year < 0 ? -year : year);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return (year < 0 ? "-" : "") + digits;
}

}  // namespace

std::string DiaString(const engine::LocalDate& date, GameLanguage language) {
  const Calendar& c = CalendarOf(language);
  // Clamping keeps the array indices in range for an odd date: month 0 reads as January, weekday 9
  // as Saturday. Months count from 1, so February is index 1, while weekdays already count from 0.
  int weekday = std::clamp(date.weekday, 0, 6), month = std::clamp(date.month, 1, 12);
  return std::string(c.weekdays[weekday]) + ":" + c.months[month - 1] + ":" + Year(date.year) + ":" +
         std::to_string(date.day);
}

bool SameDay(std::string_view stored, std::string_view today) {
  // Two colons mark the form without the day of the month, so today's text is cut at its last
  // colon before comparing: "Monday:January:2024:15" becomes "Monday:January:2024".
  if (std::count(stored.begin(), stored.end(), ':') == 2) return stored == today.substr(0, today.rfind(':'));
  return stored == today;
}
