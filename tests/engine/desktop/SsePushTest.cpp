#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/desktop/SsePush.h"
#include "tests/menu/MenuTestSupport.h"
#include "tests/support/LocalServer.h"
#include "tests/support/PeakMemory.h"
#include "tests/support/PostedTasks.h"

using engine::Log;
using engine::SsePush;

namespace {

// A push client for a test's own event stream on this machine.
SsePush::Options Local(const std::string& url) {
  SsePush::Options o;
  o.endpoint = url;
  o.allowLoopbackHttp = true;
  // Keeps the pause before a reconnect short, for the test that drops the stream.
  o.firstRetrySeconds = 0.05;
  return o;
}

// The chunks are raw event-stream text, so each event has to end with its own blank line, as in
// "data: x\n\n".
LocalServer::Reply Stream(std::vector<std::string> chunks) {
  LocalServer::Reply r;
  r.stream = std::move(chunks);
  return r;
}

}  // namespace

// configured address, test override for this machine -> dependency status
struct EndpointCase {
  const char* endpoint;
  bool loopbackOverride;
  int status;
};

class PushEndpoint : public ::testing::TestWithParam<EndpointCase> {};

TEST_P(PushEndpoint, OnlyAnHttpsStreamIsAvailable) {
  SsePush::Options o;
  o.endpoint = GetParam().endpoint;
  o.allowLoopbackHttp = GetParam().loopbackOverride;
  // This poster throws every task away, so the answer can be ready only if it is given within the
  // call itself.
  SsePush push(o, [](std::function<void()>) {});
  auto answer = push.CheckAndFixDependencies();
  ASSERT_TRUE(answer.Ready());
  EXPECT_EQ(answer.Value().status, GetParam().status);
  // A client that is not available must fail a token request at once, or its caller would wait for
  // a stream that is never opened.
  if (GetParam().status != SsePush::kAvailable) {
    auto token = push.GetToken();
    ASSERT_TRUE(token.Ready());
    EXPECT_EQ(token.Value().outcome, engine::TaskOutcome::Failed);
  }
}

INSTANTIATE_TEST_SUITE_P(Addresses, PushEndpoint,
                         ::testing::Values(EndpointCase{"", false, SsePush::kNoEndpoint},
                                           EndpointCase{"http://push.example/stream", false, SsePush::kEndpointNotSecure},
                                           EndpointCase{"http://push.example/stream", true, SsePush::kEndpointNotSecure},
                                           EndpointCase{"http://127.0.0.1:9/stream", false, SsePush::kEndpointNotSecure},
                                           EndpointCase{"http://127.0.0.1:9/stream", true, SsePush::kAvailable},
                                           EndpointCase{"https://push.example/stream", false, SsePush::kAvailable}));

// The menu's push start-up with the real client: the token and a message pushed by a local server reach
// the log on the main thread, the token itself never.
TEST(SsePush, AMessagePushedByTheServerIsLogged) {
  const std::string message =
      R"({"from": "operators", "notification": {"title": "Fiesta", "body": "Nuevo mazo"}, "data": {"deck": "locos"}})";
  LocalServer server({1, 20}, [&](const LocalServer::Request&) {
    // A line that starts with a colon is a comment in this format and raises no event. The JSON
    // has no line breaks, so one data line carries all of it.
    return Stream({": keep-alive\n\n", "event: token\ndata: tok-7f3a\n\n", "event: message\ndata: " + message + "\n\n"});
  });
  ASSERT_TRUE(server.Ok());
  Harness h;
  PostedTasks tasks;
  SsePush push(Local(server.Url("/push")), tasks.Into(h.GetEngine()));
  h.Platform().Get().push = &push;
  LoadMenu(h);
  // The token handler and the message come through the main thread, and so does the token answer when the
  // menu asked for it before the token came.
  for (std::size_t n = 2; n <= 3 && !Log::Contains("Received a new message"); ++n) {
    ASSERT_TRUE(tasks.WaitFor(n));
    h.Frames(2);
  }

  ASSERT_TRUE(server.WaitForRequests(1));
  EXPECT_EQ(server.Requests()[0].headers["accept"], "text/event-stream");
  EXPECT_TRUE(Log::Contains("Push messaging started successfully"));
  EXPECT_TRUE(Log::Contains("Received a push token"));
  EXPECT_FALSE(Log::Contains("tok-7f3a")) << "the token is never written down";
  for (const char* line : {"Received a new message from: operators", "Title: Fiesta", "Body: Nuevo mazo", "Data:",
                           "  deck: locos"})
    EXPECT_TRUE(Log::Contains(line)) << line;
}

