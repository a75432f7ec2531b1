/*
 * Drives the second settings page by taps and checks what each choice stores, when it takes effect
 * and whether its captions fit. A test loads the menu for a device locale, opens the page, taps
 * controls by object name and reads back preferences, captions and theme. Language and looks show
 * in a menu built again after the page closes, whereas a setting of the draws leaves the menu
 * object in place. A frame has to run after the close before the menu is looked at.
 */
#include <gtest/gtest.h>

#include "audio/ExtraSettings.h"
#include "engine/render/Fonts.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Theme.h"
#include "game-ui/Accessibility.h"
#include "game-ui/LabelTable.h"
#include "game-state/ResourceDir.h"
#include "tests/bottle/BottleFixture.h"
#include "tests/menu/MenuTestSupport.h"

namespace {

// Switches the settings panel on directly, then taps through to the second page. A failed ASSERT
// returns from this helper only: the test is marked failed, but its caller runs on.
void OpenMoreSettings(Harness& h) {
  h.Find("Panel Settings")->SetActive(true);
  h.Frame();
  ASSERT_TRUE(h.Tap("Mas Ajustes"));
  h.Frame();
}

// Overwrites matching keys and leaves others in `to` alone. A value that is not an int32 is taken
// for a string, and std::get throws if it is neither.
void CopyStore(const engine::MemoryPreferenceStore& from, engine::MemoryPreferenceStore& to) {
  for (const auto& [key, value] : from.Values()) {
    if (auto* i = std::get_if<std::int32_t>(&value)) to.SetInt(key, *i);
    else to.SetString(key, std::get<std::string>(value));
  }
}

}  // namespace

TEST(LanguageChoice, PlaysFromTheNextSceneAndOutlivesARestart) {
  Harness h(Lang("en_US"));
  LoadMenu(h);
  OpenMoreSettings(h);
  EXPECT_EQ(h.Text("Idioma Elegido"), "Device");
  ASSERT_TRUE(h.Tap("Idioma Anterior"));  // round from the device's to the last of the eight
  EXPECT_EQ(h.Text("Idioma Elegido"), "Deutsch");
  // The key holds 0 for the device's language and 1 to 8 for the page's languages in their order,
  // so one step back from 0 wraps round to 8.
  EXPECT_EQ(h.Prefs().GetInt(keys::lengua), 8);
  EXPECT_EQ(Caption(h, "Boton Jugar"), "Play") << "this scene keeps its language";
  ASSERT_TRUE(h.Tap("Listo Mas Ajustes"));
  h.Frame();
  EXPECT_EQ(Caption(h, "Boton Jugar"), "Spielen") << "the menu is built again in it";

  BottleGame restarted;  // a new run on the same store
  // Filled before the scene loads, so that the new run starts with the stored language.
  CopyStore(h.Prefs(), restarted.h.Prefs());
  restarted.h.Load(scene::Game);
  restarted.h.AdvanceGame(3.1);
  GetData& bank = restarted.Bank();
  bank.GenerarRetos();
  // Any dare of the German casual deck will do: the check is for membership, not for one given
  // text.
  const auto& german = bank.Deck(Family::Casual, DeckKind::Dare, GameLanguage::German);
  EXPECT_NE(std::find(german.begin(), german.end(), bank.Reto->text), german.end()) << bank.Reto->text;
  // With position 0, rfind can match only at the very start, so a result of 0 means the text
  // begins with "Runde"; what follows is not compared.
  EXPECT_EQ(restarted.h.Text("Contador").rfind("Runde", 0), 0u) << restarted.h.Text("Contador");
}

TEST(LanguageChoice, ALanguageGivenForTheRunWinsAndTheDeviceChoiceFollowsTheDevice) {
  Harness h(Lang("fr_FR"));
  h.Prefs().SetInt(keys::lengua, 3);  // Português
  h.Platform().languageFixed = true;  // as --lang fr
  LoadMenu(h);
  EXPECT_EQ(Caption(h, "Boton Jugar"), "Jouer");
  // The stored 3 is untouched, so "Jogar" below shows that the run's language had covered the
  // choice without overwriting it.
  h.Platform().languageFixed = false;
  LoadMenu(h);
  EXPECT_EQ(Caption(h, "Boton Jugar"), "Jogar");
  OpenMoreSettings(h);
  for (int i = 0; i < 6; ++i) h.Tap("Idioma Siguiente");  // pt, fr, it, id, ru, de, then the device's
  EXPECT_EQ(h.Prefs().GetInt(keys::lengua), 0);
  h.Tap("Listo Mas Ajustes");
  h.Frame();
  EXPECT_EQ(Caption(h, "Boton Jugar"), "Jouer");
}

