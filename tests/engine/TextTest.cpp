/*
 * Pins down the text helpers with tables of input and expected output: trimming, splitting, key
 * lists, number parsing, money, rounding, UTF-8 checks and log escaping. The tables inside a test
 * are walked with EXPECT, so one failing row does not hide the rows after it, and the input is
 * printed with the failure. The key lists are a parameterised suite instead, where each row
 * becomes a test with its own name. Many rows are written as raw bytes because the broken or
 * invisible sequences could not be typed as text.
 */
#include "engine/Text.h"

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/CaseName.h"

namespace text = engine::text;

namespace engine::text {
// Failures show the items as they are written.
void PrintTo(const KeyValue& item, std::ostream* os) { *os << item.key << ':' << item.value; }
// GoogleTest finds both overloads by argument-dependent lookup, so they must stay in the namespace
// of the item types.
void PrintTo(const KeyNumber& item, std::ostream* os) { *os << item.key << ':' << item.number; }
}  // namespace engine::text

using test::PrintTo;

// Trimming has to match whole encoded characters at both ends. The byte A0 is removed as part of
// C2 A0 but kept when it stands alone, and malformed bytes count as content. White space between
// other characters stays: " a b " becomes "a b".
TEST(Text, TrimStripsUnicodeWhiteSpaceOnly)
{
    struct Case {
        std::string_view in;
        std::string_view out;
    } const cases[] = {
        {"", ""},
        {"  \t\r\n\v\f", ""},
        {" a b ", "a b"},
        {"\xE3\x80\x80早上好\xE3\x80\x80", "早上好"},            // U+3000 ideographic space
        {"\xC2\xA0x\xC2\x85", "x"},                              // U+00A0, U+0085
        {"\xE2\x80\x80\xE2\x80\x8Ax\xE2\x80\xA8\xE2\x80\xA9", "x"},  // U+2000, U+200A, U+2028, U+2029
        {"\xE1\x9A\x80x\xE2\x80\xAF\xE2\x81\x9F", "x"},            // U+1680, U+202F, U+205F
        {"\xE2\x80\x8Bx\xE2\x80\x8B", "\xE2\x80\x8Bx\xE2\x80\x8B"},  // U+200B is not white space
        {"\xEF\xBB\xBFx", "\xEF\xBB\xBFx"},                      // nor is a byte order mark
        {"\xA0x\xA0", "\xA0x\xA0"},                              // a stray byte is not U+00A0
        {" \xC2", "\xC2"},                                       // cut sequence at the end
        {"\x80\x80\x80\xE3\x80\x80", "\x80\x80\x80"},            // continuation bytes before a space
        {"\xC0\xA0x", "\xC0\xA0x"},                              // overlong space
        {"1,2 ", "1,2"},
    };
    // The input is escaped for the failure text, since blanks and broken bytes would be unreadable
    // there.
    for (const Case& c : cases) EXPECT_EQ(text::Trim(c.in), c.out) << text::EscapeForLog(c.in);
}

TEST(Text, SplitKeepsEmptyPieces)
{
    using Pieces = std::vector<std::string_view>;
    // The number of pieces is the number of separators plus one: three commas give four pieces
    // here, and an empty text gives one empty piece, not an empty list.
    EXPECT_EQ(text::Split("a,,b,", ','), (Pieces{"a", "", "b", ""}));
    EXPECT_EQ(text::Split("", ','), (Pieces{""}));
    EXPECT_EQ(text::Split(",", ','), (Pieces{"", ""}));
    EXPECT_EQ(text::Split("npc100:5;npc101:-3", ';'), (Pieces{"npc100:5", "npc101:-3"}));
    EXPECT_EQ(text::Split("abc", ','), (Pieces{"abc"}));
}

// The one grammar of the flags, the stat changes and the affinity changes in the tables.
struct KeyValueCase {
    // CaseName reads this member to name the test, so it has to be unique in the suite and made of
    // characters GoogleTest accepts in a name.
    std::string name;
    std::string list;
    // Items with exactly one colon, with both sides trimmed; the value may be empty.
    std::vector<text::KeyValue> values;
    // The same items without those whose value is no whole number. They drop out rather than turn
    // into 0, which is why "Luck:0" has a row of its own.
    std::vector<text::KeyNumber> numbers;
};

