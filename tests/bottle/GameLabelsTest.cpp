#include <gtest/gtest.h>

#include "tests/bottle/BottleFixture.h"
#include "tests/support/LabelFit.h"

TEST(GameLabels, EveryTextOfTheGameFitsItsControlInEveryLanguage) {
  BottleGame g({{"Ana", "Luis", "Eva"}, mode::Locos});
  ExpectEveryTextFits(g.h, {"Reglas"});  // the rules cards are checked with the menu's texts
}
