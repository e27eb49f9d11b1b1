// Every setup kind of the change row, read back as what the player would see in each part.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "support/CaseName.h"
#include "ui/widgets/StatChangeRow.h"

namespace {

using test::PrintTo;

using engine::widgets::Color;
using engine::widgets::Image;
using engine::widgets::Label;
using engine::widgets::Picture;
using engine::widgets::Slider;
using game::StatChangeRow;

// Each picture has its own file name, so Shown() can tell by comparison which one a setup put into
// an image. ICON has no comparison there and reads as "icon" through the last branch.
const Picture ICON("stat.svg");
const Picture UP("up.svg");
const Picture DOWN("down.svg");
const Picture PORTRAIT("face.svg");
// The setups below are never given this colour, so a label that still holds it afterwards was left
// alone.
const Color TEMPLATE_BUFF_COLOR{0.1f, 0.2f, 0.3f, 1.0f};

// A row with every part present, each one shown and filled with "?" before the setup.
struct RowUnderTest {
    Image attrIcon{"attrIcon"};
    Label attrName{"attrName"};
    Label statOldValue{"statOldValue"};
    Label statDeltaValue{"statDeltaValue"};
    Label statDeltaBuffText{"statDeltaBuffText"};
    Label statNewValue{"statNewValue"};
    Image deltaIcon{"deltaIcon"};
    Slider progressBar{"progressBar"};
    Label progressLabel{"progressLabel"};
    Image npcPortrait{"npcPortrait"};
    Label moneyOldValue{"moneyOldValue"};
    Label moneyNewValue{"moneyNewValue"};
    Label attrValue{"attrValue"};
    // The row points at the parts beside it, so a copied RowUnderTest would still write to the
    // parts of the first one. The tests build each one in place.
    StatChangeRow row;

    RowUnderTest()
    {
        row.attrIcon = &attrIcon;
        row.attrName = &attrName;
        row.statOldValue = &statOldValue;
        row.statDeltaValue = &statDeltaValue;
        row.statDeltaBuffText = &statDeltaBuffText;
        row.statNewValue = &statNewValue;
        row.deltaIcon = &deltaIcon;
        row.progressBar = &progressBar;
        row.progressLabel = &progressLabel;
        row.npcPortrait = &npcPortrait;
        row.moneyOldValue = &moneyOldValue;
        row.moneyNewValue = &moneyNewValue;
        row.attrValue = &attrValue;
        // The "?" tells a label the setup never wrote from one it hid: attrValue reads "?" after
        // SetupWorkRating, while a hidden label reads "-".
        for (Label* l : {&attrName, &statOldValue, &statDeltaValue, &statDeltaBuffText, &statNewValue, &progressLabel,
                         &moneyOldValue, &moneyNewValue, &attrValue}) {
            l->SetText("?");
        }
        statDeltaBuffText.SetColor(TEMPLATE_BUFF_COLOR);
        // The setups have to set the range themselves: one that wrote only the value would read
        // 15/1000 in the bar, not 15/100.
        progressBar.SetMaxValue(1000);
    }

    static std::string Shown(const Label& l) { return l.activeSelf() ? l.text() : "-"; }
    // The hidden check comes first, because a hidden image may still hold a picture. A shown image
    // without a picture reads "none", which the tests need to keep apart from "-".
    static std::string Shown(const Image& i)
    {
        if (!i.activeSelf()) return "-";
        if (i.picture() == UP) return "up";
        if (i.picture() == DOWN) return "down";
        if (i.picture() == PORTRAIT) return "face";
        return i.picture().empty() ? "none" : "icon";
    }