class KeyValueList : public ::testing::TestWithParam<KeyValueCase> {};

// Both parsers get the same list, so they must agree on which items are well formed and differ
// only in what they accept as a value.
TEST_P(KeyValueList, KeepsWellFormedItemsInWrittenOrder)
{
    EXPECT_EQ(text::ParseKeyValues(GetParam().list), GetParam().values);
    EXPECT_EQ(text::ParseKeyNumbers(GetParam().list), GetParam().numbers);
}

// A malformed item is skipped alone: in "a:b:c;Luck:5:1;k:1" the first two have three parts and
// k:1 is still read. A repeated key yields two items instead of the last one winning. The
// ideographic row splits its literal before the 2 because a hex escape would otherwise take that
// digit as part of itself.
INSTANTIATE_TEST_SUITE_P(
    Text, KeyValueList,
    ::testing::Values(
        KeyValueCase{"Empty", "", {}, {}},
        KeyValueCase{"Two", "Luck:5;npc111:-3", {{"Luck", "5"}, {"npc111", "-3"}}, {{"Luck", 5}, {"npc111", -3}}},
        KeyValueCase{"Trimmed", " npc102 : 5 ; late : yes ", {{"npc102", "5"}, {"late", "yes"}}, {{"npc102", 5}}},
        KeyValueCase{"IdeographicSpacesTrimmed",
                     "\xE3\x80\x80Luck\xE3\x80\x80:\xE3\x80\x80"
                     "2",
                     {{"Luck", "2"}},
                     {{"Luck", 2}}},
        KeyValueCase{"ZeroKept", "Luck:0", {{"Luck", "0"}}, {{"Luck", 0}}},
        KeyValueCase{"PlusSign", "npc102:+5", {{"npc102", "+5"}}, {{"npc102", 5}}},
        KeyValueCase{"EmptyValueIsNoNumber", "k:", {{"k", ""}}, {}},
        KeyValueCase{
            "WordIsNoNumber", "Luck:five;met_boss:1", {{"Luck", "five"}, {"met_boss", "1"}}, {{"met_boss", 1}}},
        KeyValueCase{"DecimalIsNoNumber", "npc102:1.5", {{"npc102", "1.5"}}, {}},
        KeyValueCase{"TrailingSeparator", "k:1;", {{"k", "1"}}, {{"k", 1}}},
        KeyValueCase{"OnePartSkipped", "solo;k:1", {{"k", "1"}}, {{"k", 1}}},
        KeyValueCase{"ThreePartsSkipped", "a:b:c;Luck:5:1;k:1", {{"k", "1"}}, {{"k", 1}}},
        KeyValueCase{"RepeatedKeysRepeat", "k:1;k:2", {{"k", "1"}, {"k", "2"}}, {{"k", 1}, {"k", 2}}}),
    CaseName{});

// The whole input must be one number: at most one sign, then ASCII digits, with leading zeros
// allowed and no blanks. A value outside 32 bits is refused, not clamped: 2147483647 passes and
// 2147483648 gives nullopt.
TEST(Text, ParseInt)
{
    struct Case {
        std::string_view in;
        std::optional<std::int32_t> out;
    } const cases[] = {
        {"0", 0},
        {"42", 42},
        {"+42", 42},
        {"-42", -42},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"--1", std::nullopt},
        {"++1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1 2", std::nullopt},
        {"1.0", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
        {"１２", std::nullopt},  // full-width digits
    };
    for (const Case& c : cases) EXPECT_EQ(text::ParseInt(c.in), c.out) << '"' << c.in << '"';
}

