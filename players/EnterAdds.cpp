/*
 * Runs `add` when Enter is down in a frame where the field, focused at the last LateUpdate, no
 * longer is.
 */
#include "players/EnterAdds.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/ui/InputField.h"

void EnterAdds::Update() {
  if (!typing_ || !field || field->Focused() || !add) return;
  const auto& keysDown = GetInput().editKeys;
  if (std::find(keysDown.begin(), keysDown.end(), engine::EditKey::Enter) != keysDown.end()) add();
}

void EnterAdds::LateUpdate() { typing_ = field && field->Focused(); }
