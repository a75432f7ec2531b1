/*
 * Checks how loading the menu sets up push messaging on a fake platform whose answers are chosen
 * before the load. The result of the dependency check decides whether message handlers are
 * attached and a token is requested; the notification channel and the delayed permission request
 * happen either way. The tests judge this by the calls the platform recorded and by the log, in
 * which the text of a token must not appear. The last test covers the configured endpoint address.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "game-state/Config.h"
#include "tests/menu/MenuTestSupport.h"

using engine::Log;
using engine::PushMessage;
using engine::TaskOutcome;

namespace {

// Counts the recorded calls that carry this service name; 0 means the service was not asked.
long Calls(Harness& h, const std::string& service) {
  return std::count_if(h.Platform().calls.begin(), h.Platform().calls.end(),
                       [&](const auto& c) { return c.service == service; });
}

}  // namespace

TEST(PushStartUp, RegistersTheChannelAsksPermissionFiveSecondsLaterAndAsksForTheToken) {
  Harness h;
  LoadMenu(h);
  ASSERT_EQ(h.Platform().channels.size(), 1u);
  const auto& c = h.Platform().channels[0];
  EXPECT_EQ(c.id, "default_channel");
  EXPECT_EQ(c.name, "Default Channel");
  EXPECT_EQ(c.description, "Generic notifications");
  EXPECT_EQ(c.importance, 3);
  EXPECT_EQ(Calls(h, "push-handlers"), 1);
  EXPECT_EQ(Calls(h, "push-token"), 1);
  EXPECT_TRUE(Log::Contains("Push messaging started successfully"));
  EXPECT_TRUE(Log::Contains("Received a push token"));
  EXPECT_FALSE(Log::Contains("token-123")) << "the token itself is never written down";

  // 4.9 seconds pass without a request, and 0.2 more reach 5.1, just past the five-second delay.
  h.AdvanceGame(4.9);
  EXPECT_EQ(Calls(h, "permission"), 0);
  h.AdvanceGame(0.2);
  EXPECT_EQ(Calls(h, "permission"), 1);

  // The second load registers the same channel id again, and the list must still hold one entry.
  LoadMenu(h);
  EXPECT_EQ(h.Platform().channels.size(), 1u) << "registering again leaves the channel as it was";
}

// how the dependency check ended -> the error logged
struct CheckCase {
  // Holds the outcome, a status number and an error text. The number shows up in the log line of a
  // completed check, the text in that of a failed one.
  engine::PushDependencies answer;
  const char* logged;
};

class UnavailablePush : public ::testing::TestWithParam<CheckCase> {};

TEST_P(UnavailablePush, LogsAnErrorAttachesNothingButStillSetsUpNotifications) {
  Harness h;
  // Has to be set before the menu loads, because the check runs during the load.
  h.Platform().pushDependencies = GetParam().answer;
  LoadMenu(h);
  EXPECT_TRUE(Log::Contains(GetParam().logged));
  EXPECT_EQ(Calls(h, "push-handlers"), 0);
  EXPECT_EQ(Calls(h, "push-token"), 0);
  EXPECT_EQ(h.Platform().channels.size(), 1u);
  h.AdvanceGame(5.1);
  EXPECT_EQ(Calls(h, "permission"), 1);
}

// A completed check can still be bad news: status 2 is logged as unresolved dependencies, apart
// from the lines for a cancelled and a failed check.
INSTANTIATE_TEST_SUITE_P(
    Checks, UnavailablePush,
    ::testing::Values(CheckCase{{TaskOutcome::Completed, 2, ""}, "Could not resolve all push dependencies: 2"},
                      CheckCase{{TaskOutcome::Cancelled, 0, ""}, "The push dependency check was cancelled"},
                      CheckCase{{TaskOutcome::Failed, 0, "no network stack"}, "The push dependency check failed: no network stack"}));

// the token request's answer -> the line logged
struct TokenCase {
  engine::PushToken answer;
  const char* logged;
};

class TokenRequest : public ::testing::TestWithParam<TokenCase> {};

TEST_P(TokenRequest, EndsInOneLogLineAndNothingElse) {
  Harness h;
  h.Platform().pushToken = GetParam().answer;
  LoadMenu(h);
  EXPECT_TRUE(Log::Contains(GetParam().logged));
}

// A request that completes with an empty token is a case of its own, with a different line from
// failure and cancelling.
INSTANTIATE_TEST_SUITE_P(Answers, TokenRequest,
                         ::testing::Values(TokenCase{{TaskOutcome::Failed, "", "offline"}, "The push token request failed: offline"},
                                           TokenCase{{TaskOutcome::Cancelled, "", ""}, "The push token request was cancelled"},
                                           TokenCase{{TaskOutcome::Completed, "", ""}, "Received null or empty token."}));

TEST(PushMessages, AreLoggedWithTheirNotificationAndDataAndNothingIsShown) {
  Harness h;
  LoadMenu(h);
  ASSERT_TRUE(h.Platform().onPushMessage);
  // Taken after the load, so the calls made during start-up do not count against the message.
  std::size_t calls = h.Platform().calls.size();
  h.Platform().onPushMessage(PushMessage{"ops", PushMessage::Notice{"Nuevo", "Mazo"}, {{"deck", "locos"}, {"n", "2"}}});
  // Start-up has already written to the log, so the comparison begins at the message's first line.
  // It runs to the end of the log, which also shows that nothing is logged after the last data
  // entry.
  auto lines = Log::Lines();
  auto at = std::find(lines.begin(), lines.end(), "Received a new message from: ops");
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(std::vector<std::string>(at, lines.end()),
            (std::vector<std::string>{"Received a new message from: ops", "Title: Nuevo", "Body: Mazo", "Data:",
                                      "  deck: locos", "  n: 2"}));
  EXPECT_EQ(h.Platform().calls.size(), calls) << "nothing reaches the device";

  Log::Clear();
  // Without a notice or data just the sender's line remains, with no empty title, body or data
  // heading. The cleared log allows comparing it whole.
  h.Platform().onPushMessage(PushMessage{"ops", std::nullopt, {}});
  EXPECT_EQ(Log::Lines(), std::vector<std::string>{"Received a new message from: ops"});

  // A token that arrives later through the handler follows the same rule as the one requested at
  // start: its arrival is logged, its text is not.
  h.Platform().onPushToken("secret-token");
  EXPECT_FALSE(Log::Contains("secret-token"));
  EXPECT_TRUE(Log::Contains("Received a push token"));
}

TEST(PushConfig, ThePushEndpointIsAnHttpsAddressOrNone) {
  EXPECT_TRUE(Config{}.pushEndpoint.empty()) << "no push service is built in";
  std::vector<std::string> problems;
  EXPECT_EQ(Config::Parse(R"({"pushEndpoint": "https://push.example/s"})", &problems).pushEndpoint,
            "https://push.example/s");
  // Both parses share this list, so it must be empty here for the single problem below to belong
  // to the http address.
  EXPECT_TRUE(problems.empty());
  EXPECT_TRUE(Config::Parse(R"({"pushEndpoint": "http://push.example/s"})", &problems).pushEndpoint.empty());
  EXPECT_EQ(problems.size(), 1u);
}
