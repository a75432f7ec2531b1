/*
 * Pins down which texts engine::WholeNumber and engine::Decimal read as a number and which they
 * refuse. Each table row pairs a text with an optional, where nullopt stands for a refusal, and
 * one comparison of optionals checks both that a value came and what it is. The two readers
 * differ: a leading plus is refused for a whole number and taken for a decimal.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Numbers.h"

// text -> the whole number read, or none
struct WholeCase {
  std::string text;
  std::optional<int> value;
};

class WholeNumberText : public ::testing::TestWithParam<WholeCase> {};

TEST_P(WholeNumberText, IsTheWholeTextOrNothing) { EXPECT_EQ(engine::WholeNumber(GetParam().text), GetParam().value); }

// The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int before its
// minus is applied. The text with a zero byte gives its length, 2, as without it the string would
// end at the zero and be a plain "1".
INSTANTIATE_TEST_SUITE_P(
    Texts, WholeNumberText,
    ::testing::Values(WholeCase{"0", 0}, WholeCase{"12", 12}, WholeCase{"007", 7}, WholeCase{"-1", -1},
                      WholeCase{"2147483647", 2147483647}, WholeCase{"-2147483648", -2147483647 - 1},
                      WholeCase{"2147483648", std::nullopt}, WholeCase{"-2147483649", std::nullopt},
                      WholeCase{"99999999999999999999", std::nullopt}, WholeCase{"", std::nullopt},
                      WholeCase{"-", std::nullopt}, WholeCase{"+1", std::nullopt}, WholeCase{" 1", std::nullopt},
                      WholeCase{"1 ", std::nullopt}, WholeCase{"1x", std::nullopt}, WholeCase{"0x10", std::nullopt},
                      WholeCase{"1.5", std::nullopt}, WholeCase{std::string("1\0", 2), std::nullopt},
                      WholeCase{"\xd9\xa3", std::nullopt}));

// text -> the decimal read, or none
struct DecimalCase {
  std::string text;
  std::optional<double> value;
};

class DecimalText : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalText, IsTheWholeTextOrNothing) { EXPECT_EQ(engine::Decimal(GetParam().text), GetParam().value); }

INSTANTIATE_TEST_SUITE_P(
    Texts, DecimalText,
    ::testing::Values(DecimalCase{"40", 40}, DecimalCase{"2.5", 2.5}, DecimalCase{".5", 0.5}, DecimalCase{"5.", 5},
                      DecimalCase{"-1.25", -1.25}, DecimalCase{"+3", 3}, DecimalCase{"0", 0},
                      DecimalCase{"", std::nullopt}, DecimalCase{".", std::nullopt}, DecimalCase{"-", std::nullopt},
                      DecimalCase{"1..2", std::nullopt}, DecimalCase{"1.2.3", std::nullopt},
                      DecimalCase{"1e3", std::nullopt}, DecimalCase{"inf", std::nullopt}, DecimalCase{"nan", std::nullopt},
                      DecimalCase{" 1", std::nullopt}, DecimalCase{"1px", std::nullopt},
                      DecimalCase{std::string(25, '9'), std::nullopt}));
