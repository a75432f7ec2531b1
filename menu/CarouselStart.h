#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

class MenuTransition;

// The carousel's first-start marker, written when the menu starts rather than when the carousel is first
// shown: until then the sound default would be written again at every start. It waits for the end of the
// first frame so that the sound default, which reads the same marker, always sees the first start.
class CarouselStart : public engine::Behaviour {
 public:
  MenuTransition* carousel = nullptr;
  void Start() override;

 private:
  engine::Routine MarkFirstStart();
};
