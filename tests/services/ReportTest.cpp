/*
 * Drives the menu's report form on the harness platform, which records posts and opened pages and
 * lets a test choose the connection and the answer. A test opens the form with both texts typed,
 * taps send, then reads the recorded fields, the visible notices and what is left in the inputs.
 * Platform settings have to be in place before the tap they should affect. An answer can come at
 * once from postResult, or be held back and released later through postAnswer; a frame is run
 * before its effect is checked.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "game-state/Config.h"
#include "services/Reporte.h"
#include "tests/menu/MenuTestSupport.h"

using engine::HttpProblem;
using engine::HttpResult;
using engine::Reachability;

namespace {

// The menu's report form, opened from its entry, with the two texts typed.
class ReportForm : public ::testing::Test {
 protected:
  // The connection must be chosen before this call, because the tap that opens the form already
  // checks it. An ASSERT in a helper leaves only the helper, so after a failure here the calling
  // test still runs on. The default description holds a line break and an accented letter, so
  // comparing it also shows that both survive.
  void Open(const std::string& contact = "ana@example.com", const std::string& description = "Se paró\nsola") {
    LoadMenu(h);
    ASSERT_TRUE(h.Tap("Acceso report"));
    h.AdvanceGame(1);
    Field("correo").SetText(contact);
    Field("descirpcion").SetText(description);
  }
  // Dereferences the lookup at once, so the name must be that of an input in the loaded menu.
  engine::InputField& Field(const char* name) { return *h.Get<engine::InputField>(name); }
  // Tells whether the tap landed, not whether a report went out: offline or without a description
  // it is true and nothing is posted.
  bool Send() { return h.Tap("Enviar Reporte"); }

  // gtest builds the fixture anew for each test, so the recorded posts start at none and the
  // counts below are exact.
  Harness h;
};

}  // namespace

TEST_F(ReportForm, OfflineItSaysSoAndSendsNothing) {
  h.Platform().reach = Reachability::NotReachable;
  Open();
  EXPECT_TRUE(h.Visible("PanelInternet")) << "opening the form checks the connection";
  ASSERT_TRUE(Send());
  EXPECT_TRUE(h.Platform().posts.empty());
  EXPECT_TRUE(h.Visible("PanelInternet"));
  EXPECT_FALSE(h.Visible("Enviando"));
  EXPECT_EQ(Field("descirpcion").text, "Se paró\nsola");

  // The form is not opened again: sending checks the connection anew. One post in all shows that
  // the offline try was not kept and sent later.
  h.Platform().reach = Reachability::ViaMobileData;
  ASSERT_TRUE(Send());
  EXPECT_FALSE(h.Visible("PanelInternet"));
  EXPECT_EQ(h.Platform().posts.size(), 1u) << "mobile data is online";
}

TEST_F(ReportForm, ItShowsThatItIsSendingAndConfirmsOnlyWhenTheReportArrived) {
  // The temporary stream closes at the end of this statement, so the file is complete before Open
  // loads the menu.
  std::ofstream(h.DataDir() + "/config.json")
      << R"({"reportEndpoint": "https://forms.example/r", "reportContactField": "entry.11", "reportDescriptionField": "entry.22"})";
  // Holds the answer back, so the time between sending and confirming can be looked at.
  h.Platform().answerPostAtOnce = false;
  Open();
  ASSERT_TRUE(Send());
  EXPECT_TRUE(h.Visible("Enviando"));
  EXPECT_FALSE(h.Visible("Reporte Enviado")) << "nothing is confirmed before the answer";
  ASSERT_EQ(h.Platform().posts.size(), 1u);
  EXPECT_EQ(h.Platform().posts[0].url, "https://forms.example/r");
  EXPECT_EQ(h.Platform().posts[0].fields,
            (engine::FormFields{{"entry.11", "ana@example.com"}, {"entry.22", "Se paró\nsola"}}));

  // The tap's result is left open; what counts is that no second post appears while the first one
  // waits.
  Send();
  h.Frame();
  EXPECT_EQ(h.Platform().posts.size(), 1u) << "one report at a time";

  h.Platform().postAnswer.Set({true, 200, ""});
  h.Frame();
  EXPECT_FALSE(h.Visible("Enviando"));
  EXPECT_TRUE(h.Visible("Reporte Enviado"));
  EXPECT_FALSE(h.Visible("Fallo Reporte"));
  auto& report = *h.Get<Reporte>("Panel Reporte");
  EXPECT_EQ(report.txtcorreo, "ana@example.com");

  ASSERT_TRUE(h.Tap("Listo Reporte"));
  h.AdvanceGame(1);
  EXPECT_FALSE(h.Visible("Panel Reporte"));
  EXPECT_EQ(Field("descirpcion").text, "") << "after it arrived the form starts empty";
}

// the poster's answer -> the reason shown
struct FormFailureCase {
  // True in front means an answer came and its status decides; false means none came and the
  // HttpProblem picks the reason.
  HttpResult result;
  const char* reason;
  // Text of the "Codigo" label, empty where no answer came and so no status exists.
  const char* code;
};

// Adds only the parameter interface, since TestWithParam would bring in a second ::testing::Test
// base.
class ReportFormFailure : public ReportForm, public ::testing::WithParamInterface<FormFailureCase> {};

TEST_P(ReportFormFailure, SaysWhyAndKeepsTheTextsForAnotherTry) {
  h.Platform().postResult = GetParam().result;
  Open();
  ASSERT_TRUE(Send());
  h.Frame();
  EXPECT_FALSE(h.Visible("Reporte Enviado"));
  EXPECT_TRUE(h.Visible("Fallo Reporte"));
  EXPECT_TRUE(h.Visible(GetParam().reason));
  // One reason at a time: the expected line is skipped and the other four must be hidden. The
  // std::string makes this a comparison of text, not of pointers.
  for (const char* other : {"report.fail.unreachable", "report.fail.timeout", "report.fail.tls", "report.fail.refused",
                            "report.fail.other"})
    if (std::string(other) != GetParam().reason) {
      EXPECT_FALSE(h.Visible(other)) << other;
    }
  EXPECT_EQ(h.Text("Codigo"), GetParam().code);
  EXPECT_EQ(Field("correo").text, "ana@example.com");
  EXPECT_EQ(Field("descirpcion").text, "Se paró\nsola");

  // A 204 has no body and still confirms, so success is not tied to 200 alone.
  h.Platform().postResult = {true, 204, ""};
  ASSERT_TRUE(Send()) << "the send control is back";
  h.Frame();
  // The failed try was posted too, hence two.
  EXPECT_EQ(h.Platform().posts.size(), 2u);
  EXPECT_TRUE(h.Visible("Reporte Enviado"));
  EXPECT_FALSE(h.Visible("Fallo Reporte"));
}

// A redirect such as 302 counts as refused, just like 500, and is not taken for a delivered
// report.
INSTANTIATE_TEST_SUITE_P(
    Answers, ReportFormFailure,
    ::testing::Values(FormFailureCase{{true, 500, ""}, "report.fail.refused", "HTTP 500"},
                      FormFailureCase{{true, 302, ""}, "report.fail.refused", "HTTP 302"},
                      FormFailureCase{{false, 0, "Timeout was reached", HttpProblem::TimedOut}, "report.fail.timeout", ""},
                      FormFailureCase{{false, 0, "SSL peer certificate", HttpProblem::Tls}, "report.fail.tls", ""},
                      FormFailureCase{{false, 0, "Could not connect", HttpProblem::Unreachable}, "report.fail.unreachable", ""},
                      FormFailureCase{{false, 0, "?", HttpProblem::Other}, "report.fail.other", ""}));

// An empty description is not sent (before: it was, and the failure then said the text was kept); an
// empty contact is, as an empty value.
TEST_F(ReportForm, AnEmptyDescriptionIsAskedForAndNotSent) {
  // Blanks alone count as empty: a space, a line break and a space are no description.
  Open("", " \n ");
  ASSERT_TRUE(Send());
  EXPECT_TRUE(h.Platform().posts.empty());
  EXPECT_TRUE(h.Visible("Falta Descripcion"));
  EXPECT_FALSE(h.Visible("Fallo Reporte"));
  Field("descirpcion").SetText("It stopped");
  ASSERT_TRUE(Send());
  EXPECT_FALSE(h.Visible("Falta Descripcion"));
  ASSERT_EQ(h.Platform().posts.size(), 1u);
  // This test writes no config.json, so the default field names apply.
  Config defaults;
  EXPECT_EQ(h.Platform().posts[0].fields,
            (engine::FormFields{{defaults.reportContactField, ""}, {defaults.reportDescriptionField, "It stopped"}}));
}

TEST_F(ReportForm, ItsLinkOpensThePolicyAndItClosesOnBack) {
  Open();
  ASSERT_TRUE(h.Tap("Enlace Politica"));
  // Comparing the whole list also shows that the page was opened just once.
  EXPECT_EQ(h.Platform().opened, std::vector<std::string>{Config{}.policyPage});
  h.Back();
  h.AdvanceGame(1);
  EXPECT_FALSE(h.Visible("Panel Reporte"));
}
