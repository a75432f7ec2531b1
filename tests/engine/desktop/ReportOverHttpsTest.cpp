/*
 * Posts forms through CurlHttpForm to a LocalServer in the same test and compares the HttpResult
 * with what the server was told to do and what it received. The base fixture makes the certificate
 * and holds the task queue that answers land in; its Post helper waits for an answer and then runs
 * it. The parameterized fixtures reuse this with tables of replies: plain failures, hostile
 * servers, and finally the menu's own form, where the answer goes through the engine's frames
 * instead of the helper.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/desktop/DesktopNetwork.h"
#include "engine/ui/InputField.h"
#include "game-state/Config.h"
#include "services/ReportPanel.h"
#include "tests/menu/MenuTestSupport.h"
#include "tests/support/LocalServer.h"
#include "tests/support/PeakMemory.h"
#include "tests/support/PostedTasks.h"
#include "tests/support/TempDir.h"

using engine::CurlHttpForm;
using engine::HttpProblem;
using engine::HttpResult;

namespace {

// The real form poster against a local HTTPS server whose self-signed certificate only this test trusts.
class ReportOverHttps : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so no test goes on with empty
  // certificate paths.
  void SetUp() override { ASSERT_TRUE(MakeSelfSignedCertificate(certs_.Path().string(), cert_, key_)) << "openssl"; }

  // The count must cover the redirects a test expects to be followed: one post plus one redirect
  // needs 2.
  LocalServer::Options Tls(int connections = 1) {
    LocalServer::Options o;
    o.connections = connections;
    o.certFile = cert_;
    o.keyFile = key_;
    return o;
  }
  CurlHttpForm::Options Trusting(long totalTimeout = 30) { return {cert_, 10, totalTimeout}; }

  // One post, its answer run as the main thread would.
  HttpResult Post(CurlHttpForm::Options options, const std::string& url, const engine::FormFields& fields) {
    CurlHttpForm form(tasks_.Queue(), options);
    // Taken before the post, so that a second post in the same test waits for its own answer and
    // not for one already counted.
    std::size_t before = tasks_.Count();
    auto answer = form.Post(url, fields);
    EXPECT_TRUE(tasks_.WaitFor(before + 1));
    EXPECT_FALSE(answer.Ready()) << "the answer comes through the main thread";
    tasks_.RunAll();
    // An answer that never came gives a default result, so the value of an unready answer is not
    // read.
    return answer.Ready() ? answer.Value() : HttpResult{};
  }

  TempDir certs_;
  std::string cert_, key_;
  PostedTasks tasks_;
};

}  // namespace

TEST_F(ReportOverHttps, AFormWithLineBreaksAndAccentsArrivesUnchanged) {
  LocalServer server(Tls(), [](const LocalServer::Request&) { return LocalServer::Reply{}; });
  ASSERT_TRUE(server.Ok());
  // These texts hold what form encoding has to escape: a bare "+" would decode as a space, a bare
  // "&" would split the field in two, and the line break and multi-byte letters must come back
  // byte for byte.
  const engine::FormFields fields{{"entry.contact", "ana+fiesta@example.com"},
                                  {"entry.description", "La botella se paró\nentre dos: ¿por qué? Ñandú, Ærø, Привет, 🍾 & =%"}};
  HttpResult r = Post(Trusting(), server.Url("/report"), fields);
  EXPECT_TRUE(r.Ok()) << r.error;
  // Fatal, because the next line indexes the first request.
  ASSERT_EQ(server.Requests().size(), 1u);
  const LocalServer::Request request = server.Requests()[0];
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.path, "/report");
  EXPECT_EQ(request.headers.at("content-type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(DecodeForm(request.body), fields);
}

// what the server does, the client's total time-out -> what the poster says
struct FailureCase {
  const char* what;
  LocalServer::Reply reply;
  bool trust;
  // True once the server's answer was received, even a 500; a time-out or a refused certificate
  // leaves it false with status 0.
  bool sent;
  long status;
  // Tells only of failures below HTTP, so an error status goes with None and is recognised by its
  // status.
  HttpProblem problem;
};

class ReportFailure : public ReportOverHttps, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ReportFailure, IsReportedWithItsReason) {
  const FailureCase& c = GetParam();
  LocalServer server(Tls(), [&c](const LocalServer::Request&) { return c.reply; });
  ASSERT_TRUE(server.Ok());
  // The short total time-out of 1 keeps the "no answer" case quick. The untrusting options leave
  // out the test's certificate, so the handshake has to fail before any form is sent.
  CurlHttpForm::Options options = c.trust ? Trusting(1) : CurlHttpForm::Options{"", 10, 5};
  HttpResult r = Post(options, server.Url("/report"), {{"a", "1"}, {"b", "2"}});
  EXPECT_FALSE(r.Ok());
  EXPECT_EQ(r.sent, c.sent);
  EXPECT_EQ(r.status, c.status);
  EXPECT_EQ(r.problem, c.problem) << r.error;
}

// In "no answer" the reply names status 200, but the server holds it back, so the client must
// report status 0 and TimedOut.
INSTANTIATE_TEST_SUITE_P(
    Server, ReportFailure,
    ::testing::Values(FailureCase{"error status", {500, "text/plain", "no"}, true, true, 500, HttpProblem::None},
                      FailureCase{"no answer", {200, "", "", true}, true, false, 0, HttpProblem::TimedOut},
                      FailureCase{"untrusted certificate", {}, false, false, 0, HttpProblem::Tls}),
    [](const auto& info) {
      // GoogleTest does not accept spaces in a parameter's name, so "error status" becomes
      // "error_status".
      std::string n = info.param.what;
      for (char& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });

// A hostile or broken report server: the post fails within the poster's time-out, and what the server
// sends costs no memory to speak of.
struct HostileReport {
  const char* what;
  // Receives the server itself, so that a reply can redirect back to an address on it.
  std::function<LocalServer::Reply(LocalServer& self)> reply;
  int connections = 1;
};

// GoogleTest finds this by overload and names the case in its output instead of dumping the
// struct's bytes.
void PrintTo(const HostileReport& c, std::ostream* os) { *os << c.what; }

class ReportHostile : public ReportOverHttps, public ::testing::WithParamInterface<HostileReport> {};

TEST_P(ReportHostile, FailsInBoundedTimeAndMemory) {
  // Comes before the server and the post, so that the growth of both falls within the measurement.
  PeakMemory memory;
  // The handler needs the server's address, which exists only after construction. It captures this
  // pointer by reference, and the pointer is set before the post, so it is not null when the first
  // request arrives.
  LocalServer* self = nullptr;
  LocalServer server(Tls(GetParam().connections), [&](const LocalServer::Request&) { return GetParam().reply(*self); });
  self = &server;
  ASSERT_TRUE(server.Ok());
  HttpResult r = Post(Trusting(1), server.Url("/report"), {{"a", "1"}});
  EXPECT_FALSE(r.Ok()) << r.status << " " << r.error;
  EXPECT_TRUE(memory.Within(kMostGrowthMB)) << memory.GrowthMB() << " MB more at the peak";
}

INSTANTIATE_TEST_SUITE_P(
    Servers, ReportHostile,
    ::testing::Values(HostileReport{"an endless answer",
                                    [](LocalServer&) {
                                      LocalServer::Reply r;
                                      // Never returns an empty chunk, so the body has no end and
                                      // the client has to stop by itself.
                                      r.more = [](int) { return std::string(16384, 'b'); };
                                      return r;
                                    }},
                      HostileReport{"an answer a byte at a time",
                                    [](LocalServer&) {
                                      LocalServer::Reply r;
                                      r.body = "thanks";
                                      r.dripSeconds = 0.02;
                                      return r;
                                    }},
                      HostileReport{"a header of a megabyte",
                                    [](LocalServer&) {
                                      LocalServer::Reply r;
                                      // The line break inside the value starts a second header,
                                      // whose value is 1 << 20 = 1,048,576 bytes long.
                                      r.contentType = "text/plain\r\nX-Flood: " + std::string(1 << 20, 'h');
                                      return r;
                                    }},
                      HostileReport{"a reset",
                                    [](LocalServer&) {
                                      LocalServer::Reply r;
                                      // Part of a body arrives before the connection is reset;
                                      // those bytes must not make the post count as a success.
                                      r.stream = {"half an ans"};
                                      r.reset = true;
                                      return r;
                                    }},
                      HostileReport{"redirects without end",
                                    [](LocalServer& self) {
                                      // Every request, the redirected ones included, is sent on to
                                      // the same address. The 8 connections let the client go
                                      // round several times.
                                      LocalServer::Reply r;
                                      r.status = 303;
                                      r.location = self.Url("/again");
                                      return r;
                                    },
                                    8}));

// A form service that took the post answers 303 with its thank-you page: the report arrived.
TEST_F(ReportOverHttps, ARedirectAfterThePostIsFollowedAndItsAnswerJudged) {
  LocalServer* self = nullptr;
  LocalServer server(Tls(2), [&self](const LocalServer::Request& r) {
    LocalServer::Reply reply;
    // Only the POST is redirected; the GET that follows gets the default reply, and that one
    // decides the result.
    if (r.method == "POST") {
      reply.status = 303;
      reply.location = self->Url("/thanks");
    }
    return reply;
  });
  self = &server;
  ASSERT_TRUE(server.Ok());
  HttpResult r = Post(Trusting(), server.Url("/report"), {{"a", "1"}});
  EXPECT_TRUE(r.Ok()) << "before: a 303 showed as a failure; " << r.status << " " << r.error;
  ASSERT_EQ(server.Requests().size(), 2u);
  EXPECT_EQ(server.Requests()[1].method, "GET");
  EXPECT_EQ(server.Requests()[1].path, "/thanks");
}

TEST_F(ReportOverHttps, ARedirectToPlainHttpIsNotFollowed) {
  // Declared before the HTTPS server, whose handler refers to it, so it is destroyed after that
  // server.
  LocalServer plain({1, 3}, [](const LocalServer::Request&) { return LocalServer::Reply{}; });
  LocalServer server(Tls(), [&plain](const LocalServer::Request&) {
    LocalServer::Reply reply;
    reply.status = 303;
    reply.location = plain.Url("/thanks");
    return reply;
  });
  HttpResult r = Post(Trusting(), server.Url("/report"), {{"a", "1"}});
  EXPECT_FALSE(r.Ok());
  EXPECT_TRUE(plain.Requests().empty());
}

TEST_F(ReportOverHttps, NoServerAndPlainHttpAreFailuresToo) {
  // Obtains a port where nothing listens: a server takes one, the number is copied out, and the
  // server is finished and destroyed before the post, which is then refused.
  int port = 0;
  {
    LocalServer gone(Tls(0), nullptr);  // takes no connection: closed once it starts
    port = gone.Port();
    gone.WaitUntilDone();
  }
  HttpResult refused = Post(Trusting(), "https://127.0.0.1:" + std::to_string(port) + "/r", {{"a", "1"}});
  EXPECT_EQ(refused.problem, HttpProblem::Unreachable) << refused.error;

  LocalServer plain({1, 3}, [](const LocalServer::Request&) { return LocalServer::Reply{}; });
  HttpResult http = Post(Trusting(), plain.Url("/r"), {{"a", "1"}});
  EXPECT_FALSE(http.sent) << "only https is posted to";
  EXPECT_TRUE(plain.Requests().empty());
}

// The report form of the menu, posting through the real poster: it confirms what arrived, and after a
// failure it says why and keeps what was typed.
class ReportFormOverHttps : public ReportOverHttps, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ReportFormOverHttps, ConfirmsOnlyWhatArrivedAndKeepsTheTextsOtherwise) {
  const FailureCase& c = GetParam();
  LocalServer server(Tls(), [&c](const LocalServer::Request&) { return c.reply; });
  ASSERT_TRUE(server.Ok());
  Harness h;
  // Written once the server's address is known and before the menu is loaded. The two field names
  // are the keys that the contact and description texts must carry in the posted body.
  std::ofstream(h.DataDir() + "/config.json") << R"({"reportEndpoint": ")" << server.Url("/form/response")
                                               << R"(", "reportContactField": "entry.1", "reportDescriptionField": "entry.2"})";
  // Answers go into the engine's own queue here, so they take effect when a frame runs and not
  // through RunAll.
  CurlHttpForm form(tasks_.Into(h.GetEngine()), Trusting(1));
  h.Platform().Get().http = &form;
  LoadMenu(h);
  ASSERT_TRUE(h.Tap("Acceso report"));
  h.AdvanceGame(1);
  h.Get<engine::InputField>("correo")->SetText("eva@example.com");
  h.Get<engine::InputField>("descirpcion")->SetText("Se cerró sola\ntras girar");
  ASSERT_TRUE(h.Tap("Enviar Reporte"));
  // No frame has run the answer yet, so the form must still show that it is sending, however
  // quickly the server replied.
  EXPECT_TRUE(h.Visible("Enviando"));
  EXPECT_FALSE(h.Visible("Reporte Enviado"));
  ASSERT_TRUE(tasks_.WaitFor(1));
  h.Frame();

  EXPECT_FALSE(h.Visible("Enviando"));
  // Holds in the "no answer" case too: the server records the request and only its reply is
  // missing.
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(DecodeForm(server.Requests()[0].body),
            (engine::FormFields{{"entry.1", "eva@example.com"}, {"entry.2", "Se cerró sola\ntras girar"}}));
  // The statuses 200, 500 and 0 of the cases give true, false and false.
  bool arrived = c.status == 200;
  EXPECT_EQ(h.Visible("Reporte Enviado"), arrived);
  EXPECT_EQ(h.Visible("Fallo Reporte"), !arrived);
  // Checked after a success as well: the description stays in its field either way.
  EXPECT_EQ(h.Get<engine::InputField>("descirpcion")->text, "Se cerró sola\ntras girar");
  if (!arrived) {
    // An error status has the problem None and therefore shows the "refused" text; only a time-out
    // has its own.
    const char* reason = c.problem == HttpProblem::TimedOut ? "report.fail.timeout" : "report.fail.refused";
    EXPECT_TRUE(h.Visible(reason));
  }
}

// This test reads just the reply, the status and the problem of each case; the client trusts the
// certificate throughout.
INSTANTIATE_TEST_SUITE_P(
    Server, ReportFormOverHttps,
    ::testing::Values(FailureCase{"taken", {200, "text/html", "ok"}, true, true, 200, HttpProblem::None},
                      FailureCase{"error status", {500, "text/plain", "no"}, true, true, 500, HttpProblem::None},
                      FailureCase{"no answer", {200, "", "", true}, true, false, 0, HttpProblem::TimedOut}),
    [](const auto& info) {
      std::string n = info.param.what;
      for (char& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });
