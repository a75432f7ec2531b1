/*
 * Tests the set-up page, where names are entered in rows and dares and truths are then typed over
 * presets. The fixture opens the page with presets that spell out their own set, kind and slot, so
 * a wrong choice shows in the text itself. The tests fill the names, continue to the prompts and
 * save, checking the store after each step. They also cover the limits on the number of rows, the
 * names shared with the other two editors and the moment at which the presets are chosen.
 */
#include <gtest/gtest.h>

#include "couples/CouplePresets.h"
#include "tests/couples/CouplesFixture.h"

using Strings = std::vector<std::string>;

namespace {

// Presets that name their set, kind and slot: "S1 dare 2".
CouplePresets FixturePresets() {
  CouplePresets p;
  for (GameLanguage language : CouplePresets::kLanguages)
    for (int set : {0, 1}) {
      CouplePresetSet s;
      for (int n = 0; n < 15; ++n) {
        // Slots are written from 1, so index 1 of set 0 reads "S0 dare 2". The language is not in
        // the text: all languages of a set share the same fifteen dares and truths.
        s.dares[n] = "S" + std::to_string(set) + " dare " + std::to_string(n + 1);
        s.truths[n] = "S" + std::to_string(set) + " truth " + std::to_string(n + 1);
      }
      p.sets[{set, language}] = s;
    }
  return p;
}

// The set-up page open in the menu, with the fixture's presets, at a stored couples level.
class SetupPage {
 public:
  explicit SetupPage(std::string language = "en_US", int level = couples::Normal) : m(std::move(language)) {
    // The level is stored before the menu loads because the page picks its presets when it starts;
    // a value stored later changes nothing.
    m.h.Prefs().SetInt(keys::ModParejas, level);
    LoadMenu(m.h);
    // The page takes a pointer, so this comes after loading, when the page exists, and before the
    // panel is activated, when it starts and would otherwise use other presets.
    m.Setup().presets = &presets;
    m.h.Find(kCouplesPanel)->SetActive(true);
    m.h.Frame();
    m.Panel().ShowPage(CouplesPanel::Setup);
    m.h.Frame();
  }
  InputPareja& S() { return m.Setup(); }
  // Sets the fields directly, even those of hidden rows, and does not change the number of rows.
  // The counts must not exceed the number of fields.
  void Fill(int women, int men) {
    for (int k = 0; k < women; ++k) S().M[k]->SetText("W" + std::to_string(k + 1));
    for (int k = 0; k < men; ++k) S().H[k]->SetText("N" + std::to_string(k + 1));
  }
  void Tap(const char* control, int times = 1) {
    for (int i = 0; i < times; ++i) m.h.Tap(control);
  }

  // Declared before m, so it is built first and destroyed last; the page inside m keeps a pointer
  // to it. A copy of this fixture would still point into the source object.
  CouplePresets presets = FixturePresets();
  CouplesMenu m;
};

}  // namespace

TEST(CoupleSetup, ThreeAndThreeNamesAreStoredAndThePromptsReplaceTheNames) {
  SetupPage s;
  EXPECT_EQ(s.m.Text("NumMujer"), "3/10");
  EXPECT_FALSE(s.m.h.Visible("ButtonMujeresMenos"));
  EXPECT_FALSE(s.m.h.Visible("H4obj"));
  s.Fill(3, 3);
  ASSERT_TRUE(s.m.Tap("Continuar Parejas"));
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(s.m.Str("M" + std::to_string(k)), "W" + std::to_string(k));
    EXPECT_EQ(s.m.Str("H" + std::to_string(k)), "N" + std::to_string(k));
  }
  EXPECT_FALSE(s.m.h.Visible("AñadirHombreMujer"));
  EXPECT_TRUE(s.m.h.Visible("AñadirRyV"));
  EXPECT_EQ(s.m.Int(keys::countMreal), 3) << "the names join the lists the round reads";
  EXPECT_EQ(s.m.Int(keys::hcount), 3);
}

