#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "game-state/GameLanguage.h"
#include "game-ui/Accessibility.h"

namespace {

// The looks and the language choice belong to the whole program: every test starts from the defaults,
// whatever the test before it chose.
class ResetLooks : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    engine::MemoryPreferenceStore fresh;
    ApplyStoredLooks(fresh);
    ApplyLanguageChoice(GameLanguage::None);
  }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new ResetLooks);
  // The log is read by the tests; the console stays quiet unless asked for.
  engine::Log::SetConsole(std::getenv("BRINDALIA_TEST_LOG") != nullptr);
  engine::Log::SetVerbose(true);
  return RUN_ALL_TESTS();
}
