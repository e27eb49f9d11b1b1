/*
 * Checks how one line of the events table becomes an EventData, from splitting and cleaning the
 * fields to the typed values. Most tests put a few columns into a map, let EventRow join them with
 * commas, pass the line to EventTableReader::ParseLine and inspect the result; TryInt and the
 * trigger check of EventData are also called directly. A row with too few columns or broken UTF-8
 * gives null, whereas a bad value in a single field falls back to a default and the row is kept.
 * Warnings carry the line number passed to ParseLine, so the tests that read the log depend on it.
 */
#include "event/EventColumns.h"
#include "event/EventTableReader.h"

#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EventRow.h"
#include "engine/Log.h"
#include "support/CaseName.h"

using game::EventData;
using game::EventTableReader;
using game::EventTriggerType;
using game::StatModifier;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using test::PrintTo;

// The table's columns as the reader names them.
using namespace game::event_column;
namespace choice = game::choice_column;
// A column of a choice is the first column of its block plus an offset from choice_column, so one
// offset serves both choices.
constexpr std::size_t YES = YES_FIRST, NO = NO_FIRST;

// A row with an id, plus the given columns.
std::shared_ptr<EventData> Parse(std::map<int, std::string> fields, int count = EventTableReader::MIN_COLUMNS)
{
    // emplace leaves an existing key alone, so a test that gives its own EVENT_ID keeps it.
    fields.emplace(EVENT_ID, "evt");
    return EventTableReader::ParseLine(EventRow(fields, count), 1);
}

struct CountCase {
    std::string name;
    int fields;
    bool accepted;
    std::string achievement;
};

class FieldCount : public ::testing::TestWithParam<CountCase> {};

// A count of 47 means columns 0 to 46, so the achievement in column 47 needs a row of 48 fields.
// Rows with 47 fields are complete without it, and further columns are ignored.
TEST_P(FieldCount, DecidesWhetherTheRowIsReadAndFillsTheOptionalColumn)
{
    const CountCase& c = GetParam();
    engine::LogCapture log;
    std::map<int, std::string> fields{{EVENT_ID, "evt"}};
    // Each optional field holds its own column number, so the value read shows where it came from:
    // with 50 fields the row carries col47, col48 and col49, and yesAchievement must be col47.
    // With 46 or 47 fields the loop adds nothing.
    for (int column = ACHIEVEMENT; column < c.fields; ++column) fields[column] = "col" + std::to_string(column);

    const auto e = EventTableReader::ParseLine(EventRow(fields, c.fields), 7);

    ASSERT_EQ(e != nullptr, c.accepted);
    if (e) {
        EXPECT_EQ(e->yesAchievement, c.achievement);
        // Leaving out the optional column is normal, so it must not produce a warning.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
    } else {
        EXPECT_TRUE(log.Contains("EventManager: line7 cols=46<47"));
    }
}

INSTANTIATE_TEST_SUITE_P(EventTableReader, FieldCount,
                         ::testing::Values(CountCase{"Fields46", 46, false, ""},
                                           CountCase{"Fields47", 47, true, ""},
                                           CountCase{"Fields48", 48, true, "col47"},
                                           CountCase{"Fields50", 50, true, "col47"}),
                         CaseName{});

// The line is split at the comma inside the quotes, giving two fields that each lose their one
// remaining quote. Everything after the title then moves one column on: the description lands in
// the image and the image in the NPC id. The row now has 48 fields, which is enough to be
// accepted, so the shift goes unnoticed by the column count.
TEST(EventTableReader, QuotesDoNotProtectACommaSoTheColumnsShift)
{
    const auto e = Parse({{TITLE, R"("早上,好")"}, {DES, "描述"}, {IMAGE, "pic"}});
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->eventTitle, "早上");
    EXPECT_EQ(e->eventDes, "好");
    EXPECT_EQ(e->eventImage, "描述");
    EXPECT_EQ(e->relatedNpcId, "pic");
}

struct TextCase {
    std::string name;
    std::string field;
    std::string text;
};

class FieldCleaning : public ::testing::TestWithParam<TextCase> {};