TEST(SsePush, ADroppedStreamIsOpenedAgainAndGoesOnFromItsLastEvent) {
  int calls = 0;
  LocalServer server({2, 20}, [&](const LocalServer::Request&) {
    // The first stream ends after an event that carries an id but no token, so only a second
    // connection can answer the token request.
    return ++calls == 1 ? Stream({"id: 41\nevent: ping\ndata: x\n\n"}) : Stream({"event: token\ndata: again\n\n"});
  });
  PostedTasks tasks;
  SsePush push(Local(server.Url("/push")), tasks.Queue());
  // Here the token is asked for before the handlers are set, in the next test after; both orders
  // have to work, and so do null handlers.
  auto token = push.GetToken();
  push.SetHandlers(nullptr, nullptr);
  ASSERT_TRUE(tasks.WaitFor(1));
  tasks.RunAll();
  ASSERT_TRUE(token.Ready());
  EXPECT_EQ(token.Value().outcome, engine::TaskOutcome::Completed);
  EXPECT_EQ(token.Value().token, "again");
  auto requests = server.Requests();
  // Must stop the test when it fails, because requests[1] is read next.
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].headers["last-event-id"], "41");
}

TEST(SsePush, ATokenThatNeverComesFailsTheRequestInBoundedTime) {
  // The stream opens properly but holds only a comment, so it is the missing token that ends the
  // wait and not a failed connection.
  LocalServer server({1, 20}, [](const LocalServer::Request&) { return Stream({": nothing\n\n"}); });
  PostedTasks tasks;
  SsePush::Options o = Local(server.Url("/push"));
  o.tokenWaitSeconds = 0.3;
  SsePush push(o, tasks.Queue());
  push.SetHandlers(nullptr, nullptr);
  auto token = push.GetToken();
  ASSERT_TRUE(tasks.WaitFor(1));
  tasks.RunAll();
  ASSERT_TRUE(token.Ready());
  EXPECT_EQ(token.Value().outcome, engine::TaskOutcome::Failed);
  // The text tells this failure from others that also end as Failed.
  EXPECT_NE(token.Value().error.find("no token"), std::string::npos) << token.Value().error;
}

// the data of a message event -> sender, notification part, data pairs
TEST(SsePush, MessagesAreReadFromTheirJson) {
  auto full = SsePush::ParseMessage(R"({"from":"ops","notification":{"title":"T","body":"B"},"data":{"a":"1","n":2}})");
  ASSERT_TRUE(full);
  EXPECT_EQ(full->from, "ops");
  ASSERT_TRUE(full->notification);
  EXPECT_EQ(full->notification->title, "T");
  // Values come out as text whatever their JSON type: the number 2 is read as "2".
  EXPECT_EQ(full->data, (std::vector<std::pair<std::string, std::string>>{{"a", "1"}, {"n", "2"}}));
  auto bare = SsePush::ParseMessage(R"({"from":"ops"})");
  ASSERT_TRUE(bare);
  EXPECT_FALSE(bare->notification);
  EXPECT_TRUE(bare->data.empty());
  // Text that is not JSON and JSON that is not an object both give no message, without an
  // exception.
  EXPECT_FALSE(SsePush::ParseMessage("not json"));
  EXPECT_FALSE(SsePush::ParseMessage("[1]"));
}

// after a stream that opened (or not) and lasted so long, with a retry of 8 s -> the next retry
struct RetryCase {
  bool opened;
  double lasted;
  double next;
};

class PushRetry : public ::testing::TestWithParam<RetryCase> {};

