// The linter on a small table that is clean, with one faulty row (or one missing row) per
// problem kind.

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/WorkSettlement.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"
#include "tools/ContentLinter.h"

namespace {

using test::PrintTo;

using tools::LintFinding;
using tools::Severity;

// The 48 columns of the events table. Findings count them from 1 and Row counts from 0, so
// yesNext(16) in an expected finding is index 15 in the row that causes it.
const std::string HEADER =
    "id,eventId,category,weight,triggerType,triggerTime,site,eventTitle,eventDes,eventImage,relatedNpcId,yesText,"
    "yesDes,yesTime,yesImage,yesNext,yesMood,yesHunger,yesHealth,yesWorkProgress,yesWorkQuality,yesDaySalary,"
    "yesMoney,yesPerformance,yesOther,yesNpcRelation,noText,noDes,noTime,noImage,noNext,noMood,noHunger,noHealth,"
    "noWorkProgress,noWorkQuality,noDaySalary,noMoney,noPerformance,noOther,noNpcRelation,condition,flagSet,"
    "yesCondition,yesFailText,yesFailStatMods,isSpecial,yesAchievement";

// A 48-field row with a label on its first choice; fields maps 0-based columns to values.
std::string Row(const std::string& id, std::map<int, std::string> fields = {})
{
    // Fields left out are empty. The four set here are what a row needs to pass: a number, its id,
    // a title, and a label on the first choice, without which the card would be reported for
    // having no button.
    std::array<std::string, 48> f;
    f[0] = "1";
    f[1] = id;
    f[7] = "标题";
    f[11] = "好";
    // The given fields come last, so a case can also blank a default: {11, ""} takes the button
    // away. Columns must lie between 0 and 47.
    for (auto& [column, value] : fields) f[static_cast<std::size_t>(column)] = value;
    std::string line;
    // Values are joined without quoting. A comma inside a value therefore splits it and gives the
    // row 49 fields, which is what the comma cases rely on.
    for (std::size_t i = 0; i < f.size(); ++i) line += (i ? "," : "") + f[i];
    return line;
}

// Every category and id the game asks for, so the base table alone is clean.
std::vector<std::string> BaseRows(const std::string& dropCategory)
{
    std::vector<std::string> rows;
    for (const char* cat : {"126", "111", "120", "123", "109", "129", "130", "141", "142", "143", "151", "152", "153", "144",
                            "154", "201", "301"}) {
        // One row per category, its id made from the category (cat_126). An empty dropCategory
        // matches none and leaves the table whole.
        if (cat != dropCategory) rows.push_back(Row(std::string("cat_") + cat, {{2, cat}}));
    }
    // Rows without a category, which the game asks for by id. The linter counts them as reached,
    // while another row with neither a category nor a card leading to it is reported as an orphan.
    for (const char* id : {"wd_h_alarm800", "alarm_800", "off_work_time", "punch_on_time", "punch_late",
                           "overtime_done", "sleep_home", "stay_up_late", "night_wanderer", "night_exhausted"}) {
        rows.push_back(Row(id));
    }
    return rows;
}

const std::string ENDINGS_HEADER = "id,image,endingId,title,desc,category";

// A row for every ending the game can give, all with one picture, so the base table is clean.
std::vector<std::string> BaseEndings(const std::string& dropEnding)
{
    // The ids come from the game itself, not from a list kept here, so a new ending gets its row
    // without a change to this file.
    std::vector<std::string> ids = game::GameManager::EndingIds();
    for (const std::string_view id : game::SettlementAchievementIds()) ids.emplace_back(id);
    std::vector<std::string> rows;
    for (const std::string& id : ids) {
        // The number is taken from the rows kept so far, so it runs on without a gap when an
        // ending is dropped.
        if (id != dropEnding) rows.push_back(fmt::format("{},pic,{},标题,正文。,其他", rows.size() + 1, id));
    }
    return rows;
}

// A content folder on disk with both tables and the one picture they need. The extra rows follow
// the base rows, and the two line numbers tell where they begin, so that a case need not know how
// long the base table is. The folder goes when the fixture does, so findings must be gathered
// while it lives.
struct Fixture {
    TempFolder folder{"rd-lint"};
    int firstCaseLine = 0;        // file line of the first extra row
    int firstEndingCaseLine = 0;  // the same in the endings table

