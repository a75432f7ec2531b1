#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

// The page around the game's canvas: what the browser tells the game (motion, the back key, typing on
// the phone's keyboard, answers of its asynchronous services) and what the game asks of the page (the
// keyboard, saving the data folder). One page per program; its parts live in pre.js and WebPage.cpp.
class WebPage {
 public:
  // Installs the page's listeners: the back key as a history entry, device motion, the hidden field that
  // brings up the phone's keyboard.
  static void Install();
  // The phone's keyboard: shown while a field takes typing.
  static void ShowKeyboard(bool on);
  // The device's latest acceleration, in g, with the game's axes (lying face up: 0, 0, -1); false while
  // the browser has reported none.
  static bool Acceleration(Vec3& g);
  // Writes what changed in the data folder to the browser's storage, when something did.
  static void SyncData();

  // An asynchronous answer from the page: a number (1 done, 0 cancelled, below 0 failed, or an HTTP
  // status) and a text (a path, an error). The callback runs once, on the main thread.
  using Callback = std::function<void(int status, const std::string& text)>;
  static int Expect(Callback callback);
  static void Answer(int id, int status, const std::string& text);
};

}  // namespace engine
