/*
 * Each click method hands its picture and effect to Cambiar, which does the whole change, so a new
 * mode needs its effect added to the list there too.
 */
#include "menu/changeFon.h"

#include "audio/Vibrations.h"
#include "engine/core/Object.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Image.h"

void changeFon::ClickDivertido() { Cambiar(divertidos, ParDivertido); }
void changeFon::ClickAtrevido() { Cambiar(atrevidos, ParAtrevido); }
void changeFon::ClickCaliente() { Cambiar(calientes, ParCaliente); }
void changeFon::ClickSexuales() { Cambiar(sexuales, ParSexu); }
void changeFon::ClickParejas() { Cambiar(parejas, ParPareja); }

void changeFon::TouchVibration() { Vibrations::Vibrate(50); }

void changeFon::Cambiar(const std::shared_ptr<engine::Sprite>& picture, engine::Object* particles) {
  // Looked up by name on each change; if the object or its image is missing, the rest still runs.
  if (engine::Object* panel = Find("PanelesModo"))
    if (auto* image = panel->Get<engine::Image>()) image->sprite = picture;
  if (clicAniButtonModos) clicAniButtonModos->Play();
  // Unset effects are skipped, and a null `particles` turns off all that are set.
  for (engine::Object* p : {ParDivertido, ParAtrevido, ParCaliente, ParSexu, ParPareja})
    if (p) p->SetActive(p == particles);
}