TEST(CoupleSetup, OneSetOfNamesForTheListsTheQuickListsAndTheSetUp) {
  CouplesMenu m;
  m.Open();
  for (const char* w : {"Ana", "Eva", "Sol", "Lia"}) m.AddWoman(w);
  m.AddMan("Juan");
  m.Panel().ShowPage(CouplesPanel::Quick);
  m.h.Frame();
  EXPECT_EQ(m.Text("totalMujerNormal"), "4");
  EXPECT_EQ(m.Text("totalHombreNormal"), "1");
  m.Quick().CambiarAHombre();
  m.TypeInto("Text Input", "Luis");
  m.Tap("Añadir Rapido");

  m.Panel().ShowPage(CouplesPanel::Setup);
  m.h.Frame();
  InputPareja& s = m.Setup();
  // The rows follow the stored names but do not go below three: four women give four rows, while
  // Juan and Luis give three with the last one empty.
  EXPECT_EQ(s.Nmujeres, 4);
  EXPECT_EQ(s.Nhombres, 3) << "never fewer rows than three";
  EXPECT_EQ(s.M[3]->text, "Lia");
  EXPECT_EQ(s.H[1]->text, "Luis") << "the quick page's name is here too";
  EXPECT_EQ(s.H[2]->text, "");
  s.M[1]->SetText("Eve");  // a name changed on the set-up
  // The third man's row is shown and empty, so it needs a name before Continuar will accept the
  // men.
  s.H[2]->SetText("Pio");
  // Takes off the fourth row, which held Lia. Continuing must then remove her from the lists too,
  // not just leave her slot unwritten.
  m.Tap("ButtonMujeresMenos");  // and Lia taken off
  ASSERT_TRUE(m.Tap("Continuar Parejas"));
  ASSERT_TRUE(m.h.Visible("AñadirRyV"));

  m.Panel().ShowPage(CouplesPanel::Names);
  m.h.Frame();
  EXPECT_EQ(m.Rows(true), (Strings{"Ana", "Eve", "Sol"}));
  EXPECT_EQ(m.Rows(false), (Strings{"Juan", "Luis", "Pio"}));
  EXPECT_EQ(m.Int(keys::mcount), 3);
  EXPECT_EQ(m.Int(keys::hcount), 3);
}

TEST(CoupleSetup, TenAndTenFillEveryRowAndTheCountsStopAtTheirBounds) {
  SetupPage s;
  // Starting from three rows, seven taps reach the limit of ten, where the plus control
  // disappears.
  s.Tap("ButtonMujeresMas", 7);
  s.Tap("ButtonHombresMas", 7);
  s.m.h.Frame();
  EXPECT_EQ(s.m.Text("NumMujer"), "10/10");
  EXPECT_EQ(s.m.Text("NumHombre"), "10/10");
  EXPECT_FALSE(s.m.h.Visible("ButtonMujeresMas"));
  EXPECT_FALSE(s.m.h.Visible("ButtonHombresMas"));
  EXPECT_TRUE(s.m.h.Visible("ButtonMujeresMenos"));
  EXPECT_TRUE(s.m.h.Visible("M10obj"));
  EXPECT_EQ(s.m.Int(keys::Nmujeres), 10);
  EXPECT_EQ(s.m.Int(keys::Nhombres), 10);
  s.Fill(10, 10);
  s.m.Tap("Continuar Parejas");
  EXPECT_EQ(s.m.Str("M10"), "W10");
  EXPECT_EQ(s.m.Str("H10"), "N10");
  EXPECT_TRUE(s.m.h.Visible("AñadirRyV"));

  // A fresh page, so its count begins at three again: two taps up and two down return to the lower
  // bound.
  SetupPage back;
  back.Tap("ButtonHombresMas", 2);
  back.Tap("ButtonHombresMenos", 2);
  back.m.h.Frame();
  EXPECT_FALSE(back.m.h.Visible("ButtonHombresMenos")) << "hidden again at 3";
  EXPECT_FALSE(back.m.h.Visible("H4obj"));
  EXPECT_EQ(back.m.Int(keys::Nhombres), 3);
}

TEST(CoupleSetup, AnEmptyShownFieldRejectsOnlyItsOwnList) {
  SetupPage s;
  // An older value in slot 4 shows whether a hidden row is written: three men are shown, so the
  // fourth field's text must not replace it.
  s.m.h.Prefs().SetString("H4", "old");
  s.Tap("ButtonMujeresMas");
  s.Fill(4, 3);
  // The gap is in row 2, yet H1 must stay empty as well: the whole list is tested before any of
  // its names is stored.
  s.S().H[1]->SetText("");
  s.S().H[3]->SetText("beyond the count");
  s.m.Tap("Continuar Parejas");
  EXPECT_EQ(s.m.Str("M4"), "W4") << "the women are stored all the same";
  EXPECT_EQ(s.m.Str("H1"), "");
  EXPECT_EQ(s.m.Str("H4"), "old") << "fields above the count are neither tested nor stored";
  EXPECT_TRUE(s.m.h.Visible("AñadirHombreMujer"));
  EXPECT_FALSE(s.m.h.Visible("AñadirRyV"));
  EXPECT_EQ(s.S().H[0]->text, "N1") << "the fields keep their text";
  s.S().H[1]->SetText("N2");
  s.m.Tap("Continuar Parejas");
  EXPECT_TRUE(s.m.h.Visible("AñadirRyV"));
}