TEST_P(FieldCleaning, StripsSpaceAndOuterQuotes)
{
    const auto e = Parse({{TITLE, GetParam().field}});
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->eventTitle, GetParam().text);
}

// Space is stripped outside the quotes and again inside them, and the ideographic space U+3000
// counts as space. Repeated quotes at the ends all go, while quotes within the text stay. A
// carriage return is removed even from the middle of a field. The full-width comma doesn't
// separate columns, so texts can use it freely.
INSTANTIATE_TEST_SUITE_P(EventTableReader, FieldCleaning,
                         ::testing::Values(TextCase{"Plain", "标题", "标题"},
                                           TextCase{"SpacesAndQuotes", R"(  " 标题 "  )", "标题"},
                                           TextCase{"IdeographicSpace", "\u3000标题\u3000", "标题"},
                                           TextCase{"DoubledQuotes", R"(""标题"")", "标题"},
                                           TextCase{"InnerQuotesStay", R"(他说"好"吧)", R"(他说"好"吧)"},
                                           TextCase{"OnlyQuotes", R"("")", ""},
                                           TextCase{"CarriageReturnRemoved", "早\r上", "早上"},
                                           TextCase{"FullWidthCommaIsText", "早上，好", "早上，好"}),
                         CaseName{});

struct WeightCase {
    std::string name;
    std::string field;
    float weight;
};

class Weight : public ::testing::TestWithParam<WeightCase> {};

TEST_P(Weight, FallsBackToTen)
{
    const auto e = Parse({{WEIGHT, GetParam().field}});
    ASSERT_NE(e, nullptr);
    EXPECT_FLOAT_EQ(e->weight, GetParam().weight);
}

// The default of 10 stands in for text that isn't a number, for nan, and for numbers outside 0 to
// 10000, such as -1 or 1e30. Zero is a valid weight and must not be confused with an empty field,
// which reads as 10.
INSTANTIATE_TEST_SUITE_P(EventTableReader, Weight,
                         ::testing::Values(WeightCase{"Empty", "", 10.0f}, WeightCase{"Word", "heavy", 10.0f},
                                           WeightCase{"Decimal", "2.5", 2.5f}, WeightCase{"Spaced", " 3 ", 3.0f},
                                           WeightCase{"Negative", "-1", 10.0f}, WeightCase{"Huge", "1e30", 10.0f}, WeightCase{"Zero", "0", 0.0f},
                                           WeightCase{"NotANumber", "nan", 10.0f},
                                           WeightCase{"DecimalComma", "2;5", 10.0f}),
                         CaseName{});

// An event without a usable trigger time has hour -1 and minute 0, which is what the rows with an
// empty or refused time expect.
struct TriggerCase {
    std::string name;
    std::string type;
    std::string time;
    EventTriggerType trigger;
    int hour;
    int minute;
};

class Trigger : public ::testing::TestWithParam<TriggerCase> {};

TEST_P(Trigger, ReadsTypeAndTime)
{
    const TriggerCase& c = GetParam();
    const auto e = Parse({{TRIGGER_TYPE, c.type}, {TRIGGER_TIME, c.time}});
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->triggerType, c.trigger);
    EXPECT_EQ(e->triggerHour, c.hour);
    EXPECT_EQ(e->triggerMinute, c.minute);
}

