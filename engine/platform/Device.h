#pragma once

#include <string>
#include <vector>

namespace engine {

// A day of the device's own calendar.
struct LocalDate {
  int year = 1970;
  int month = 1;    // 1 January … 12 December
  int day = 1;      // of the month
  int weekday = 4;  // 0 Sunday … 6 Saturday
};

// Facts about the device the game runs on.
class Device {
 public:
  virtual ~Device() = default;
  // The user's languages, most preferred first, as locale codes ("pt_BR", "es-ES", "en").
  virtual std::vector<std::string> PreferredLanguages() = 0;
  // The languages were given for this run (a command-line option): no setting of the game overrides them.
  virtual bool LanguageFixed() { return false; }
  // The operating system's name, as SDL spells it ("Linux", "Android").
  virtual std::string OperatingSystem() = 0;
  // Today in the device's local time.
  virtual LocalDate Today() = 0;
  // Whether shaking the device can be felt (an accelerometer): where not, a quick drag stands in, and the
  // game says so. The window that opens the sensor sets it.
  bool HasMotionSensor() const { return motionSensor_; }
  void SetMotionSensor(bool on) { motionSensor_ = on; }

 private:
  bool motionSensor_ = false;
};

}  // namespace engine
