#include "engine/widgets/Color.h"

#include <gtest/gtest.h>

using engine::widgets::Color;

namespace {

struct Case {
    const char* text;
    std::optional<Color> expected;
};

class ParseHtmlColor : public ::testing::TestWithParam<Case> {};

TEST_P(ParseHtmlColor, Parses)
{
    const auto got = Color::ParseHtml(GetParam().text);
    ASSERT_EQ(got.has_value(), GetParam().expected.has_value()) << GetParam().text;
    if (!got) return;
    EXPECT_NEAR(got->r, GetParam().expected->r, 1e-3f) << GetParam().text;
    EXPECT_NEAR(got->g, GetParam().expected->g, 1e-3f) << GetParam().text;
    EXPECT_NEAR(got->b, GetParam().expected->b, 1e-3f) << GetParam().text;
    EXPECT_NEAR(got->a, GetParam().expected->a, 1e-3f) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseHtmlColor,
    ::testing::Values(
        // The screens' own shades.
        Case{"#C8564C", Color{0.784f, 0.337f, 0.298f, 1.0f}}, Case{"#F5A623", Color{0.961f, 0.651f, 0.137f, 1.0f}},
        Case{"#f5a623", Color{0.961f, 0.651f, 0.137f, 1.0f}},
        Case{"#FF000080", Color{1.0f, 0.0f, 0.0f, 0.502f}}, Case{"#F80", Color{1.0f, 0.533f, 0.0f, 1.0f}},
        Case{"#F808", Color{1.0f, 0.533f, 0.0f, 0.533f}}, Case{"White", Color{1, 1, 1, 1}},
        Case{"grey", Color{0.502f, 0.502f, 0.502f, 1.0f}},
        // Not colours.
        Case{"", std::nullopt}, Case{"#", std::nullopt}, Case{"F5A623", std::nullopt}, Case{"#F5A62", std::nullopt},
        Case{"#F5A6231", std::nullopt}, Case{"#GGGGGG", std::nullopt}, Case{" #F5A623", std::nullopt},
        Case{"#F5A623 ", std::nullopt}, Case{"rebeccapurple", std::nullopt}));

TEST(Color, HtmlRoundTrip)
{
    EXPECT_EQ(Color::ParseHtml("#C8564C")->ToHtml(), "#C8564C");
    EXPECT_EQ(Color::ParseHtml("#12345678")->ToHtml(), "#12345678");
}

}  // namespace
