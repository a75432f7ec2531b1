#pragma once

#include <string>

namespace engine {

// A voice that reads sentences aloud. Speak returns at once; a new sentence replaces the one playing.
class Speech {
 public:
  virtual ~Speech() = default;
  // voice: a language code the engine can speak ("es", "en", "pt"); empty speaks nothing.
  virtual void Speak(const std::string& text, const std::string& voice) = 0;
  virtual void Replay() = 0;
  virtual void Stop() = 0;
};

}  // namespace engine
