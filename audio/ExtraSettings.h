#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

// The second page of the settings: fresh prompts, the language, larger text, reduced motion, high
// contrast and reminders, each kept in the preference store. The looks and the language belong to whole scenes, so
// closing the page after a change of them builds the menu again in the new ones.
class ExtraSettings : public engine::Behaviour {
 public:
  // A switch kept under one key; `onWrites` is the value that means "on" (fresh prompts store their
  // opposite, "repite"; reminders theirs, "sinAvisos").
  struct Switch {
    std::string_view key;
    int onWrites = 1;
    bool look = false;  // shows from the next scene on
    engine::Object* on = nullptr;
    engine::Object* off = nullptr;
  };
  std::vector<Switch> switches;
  engine::Label* languageValue = nullptr;
  // The reminders' switch, and the note shown instead where the device sets no reminders.
  engine::Object* remindersSwitch = nullptr;
  engine::Object* remindersNote = nullptr;

  void OnEnable() override;
  void Toggle(std::size_t which);
  bool IsOn(std::size_t which);
  // Steps the language choice: the device's, then the eight languages, and round again.
  void StepLanguage(int step);
  // Closes the page; the menu is built again when a look or the language changed.
  void Close();

 private:
  void Show();
  std::string looksWhenOpened_;
  std::string Looks();
};

// The page as the object "Panel Mas Ajustes" under `parent`, hidden.
engine::Object& BuildExtraSettingsPanel(engine::Object& parent);