// Type names match by exact case, and anything else, including an empty field, counts as Timed. A
// time needs an hour and a minute around a colon; a third part such as seconds is ignored. One bad
// part discards the whole time, so 9:60 gives -1 and 0, not hour 9. The hour 40000000 fits an int,
// but times 60 it is 2400000000, beyond the largest int of 2147483647, so the hour has to be
// checked before it is turned into minutes.
INSTANTIATE_TEST_SUITE_P(
    EventTableReader, Trigger,
    ::testing::Values(TriggerCase{"Auto", "Auto", "", EventTriggerType::Auto, -1, 0},
                      TriggerCase{"Chained", "Chained", "", EventTriggerType::Chained, -1, 0},
                      TriggerCase{"Fortune", "Fortune", "", EventTriggerType::Fortune, -1, 0},
                      TriggerCase{"TimedByName", "Timed", "", EventTriggerType::Timed, -1, 0},
                      TriggerCase{"EmptyType", "", "", EventTriggerType::Timed, -1, 0},
                      TriggerCase{"LowerCaseAuto", "auto", "", EventTriggerType::Timed, -1, 0},
                      TriggerCase{"LowerCaseTimed", "timed", "", EventTriggerType::Timed, -1, 0},
                      TriggerCase{"UpperCase", "CHAINED", "", EventTriggerType::Timed, -1, 0},
                      TriggerCase{"HourAndMinute", "", "9:05", EventTriggerType::Timed, 9, 5},
                      TriggerCase{"BareHour", "", "12", EventTriggerType::Timed, -1, 0},
                      TriggerCase{"Seconds", "", "12:30:45", EventTriggerType::Timed, 12, 30},
                      TriggerCase{"Quoted", "", R"("08:00")", EventTriggerType::Timed, 8, 0},
                      TriggerCase{"SpacedParts", "", " 7 : 3 ", EventTriggerType::Timed, 7, 3},
                      TriggerCase{"LastMinute", "", "23:59", EventTriggerType::Timed, 23, 59},
                      TriggerCase{"HourPastTheDay", "", "24:00", EventTriggerType::Timed, -1, 0},
                      TriggerCase{"MinutePastTheHour", "", "9:60", EventTriggerType::Timed, -1, 0},
                      TriggerCase{"HourThatOverflows", "", "40000000:00", EventTriggerType::Timed, -1, 0},
                      TriggerCase{"NegativeMinute", "", "9:-5", EventTriggerType::Timed, -1, 0},
                      TriggerCase{"WordHour", "", "noon:00", EventTriggerType::Timed, -1, 0},
                      TriggerCase{"MissingMinute", "", "9:", EventTriggerType::Timed, -1, 0},
                      TriggerCase{"DecimalMinute", "", "9:30.5", EventTriggerType::Timed, -1, 0}),
    CaseName{});

struct ShouldTriggerCase {
    std::string name;
    EventTriggerType type;
    std::string time;
    int hour;
    int minute;
    bool fires;
};

class ShouldTrigger : public ::testing::TestWithParam<ShouldTriggerCase> {};

TEST_P(ShouldTrigger, FiresAtItsMinuteUnlessChained)
{
    const ShouldTriggerCase& c = GetParam();
    EventData e;
    e.triggerType = c.type;
    e.triggerTime = c.time;
    // Setting triggerTime changes just the text. ParseTriggerTime turns it into the hour and
    // minute that ShouldTrigger compares, so it has to run first on an event built by hand.
    e.ParseTriggerTime();
    EXPECT_EQ(e.ShouldTrigger(c.hour, c.minute), c.fires);
}

// Apart from Chained, the type makes no difference: Auto and Fortune events with a time fire at
// their minute too. The match is exact, so 9:06 is already too late for 9:05. The last row asks
// for hour -1 and minute 0, the very values of an event without a time; a plain comparison would
// call that a match, so the missing time has to be ruled out separately.
INSTANTIATE_TEST_SUITE_P(
    EventData, ShouldTrigger,
    ::testing::Values(ShouldTriggerCase{"TimedAtItsMinute", EventTriggerType::Timed, "9:05", 9, 5, true},
                      ShouldTriggerCase{"TimedAMinuteLate", EventTriggerType::Timed, "9:05", 9, 6, false},
                      ShouldTriggerCase{"TimedOtherHour", EventTriggerType::Timed, "9:05", 10, 5, false},
                      ShouldTriggerCase{"Midnight", EventTriggerType::Timed, "0:00", 0, 0, true},
                      ShouldTriggerCase{"AutoWithTime", EventTriggerType::Auto, "9:05", 9, 5, true},
                      ShouldTriggerCase{"FortuneWithTime", EventTriggerType::Fortune, "9:05", 9, 5, true},
                      ShouldTriggerCase{"ChainedNeverByTime", EventTriggerType::Chained, "9:05", 9, 5, false},
                      ShouldTriggerCase{"NoTriggerTime", EventTriggerType::Timed, "", -1, 0, false}),
    CaseName{});