    // What the row reads as, part by part; "-" is a hidden part.
    std::string Describe() const
    {
        // The casts drop fractions, so 15.0 reads as 15 and 15.9 would too.
        std::string bar = progressBar.activeSelf()
                              ? std::to_string(static_cast<int>(progressBar.value())) + "/" +
                                    std::to_string(static_cast<int>(progressBar.maxValue()))
                              : "-";
        // The name is given as its text whether or not the label is active. The two money labels
        // are joined without a space, which makes "--" when both are hidden.
        return "icon=" + Shown(attrIcon) + " name=" + attrName.text() + " bar=" + bar + " barLabel=" +
               Shown(progressLabel) + " old=" + Shown(statOldValue) + " delta=" + Shown(statDeltaValue) +
               " buff=" + Shown(statDeltaBuffText) + " new=" + Shown(statNewValue) + " arrow=" + Shown(deltaIcon) +
               " value=" + Shown(attrValue) + " portrait=" + Shown(npcPortrait) + " money=" + Shown(moneyOldValue) +
               Shown(moneyNewValue);
    }
};

struct SetupCase {
    const char* name;
    std::function<void(StatChangeRow&)> setup;
    const char* reads;
};

class Setups : public ::testing::TestWithParam<SetupCase> {};

TEST_P(Setups, ReadAsThePlayerSeesThem)
{
    RowUnderTest r;
    GetParam().setup(r.row);
    EXPECT_EQ(r.Describe(), GetParam().reads);
}

// In the life and work cases the numbers are old, new and maximum, then the change before and
// after buffs. The delta label shows the first change and the buff label the difference: 10 and 20
// give +10 and (+10), -10 and -2 give -10 and (+8), and equal changes hide the buff label. A
// hidden stat puts its values into attrValue, where 15 and 13 give (-2) while the arrow still
// points up from 10. A rating is given no old value: 72 after a change of 12 reads old=60.
INSTANTIATE_TEST_SUITE_P(
    AllKinds, Setups,
    ::testing::Values(
        SetupCase{"LifeStatFallingWithoutBuff",
                  [](StatChangeRow& r) { r.SetupLifeStat(ICON, "体力", 25, 15, 100, -10, -10, UP, DOWN, "#F5A623"); },
                  "icon=icon name=体力 bar=15/100 barLabel=15/100 old=25 delta=-10 buff=- new=15 arrow=down value=- "
                  "portrait=- money=--"},
        SetupCase{"WorkStatDoubledByABuff",
                  [](StatChangeRow& r) { r.SetupWorkStat(ICON, "工作进度", 30, 50, 100, 10, 20, UP, DOWN, "#F5A623"); },
                  "icon=icon name=工作进度 bar=50/100 barLabel=50/100 old=30 delta=+10 buff=(+10) new=50 arrow=up "
                  "value=- portrait=- money=--"},
        SetupCase{"LossCutToAFifth",
                  [](StatChangeRow& r) { r.SetupWorkStat(ICON, "工作质量", 50, 48, 100, -10, -2, UP, DOWN, "#F5A623"); },
                  "icon=icon name=工作质量 bar=48/100 barLabel=48/100 old=50 delta=-10 buff=(+8) new=48 arrow=down "
                  "value=- portrait=- money=--"},
        SetupCase{"LossDoubled",
                  [](StatChangeRow& r) { r.SetupLifeStat(ICON, "精力", 50, 30, 100, -10, -20, UP, DOWN, "#F5A623"); },
                  "icon=icon name=精力 bar=30/100 barLabel=30/100 old=50 delta=-10 buff=(-10) new=30 arrow=down "
                  "value=- portrait=- money=--"},
        SetupCase{"NoChangeAtAll",
                  [](StatChangeRow& r) { r.SetupLifeStat(ICON, "健康", 80, 80, 100, 0, 0, UP, DOWN, "#F5A623"); },
                  "icon=icon name=健康 bar=80/100 barLabel=80/100 old=80 delta=0 buff=- new=80 arrow=- value=- "
                  "portrait=- money=--"},
        SetupCase{"MoneyGroupedAlwaysNamedMoney",
                  [](StatChangeRow& r) { r.SetupMoney(ICON, 1500, 120000, 118500, 118500, UP, DOWN, "#F5A623"); },
                  "icon=icon name=金钱 bar=- barLabel=- old=1,500 delta=+118500 buff=- new=120,000 arrow=up value=- "
                  "portrait=- money=--"},
        SetupCase{"AffinityWithPortrait",
                  [](StatChangeRow& r) {
                      r.SetupNpcRelation(ICON, "林晓", 55, 60, 5, 5, UP, DOWN, "#F5A623", PORTRAIT);
                  },
                  "icon=icon name=林晓 bar=60/100 barLabel=60/100 old=55 delta=+5 buff=- new=60 arrow=up value=- "
                  "portrait=face money=--"},
        SetupCase{"AffinityWithoutPortrait",
                  [](StatChangeRow& r) {
                      // The delta is shown as passed, not worked out from the values: 5 to 0 is a
                      // fall of 5, but the label reads -10. An absent portrait hides its image,
                      // unlike an absent icon.
                      r.SetupNpcRelation(ICON, "npc999", 5, 0, -10, -10, UP, DOWN, "#F5A623", std::nullopt);
                  },
                  "icon=icon name=npc999 bar=0/100 barLabel=0/100 old=5 delta=-10 buff=- new=0 arrow=down value=- "
                  "portrait=- money=--"},
        SetupCase{"WorkRatingKeepsTheCompactValueUntouched",
                  [](StatChangeRow& r) { r.SetupWorkRating(ICON, "工作评分", 72, 100, 12, 12, UP, DOWN); },
                  "icon=icon name=工作评分：72 bar=72/100 barLabel=72/100 old=60 delta=+12 buff=- new=72 arrow=up "
                  "value=? portrait=- money=--"},
        SetupCase{"HiddenStat",
                  [](StatChangeRow& r) { r.SetupHidden(ICON, "幸运", 12, 15, UP, DOWN); },
                  "icon=icon name=幸运 bar=- barLabel=- old=- delta=- buff=? new=- arrow=up value=12→15 portrait=- "
                  "money=--"},
        SetupCase{"HiddenStatThroughItsOtherName",
                  [](StatChangeRow& r) { r.SetupStat(ICON, "睡眠", 80, 70, UP, DOWN); },
                  "icon=icon name=睡眠 bar=- barLabel=- old=- delta=- buff=? new=- arrow=down value=80→70 portrait=- "
                  "money=--"},
        SetupCase{"HiddenStatRaisedByABuff",
                  [](StatChangeRow& r) { r.SetupHiddenWithBuff(ICON, "幸运", 12, 15, 18, UP, DOWN, "#F5A623"); },
                  "icon=icon name=幸运 bar=- barLabel=- old=- delta=- buff=? new=- arrow=up "
                  "value=12→15<color=#F5A623>(+3)</color> portrait=- money=--"},
        SetupCase{"HiddenStatWhoseGainABuffCut",
                  [](StatChangeRow& r) { r.SetupStatWithBuff(ICON, "肥胖", 10, 15, 13, UP, DOWN, "#F5A623"); },
                  "icon=icon name=肥胖 bar=- barLabel=- old=- delta=- buff=? new=- arrow=up "
                  "value=10→15<color=#F5A623>(-2)</color> portrait=- money=--"},
        SetupCase{"TimeSpent",
                  [](StatChangeRow& r) { r.SetupTime(ICON, 30); },
                  "icon=icon name=时间 bar=- barLabel=- old=- delta=- buff=? new=- arrow=- value=⏰ +30min portrait=- "
                  "money=--"},
        SetupCase{"AbsentIconsLeaveTheImagesEmpty",
                  [](StatChangeRow& r) {
                      // The change is a rise, so the absent up picture is the one chosen, and DOWN
                      // does not stand in for it. Both images stay shown but empty and read
                      // "none", not "-".
                      r.SetupLifeStat(std::nullopt, "体力", 40, 50, 100, 10, 10, std::nullopt, DOWN, "");
                  },
                  "icon=none name=体力 bar=50/100 barLabel=50/100 old=40 delta=+10 buff=- new=50 arrow=none value=- "
                  "portrait=- money=--"}),
    CaseName());

// The values place the limit for red: 15 and 19 are low, 25 is not. Old and new are tinted
// separately, so one row can hold a white and a red number.
TEST(StatChangeRowColours, LowValuesAreRedForEveryKindThatAppliesIt)
{
    const Color white = Color::White();
    RowUnderTest life;
    life.row.SetupLifeStat(ICON, "体力", 25, 15, 100, -10, -10, UP, DOWN, "#F5A623");
    EXPECT_EQ(life.statOldValue.color(), white);
    EXPECT_EQ(life.statNewValue.color(), StatChangeRow::LowValueColor);

    RowUnderTest money;
    money.row.SetupMoney(ICON, 25, 19, -6, -6, UP, DOWN, "#F5A623");
    EXPECT_EQ(money.statOldValue.color(), white);
    EXPECT_EQ(money.statNewValue.color(), StatChangeRow::LowValueColor);

    RowUnderTest rating;
    rating.row.SetupWorkRating(ICON, "工作评分", 30, 100, 20, 20, UP, DOWN);
    EXPECT_EQ(rating.statOldValue.color(), StatChangeRow::LowValueColor);  // 10 before the change
    EXPECT_EQ(rating.statNewValue.color(), white);

    // Work rows are never tinted, however low.
    RowUnderTest work;
    // The label starts with a colour of its own, because one left at its default couldn't show
    // whether the setup skipped it or painted it white.
    work.statNewValue.SetColor(TEMPLATE_BUFF_COLOR);
    work.row.SetupWorkStat(ICON, "工作进度", 5, 10, 100, 5, 5, UP, DOWN, "#F5A623");
    EXPECT_EQ(work.statNewValue.color(), TEMPLATE_BUFF_COLOR);
}

TEST(StatChangeRowColours, BuffPartTakesTheGivenColourOrKeepsItsOwn)
{
    // The changes of 10 and 20 differ, so the buff label is in use in each case. Text that doesn't
    // parse as a colour is no error: the label keeps the colour it had before the setup.
    const struct {
        const char* hex;
        Color expected;
    } cases[] = {
        {"#F5A623", *Color::ParseHtml("#F5A623")},
        {"", TEMPLATE_BUFF_COLOR},
        {"not a colour", TEMPLATE_BUFF_COLOR},
    };
    for (const auto& c : cases) {
        RowUnderTest r;
        r.row.SetupWorkStat(ICON, "工作进度", 30, 50, 100, 10, 20, UP, DOWN, c.hex);
        EXPECT_EQ(r.statDeltaBuffText.color(), c.expected) << c.hex;
    }
}

TEST(StatChangeRowColours, RatingBarTakesTheGradeColour)
{
    const struct {
        int value;
        // The values sit on both sides of each grade's limit: 39 and 40, 60 and 61, 84 and 85, 99
        // and 100. The last one, 130, goes past the maximum of 100 and keeps the top grade.
        int grade;
    } cases[] = {{0, 0}, {39, 0}, {40, 1}, {60, 1}, {61, 2}, {84, 2}, {85, 3}, {99, 3}, {100, 4}, {130, 4}};
    for (const auto& c : cases) {
        RowUnderTest r;
        r.row.SetupWorkRating(ICON, "工作评分", c.value, 100, 0, 0, UP, DOWN);
        EXPECT_EQ(StatChangeRow::WorkGrade(c.value), c.grade) << c.value;
        EXPECT_EQ(r.progressBar.fillColor(), StatChangeRow::RatingColors[static_cast<std::size_t>(c.grade)])
            << c.value;
    }
    EXPECT_EQ(StatChangeRow::RatingGradeNames[4], "卓越");
}

TEST(StatChangeRowParts, AMissingPartIsSkipped)
{
    // No part is assigned, so the test passes when the four setups return without using one. The
    // changes -10 and -20 differ, as do the values 2 and 3, so there is a buff to show as well.
    StatChangeRow bare;
    bare.SetupLifeStat(ICON, "体力", 25, 15, 100, -10, -20, UP, DOWN, "#F5A623");
    bare.SetupHiddenWithBuff(ICON, "幸运", 1, 2, 3, UP, DOWN, "#F5A623");
    bare.SetupWorkRating(ICON, "工作评分", 90, 100, 5, 5, UP, DOWN);
    bare.SetupTime(ICON, 5);
    SUCCEED();
}

}  // namespace
