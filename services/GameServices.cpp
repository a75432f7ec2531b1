/*
 * Adds sharing and reminders to scenes that are already built. AddGameServices looks up cards and
 * end panels by object name, hangs a share component and a button on those it finds, and skips the
 * rest. A tap on the button starts the component's screenshot and share, and showing an end panel
 * sets the 42-hour reminder. The tap handlers hold references to the components, so these must
 * live as long as the buttons, which hang on the same card.
 */
#include "services/GameServices.h"

#include <functional>

#include "audio/SoundObjects.h"
#include "audio/Sounds.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widgets.h"
#include "game-state/Config.h"
#include "game-ui/MenuWidgets.h"
#include "game-ui/SoundClick.h"
#include "services/NofiManager.h"
#include "services/Notificacion.h"
#include "services/ShareScreen.h"
#include "services/ShareToast.h"
#include "services/SocialShared.h"

using namespace engine;

namespace {

// Calls back each time its object is shown.
class WhenShown : public Behaviour {
 public:
  // Assigned after Add returns, so an OnEnable that comes earlier finds it empty and does nothing.
  std::function<void()> onShow;
  void OnEnable() override {
    if (onShow) onShow();
  }
};

}  // namespace

void AddReminders(Scene& scene) { scene.Root().AddChild("Recordatorio").Add<NofiManager>(); }

Object& AddShareButton(Object& card, const char* name) {
  // Top right, beside the replay-voice control: the top left holds the pass control on the prompt cards.
  Button& b = MakeIconButton(card, name, RectLayout::At({1, 1}, {80, 80}, {-160, -70}), "icons/share.svg",
                             ButtonStyle::Ghost);
  return b.GetObject();
}

void AddGameServices(Scene& scene) {
  Object& root = scene.Root();
  Platform& platform = scene.GetEngine().GetPlatform();
  // Without file access the defaults of Config apply.
  Config config = platform.files ? Config::Load(*platform.files) : Config{};
  SoundClick& click = AddSoundClick(root, "Compartir Click", sound::Click);

  for (const char* name : {"Panel Verdad Tarjeta", "Panel Reto Tarjeta"}) {
    Object* card = root.Find(name);
    if (!card) continue;
    auto& share = card->AddChild("Compartir Carta").Add<SocialShared>();
    share.rectT = card;
    share.storePage = config.storePage;
    Button* button = AddShareButton(*card, "Boton Compartir Carta").Get<Button>();
    OnTap(*button, &click, [&share] { share.takeScreenShotAndShare(); });
  }

  // One reminder component serves both end panels; their handlers refer to it.
  auto& reminder = root.AddChild("Recordatorio Partida").Add<Notificacion>();
  for (const char* name : {"Panel Fin Con Nombres", "Panel Fin Sin Nombres"}) {
    Object* panel = root.Find(name);
    Object* card = root.Find(std::string(name) + " Tarjeta");
    // Both objects are needed: the button goes on the card, while the watcher hangs on the panel,
    // whose showing marks the end of a game.
    if (!panel || !card) continue;
    auto& share = card->AddChild("Compartir Pantalla").Add<ShareScreen>();
    share.storePage = config.storePage;
    Button* button = AddShareButton(*card, "Boton Compartir Final").Get<Button>();
    OnTap(*button, &click, [&share] { share.takeScreenShotAndShare(); });
    // A finished game asks the players back in 42 hours (until the game next goes to the background).
    panel->AddChild("Al Terminar").Add<WhenShown>().onShow = [&reminder] { reminder.Notifi(); };
  }
  BuildShareToast(root);
}
