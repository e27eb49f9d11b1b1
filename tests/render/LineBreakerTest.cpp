/*
 * Checks how text is cut into lines of a given pixel width, and how UTF-8 decoding treats
 * malformed bytes. The table of cases goes through a helper that decodes the text, asks the
 * breaker for spans and turns them back into UTF-8 strings to compare. A separate test reads the
 * spans directly, because those strings carry neither a line's width nor its start.
 */
#include "render/LineBreaker.h"

#include <gtest/gtest.h>

#include "support/CaseName.h"

#include "render/Utf8.h"

using render::DecodeUtf8;
using render::LineBreaker;

namespace {

using test::PrintTo;

// Every character 10 pixels wide: lines are easy to reason about.
std::vector<std::string> Lines(const std::string& text, int width)
{
    const std::u32string cps = DecodeUtf8(text);
    // Break takes one advance per code point, not per byte, so the vector is sized from the
    // decoded text.
    const std::vector<int> advances(cps.size(), 10);
    std::vector<std::string> out;
    for (const auto& span : LineBreaker::Break(cps, advances, width)) {
        std::string line;
        for (std::size_t i = span.begin; i < span.end; ++i) {
            const char32_t c = cps[i];
            // Re-encode as UTF-8 for readable expectations.
            if (c < 0x80) {
                line += static_cast<char>(c);
            } else if (c < 0x800) {
                line += static_cast<char>(0xC0 | (c >> 6));
                line += static_cast<char>(0x80 | (c & 0x3F));
            } else if (c < 0x10000) {
                // Three bytes carry 4, 6 and 6 bits: 你 is U+4F60 and becomes E4 BD A0.
                line += static_cast<char>(0xE0 | (c >> 12));
                line += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                line += static_cast<char>(0x80 | (c & 0x3F));
            } else {
                line += static_cast<char>(0xF0 | (c >> 18));
                line += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
                line += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                line += static_cast<char>(0x80 | (c & 0x3F));
            }
        }
        out.push_back(line);
    }
    return out;
}

struct Case {
    const char* name;
    const char* text;
    int width;
    std::vector<std::string> lines;
};

class LineBreaking : public ::testing::TestWithParam<Case> {};

TEST_P(LineBreaking, Breaks)
{
    EXPECT_EQ(Lines(GetParam().text, GetParam().width), GetParam().lines) << GetParam().text;
}

// At 10 pixels a character, 💰-120 is five characters and exactly 50 pixels, so a line may fill the
// width completely.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineBreaking,
    ::testing::Values(Case{"TwoCharactersALine", "你好世界", 25, {"你好", "世界"}},
                      // Closing punctuation never starts a line: the character before it comes along.
                      Case{"ClosingCommaTakesItsCharacter", "你好，世界", 20, {"你", "好，", "世界"}},
                      Case{"FullStopTakesItsCharacter", "今天下雨。明天晴", 40, {"今天下", "雨。明天", "晴"}},
                      Case{"ClosingBracketTakesItsCharacter", "工作（加班）结束", 30, {"工作", "（加", "班）结", "束"}},
                      // Opening punctuation never ends a line.
                      Case{"OpeningQuoteGoesToTheNextLine", "好“开会”", 20, {"好", "“开", "会”"}},
                      Case{"LatinBreaksAtSpaces", "hello world foo", 60, {"hello", "world", "foo"}},
                      Case{"LongLatinWordIsCut", "abcdefghij", 40, {"abcd", "efgh", "ij"}},
                      Case{"LatinWordBetweenChinese", "我说hello世界", 50, {"我说", "hello", "世界"}},
                      Case{"EmojiStaysWithItsNumber", "💰-120 元", 50, {"💰-120", "元"}},
                      Case{"NewlinesKeepAnEmptyLine", "一\n\n二", 100, {"一", "", "二"}},
                      Case{"ZeroWidthNeverBreaks", "不换行的很长一句话", 0, {"不换行的很长一句话"}},
                      Case{"EmptyTextIsOneEmptyLine", "", 100, {""}}),
    CaseName{});

TEST(LineBreaker, TrailingSpacesDoNotCountTowardsTheWidth)
{
    // Two letters and three spaces advance 50 pixels, past the limit of 45, yet the first line
    // must measure 20 and the next begin at index 5, the c.
    const std::u32string cps = DecodeUtf8("ab   cd");
    const auto lines = LineBreaker::Break(cps, std::vector<int>(cps.size(), 10), 45);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].width, 20);
    EXPECT_EQ(lines[1].begin, 5u);
}

TEST(Utf8, BadBytesBecomeReplacementCharacters)
{
    // FF cannot start a sequence and E4 B8 lacks its third byte; each of the three bad bytes gives
    // its own replacement.
    EXPECT_EQ(DecodeUtf8("a\xFF\xE4\xB8"), (std::u32string{U'a', U'\uFFFD', U'\uFFFD', U'\uFFFD'}));
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"), (std::u32string{U'\uFFFD', U'\uFFFD'}));  // overlong
    EXPECT_EQ(DecodeUtf8("新💰"), (std::u32string{U'新', U'💰'}));
}

}  // namespace