struct ModsCase {
    std::string name;
    // These are offsets and not columns of the table; the test adds the start of each choice's
    // block to them.
    std::map<int, std::string> choice;  // offsets within the choice
    std::vector<StatModifier> mods;
};

class StatMods : public ::testing::TestWithParam<ModsCase> {};

TEST_P(StatMods, BuildsTheChoicesChangesInTheirFixedOrder)
{
    // The same fields on both choices must give the same list.
    std::map<int, std::string> fields;
    // Writing the value to both blocks catches a choice that reads a column from the wrong place,
    // since the two lists must come out equal.
    for (const auto& [offset, value] : GetParam().choice) {
        fields[YES + offset] = value;
        fields[NO + offset] = value;
    }
    const auto e = Parse(fields);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->yesOption.statModifiers, GetParam().mods);
    EXPECT_EQ(e->noOption.statModifiers, GetParam().mods);
}

// The names change on the way: the mood column becomes Spirit and the hunger column becomes Power.
// An amount that reads as 0 adds no entry, which covers "0", "-0", a lone "+", words and also
// "1.5", since a decimal isn't cut down to 1. In the full row the order of the result is fixed by
// the reader, with hunger after performance, and the pairs from the free column come last in the
// order they are written.
INSTANTIATE_TEST_SUITE_P(EventTableReader, StatMods,
                         ::testing::Values(ModsCase{"None", {}, {}},
                                           ModsCase{"HungerWithPlus", {{choice::HUNGER, "+5"}}, {{"Power", 5}}},
                                           ModsCase{"HungerWithoutPlus", {{choice::HUNGER, "5"}}, {{"Power", 5}}},
                                           ModsCase{"HungerNegative", {{choice::HUNGER, "-3"}}, {{"Power", -3}}},
                                           ModsCase{"HungerPlusOnly", {{choice::HUNGER, "+"}}, {}},
                                           ModsCase{"HungerWord", {{choice::HUNGER, "饱"}}, {}},
                                           ModsCase{"MoodWithPlus", {{choice::MOOD, "+5"}}, {{"Spirit", 5}}},
                                           ModsCase{"ZeroAddsNothing",
                                                    {{choice::MOOD, "0"}, {choice::HUNGER, "0"}, {choice::MONEY, "-0"}},
                                                    {}},
                                           ModsCase{"DecimalReadsZero", {{choice::HEALTH, "1.5"}}, {}},
                                           ModsCase{"AllColumnsInOrder",
                                                    {{choice::PERFORMANCE, "7"},
                                                     {choice::OTHER, "Luck:5;Communication:-2"},
                                                     {choice::HUNGER, "+8"},
                                                     {choice::MONEY, "6"},
                                                     {choice::DAY_SALARY, "5"},
                                                     {choice::WORK_QUALITY, "4"},
                                                     {choice::WORK_PROGRESS, "3"},
                                                     {choice::HEALTH, "2"},
                                                     {choice::MOOD, "1"}},
                                                    {{"Spirit", 1},
                                                     {"Health", 2},
                                                     {"WorkProgress", 3},
                                                     {"WorkQuality", 4},
                                                     {"DaySalary", 5},
                                                     {"Money", 6},
                                                     {"Performance", 7},
                                                     {"Power", 8},
                                                     {"Luck", 5},
                                                     {"Communication", -2}}}),
                         CaseName{});

struct FlagCase {
    std::string name;
    std::string field;
    bool special;
};

class IsSpecial : public ::testing::TestWithParam<FlagCase> {};

TEST_P(IsSpecial, IsOneOrTrueInAnyCase)
{
    const auto e = Parse({{IS_SPECIAL, GetParam().field}});
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->isSpecial, GetParam().special);
}

// Just "1" and the word true, in any case and with spaces around it, set the flag. Other numbers
// don't count as true, so "2" gives false, as does "yes".
INSTANTIATE_TEST_SUITE_P(EventTableReader, IsSpecial,
                         ::testing::Values(FlagCase{"One", "1", true}, FlagCase{"Lower", "true", true},
                                           FlagCase{"Upper", "TRUE", true}, FlagCase{"Title", "True", true},
                                           FlagCase{"Spaced", " true ", true}, FlagCase{"Yes", "yes", false},
                                           FlagCase{"Two", "2", false}, FlagCase{"Zero", "0", false},
                                           FlagCase{"Empty", "", false}),
                         CaseName{});

