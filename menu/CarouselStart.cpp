/*
 * A routine raises the carousel's intro flag while Inicio is still 0, then stores 1 so that later
 * starts leave early.
 */
#include "menu/CarouselStart.h"

#include "engine/core/PreferenceStore.h"
#include "game-state/Keys.h"
#include "menu/MenuTransition.h"

void CarouselStart::Start() { StartRoutine(MarkFirstStart()); }

engine::Routine CarouselStart::MarkFirstStart() {
  co_await EndOfFrame();
  if (Prefs().GetInt(keys::Inicio) != 0) co_return;
  if (carousel) carousel->introPending = true;
  Prefs().SetInt(keys::Inicio, 1);
}
