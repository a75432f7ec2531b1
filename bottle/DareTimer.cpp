/*
 * Runs the countdown of a timed dare. LateUpdate watches the dare's text, and a change makes Reset
 * take the new length and stop the clock; StartTimer sets it running, and LateUpdate then takes
 * real time off it until zero.
 */
#include "bottle/DareTimer.h"

#include <cmath>
#include <cstdio>

#include "bottle/GetData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameClock.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"

void DareTimer::LateUpdate() {
  std::string now = dareText ? dareText->text : std::string();
  if (now != seen_) {
    seen_ = now;
    Reset();
  }
  if (!running) return;
  left -= Clock().RealDeltaTime();
  if (left <= 0) {
    left = 0;
    running = false;
  }
  Show();
  // The shown second changes on real time: the loop wakes for it.
  if (running) GetEngine().WakeWithin(left - std::floor(left));
}

void DareTimer::Reset() {
  seconds = bank ? bank->ShownTags(DeckKind::Dare).timerSeconds : 0;
  left = seconds;
  running = false;
  if (timer) timer->SetActive(seconds > 0);
  if (judgeHint) judgeHint->SetActive(seconds <= 0);
  Show();
}

void DareTimer::StartTimer() {
  if (seconds <= 0 || running) return;
  left = seconds;
  running = true;
  Show();
}

void DareTimer::Show() {
  // Rounded up, so 29.2 seconds left reads 0:30 and 0:00 appears only at the end.
  int whole = static_cast<int>(std::ceil(left));
  char text[16];
  std::snprintf(text, sizeof text, "%d:%02d", whole / 60, whole % 60);
  // The test on seconds tells a countdown that ran out from a dare without a timer, as both have
  // left at 0.
  bool finished = !running && seconds > 0 && left <= 0;
  if (clock) clock->text = finished ? doneText : text;
  if (startControl) startControl->SetActive(!running && !finished);
}
