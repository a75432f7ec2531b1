/*
 * Refreshes a name field's counter from its text and plays the shake when the field reports its
 * limit.
 */
#include "players/NameLength.h"

#include "engine/render/TextLayout.h"
#include "engine/ui/Animation.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Theme.h"

void NameLength::Start() {
  if (field && shake) field->onLimitReached = [anim = shake] { anim->Play("Shake"); };
}

void NameLength::Update() {
  if (!field || !count || field->maxLength <= 0) return;
  // Counts code points, not bytes: a precomposed "ñ" is 1, though UTF-8 stores it in 2.
  int used = static_cast<int>(engine::CodePointCount(field->text));
  count->text = used == 0 ? "" : std::to_string(used) + "/" + std::to_string(field->maxLength);
  const engine::Theme& t = engine::Theme::Current();
  count->style.color = used >= field->maxLength ? t.danger : t.textMuted;
}
