/*
 * Checks how records are turned into JSON text and back. A record lists its members in one Fields
 * template, and the same list serves writing and reading, so the two cannot disagree about keys.
 * Reading is lenient about keys that are absent, null or unknown, but strict about kinds and
 * ranges: one bad value makes the whole text unreadable. The last test compares exact output,
 * since stored text has to keep its form.
 */
#include "engine/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

struct Pair {
    std::string key;
    int value = 0;
    // The visitor gets references that are not const, because the reader assigns through them
    // while the writer just looks.
    template <class V>
    void Fields(V& v)
    {
        v("key", key);
        v("value", value);
    }
};

// One member of each supported kind. Several defaults differ from zero or empty, so a test can
// tell a kept default from a value that was merely cleared.
struct Save {
    int day = 1;
    std::int64_t ticks = 0;
    bool flag = true;
    float ratio = 0.5f;
    std::string site = "在家";
    std::vector<Pair> pairs;
    std::vector<std::string> names;
    Pair best;
    template <class V>
    void Fields(V& v)
    {
        // The order of these calls is the order of the keys in the written text, so moving a line
        // changes the stored form.
        v("day", day);
        v("ticks", ticks);
        v("flag", flag);
        v("ratio", ratio);
        v("site", site);
        v("pairs", pairs);
        v("names", names);
        v("best", best);
    }
};

}  // namespace

TEST(Json, WritesFieldsInDeclarationOrderAndReadsThemBack)
{
    // ratio and site are left alone on purpose of the comparison below: members at their defaults
    // are written too. 0.5 is exact in binary, so it prints short.
    Save s;
    s.day = 31;
    s.ticks = 639000000000000000;
    s.flag = false;
    s.pairs = {{"npc101", 55}, {"npc102", 0}};
    s.names = {"a", ""};
    s.best = {"Luck", -3};
    const std::string text = engine::json::Write(s);
    EXPECT_EQ(text,
              R"({"day":31,"ticks":639000000000000000,"flag":false,"ratio":0.5,"site":"在家",)"
              R"("pairs":[{"key":"npc101","value":55},{"key":"npc102","value":0}],"names":["a",""],)"
              R"("best":{"key":"Luck","value":-3}})");
    auto back = engine::json::Read<Save>(text);
    // Stops the test here on failure, before the result is dereferenced.
    ASSERT_TRUE(back);
    EXPECT_EQ(back->day, 31);
    EXPECT_EQ(back->ticks, 639000000000000000);
    EXPECT_FALSE(back->flag);
    ASSERT_EQ(back->pairs.size(), 2u);
    EXPECT_EQ(back->pairs[0].key, "npc101");
    EXPECT_EQ(back->best.value, -3);
    EXPECT_EQ(back->names, (std::vector<std::string>{"a", ""}));
}

TEST(Json, MissingAndNullKeysKeepDefaultsExtraKeysAreIgnored)
{
    // The empty "best" object is a valid record with its keys missing, so its value stays 0.
    auto s = engine::json::Read<Save>(R"({"day":7,"site":null,"unknown":{"deep":[1,2]},"best":{}})");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->day, 7);
    EXPECT_EQ(s->site, "在家");
    EXPECT_TRUE(s->flag);
    EXPECT_EQ(s->best.value, 0);
}

TEST(Json, UnreadableTexts)
{
    const char* cases[] = {
        "",
        "{",
        R"({"day":"7"})",                 // wrong kind
        R"({"day":2147483648})",          // beyond 32 bits
        R"({"day":1.5})",                 // not an integer
        R"({"flag":1})",                  // number for a boolean
        R"({"pairs":{"key":"x"}})",       // object for a list
        R"({"pairs":[{"value":"x"}]})",   // wrong kind inside a list
        R"({"best":[]})",                 // list for a record
        "[]",                             // not a record at all
        "{\"site\":\"\xff\xfe\"}",        // not UTF-8
        R"({"day":7} trailing)",
    };
    // Nothing is salvaged: the last text begins with a complete record, and still the trailing
    // word makes the read fail.
    for (const char* text : cases) EXPECT_FALSE(engine::json::Read<Save>(text)) << text;
}

