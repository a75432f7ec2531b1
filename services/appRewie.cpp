/*
 * Counts the rounds played when a scene starts and, once enough are in, opens a panel that can
 * lead to the store's review request. Start schedules MostrarPanel, which opens the panel at once
 * or leaves that to the calm-moment waiter. ShowTheReview then stores the mark that keeps later
 * starts from scheduling it again.
 */
#include "services/appRewie.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/PreferenceStore.h"
#include "engine/platform/Platform.h"
#include "game-state/Keys.h"
#include "game-ui/BackKey.h"
#include "game-ui/CalmMoment.h"

void appRewie::Start() {
  // Integer division drops the remainder: 9 rounds give 1, and 10 give 2, the first count that
  // passes the test below.
  Prefs().SetInt(keys::countRound, Prefs().GetInt(keys::Rounds) / kRoundsPerCount);
  int count = Prefs().GetInt(keys::countRound);
  if (Prefs().GetInt(keys::CalifiApp) == 0 && count >= 2) Invoke(&appRewie::MostrarPanel, kDelay);
  engine::Log::Info("Numero total de rondas x 5 = 1 es : " + std::to_string(count));
}

void appRewie::MostrarPanel() {
  if (!panelLike) return;
  // Never over a panel in use: it waits for a calm moment. At most once per run until it is answered.
  auto show = [this] {
    // Asked only when the panel is about to show, so a wait or a blocked attempt does not use up
    // the run's one showing.
    if (!GetEngine().FirstInRun("like")) return;
    engine::Log::Info("Pregunta de me gusta mostrada");
    panelLike->SetActive(true);
  };
  if (calm) calm->Await(show);
  else if (!AnyPanelOpen(GetScene())) show();
}

void appRewie::ShowTheReview() {
  StartRoutine(ReviewRequest());
  engine::Log::Info("App Calificada");
  Prefs().SetInt(keys::CalifiApp, 1);
}

engine::Routine appRewie::ReviewRequest() {
  engine::Review* review = GetPlatform().review;
  if (!review) co_return;
  engine::ReviewRequest request = co_await review->RequestReviewFlow();
  if (request.error != 0) co_return;
  co_await review->LaunchReviewFlow(request.handle);
}
