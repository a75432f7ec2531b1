/*
 * Builds a holder object that carries the audio source and the vozIaTest, with the button as its
 * child. The three clip lists are loaded here, and vozIaTest's Start picks one of them and shows
 * or hides the button through btSound.
 */
#include "audio/VoiceSample.h"

#include "audio/Sounds.h"
#include "audio/vozIaTest.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Widgets.h"
#include "game-ui/TraductorMult.h"

using namespace engine;

vozIaTest& BuildVoiceSample(Object& parent, const RectLayout& layout) {
  Platform& platform = parent.GetScene().GetEngine().GetPlatform();
  Object& holder = parent.AddChild("Voz IA", RectLayout::Fill());
  auto& source = holder.Add<AudioSource>();
  auto& voice = holder.Add<vozIaTest>();
  voice.oupSoun = &source;
  voice.espaVoz = LoadVoiceClips(platform, "es");
  voice.EngleVoz = LoadVoiceClips(platform, "en");
  voice.portleVoz = LoadVoiceClips(platform, "pt");

  Button& button = MakeButton(holder, "btSound", layout, "", ButtonStyle::Secondary);
  Object& b = button.GetObject();
  // Icon and label scale with the button's height: at 100 the icon is 55 by 55.
  float height = b.Size().y;
  MakeImage(b, "Icon", RectLayout::At({0, 0.5f}, {height * 0.55f, height * 0.55f}, {height * 0.55f, 0}),
            "icons/voice_on.svg");
  if (Label* text = ButtonText(b)) {
    text->GetObject().layout = RectLayout{{0, 0}, {1, 1}, {height * 0.95f, 8}, {-height * 0.35f, -8}, {0.5f, 0.5f}};
    Translate(*text, "voice.sample");
  }
  // The listener captures voice by reference, so the button must not outlive the holder's
  // vozIaTest.
  button.AddListener([&voice] { voice.PlayTestVozIa(); });
  // Only the button is handed over for hiding, so the holder with the source and vozIaTest stays
  // active.
  voice.btSound = &b;
  return voice;
}