TEST(Json, Int32BoundsAndInt64Ticks)
{
    // Both limits themselves are accepted; 2147483648, one past the upper limit for day, is among
    // the unreadable texts above.
    auto s = engine::json::Read<Save>(R"({"day":-2147483648,"ticks":9223372036854775807})");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->day, INT32_MIN);
    EXPECT_EQ(s->ticks, INT64_MAX);
}

namespace {

struct Text {
    std::string s;
    template <class V>
    void Fields(V& v)
    {
        v("s", s);
    }
};

// Holds the widest values of each number kind, including an unsigned one that would turn negative
// if it passed through a signed type.
struct Numbers {
    double d = 0;
    float f = 0;
    std::int64_t lo = 0;
    std::uint64_t hi = 0;
    template <class V>
    void Fields(V& v)
    {
        v("d", d);
        v("f", f);
        v("lo", lo);
        v("hi", hi);
    }
};

struct NoFields {
    template <class V>
    void Fields(V&)
    {
    }
};

// The body goes in as it is, so the caller must already have escaped it.
std::string TextRecord(const std::string& body) { return "{\"s\":\"" + body + "\"}"; }

// The three UTF-8 bytes of U+FFFD, the replacement character.
const std::string FFFD = "\xef\xbf\xbd";

}  // namespace

// The stored form, as the saves of every build so far hold it: escapes, invalid UTF-8 each
// replaced by U+FFFD (a byte that cannot continue a sequence starts the next one), numbers
// in their shortest round-trip form.
TEST(Json, WrittenTextKeepsTheStoredForm)
{
    // E4 B8 begins a three-byte character; when another E4 follows, the two bytes become one
    // U+FFFD and reading restarts at that E4, giving 中. In ED A0 80 the A0 may not follow ED, so
    // each of the three bytes is replaced by itself. The literal before "b" is split because b
    // would otherwise count as a hex digit of the escape.
    const struct {
        std::string in;
        std::string body;
    } strings[] = {
        {"", ""},
        {"在家 plain", "在家 plain"},
        {R"("q" \ /)", R"(\"q\" \\ /)"},
        {"\b\f\n\r\t", R"(\b\f\n\r\t)"},
        {std::string("\x00\x01\x1f\x7f", 4), "\\u0000\\u0001\\u001f\x7f"},
        {"💰⏰", "💰⏰"},
        {"\xff", FFFD},
        {"a\xe4\xb8", "a" + FFFD},
        {"\xe4\xb8" "b", FFFD + "b"},
        {"\xc0\xaf", FFFD + FFFD},
        {"\xed\xa0\x80", FFFD + FFFD + FFFD},
        {"\xf4\x90\x80\x80", FFFD + FFFD + FFFD + FFFD},
        {"x\x80y", "x" + FFFD + "y"},
        {"\xe4\xb8\xe4\xb8\xad", FFFD + "中"},
    };
    for (const auto& c : strings) EXPECT_EQ(engine::json::Write(Text{c.in}), TextRecord(c.body)) << c.in;

    // A float is widened to double first, so 0.1f prints the digits of its nearest float value.
    // Whole numbers keep ".0", negative zero keeps its sign, and infinity, which JSON cannot
    // express, becomes null.
    const struct {
        Numbers in;
        const char* out;
    } numbers[] = {
        {{0.1, 0.1f, INT64_MIN, UINT64_MAX},
         R"({"d":0.1,"f":0.10000000149011612,"lo":-9223372036854775808,"hi":18446744073709551615})"},
        {{1e21, 3.0f, -1, 0}, R"({"d":1e+21,"f":3.0,"lo":-1,"hi":0})"},
        {{INFINITY, -0.0f, 0, 0}, R"({"d":null,"f":-0.0,"lo":0,"hi":0})"},
        {{5e-324, 1e-7f, 0, 0}, R"({"d":5e-324,"f":1.0000000116860974e-07,"lo":0,"hi":0})"},
    };
    for (const auto& c : numbers) EXPECT_EQ(engine::json::Write(c.in), c.out);
    EXPECT_EQ(engine::json::Write(NoFields{}), "{}");
}