    // Writes everything at once. The two streams are local, so they are closed, with their rows on
    // disk, before a test can start the linter.
    Fixture(const std::vector<std::string>& extraRows, const std::string& dropCategory = "",
            const std::vector<std::string>& extraEndings = {}, const std::string& dropEnding = "")
    {
        std::filesystem::create_directories(folder / "tables");
        std::ofstream events(folder / "tables/events.csv", std::ios::binary);
        events << HEADER << "\n";
        const std::vector<std::string> base = BaseRows(dropCategory);
        for (const std::string& r : base) events << r << "\n";
        firstCaseLine = static_cast<int>(base.size()) + 2;
        for (const std::string& r : extraRows) events << r << "\n";
        std::ofstream endings(folder / "tables/endings.csv", std::ios::binary);
        endings << ENDINGS_HEADER << "\n";
        const std::vector<std::string> baseEndings = BaseEndings(dropEnding);
        for (const std::string& r : baseEndings) endings << r << "\n";
        // Counted in the same way, but the number of base endings follows the game's list, so the
        // ending cases must not spell out a line of an extra row.
        firstEndingCaseLine = static_cast<int>(baseEndings.size()) + 2;
        for (const std::string& r : extraEndings) endings << r << "\n";
        std::filesystem::create_directories(folder / "AchiveIamge");
        // The picture that the base endings name. Without it each of those rows would bring a
        // warning of a picture without a file. The folder's spelling is the one the linter looks
        // for.
        std::ofstream(folder / "AchiveIamge/pic.svg") << "<svg/>";
    }
};

// One line per finding, for failure messages: what was reported instead of the expected fault.
std::string Describe(const std::vector<LintFinding>& findings)
{
    std::string all;
    for (const LintFinding& f : findings) all += fmt::format("  {}:{}:{}: {}\n", f.file, f.line, f.column, f.message);
    return all;
}

// One finding among them at that place, with the expected words in its message.
void ExpectFinding(const std::vector<LintFinding>& findings, const LintFinding& expected)
{
    // File, line, column and severity must match exactly, the message just in part. Further
    // findings do not fail the check, as one fault can bring others with it; that a sound table
    // gives none is the base table's test.
    const bool found = std::any_of(findings.begin(), findings.end(), [&](const LintFinding& f) {
        return f.file == expected.file && f.line == expected.line && f.column == expected.column &&
               f.severity == expected.severity && f.message.find(expected.message) != std::string::npos;
    });
    EXPECT_TRUE(found) << "expected " << expected.file << ":" << expected.line << " " << expected.column << ": "
                       << expected.message << "\nfound:\n"
                       << Describe(findings);
}

TEST(ContentLinter, TheBaseTableIsClean)
{
    // The extra rows add a chain to the base: the first is picked by category 111 and leads to the
    // second by its yesNext. The second has no category, so it is clean only because the linter
    // follows next ids. The cases below build on this result: what they report comes from their
    // own rows or the row they leave out.
    Fixture fixture({Row("chain_start", {{2, "111"}, {15, "chain_end"}}), Row("chain_end")});
    const auto findings = tools::LintContent(fixture.folder.Path());
    EXPECT_TRUE(findings.empty()) << Describe(findings);
}

// Used for both tables. The message is a part, so a case can stop at "repeats line" and leave out
// a number that depends on the base rows. The last member has a default, so that cases which leave
// nothing out can omit it.
struct Case {
    const char* name;
    std::vector<std::string> rows;  // appended to the base table; the fault is in the last one
    int line;                       // 0: the last extra row; -1: the first; else this file line
    const char* column;
    Severity severity;
    const char* message;  // part of the message
    const char* drop = "";  // a category the base events leave out, or an ending the base endings do
};

// Rows reached by category 111, so only their own fault is reported.
std::string Reached(std::map<int, std::string> fields)
{
    // Emplace keeps a category the case has set itself and fills in 111 otherwise. The row's id is
    // "case", which the loop cases name as a next id to lead back to it.
    fields.emplace(2, "111");
    return Row("case", std::move(fields));
}

// The pairs show where a rule turns. Two cards leading to each other are an error when neither
// spends time; give the first a yesTime of 30 (index 13) and the same loop is only a warning. Both
// are reported at the loop's first row, hence -1. A stray comma is blamed on a text column when
// the fields after it show where the row shifted; in the last case it sits in a trigger time, no
// column can be named, and the finding stands for the row.
const std::vector<Case> CASES = {
    {"too few fields", {"1,short,,,,,,题,文"}, 0, "", Severity::Error, "cols=9<47 (the game skips this row)"},
    {"bytes that are not UTF-8", {Reached({{7, "\xff\xfe"}})}, 0, "", Severity::Error, "is not valid UTF-8"},
    {"empty id", {Row("")}, 0, "eventId(2)", Severity::Error, "empty eventId: the game skips this row"},
    {"duplicate id", {Row("alarm_800")}, 0, "eventId(2)", Severity::Error, "eventId \"alarm_800\" repeats line"},
    {"next id naming nothing", {Reached({{15, "nowhere"}})}, 0, "yesNext(16)", Severity::Error,
     "next event \"nowhere\" names no row"},
    {"empty category picked", {Reached({{30, "CAT:999"}})}, 0, "noNext(31)", Severity::Error,
     "\"CAT:999\" names a category no row fills"},
    {"unknown special id", {Reached({{15, "!NOPE"}})}, 0, "yesNext(16)", Severity::Error, "\"!NOPE\" is no special id"},
    {"expected category empty", {}, 1, "category(3)", Severity::Error, "category \"120\" has no row", "120"},
    {"nothing leads there", {Row("orphan")}, 0, "eventId(2)", Severity::Warning, "nothing leads to \"orphan\""},
    {"stat key that is no key", {Reached({{24, "Charisma:5"}})}, 0, "yesOther(25)", Severity::Error,
     "\"Charisma\" is not a stat key"},
    {"malformed stat change", {Reached({{45, "Luck=5"}})}, 0, "yesFailStatMods(46)", Severity::Error,
     "\"Luck=5\" is not stat:number"},
    {"colleague outside the cast", {Reached({{10, "npc999"}})}, 0, "relatedNpcId(11)", Severity::Error,
     "\"npc999\" is not in the cast"},
    {"relation that does not parse", {Reached({{40, "npc101+5"}})}, 0, "noNpcRelation(41)", Severity::Error,
     "\"npc101+5\" is not npcId:number"},
    {"flag list that does not parse", {Reached({{42, "late"}})}, 0, "flagSet(43)", Severity::Error,
     "\"late\" is not key:value"},
    {"condition that does not parse", {Reached({{41, "Money"}})}, 0, "condition(42)", Severity::Error,
     "\"Money\" is no clause the game reads"},
    {"condition on a weekday that is none", {Reached({{43, "week:8"}})}, 0, "yesCondition(44)", Severity::Error,
     "\"week:8\" can never hold"},
    {"condition on day 0", {Reached({{41, "Money>=1&month:0"}})}, 0, "condition(42)", Severity::Error,
     "\"month:0\" can never hold"},
    {"shifted day from day 0", {Reached({{41, "month:0+2w"}})}, 0, "condition(42)", Severity::Error,
     "\"month:0+2w\" can never hold"},
    {"shifted day more than a year of weeks on", {Reached({{41, "month:136+53w"}})}, 0, "condition(42)",
     Severity::Error, "at most 52 weeks later"},
    {"shifted day without its weeks", {Reached({{41, "month:136+4"}})}, 0, "condition(42)", Severity::Error,
     "\"136+4\" is not a number"},
    {"condition on an unknown stat", {Reached({{41, "Charm>5"}})}, 0, "condition(42)", Severity::Error,
     "Charm is not a stat key"},
    {"time window without an end", {Reached({{41, "time:19:00"}})}, 0, "condition(42)", Severity::Error,
     "\"time:19:00\" is not time:HH:MM-HH:MM"},
    {"time window past the day", {Reached({{41, "time:19:00-24:00"}})}, 0, "condition(42)", Severity::Error,
     "is not time:HH:MM-HH:MM"},
    {"weather in its old spelling", {Reached({{41, "weather:晴天"}})}, 0, "condition(42)", Severity::Error,
     "\"晴天\" is no weather (晴，多云，阴，小雨，大风)"},
    {"season in English", {Reached({{43, "season:winter"}})}, 0, "yesCondition(44)", Severity::Error,
     "\"winter\" is no season"},
    {"card without a button", {Reached({{11, ""}})}, 0, "yesText(12)", Severity::Error, "the card has no button"},
    {"trigger time out of the day", {Reached({{5, "25:00"}})}, 0, "triggerTime(6)", Severity::Error,
     "is not a time of day from 0:00 to 23:59"},
    {"Timed without a trigger time", {Reached({{4, "Timed"}})}, 0, "triggerTime(6)", Severity::Warning,
     "a Timed event without a trigger time"},
    {"trigger type misspelt", {Reached({{4, "auto"}})}, 0, "triggerType(5)", Severity::Warning,
     "\"auto\" is no trigger type"},
    {"picture without a file", {Reached({{9, "Event_nothing"}})}, 0, "eventImage(10)", Severity::Warning,
     "picture \"Event_nothing\" has no file under EventIamge/"},
    {"achievement without an ending row", {Reached({{47, "Ghost"}})}, 0, "yesAchievement(48)", Severity::Error,
     "\"Ghost\" has no row in tables/endings.csv"},
    {"quoted text with a comma", {Reached({{8, "\"一句话,另一句\""}})}, 0, "eventDes(9)", Severity::Error,
     "a quoted text holds an ASCII comma"},
    {"comma in a card's text", {Reached({{8, "一句话,另一句"}})}, 0, "eventDes(9)", Severity::Error,
     "the row has 49 fields where the header has 48: an ASCII comma in column 9's text? use '，'"},
    {"comma in a result text", {Reached({{12, "甲,乙"}, {13, "30"}})}, 0, "yesDes(13)", Severity::Error,
     "an ASCII comma in column 13's text? use '，'"},
    {"comma in a choice label", {Reached({{11, "好,吧"}})}, 0, "yesText(12)", Severity::Error,
     "an ASCII comma in column 12's text? use '，'"},
    {"comma in a fail text before its stat changes", {Reached({{44, "没成,再来"}, {45, "Mood:-5"}})}, 0,
     "yesFailText(45)", Severity::Error, "an ASCII comma in column 45's text? use '，'"},
    {"card leading to itself at no time", {Reached({{15, "case"}})}, 0, "yesNext(16)", Severity::Error,
     "\"case\" (line 29) leads to itself by its next id and spends no time: the clock stands still"},
    {"card leading to itself by its second choice", {Reached({{26, "不"}, {30, "case"}})}, 0, "noNext(31)",
     Severity::Error, "leads to itself by its next id and spends no time"},
    {"cards leading to each other at no time", {Row("loop", {{15, "case"}}), Reached({{15, "loop"}})}, -1,
     "yesNext(16)", Severity::Error,
     "\"loop\" (line 29), \"case\" (line 30) lead to each other by their next ids and spend no time"},
    {"cards leading to each other in time", {Row("loop", {{15, "case"}, {13, "30"}}), Reached({{15, "loop"}})}, -1,
     "yesNext(16)", Severity::Warning,
     "\"loop\" (line 29), \"case\" (line 30) lead to each other by their next ids: the player may see them"},
    {"comma outside any text", {Reached({{5, "9:00,10:00"}})}, 0, "", Severity::Error,
     "the row has 49 fields where the header has 48: an ASCII comma in a text? use '，'"},
};

class ContentLinterCase : public testing::TestWithParam<Case> {};

TEST_P(ContentLinterCase, ReportsTheFaultAtItsField)
{
    const Case& c = GetParam();
    Fixture fixture(c.rows, c.drop);
    const int last = fixture.firstCaseLine + static_cast<int>(c.rows.size()) - 1;
    // Positive lines are taken as they are, 0 is the last extra row and a negative one the first.
    const int line = c.line > 0 ? c.line : c.line == 0 ? last : fixture.firstCaseLine;
    ExpectFinding(tools::LintContent(fixture.folder.Path()),
                  {"tables/events.csv", line, c.column, c.severity, c.message});
}

INSTANTIATE_TEST_SUITE_P(OneFixturePerProblem, ContentLinterCase, testing::ValuesIn(CASES), CaseName{});

// Rows of the endings table.
const std::vector<Case> ENDING_CASES = {
    {"comma in an ending's text",
     {"90,pic,Extra,标题,一句,另一句,其他"},
     0,
     "desc(5)",
     Severity::Error,
     "the row has 7 fields where the header has 6: an ASCII comma in column 5's text? use '，'"},
    {"ending the game gives without a row",
     {},
     1,
     "endingId(3)",
     Severity::Error,
     "the game can end on \"Quit_7\" but no row gives it",
     "Quit_7"},
    {"achievement of a settlement without a row",
     {},
     1,
     "endingId(3)",
     Severity::Error,
     "the game can end on \"Other_OC5\"",
     "Other_OC5"},
    {"empty title", {"90,pic,Extra,,正文。,其他"}, 0, "title(4)", Severity::Error, "empty title"},
    {"empty text", {"90,pic,Extra,标题, ,其他"}, 0, "desc(5)", Severity::Error, "empty text"},
    {"picture without a file",
     {"90,nothing,Extra,标题,正文。,其他"},
     0,
     "image(2)",
     Severity::Warning,
     "picture \"nothing\" has no file under AchiveIamge/"},
    {"duplicate ending id",
     {"90,pic,Promotion,标题,正文。,事业"},
     0,
     "endingId(3)",
     Severity::Error,
     "ending id \"Promotion\" repeats line"},
    {"category that is no tab",
     {"90,pic,Extra,标题,正文。,职场"},
     0,
     "category(6)",
     Severity::Error,
     "\"职场\" is no category (事业，恋爱，其他)"},
    {"number column holding text",
     {"九十,pic,Extra,标题,正文。,其他"},
     0,
     "id(1)",
     Severity::Error,
     "\"九十\" is not a number"},
    {"row of bad bytes",
     {"90,pic,Extra,标\xff题,正文。,其他"},
     0,
     "title(4)",
     Severity::Error,
     "bytes that are not valid UTF-8: the game skips this row"},
    {"row of bad bytes giving an ending",
     {"90,pic,Quit_7,标\xff题,正文。,事业"},
     1,
     "endingId(3)",
     Severity::Error,
     "no row gives it (line",
     "Quit_7"},
};

// A class of its own, because GoogleTest runs each TEST_P with the parameters of its class:
// sharing one with the events cases would put the rows of both tables through both tests.
class EndingsLinterCase : public testing::TestWithParam<Case> {};

TEST_P(EndingsLinterCase, ReportsTheFaultAtItsField)
{
    const Case& c = GetParam();
    // The events table stays whole here, with no extra rows and no category dropped, so the fault
    // lies in the endings. The drop member names an ending this time. With Quit_7 dropped and
    // given back by a row of bad bytes alone, the ending still counts as missing.
    Fixture fixture({}, "", c.rows, c.drop);
    const int line = c.line != 0 ? c.line : fixture.firstEndingCaseLine + static_cast<int>(c.rows.size()) - 1;
    ExpectFinding(tools::LintContent(fixture.folder.Path()),
                  {"tables/endings.csv", line, c.column, c.severity, c.message});
}

INSTANTIATE_TEST_SUITE_P(OneFixturePerProblem, EndingsLinterCase, testing::ValuesIn(ENDING_CASES), CaseName{});

// The reader drops a row of bad bytes whole: the row after it that takes the same id is the
// only one the game has, no repeat.
TEST(ContentLinter, ARowOfBadBytesLeavesItsIdToTheNextRow)
{
    // Both rows give the id "Extra", and just the first holds a bad byte.
    Fixture fixture({}, "", {"90,pic,Extra,标\xff题,正文。,其他", "91,pic,Extra,标题,正文。,其他"});
    const auto findings = tools::LintContent(fixture.folder.Path());
    // Exactly one finding: a linter that remembered the id of the dropped row would add a second,
    // calling the good row a repeat.
    ASSERT_EQ(findings.size(), 1u) << Describe(findings);
    // The finding left is the one for the bad bytes, on the first of the two rows.
    EXPECT_EQ(findings[0].line, fixture.firstEndingCaseLine);
}

TEST(ContentLinter, AMissingTableIsOneError)
{
    // The folder has no tables at all, yet the endings table brings no finding of its own: without
    // events the linter stops at one error, and does not bury the cause under one for each row the
    // game asks for.
    TempFolder empty("rd-lint");
    const auto findings = tools::LintContent(empty.Path());
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].message, "cannot read the events table");
}

}  // namespace