TEST_P(PushRetry, OnlyAStreamThatHeldStartsTheBackOffAgain) {
  SsePush::Options o;
  EXPECT_EQ(SsePush::NextRetry(8, GetParam().opened, GetParam().lasted, o), GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(Streams, PushRetry,
                         ::testing::Values(RetryCase{false, 0, 16}, RetryCase{true, 0, 16}, RetryCase{true, 29, 16},
                                           RetryCase{true, 30, 1}, RetryCase{true, 3600, 1}));

TEST(SsePush, TheBackOffStopsAtItsLast) {
  SsePush::Options o;
  EXPECT_EQ(SsePush::NextRetry(200, true, 0, o), 300);
  EXPECT_EQ(SsePush::NextRetry(300, false, 0, o), 300);
}

// A hostile or broken server: the first connection sends what it should not, the second a token, so that
// the test knows when the client has read the first.
struct HostileStream {
  const char* what;
  std::function<LocalServer::Reply()> first;
  const char* logged;
};

void PrintTo(const HostileStream& c, std::ostream* os) { *os << c.what; }

class PushHostile : public ::testing::TestWithParam<HostileStream> {};

TEST_P(PushHostile, TheClientStaysWithinItsBoundsAndGoesOn) {
  Log::Clear();
  PeakMemory memory;
  int calls = 0;
  LocalServer server({2, 20}, [&](const LocalServer::Request&) {
    return ++calls == 1 ? GetParam().first() : Stream({"event: token\ndata: after\n\n"});
  });
  PostedTasks tasks;
  SsePush push(Local(server.Url("/push")), tasks.Queue());
  auto token = push.GetToken();
  push.SetHandlers(nullptr, nullptr);
  // Nothing is run on the "main thread" until the client has read the first stream whole and come back:
  // what it posted meanwhile is what would pile up.
  ASSERT_TRUE(server.WaitForRequests(2));
  // At most the bound, and the token request's own answer when the second stream was quicker than us.
  EXPECT_LE(tasks.Count(), static_cast<std::size_t>(SsePush::kMostPending) + 1) << "answers piled up";
  // Counted before running, so that an answer coming in while the others run is waited for no longer.
  for (;;) {
    std::size_t seen = tasks.Count();
    tasks.RunAll();
    if (token.Ready()) break;
    ASSERT_TRUE(tasks.WaitFor(seen + 1));
  }
  EXPECT_EQ(token.Value().token, "after");
  EXPECT_TRUE(Log::Contains(GetParam().logged)) << GetParam().logged;
  EXPECT_TRUE(memory.Within(kMostGrowthMB)) << memory.GrowthMB() << " MB more at the peak";
}

LocalServer::Reply Flood() {
  std::string many;
  for (int i = 0; i < 2000; ++i) many += "event: message\ndata: {\"from\": \"f" + std::to_string(i) + "\"}\n\n";
  return Stream({many});
}

// Events as fast as the client takes them, 20,000 in all.
LocalServer::Reply LongFlood() {
  LocalServer::Reply r = Stream({": flood\n\n"});
  r.more = [](int n) {
    std::string events;
    for (int i = 0; n < 200 && i < 100; ++i) events += "event: message\ndata: {\"from\": \"f" + std::to_string(n) + "\"}\n\n";
    return events;
  };
  return r;
}

INSTANTIATE_TEST_SUITE_P(
    Servers, PushHostile,
    ::testing::Values(
        HostileStream{"a line without an end",
                      [] { return Stream({std::string(200000, 'x')}); }, "a line longer than 65536 bytes"},
        HostileStream{"data never closed",
                      [] {
                        std::string lines;
                        for (int i = 0; i < 40; ++i) lines += "data: " + std::string(10000, 'd') + "\n";
                        return Stream({lines});
                      },
                      "an event larger than 262144 bytes"},
        HostileStream{"a flood of events", Flood, "dropped until it catches up"},
        HostileStream{"a redirect",
                      [] {
                        LocalServer::Reply r;
                        r.status = 302;
                        r.location = "http://127.0.0.1:9/elsewhere";
                        return r;
                      },
                      "the game does not follow it"},
        HostileStream{"an endless line", [] {
                        LocalServer::Reply r = Stream({"data: "});
                        r.more = [](int) { return std::string(16384, 'x'); };
                        return r;
                      }, "a line longer than 65536 bytes"},
        HostileStream{"endless data never closed", [] {
                        LocalServer::Reply r = Stream({": unclosed\n"});
                        r.more = [](int) { return "data: " + std::string(16384, 'd') + "\n"; };
                        return r;
                      }, "an event larger than 262144 bytes"},
        HostileStream{"a flood that goes on", LongFlood, "dropped until it catches up"},
        HostileStream{"an event a byte at a time", [] {
                        LocalServer::Reply r = Stream({"event: message\ndata: not a message\n\n"});
                        r.dripSeconds = 0.002;
                        return r;
                      }, "A push message that is not one was ignored"},
        HostileStream{"a reset in the middle of an event", [] {
                        LocalServer::Reply r = Stream({"event: message\ndata: {\"from\""});
                        r.reset = true;
                        return r;
                      }, "Failure when receiving data from the peer"}));

// The menu under a flood that goes on: what waits for the main thread never passes the client's bound
// whatever the frames do meanwhile, and the messages that get through reach the menu's handler.
TEST(SsePush, TheMenuTakesAFloodFrameByFrame) {
  Log::Clear();
  PeakMemory memory;
  int calls = 0;
  LocalServer server({2, 30}, [&](const LocalServer::Request&) {
    return ++calls == 1 ? LongFlood() : Stream({"event: token\ndata: after\n\n"});
  });
  ASSERT_TRUE(server.Ok());
  Harness h;
  PostedTasks tasks;
  SsePush push(Local(server.Url("/push")), tasks.Into(h.GetEngine()));
  h.Platform().Get().push = &push;
  LoadMenu(h);
  for (int frames = 0; server.Requests().size() < 2; ++frames) {
    ASSERT_LT(frames, 1000000) << "the flood never ended";
    h.Frame();
  }
  h.Frame();
  EXPECT_LE(tasks.MostWaiting(), SsePush::kMostPending + 2) << "answers piled up for the main thread";
  EXPECT_TRUE(Log::Contains("Received a new message from: f"));
  // Whether any message is dropped here depends on how fast the frames drain the queue on a busy machine;
  // the dropping itself is held by the "flood that goes on" case above, where nothing drains it.
  EXPECT_TRUE(memory.Within(kMostGrowthMB)) << memory.GrowthMB() << " MB more at the peak";
}
