/*
 * Every fixed step measures the distance to the object tagged "Botella"; within visionRadius of a
 * resting bottle, suichTemp latches after the name is written, which stops further writes until a
 * spin releases it.
 */
#include "bottle/radiusname.h"

#include "bottle/ObjGiro.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"

void radiusname::FixedUpdate() {
  engine::Object* named = Find("Botella");
  ObjGiro* bottle = named ? named->Get<ObjGiro>() : nullptr;
  engine::Object* marker = FindWithTag("Botella");
  girand = bottle && bottle->Ongiro;
  if (marker) {
    engine::Vec2 d = GetObject().WorldPosition() - marker->WorldPosition();
    if (d.Length() < visionRadius) {
      if (girand) suichTemp = false;
      else if (!suichTemp && bottle) {
        if (bottle->playerName) bottle->playerName->text = namePlayer;
        suichTemp = true;
      }
    }
  }
  // Releases the latch at any distance, so markers out of range can write again too.
  if (girand) suichTemp = false;
}
