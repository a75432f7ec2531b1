/*
 * Tests the form in which players write dares and then truths, from its first opening to the
 * return to the menu. Three kinds of text are followed through the preferences: the entries (Reto,
 * Veto), the idea slots (RetoP, VerdadP) and the own deck's slots (R, V) that both of them join.
 * Dares must be accepted before the truths' panel shows, and suggestions appear only after
 * InputData::kSetDelay, so tests that need them advance the clock first.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "game-state/Keys.h"
#include "game-state/ResourceDir.h"
#include "game-state/SceneIndex.h"
#include "game-ui/LabelTable.h"
#include "players/InputData.h"
#include "players/OwnDeckPanel.h"
#include "tests/players/OwnDeckFixture.h"
#include "tests/support/TestScene.h"

namespace {

// The form on a scene of its own, with its default texts from a small fixture, and beside it the own
// deck's editor that the accepted entries join.
class Form {
 public:
  // A negative modo leaves the preferences as on a first opening, when the form picks the mode
  // itself. A given one is stored together with a Playcount that marks the form as opened before,
  // so it is kept.
  explicit Form(std::string language = "es_ES", int modo = -1) : h(Harness::Options{language}) {
    if (modo >= 0) {
      h.Prefs().SetInt(keys::Modo, modo);
      h.Prefs().SetInt(keys::Playcount, 2);  // opened before
    }
    h.Prefs().SetInt(keys::IdiomaIni, 1);
    LoadTestScene(h, [](engine::Scene& s) {
      BuildOwnDeckPanel(s.Root());
      // The suggestions come from a fixture folder, so the expected texts do not depend on the
      // shipped content.
      BuildPromptFormPanel(s.Root(), ResourceDir() + "/tests/players/fixtures/content");
    });
    Open();
  }
  void Open() {
    h.Find(kPromptFormPanel)->SetActive(true);
    h.Frame();
  }
  InputData& Data() { return *h.Get<InputData>(kPromptFormPanel); }
  // The count starts at 1, so n rows take n - 1 taps: 3 rows need two. A second call on the same
  // opening adds to the count already reached.
  void Fill(const char* letter, int n, const std::vector<std::string>& texts) {
    for (int k = 1; k < n; ++k) h.Tap(std::string("Button") + (letter[0] == 'R' ? "Retos" : "Verdades") + "Mas");
    for (std::size_t k = 0; k < texts.size(); ++k)
      h.Get<engine::InputField>(std::string("i") + letter + std::to_string(k + 1))->SetText(texts[k]);
  }
  std::string Placeholder(const char* name) { return h.Text(name); }
  std::string Str(std::string_view key) { return h.Prefs().GetString(key); }
  int Int(std::string_view key) { return h.Prefs().GetInt(key); }
  // Column 1 of the shipped table, compared only with forms opened in en_US.
  static std::string Scene(const char* key) { return LabelTable::Shipped(ResourceDir() + "/content").Get(key)[1]; }

  Harness h;
};

}  // namespace

TEST(PromptForm, TheFirstOpeningPicksTheLightDeckAndShowsItsDefaultsSixSecondsLater) {
  Form f("es_ES");
  EXPECT_EQ(f.Int(keys::Modo), 1);
  EXPECT_EQ(f.Int(keys::Playcount), 2);
  // IniCountF keeps the Playcount found on opening: 0 the first time and 2 on the next, although
  // the preference already reads 2 after the first.
  EXPECT_EQ(f.Data().IniCountF, 0);
  EXPECT_EQ(f.Data().R[0], "Hacer 8 flexiones de pecho") << "set at once";
  // The two advances stop just before and just after the delay. Until then the suggestion exists
  // in the component, but neither its slot nor its placeholder shows it.
  f.h.AdvanceGame(InputData::kSetDelay - 0.1);
  EXPECT_EQ(f.Str("RetoP1"), "");
  EXPECT_EQ(f.Placeholder("PRP1"), "Escribe un reto o deja la idea");
  f.h.AdvanceGame(0.2);
  EXPECT_EQ(f.Str("RetoP1"), "Hacer 8 flexiones de pecho");
  EXPECT_EQ(f.Str("VerdadP1"), "¿Babeas cuando duermes?");
  EXPECT_EQ(f.Placeholder("PRP2"), "Baila con un desconocido");
  EXPECT_EQ(f.Placeholder("PVP1"), "¿Babeas cuando duermes?");
  EXPECT_EQ(f.Str("VerdadP15"), "es 1 truths 15");

  // The mode is changed before the form is closed and opened again, to show that a later opening
  // reads the mode and does not overwrite it.
  f.h.Prefs().SetInt(keys::Modo, 3);
  f.h.Find(kPromptFormPanel)->SetActive(false);
  f.Open();
  EXPECT_EQ(f.Int(keys::Modo), 3) << "only the first opening writes the mode";
  EXPECT_EQ(f.Data().IniCountF, 2);
  EXPECT_EQ(f.Data().GetMod, 3);
}

// mode code, device language, placeholder looked at, its text after 6 s (empty: no default), its key
struct DefaultCase {
  int mode;
  const char* locale;
  const char* placeholder;
  const char* text;
  const char* key;
};

class PromptDefaultsShown : public ::testing::TestWithParam<DefaultCase> {};

TEST_P(PromptDefaultsShown, ByModeCodeAndLanguage) {
  const DefaultCase& c = GetParam();
  Form f(c.locale, c.mode);
  std::string before = f.Placeholder(c.placeholder);
  f.h.AdvanceGame(InputData::kSetDelay + 0.1);
  // An empty expected text means that this mode and language have no suggestions, so the slots
  // must stay empty too.
  if (*c.text) {
    EXPECT_EQ(f.Placeholder(c.placeholder), c.text);
    EXPECT_EQ(f.Str(c.key), c.text);
  } else {
    EXPECT_EQ(f.Placeholder(c.placeholder), before) << "the placeholder keeps its own text";
    // The first and last slot of each kind stand for the whole row of 15.
    for (const char* key : {"RetoP1", "RetoP15", "VerdadP1", "VerdadP15"}) EXPECT_EQ(f.Str(key), "") << key;
  }
}

// Modes 2 and 5 have no suggestions even in a supported language, and Russian and Indonesian have
// none even in mode 1.
INSTANTIATE_TEST_SUITE_P(
    Table, PromptDefaultsShown,
    ::testing::Values(DefaultCase{1, "en_US", "PRP2", "Use one of your shoes as a telephone in public", "RetoP2"},
                      DefaultCase{1, "en_GB", "PRP7", "Do 8 pushups", "RetoP7"},
                      DefaultCase{1, "en_US", "PVP7", "When was the last time you cried?", "VerdadP7"},
                      DefaultCase{0, "en_US", "PRP8", "Act as the animal that the group chooses", "RetoP8"},
                      DefaultCase{0, "en_US", "PVP3", "What is your worst habit?", "VerdadP3"},
                      DefaultCase{3, "en_US", "PRP13", "Request a kiss from a stranger", "RetoP13"},
                      DefaultCase{2, "en_US", "PRP1", "", ""}, DefaultCase{5, "es_ES", "PVP1", "", ""},
                      DefaultCase{1, "ru_RU", "PRP1", "", ""}, DefaultCase{1, "id_ID", "PVP1", "", ""}));

TEST(PromptForm, CountsRunFromOneToTenWithTheirRowsAndControls) {
  Form f("en_US", 1);
  EXPECT_EQ(f.h.Text("NumeroRetos"), "1/10");
  EXPECT_EQ(f.h.Text("NumeroVerdades"), "1/10");
  // The truths' panel is still hidden, so Visible would be false in any case; ActiveSelf asks
  // about the button alone.
  EXPECT_FALSE(f.h.Find("ButtonVerdadesMenos")->ActiveSelf());
  EXPECT_FALSE(f.h.Visible("ButtonRetosMenos"));
  EXPECT_TRUE(f.h.Visible("ButtonRetosMas"));
  EXPECT_TRUE(f.h.Visible("R1obj"));
  EXPECT_FALSE(f.h.Visible("R2obj"));
  // Nine taps lead from 1 to 10, where the control that adds rows disappears.
  for (int i = 0; i < 9; ++i) ASSERT_TRUE(f.h.Tap("ButtonRetosMas"));
  f.h.Frame();
  EXPECT_EQ(f.h.Text("NumeroRetos"), "10/10");
  EXPECT_FALSE(f.h.Visible("ButtonRetosMas"));
  EXPECT_TRUE(f.h.Visible("ButtonRetosMenos"));
  EXPECT_TRUE(f.h.Visible("R10obj"));
  EXPECT_EQ(f.Int(keys::Nretos), 10);
  EXPECT_EQ(f.Int(keys::Nverdades), 1);
  ASSERT_TRUE(f.h.Tap("ButtonRetosMenos"));
  EXPECT_FALSE(f.h.Visible("R10obj"));
  EXPECT_EQ(f.Int(keys::Nretos), 9);

  // Set past the controls, which would stop at 10. Nine rows were shown before, so the ninth must
  // still be there.
  f.Data().Nretos = 11;  // the count actions test nothing; the rows do
  f.Data().GenerarLisVoR();
  EXPECT_TRUE(f.h.Visible("R9obj")) << "a count outside 0..10 leaves the rows as they are";
}

TEST(PromptForm, AcceptedDaresAreStoredJoinTheOwnDeckAndOpenTheTruths) {
  Form f("es_ES", 1);
  f.h.AdvanceGame(InputData::kSetDelay + 0.1);
  f.Fill("R", 3, {"Canta", "Baila", "Salta"});
  // Idea slot 2 gets a typed text while the others keep their suggestions, so both sources are
  // seen in the stored slots.
  f.h.Get<engine::InputField>("iRP2")->SetText("Mi propio reto");
  ASSERT_TRUE(f.h.Tap("Guardar Retos"));
  EXPECT_EQ(f.Str("Reto1"), "Canta");
  EXPECT_EQ(f.Str("Reto3"), "Salta");
  EXPECT_EQ(f.Str("Reto4"), "");
  EXPECT_FALSE(f.h.Visible("RetoInterfa"));
  EXPECT_TRUE(f.h.Visible("VerdaInterfa"));
  EXPECT_EQ(f.Str("RetoP1"), "Hacer 8 flexiones de pecho");
  EXPECT_EQ(f.Str("RetoP2"), "Mi propio reto") << "a typed slot keeps its text";
  EXPECT_EQ(f.Str("RetoP15"), "es 1 dares 15");
  // Through the list editor's add: the slots, the counters and the rows.
  EXPECT_EQ(f.Str("R1"), "Canta");
  EXPECT_EQ(f.Str("R3"), "Salta");
  // Then the 15 ideas, as the hint says: typed, or the suggestion shown.
  EXPECT_EQ(f.Str("R4"), "Hacer 8 flexiones de pecho");
  EXPECT_EQ(f.Str("R5"), "Mi propio reto");
  // Three entries and 15 ideas make 18. The ideas begin at slot 4, so the typed idea 2 lands in
  // R5.
  EXPECT_EQ(f.Int(keys::countRreal), 18);
  EXPECT_EQ(f.Int(keys::retocount), 18);
  EXPECT_EQ(f.h.Find("Content Retos")->Children().size(), 18u);
  EXPECT_EQ(f.h.Text("Aviso Formulario"), "18 retos más en «Los tuyos»");
}

TEST(PromptForm, TheTruthIdeasStayShownWhenTheirPanelAppears) {
  Form f("en_US", 1);
  // The suggestions arrive while the truths' panel is still hidden, so their placeholders must
  // survive the panel's activation.
  f.h.AdvanceGame(InputData::kSetDelay + 0.1);
  f.Fill("R", 1, {"Sing"});
  ASSERT_TRUE(f.h.Tap("Guardar Retos"));
  f.h.Frame();
  ASSERT_TRUE(f.h.Visible("PVP7"));
  EXPECT_EQ(f.Placeholder("PVP7"), "When was the last time you cried?") << "before: the waiting text came back";
  EXPECT_EQ(f.Placeholder("PVP1"), f.Str("VerdadP1"));
}

TEST(PromptForm, AReopenedFormStartsEmptyAndASecondSaveAddsNothingTwice) {
  Form f("en_US", 2);  // no ideas: only the typed entries join
  f.Fill("R", 2, {"Sing", "Jump"});
  ASSERT_TRUE(f.h.Tap("Guardar Retos"));
  f.Fill("V", 1, {"Who?"});
  ASSERT_TRUE(f.h.Tap("Guardar Verdades"));
  // Accepting the truths starts a wait before the menu opens, and the form is opened again only
  // once that has passed.
  f.h.AdvanceGame(InputData::kLeaveDelay + 0.1);
  f.h.Find(kPromptFormPanel)->SetActive(false);
  f.Open();
  EXPECT_EQ(f.h.Get<engine::InputField>("iR1")->text, "") << "before: the fields kept last time's text";
  EXPECT_EQ(f.h.Get<engine::InputField>("iV1")->text, "");
  // The reopened form is back at one row, so a single tap gives two. If it had kept two rows, a
  // third, empty one would make the save fail.
  f.Fill("R", 2, {"Sing", "Dance"});
  ASSERT_TRUE(f.h.Tap("Guardar Retos"));
  // Sing and Jump were stored the first time and only Dance is new, which gives 3 entries.
  EXPECT_EQ(f.Int(keys::retocount), 3) << "Sing was there already";
  EXPECT_EQ(f.Str("R3"), "Dance");
  EXPECT_EQ(f.h.Text("Aviso Formulario"), "Added to Your own: 1 dare");
  f.Fill("V", 1, {"Who?"});
  ASSERT_TRUE(f.h.Tap("Guardar Verdades"));
  EXPECT_EQ(f.Int(keys::verdacount), 1);
  EXPECT_EQ(f.h.Text("Aviso Formulario"), Form::Scene("own.form.nothingNew"));
}

TEST(PromptForm, AnEmptyEntryKeepsThePanelAndStoresOnlyThePromptSlots) {
  Form f("en_US", 2);
  // The gap lies between two filled rows, to show that neither the one before it nor the one after
  // it is stored.
  f.Fill("R", 3, {"Sing", "", "Jump"});
  f.h.Get<engine::InputField>("iRP4")->SetText("typed");
  ASSERT_TRUE(f.h.Tap("Guardar Retos"));
  for (const char* key : {"Reto1", "Reto2", "Reto3"}) EXPECT_EQ(f.Str(key), "") << key;
  EXPECT_TRUE(f.h.Visible("RetoInterfa"));
  EXPECT_FALSE(f.h.Visible("VerdaInterfa"));
  // Idea slots are saved even when the entries are refused, but they do not join the own deck yet.
  EXPECT_EQ(f.Str("RetoP4"), "typed");
  EXPECT_EQ(f.Int(keys::countRreal), 0) << "nothing joins the own deck";
  EXPECT_EQ(f.h.Text("Aviso Formulario"), Form::Scene("own.form.fillAll")) << "before: nothing was said";
}

TEST(PromptForm, AcceptedTruthsAreStoredJoinTheOwnDeckAndTheMenuOpens) {
  Form f("en_US", 1);
  f.h.AdvanceGame(InputData::kSetDelay + 0.1);
  f.Fill("R", 1, {"Sing"});
  f.h.Tap("Guardar Retos");
  // The empty second truth blocks the first save; filling that field alone is enough for the next
  // one.
  f.Fill("V", 2, {"Who?", ""});
  ASSERT_TRUE(f.h.Tap("Guardar Verdades"));
  EXPECT_EQ(f.Str("Veto1"), "") << "the second truth is empty";
  EXPECT_EQ(f.Str("VerdadP7"), "When was the last time you cried?");
  f.h.Get<engine::InputField>("iV2")->SetText("Why?");
  ASSERT_TRUE(f.h.Tap("Guardar Verdades"));
  EXPECT_EQ(f.Str("Veto1"), "Who?");
  EXPECT_EQ(f.Str("Veto2"), "Why?");
  EXPECT_EQ(f.Str("V2"), "Why?");
  // The two entries take V1 and V2, so idea 7 lands in slot 2 + 7 = 9, and 2 + 15 gives the 17
  // counted below.
  EXPECT_EQ(f.Str("V9"), "When was the last time you cried?") << "the ideas join after the entries";
  EXPECT_EQ(f.Int(keys::verdacount), 17);
  EXPECT_EQ(f.h.Text("Aviso Formulario"), "Added to Your own: 17 truths");
  // The control is off during the wait for the menu, so the same entries cannot be accepted again.
  EXPECT_FALSE(f.h.Get<engine::Button>("Guardar Verdades")->IsUsable()) << "accepted once";
  f.h.AdvanceGame(InputData::kLeaveDelay - 0.1);
  EXPECT_EQ(f.h.SceneIndex(), kTestScene);
  f.h.AdvanceGame(0.2);
  EXPECT_EQ(f.h.SceneIndex(), scene::Menu);
}

TEST(PromptForm, ClosedDuringTheLastConfirmationTheMenuOpensAllTheSame) {
  Form f("en_US", 1);
  f.Fill("R", 1, {"Sing"});
  f.h.Tap("Guardar Retos");
  f.Fill("V", 1, {"Who?"});
  f.h.Tap("Guardar Verdades");
  // Closes the form while the wait for the menu is still running; the change of scene must happen
  // even though the panel is gone.
  ASSERT_TRUE(f.h.Tap("Cerrar Formulario"));
  f.h.AdvanceGame(1);
  EXPECT_EQ(f.h.SceneIndex(), scene::Menu);
}
