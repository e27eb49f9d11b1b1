/*
 * Checks that a colour text parses to four channels between 0 and 1, or to nothing when it is
 * malformed. A table of cases feeds one parameterised test, which compares presence first and
 * channels after. A separate test formats parsed colours and expects the same text back.
 */
#include "engine/widgets/Color.h"

#include <gtest/gtest.h>

#include "support/CaseName.h"

using engine::widgets::Color;

namespace {

using test::PrintTo;

struct Case {
    const char* name;
    const char* text;
    std::optional<Color> expected;
};

class ParseHtmlColor : public ::testing::TestWithParam<Case> {};

TEST_P(ParseHtmlColor, Parses)
{
    const auto got = Color::ParseHtml(GetParam().text);
    // Presence has to agree before either optional is dereferenced, so the return below covers the
    // case where both are empty.
    ASSERT_EQ(got.has_value(), GetParam().expected.has_value()) << GetParam().text;
    if (!got) return;
    // The tolerance allows for expected values rounded to three decimals: C8 is 200/255 = 0.7843,
    // written as 0.784.
    EXPECT_NEAR(got->r, GetParam().expected->r, 1e-3f) << GetParam().text;
    EXPECT_NEAR(got->g, GetParam().expected->g, 1e-3f) << GetParam().text;
    EXPECT_NEAR(got->b, GetParam().expected->b, 1e-3f) << GetParam().text;
    EXPECT_NEAR(got->a, GetParam().expected->a, 1e-3f) << GetParam().text;
}

// Short forms double each digit, so "#F80" means FF, 88, 00, and 88 is 136/255 = 0.533.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseHtmlColor,
    ::testing::Values(
        // The screens' own shades.
        Case{"ScreenRed", "#C8564C", Color{0.784f, 0.337f, 0.298f, 1.0f}},
        Case{"ScreenOrange", "#F5A623", Color{0.961f, 0.651f, 0.137f, 1.0f}},
        Case{"LowerCaseHex", "#f5a623", Color{0.961f, 0.651f, 0.137f, 1.0f}},
        Case{"EightDigitsCarryAlpha", "#FF000080", Color{1.0f, 0.0f, 0.0f, 0.502f}},
        Case{"ThreeDigits", "#F80", Color{1.0f, 0.533f, 0.0f, 1.0f}},
        Case{"FourDigitsCarryAlpha", "#F808", Color{1.0f, 0.533f, 0.0f, 0.533f}},
        Case{"NamedWhite", "White", Color{1, 1, 1, 1}},
        Case{"NamedGreyInLowerCase", "grey", Color{0.502f, 0.502f, 0.502f, 1.0f}},
        // Not colours.
        Case{"Empty", "", std::nullopt}, Case{"HashAlone", "#", std::nullopt}, Case{"NoHash", "F5A623", std::nullopt},
        Case{"FiveDigits", "#F5A62", std::nullopt}, Case{"SevenDigits", "#F5A6231", std::nullopt},
        Case{"NotHexDigits", "#GGGGGG", std::nullopt}, Case{"LeadingSpace", " #F5A623", std::nullopt},
        Case{"TrailingSpace", "#F5A623 ", std::nullopt}, Case{"UnknownName", "rebeccapurple", std::nullopt}),
    CaseName{});

TEST(Color, HtmlRoundTrip)
{
    // An opaque colour is written without its alpha digits, any other with them.
    EXPECT_EQ(Color::ParseHtml("#C8564C")->ToHtml(), "#C8564C");
    EXPECT_EQ(Color::ParseHtml("#12345678")->ToHtml(), "#12345678");
}

}  // namespace