TEST(LanguageChoice, EveryChoiceFitsItsBoxInEveryLanguage) {
  Harness h;
  LoadMenu(h);
  OpenMoreSettings(h);
  engine::Label& value = *h.Get<engine::Label>("Idioma Elegido");
  engine::Vec2 box = value.GetObject().Size();
  engine::Fonts fonts;
  // The translations come straight from the shipped table and are measured against one label's box
  // and style, so no menu has to be built for each language.
  const LabelTable& labels = LabelTable::Shipped(ResourceDir() + "/content");
  for (const char* key : {"extras.language.device", "extras.lang.es", "extras.lang.en", "extras.lang.pt", "extras.lang.fr",
                          "extras.lang.it", "extras.lang.id", "extras.lang.ru", "extras.lang.de"})
    for (const std::string& text : labels.Get(key))
      EXPECT_TRUE(engine::FitsComfortably(fonts, text, value.style, static_cast<int>(box.x), static_cast<int>(box.y))) << text;
}

// No row caption of the second settings page breaks a word, in any language, at either text size (before:
// "Sprach/e", "Langua/ge").
TEST(SettingsPage, NoCaptionBreaksAWord) {
  for (int larger : {0, 1}) {
    for (const char* locale : {"en_US", "de_DE", "ru_RU", "fr_FR", "es_ES", "pt_BR", "it_IT", "id_ID"}) {
      Harness h(Lang(locale));
      // Stored before the menu loads, because the text size takes effect when a menu is built.
      h.Prefs().SetInt(keys::letraGrande, larger);
      LoadMenu(h);
      OpenMoreSettings(h);
      engine::Fonts fonts;
      for (const char* row : {"Fila Frescas", "Fila Idioma", "Fila Letra", "Fila Movimiento", "Fila Contraste", "Fila Avisos"}) {
        engine::Label& label = *h.Find(row)->Find("Label")->Get<engine::Label>();
        engine::Vec2 box = label.GetObject().Size();
        // Padding is taken off on both sides: a box 100 wide with a padding of 4 leaves 92 for the
        // text.
        auto laid = engine::LayoutText(fonts, label.text, label.style, 1.0f, static_cast<int>(box.x - 2 * label.padding),
                                       static_cast<int>(box.y - 2 * label.padding));
        // Lines are joined again with one space each. A break between words gives the caption
        // back, while "Sprach" and "e" give "Sprach e", which differs.
        std::string joined;
        for (const std::string& line : laid.lines) joined += (joined.empty() ? "" : " ") + line;
        EXPECT_EQ(joined, label.text) << locale << (larger ? " larger" : "") << ": a word is broken in " << row;
      }
    }
  }
}

TEST(SettingsPage, SwitchesKeepTheirKeysAndOnlyLooksBuildTheMenuAgain) {
  Harness h;
  LoadMenu(h);
  OpenMoreSettings(h);
  // Kept for comparing addresses only: after a rebuild the object behind it may be gone, so it
  // must not be dereferenced.
  engine::Object* menuRoot = h.Find("Menu");
  ASSERT_TRUE(h.TapIn("Fila Frescas", "Interruptor"));
  EXPECT_EQ(h.Prefs().GetInt(keys::repite), 1) << "fresh prompts off: draws may repeat";
  EXPECT_TRUE(h.Find("Fila Frescas")->Find("Apagado")->ActiveInHierarchy());
  h.Tap("Listo Mas Ajustes");
  h.Frame();
  EXPECT_EQ(h.Find("Menu"), menuRoot) << "a setting of the draws needs no new menu";
  OpenMoreSettings(h);
  ASSERT_TRUE(h.TapIn("Fila Frescas", "Interruptor"));
  // GetInt reads 0 for a missing key as well, so the raw values are needed to see that the key was
  // removed and not set to 0.
  EXPECT_EQ(h.Prefs().Values().count("repite"), 0u) << "back to what a fresh store reads";
  for (const char* row : {"Fila Letra", "Fila Movimiento", "Fila Contraste"}) ASSERT_TRUE(h.TapIn(row, "Interruptor")) << row;
  EXPECT_EQ(h.Prefs().GetInt(keys::letraGrande), 1);
  EXPECT_EQ(h.Prefs().GetInt(keys::pocoMovimiento), 1);
  EXPECT_EQ(h.Prefs().GetInt(keys::altoContraste), 1);
  // Leaves by the back key where the earlier close used the page's own button; the rebuild has to
  // follow this way out too.
  h.Back();
  h.Frame();
  EXPECT_NE(h.Find("Menu"), menuRoot) << "the looks show in a menu built again";
  EXPECT_TRUE(engine::Theme::Current().highContrast);
  EXPECT_EQ(engine::Theme::Current().textScale, kLargerText);
  EXPECT_TRUE(engine::Theme::Current().reduceMotion);
}
