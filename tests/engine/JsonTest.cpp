#include "engine/Json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct Pair {
    std::string key;
    int value = 0;
    template <class V>
    void Fields(V& v)
    {
        v("key", key);
        v("value", value);
    }
};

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
    for (const char* text : cases) EXPECT_FALSE(engine::json::Read<Save>(text)) << text;
}

TEST(Json, Int32BoundsAndInt64Ticks)
{
    auto s = engine::json::Read<Save>(R"({"day":-2147483648,"ticks":9223372036854775807})");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->day, INT32_MIN);
    EXPECT_EQ(s->ticks, INT64_MAX);
}

TEST(Json, WritingInvalidUtf8DoesNotThrow)
{
    Save s;
    s.site = "\xff";
    EXPECT_NO_THROW(engine::json::Write(s));
}