struct IntCase {
    std::string name;
    std::string field;
    int value;
};

class TryInt : public ::testing::TestWithParam<IntCase> {};

// Unreadable text gives 0, the same as a written 0, so a caller can't tell the two apart from the
// result alone.
TEST_P(TryInt, ReadsPlainDecimalsOnly) { EXPECT_EQ(EventTableReader::TryInt(GetParam().field), GetParam().value); }

// The limits are those of a 32-bit int: 2147483648 is one too large and reads as 0, while
// -2147483648 is still accepted. The expected value is written as -2147483647 - 1 because
// 2147483648 is itself too large for an int literal.
INSTANTIATE_TEST_SUITE_P(EventTableReader, TryInt,
                         ::testing::Values(IntCase{"Plain", "42", 42}, IntCase{"Spaced", " 42 ", 42},
                                           IntCase{"Plus", "+7", 7}, IntCase{"Minus", "-7", -7},
                                           IntCase{"Decimal", "1.5", 0}, IntCase{"Word", "ten", 0},
                                           IntCase{"Empty", "", 0}, IntCase{"TooLarge", "2147483648", 0},
                                           IntCase{"Smallest", "-2147483648", -2147483647 - 1}),
                         CaseName{});

// Nearly every field has a text or number of its own, so two columns swapped in the reader show up
// as a wrong value. The row has 48 fields because the achievement lies beyond the required 47.
TEST(EventTableReader, FillsEveryColumnOfARow)
{
    const auto e = EventTableReader::ParseLine(EventRow({{ID, "12"},
                                                         {EVENT_ID, "work_review"},
                                                         {CATEGORY, "111"},
                                                         {SITE, "在公司"},
                                                         {TITLE, "评审"},
                                                         {DES, "会议室里很安静。"},
                                                         {IMAGE, "review"},
                                                         {NPC, "npc102"},
                                                         {YES + choice::RESULT_TEXT, "接受"},
                                                         {YES + choice::DES, "改到深夜。"},
                                                         {YES + choice::TIME_COST, "90"},
                                                         {YES + choice::IMAGE, "night"},
                                                         {YES + choice::NEXT_EVENT, "CAT:111"},
                                                         {YES + choice::NPC_RELATION, "npc102:3"},
                                                         {NO + choice::RESULT_TEXT, "反驳"},
                                                         {NO + choice::DES, "沉默。"},
                                                         {NO + choice::TIME_COST, "30"},
                                                         {NO + choice::IMAGE, "quiet"},
                                                         {NO + choice::NEXT_EVENT, "!DAY_END"},
                                                         {NO + choice::NPC_RELATION, "npc102:-2"},
                                                         {CONDITION, "Money>=100"},
                                                         {FLAG_SET, "met_boss:1"},
                                                         {YES_CONDITION, "LevelDesign>=3"},
                                                         {YES_FAIL_TEXT, "越帮越忙"},
                                                         {YES_FAIL_MODS, "Spirit:-5"},
                                                         {ACHIEVEMENT, "Other_OC5"}},
                                                        48),
                                               3);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->id, 12);
    EXPECT_EQ(e->eventId, "work_review");
    EXPECT_EQ(e->category, "111");
    EXPECT_EQ(e->site, "在公司");
    EXPECT_EQ(e->eventTitle, "评审");
    EXPECT_EQ(e->eventDes, "会议室里很安静。");
    EXPECT_EQ(e->eventImage, "review");
    EXPECT_EQ(e->relatedNpcId, "npc102");
    EXPECT_EQ(e->condition, "Money>=100");
    EXPECT_EQ(e->flagSet, "met_boss:1");
    EXPECT_EQ(e->yesAchievement, "Other_OC5");

    const auto& yes = e->yesOption;
    EXPECT_EQ(yes.resultText, "接受");
    EXPECT_EQ(yes.des, "改到深夜。");
    EXPECT_EQ(yes.timeCostMinutes, 90);
    EXPECT_EQ(yes.eventImage, "night");
    // Next ids such as "CAT:111" and "!DAY_END" stay plain text here; reading them as requests is
    // the scheduler's work.
    EXPECT_EQ(yes.nextEventId, "CAT:111");
    EXPECT_EQ(yes.npcRelation, "npc102:3");
    EXPECT_EQ(yes.yesCondition, "LevelDesign>=3");
    EXPECT_EQ(yes.yesFailText, "越帮越忙");
    // The failure changes use the same "Name:amount" form as the free stat column, and are turned
    // into a list in the same way.
    EXPECT_THAT(yes.yesFailStatMods, ElementsAre(StatModifier{"Spirit", -5}));

    const auto& no = e->noOption;
    EXPECT_EQ(no.resultText, "反驳");
    EXPECT_EQ(no.des, "沉默。");
    EXPECT_EQ(no.timeCostMinutes, 30);
    EXPECT_EQ(no.eventImage, "quiet");
    EXPECT_EQ(no.nextEventId, "!DAY_END");
    EXPECT_EQ(no.npcRelation, "npc102:-2");
    // The condition, the failure text and the failure changes belong to the yes choice alone, so
    // the no choice keeps them empty even in a row that fills them.
    EXPECT_EQ(no.yesCondition, "");
    EXPECT_EQ(no.yesFailText, "");
    EXPECT_THAT(no.yesFailStatMods, IsEmpty());
}

