#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

class GetData;

// A dare that lasts a given time (its "[timer N]" tag) shows a small countdown on the dare panel: it
// waits for a tap to start, counts the seconds down on real time, as the dare is done in real time,
// and says when the time is up. Other dares hide it.
class DareTimer : public engine::Behaviour {
 public:
  GetData* bank = nullptr;
  engine::Label* dareText = nullptr;   // the dare shown; a new dare resets the timer
  engine::Object* timer = nullptr;     // the whole control
  engine::Object* startControl = nullptr;
  engine::Object* judgeHint = nullptr;  // the line the timer takes the place of
  engine::Label* clock = nullptr;       // "0:30", then the "time's up" text
  std::string doneText;

  int seconds = 0;     // the dare's length; 0: no timer
  double left = 0;     // real seconds still to go
  bool running = false;

  void LateUpdate() override;
  void StartTimer();

 private:
  void Reset();
  void Show();
  std::string seen_;
};