// A digit is needed on at least one side of the point, so ".5" and "5." pass and "." fails, and an
// exponent mark needs digits after it. The words for NaN and infinity and the hexadecimal form are
// refused although strtof would take them. 1e39 exceeds the largest float and gives nullopt, not
// infinity.
TEST(Text, ParseFloat)
{
    struct Case {
        std::string_view in;
        std::optional<float> out;
    } const cases[] = {
        {"0", 0.0f},
        {"1.5", 1.5f},
        {"+1.5", 1.5f},
        {"-0.25", -0.25f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"1e3", 1000.0f},
        {"1.5E-2", 0.015f},
        {"-2e+2", -200.0f},
        {"3.4028234e38", std::numeric_limits<float>::max()},
        {"1e39", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"-infinity", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {".", std::nullopt},
        {"1,5", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1e", std::nullopt},
        {"0x1p3", std::nullopt},
        {"+-1", std::nullopt},
    };
    // The comparison is exact, so "1.5E-2" has to round to the very float that the literal 0.015f
    // denotes.
    for (const Case& c : cases) EXPECT_EQ(text::ParseFloat(c.in), c.out) << '"' << c.in << '"';
}

// The sign must not count as a digit when grouping: -100000 has six digits and becomes "-100,000"
// with no comma after the minus. The smallest 64-bit value has no positive counterpart, so simply
// negating it before formatting would overflow.
TEST(Text, FormatMoneyGroupsThousands)
{
    struct Case {
        std::int64_t in;
        std::string_view out;
    } const cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {-1234, "-1,234"},
        {1234567, "1,234,567"},
        {99999999, "99,999,999"},
        {-100000, "-100,000"},
        {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const Case& c : cases) EXPECT_EQ(text::FormatMoney(c.in), c.out) << c.in;
}

// Ties go to the even neighbour, so 1.5 and 2.5 both give 2, while 2.5001 is no tie and gives 3.
// Values beyond 64 bits stop at the limits and NaN gives 0, because a plain cast of any of these
// is undefined in C++.
TEST(Text, RoundHalfEven)
{
    struct Case {
        double in;
        std::int64_t out;
    } const cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {2.4999, 2},
        {2.5001, 3},
        {1e300, std::numeric_limits<std::int64_t>::max()},
        {-1e300, std::numeric_limits<std::int64_t>::min()},
        {std::numeric_limits<double>::infinity(), std::numeric_limits<std::int64_t>::max()},
        {std::nan(""), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(text::RoundHalfEven(c.in), c.out) << c.in;
}

TEST(Text, IsValidUtf8)
{
    // The invalid rows cover sequences with a missing byte, longer encodings than needed, and code
    // points outside the permitted range. The row with a zero byte passes its length explicitly,
    // since a view made from the bare literal would end at the zero.
    struct Case {
        std::string_view in;
        bool valid;
    } const cases[] = {
        {"", true},
        {"abc", true},
        {"新人策划", true},
        {"💰⏰✖★🔄", true},
        {"\xF4\x8F\xBF\xBF", true},   // U+10FFFF
        {"\x80", false},               // lone continuation
        {"\xC3", false},               // cut short
        {"\xE6\x96", false},
        {"\xC0\xAF", false},           // overlong '/'
        {"\xE0\x80\xAF", false},       // overlong '/'
        {"\xED\xA0\x80", false},       // surrogate U+D800
        {"\xF4\x90\x80\x80", false},   // above U+10FFFF
        {"\xF8\x88\x80\x80\x80", false},
        {"\xFF", false},
        {std::string_view("a\0b", 3), true},
    };
    for (const Case& c : cases) EXPECT_EQ(text::IsValidUtf8(c.in), c.valid) << text::EscapeForLog(c.in);
}

TEST(Text, EscapeForLogShowsHiddenBytes)
{
    EXPECT_EQ(text::EscapeForLog("EventIamge/早上"), "EventIamge/早上");
    // The length 5 counts the zero byte, the line feed and the 7F byte; without it the view would
    // be just "a".
    EXPECT_EQ(text::EscapeForLog(std::string_view("a\0b\n\x7f", 5)), "a\\x00b\\x0a\\x7f");
    // Quotes and backslashes get a backslash too, so a literal backslash in the text cannot be
    // mistaken for the start of an escape.
    EXPECT_EQ(text::EscapeForLog("say \"hi\"\\"), "say \\\"hi\\\"\\\\");
    // One invalid byte changes how the whole text is shown: the valid character after it is
    // written as its three bytes, whereas the fully valid text above keeps its Chinese characters.
    EXPECT_EQ(text::EscapeForLog("bad\xFF" "早"), "bad\\xff\\xe6\\x97\\xa9");
}
