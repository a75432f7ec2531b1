#include <gtest/gtest.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // The log is read by the tests; the console stays quiet unless asked for.
  engine::Log::SetConsole(std::getenv("BRINDALIA_TEST_LOG") != nullptr);
  return RUN_ALL_TESTS();
}