TEST(CoupleSetup, SavingStoresTypedSlotsAndPresetsForTheRestThenOpensTheBottleGame) {
  SetupPage s;
  s.Fill(3, 3);
  s.m.Tap("Continuar Parejas");
  EXPECT_EQ(s.m.Text("PRP2"), "S1 dare 2") << "the normal level shows the milder presets";
  EXPECT_EQ(s.m.Text("PVP15"), "S1 truth 15");
  // One slot is filled through the screen and one directly, and the others stay untouched; those
  // store the preset shown as their placeholder.
  s.m.TypeInto("iRP3", "our own dare");
  s.S().iVP[0]->SetText("our own truth");
  EXPECT_FALSE(s.m.h.Visible("PRP3")) << "typing hides the preset";
  ASSERT_TRUE(s.m.Tap("Guardar Parejas"));
  EXPECT_EQ(s.m.Str("RetoPA1"), "S1 dare 1");
  EXPECT_EQ(s.m.Str("RetoPA3"), "our own dare");
  EXPECT_EQ(s.m.Str("RetoPA15"), "S1 dare 15");
  EXPECT_EQ(s.m.Str("VerdadPA1"), "our own truth");
  EXPECT_EQ(s.m.Str("VerdadPA15"), "S1 truth 15");
  s.m.h.Frame();
  EXPECT_EQ(s.m.h.SceneIndex(), scene::Game);
}

// device language, stored couples level, the placeholder of dare slot 2, what an untouched slot 2 stores
struct PresetCase {
  const char* locale;
  int level;
  const char* placeholder;
  const char* stored;
};

class CoupleSetupPresets : public ::testing::TestWithParam<PresetCase> {};

TEST_P(CoupleSetupPresets, FollowTheLevelAndTheLanguageWhenTheScreenStarts) {
  const PresetCase& c = GetParam();
  SetupPage s(c.locale, c.level);
  s.Fill(3, 3);
  s.m.Tap("Continuar Parejas");
  // The normal level picks set 1 and the daring one set 0. Level 5 has no set, so both the
  // placeholder and the value stored for the untouched slot are empty.
  EXPECT_EQ(s.m.Text("PRP2"), c.placeholder);
  s.m.Tap("Guardar Parejas");
  EXPECT_EQ(s.m.Str("RetoPA2"), c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CoupleSetupPresets,
    ::testing::Values(PresetCase{"en_US", couples::Normal, "S1 dare 2", "S1 dare 2"},
                      PresetCase{"de_DE", couples::Daring, "S0 dare 2", "S0 dare 2"},
                      PresetCase{"ru_RU", couples::Normal, "S1 dare 2", "S1 dare 2"},
                      PresetCase{"id_ID", couples::Daring, "S0 dare 2", "S0 dare 2"},
                      // A language outside the eight plays the English content, as its labels are English.
                      PresetCase{"nl_NL", couples::Normal, "S1 dare 2", "S1 dare 2"},
                      // A level without presets empties the placeholders, and nothing typed is empty.
                      PresetCase{"es_ES", 5, "", ""}));

TEST(CoupleSetup, ALevelChangedWhileTheScreenIsOpenChangesNoPreset) {
  SetupPage s;
  // Changed after the page has started, then the page is left and shown again. Showing it is not a
  // new start, so the presets of set 1 remain.
  s.m.h.Prefs().SetInt(keys::ModParejas, couples::Daring);
  s.m.Panel().ShowPage(CouplesPanel::Names);
  s.m.Panel().ShowPage(CouplesPanel::Setup);
  s.Fill(3, 3);
  s.m.Tap("Continuar Parejas");
  EXPECT_EQ(s.m.Text("PRP1"), "S1 dare 1");
}