TEST(EventTableReader, RefusesARowThatIsNotUtf8)
{
    engine::LogCapture log;
    // The byte E9 announces a UTF-8 sequence of three bytes, but the next byte is the comma that
    // ends the field, so the sequence is broken. The row has enough columns and a proper id, and
    // is still refused as a whole.
    EXPECT_EQ(EventTableReader::ParseLine(EventRow({{EVENT_ID, "evt"}, {TITLE, "caf\xe9"}}), 4), nullptr);
    EXPECT_TRUE(log.Contains("EventManager: line4 is not valid UTF-8, skipped"));
}

struct RefusalCase {
    std::string name;
    int column;
    std::string value;
    std::string warning;
};

class Refusal : public ::testing::TestWithParam<RefusalCase> {};

// Unlike a short row, a row with one bad field is still read, which is why the event must not be
// null. The warning names the line, the field and the rejected text, so an author can find it in
// the table.
TEST_P(Refusal, WarnsWithLineAndFieldAndReadsTheDefault)
{
    const RefusalCase& c = GetParam();
    engine::LogCapture log;
    const auto e = EventTableReader::ParseLine(EventRow({{EVENT_ID, "evt"}, {c.column, c.value}}), 12);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(log.Contains("EventManager: line12 " + c.warning));
    // All four defaults are checked in each case: the rejected field has to fall back to its
    // default, and the other three were left empty and must have theirs.
    EXPECT_EQ(e->triggerHour, -1);
    EXPECT_FLOAT_EQ(e->weight, 10.0f);
    EXPECT_EQ(e->yesOption.timeCostMinutes, 0);
    EXPECT_EQ(e->noOption.timeCostMinutes, 0);
}

// 1440 minutes are 24 hours, so 1441 is the first cost that is too long, and -30 shows that a
// choice can't turn the clock back. A rejected cost reads as 0 and isn't cut to the nearest limit;
// likewise the weight -3 becomes 10 and not 0.
INSTANTIATE_TEST_SUITE_P(
    EventTableReader, Refusal,
    ::testing::Values(
        RefusalCase{
            "TriggerTime", TRIGGER_TIME, "40000000:00",
            "triggerTime \"40000000:00\" is not a time of day from 0:00 to 23:59, the event has no trigger time"},
        RefusalCase{"Weight", WEIGHT, "-3", "weight \"-3\" is not a weight from 0 to 10000, read as 10"},
        RefusalCase{"YesTime", YES + choice::TIME_COST, "1441", "yesTime \"1441\" is not 0 to 1440 minutes, read as 0"},
        RefusalCase{"NoTime", NO + choice::TIME_COST, "-30", "noTime \"-30\" is not 0 to 1440 minutes, read as 0"}),
    CaseName{});

}  // namespace
