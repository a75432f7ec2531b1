/*
 * Keeps the scene's ambientStages as a stack of enabled holders, whose last entry decides which
 * objects wait.
 */
#include "engine/ui/AmbientHold.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {

void AmbientHold::OnEnable() {
  auto& stages = GetObject().GetScene().ambientStages;
  // Erased first, so that enabling again moves the object to the top instead of listing it twice.
  std::erase(stages, &GetObject());
  stages.push_back(&GetObject());
}

bool AmbientHeld(const Object& who) {
  const auto& stages = who.GetScene().ambientStages;
  if (stages.empty()) return false;
  for (const Object* o = &who; o; o = o->Parent())
    if (o == stages.back()) return false;
  return true;
}

void AmbientHold::OnDisable() { std::erase(GetObject().GetScene().ambientStages, &GetObject()); }

}  // namespace engine
