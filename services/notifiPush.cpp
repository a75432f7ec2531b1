/*
 * Starts two chains of work that do not depend on each other and logs what the push client
 * reports. One waits for the dependency check, then attaches the handlers and requests a token; a
 * cancelled, failed or non-zero check ends it there. The other registers the channel and later
 * asks for the permission, whatever became of the first.
 */
#include "services/notifiPush.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

using engine::Log;

void notifiPush::Start() {
  engine::Platform& p = GetPlatform();
  // Stays empty when the platform has no push client; the channel and the permission request still
  // go ahead.
  std::optional<engine::Answer<engine::PushDependencies>> check;
  if (p.push) check = p.push->CheckAndFixDependencies();
  // Neither waits for the push client's answer.
  if (p.notifications) p.notifications->RegisterChannel(Channel());
  Invoke(&notifiPush::SolicitarPermisosNOtifi, kPermissionDelay);
  if (check) StartRoutine(DependencyAnswer(*check));
}

engine::Routine notifiPush::DependencyAnswer(engine::Answer<engine::PushDependencies> check) {
  engine::PushDependencies answer = co_await check;
  // The outcome is tested first; `status` is looked at only for a check that was neither cancelled
  // nor failed.
  if (answer.outcome == engine::TaskOutcome::Cancelled) {
    Log::Error("The push dependency check was cancelled");
    co_return;
  }
  if (answer.outcome == engine::TaskOutcome::Failed) {
    Log::Error("The push dependency check failed: " + answer.error);
    co_return;
  }
  if (answer.status != 0) {
    Log::Error("Could not resolve all push dependencies: " + std::to_string(answer.status));
    co_return;
  }
  // A check exists only if Start found a push client, so `push` is used here without a test.
  GetPlatform().push->SetHandlers(&notifiPush::OnTokenReceived, &notifiPush::OnMessageReceived);
  Log::Info("Push messaging started successfully");
  StartRoutine(TokenRequest());
}

void notifiPush::SolicitarPermisosNOtifi() { StartRoutine(PermisossNofi()); }

engine::Routine notifiPush::PermisossNofi() {
  if (!GetPlatform().notifications) co_return;
  // The answer is not used: a refusal changes nothing in the game.
  co_await GetPlatform().notifications->RequestPermission();
}

// Repeats on demand the request that DependencyAnswer makes, without looking at the dependency
// check.
void notifiPush::ShowTokens() { StartRoutine(TokenRequest()); }

engine::Routine notifiPush::TokenRequest() {
  if (!GetPlatform().push) co_return;
  // Each ending writes one log line: failed, cancelled, finished with an empty token (logged as an
  // error too) or finished with a token.
  engine::PushToken answer = co_await GetPlatform().push->GetToken();
  if (answer.outcome == engine::TaskOutcome::Failed) Log::Error("The push token request failed: " + answer.error);
  else if (answer.outcome == engine::TaskOutcome::Cancelled) Log::Error("The push token request was cancelled");
  else if (answer.token.empty()) Log::Error("Received null or empty token.");
  else Log::Info("Received a push token");  // never the token itself
}

void notifiPush::OnTokenReceived(const std::string&) { Log::Info("Received a push token"); }

void notifiPush::OnMessageReceived(const engine::PushMessage& message) {
  Log::Info("Received a new message from: " + message.from);
  // The notification and the data are tested separately, so a message with both, one or neither is
  // logged correctly.
  if (message.notification) {
    Log::Info("Title: " + message.notification->title);
    Log::Info("Body: " + message.notification->body);
  }
  if (!message.data.empty()) {
    Log::Info("Data:");
    for (const auto& [key, value] : message.data) Log::Info("  " + key + ": " + value);
  }
}
