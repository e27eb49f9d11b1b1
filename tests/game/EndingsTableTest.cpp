// Reading the endings table: long and short rows, repeats, white space, bad bytes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/EndingsTable.h"
#include "engine/Log.h"

namespace {

using game::EndInfo;

// Returns the keys in the map's own order, so comparing them checks which rows were kept and also
// their sequence.
std::vector<std::string> Keys(const engine::OrderedMap<EndInfo>& m)
{
    std::vector<std::string> keys;
    for (const auto& [k, v] : m) keys.push_back(k);
    return keys;
}

// The first line is taken as the header whatever it holds, so a lone line of text yields no
// ending, and blank lines after it add none.
TEST(EndingsTable, NothingButAHeaderOrNothingAtAll)
{
    for (const char* table : {"", "id,image,endingId,title,desc,category", "id,image\n\n  \r\n", "只有一行"}) {
        EXPECT_TRUE(game::ReadEndingsTable(table).Empty()) << table;
    }
}

// Rows of five or more fields carry number, image, ending id, title and text, then an optional
// category. Fields past the sixth are dropped.
TEST(EndingsTable, LongRowsTrimEverythingButTheEndingId)
{
    const auto m = game::ReadEndingsTable(
        "header\r\n"
        "  7 , Dead_Health ,Dead_Health, 身体亮起了红灯 , 医生说了三遍。 , 其他  \r\n"
        "x,pic,Promotion,升职,终于。\n"
        "3,pic, Quit_7,闪电侠,走了。,事业\n"
        "-2,,Other_OC1,一次,多了一次。,,extra\n");
    // The space in " Quit_7" stays part of the key, so a lookup without it would miss.
    ASSERT_EQ(Keys(m), (std::vector<std::string>{"Dead_Health", "Promotion", " Quit_7", "Other_OC1"}));

    const EndInfo& dead = *m.Find("Dead_Health");
    EXPECT_EQ(dead.id, 7);
    EXPECT_EQ(dead.image, "Dead_Health");
    EXPECT_EQ(dead.title, "身体亮起了红灯");
    EXPECT_EQ(dead.desc, "医生说了三遍。");
    EXPECT_EQ(dead.category, "其他");

    const EndInfo& promotion = *m.Find("Promotion");
    EXPECT_EQ(promotion.id, 0);  // not a number
    EXPECT_EQ(promotion.category, "事业");  // five fields

    const EndInfo& oc = *m.Find("Other_OC1");
    EXPECT_EQ(oc.id, -2);
    EXPECT_EQ(oc.image, "");
    EXPECT_EQ(oc.category, "");  // an empty sixth column is no tab at all
}

TEST(EndingsTable, ShortRowsKeepTheirSpacesAndOneOrTwoFieldsAreIgnored)
{
    // Rows of three or four fields start with the ending id, followed by title and text. The
    // fourth field is ignored and the category falls back to "事业".
    const auto m = game::ReadEndingsTable("h\nLove_A , 标题 , 正文 ,忽略\nOnly,Two\nB,标题,正文\nalone\n");
    ASSERT_EQ(Keys(m), (std::vector<std::string>{"Love_A ", "B"}));
    const EndInfo& a = *m.Find("Love_A ");
    EXPECT_EQ(a.id, 0);
    EXPECT_EQ(a.image, "");
    EXPECT_EQ(a.title, " 标题 ");
    EXPECT_EQ(a.desc, " 正文 ");
    EXPECT_EQ(a.category, "事业");
}

TEST(EndingsTable, ALaterRepeatWinsInTheFirstPlace)
{
    // The third row replaces the whole entry for X, number and category included, but X keeps its
    // place ahead of Y.
    const auto m = game::ReadEndingsTable("h\n1,a,X,旧,旧文\n2,b,Y,乙,乙文\n3,c,X,新,新文,恋爱\n");
    ASSERT_EQ(Keys(m), (std::vector<std::string>{"X", "Y"}));
    EXPECT_EQ(m.Find("X")->id, 3);
    EXPECT_EQ(m.Find("X")->title, "新");
    EXPECT_EQ(m.Find("X")->category, "恋爱");
}

TEST(EndingsTable, ARowThatIsNotUtf8IsSkippedWithItsLine)
{
    engine::LogCapture log;
    // The byte C3 opens a two-byte UTF-8 sequence, and 28 cannot continue it. Only that row is
    // lost; the one after it is still read.
    const auto m = game::ReadEndingsTable("h\n1,a,X,甲,文\n2,b,Y,\xC3\x28,文\n3,c,Z,丙,文\n");
    EXPECT_EQ(Keys(m), (std::vector<std::string>{"X", "Z"}));
    EXPECT_TRUE(log.Contains("GameUI: endings line3 is not valid UTF-8, skipped"));
}

}  // namespace
