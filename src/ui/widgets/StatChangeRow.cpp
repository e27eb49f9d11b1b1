/*
 * Fills the widgets of one change row from numbers the caller has already worked out. The setups
 * come in two layouts: full rows, which write old value, change and new value through
 * SetOldDeltaNewTexts, and compact rows, which put everything into attrValue through
 * SetCompactValue. Both layouts switch off widgets that belong to the other, so a setup is mostly
 * a sequence of show and hide steps, and a later step may override an earlier one. The row keeps
 * none of the numbers; the widgets hold the whole result.
 */
#include "ui/widgets/StatChangeRow.h"

#include <fmt/format.h>

#include "data/StatTable.h"
#include "engine/Text.h"
#include "engine/widgets/WidgetBinder.h"
#include "ui/widgets/ChangeText.h"
#include "ui/widgets/ScreenColors.h"
#include "ui/widgets/WidgetOps.h"

namespace game {
namespace {

constexpr int AFFINITY_MAX = 100;
constexpr const char* MONEY_NAME = "金钱";
constexpr const char* TIME_NAME = "时间";

std::string Number(int value, bool moneyFormat)
{
    return moneyFormat ? engine::text::FormatMoney(value) : std::to_string(value);
}

}  // namespace

const StatChangeRow::Color StatChangeRow::LowValueColor = LOW_VALUE_COLOR;
// Indexed by WorkGrade, lowest grade first, so the order and the count of five must match its
// results 0 to 4.
const std::array<StatChangeRow::Color, 5> StatChangeRow::RatingColors = {{
    {0.784f, 0.337f, 0.298f, 1.0f},
    {0.961f, 0.647f, 0.137f, 1.0f},
    {0.494f, 0.749f, 0.427f, 1.0f},
    {0.290f, 0.565f, 0.851f, 1.0f},
    {1.0f, 0.843f, 0.0f, 1.0f},
}};
// Same index as RatingColors: entry n names the grade whose colour is entry n there.
const std::array<std::string_view, 5> StatChangeRow::RatingGradeNames = {"不合格", "合格", "良好", "优秀", "卓越"};

void StatChangeRow::BindWidgets(engine::widgets::WidgetBinder& b)
{
    b.Bind("attrIcon", attrIcon);
    b.Bind("attrName", attrName);
    b.Bind("statOldValue", statOldValue);
    b.Bind("statDeltaValue", statDeltaValue);
    b.Bind("statDeltaBuffText", statDeltaBuffText);
    b.Bind("statNewValue", statNewValue);
    b.Bind("deltaIcon", deltaIcon);
    b.Bind("progressBar", progressBar);
    b.Bind("progressLabel", progressLabel);
    b.Bind("npcPortrait", npcPortrait);
    b.Bind("moneyOldValue", moneyOldValue);
    b.Bind("moneyNewValue", moneyNewValue);
    b.Bind("attrValue", attrValue);
}

// The result is always a valid index into the two rating arrays: negative values end in grade 0
// and values above 100 in grade 4.
int StatChangeRow::WorkGrade(int value)
{
    // This bound is exclusive while the next three are inclusive: 39 gives 0, 40 and 60 give 1, 61
    // gives 2, 85 gives 3.
    if (value < 40) return 0;
    if (value <= 60) return 1;
    if (value <= 84) return 2;
    if (value <= 99) return 3;
    return 4;
}

void StatChangeRow::SetupLifeStat(const Picture& aIcon, const std::string& aName, int oldVal, int newVal, int maxVal,
                                  int baseDelta, int effectiveDelta, const Picture& upIcon, const Picture& downIcon,
                                  std::string_view buffColorHex)
{
    SetupBarRow(aIcon, aName, oldVal, newVal, maxVal, fmt::format("{}/{}", newVal, maxVal), baseDelta,
                effectiveDelta, upIcon, downIcon, buffColorHex);
    // The low check looks at the plain values, not at their share of maxVal.
    ApplyLowValueColor(oldVal, newVal);
}

void StatChangeRow::SetupWorkStat(const Picture& aIcon, const std::string& aName, int oldVal, int newVal, int maxVal,
                                  int baseDelta, int effectiveDelta, const Picture& upIcon, const Picture& downIcon,
                                  std::string_view buffColorHex)
{
    // Same row as a life stat but without the low colouring, so the value labels keep the colours
    // they already have.
    SetupBarRow(aIcon, aName, oldVal, newVal, maxVal, fmt::format("{}/{}", newVal, maxVal), baseDelta,
                effectiveDelta, upIcon, downIcon, buffColorHex);
}

void StatChangeRow::SetupNpcRelation(const Picture& relateIcon, const std::string& npcName, int oldVal, int newVal,
                                     int baseDelta, int effectiveDelta, const Picture& upIcon,
                                     const Picture& downIcon, std::string_view buffColorHex,
                                     const Picture& npcSprite)
{
    SetupBarRow(relateIcon, npcName, oldVal, newVal, AFFINITY_MAX, fmt::format("{}/{}", newVal, AFFINITY_MAX),
                baseDelta, effectiveDelta, upIcon, downIcon, buffColorHex);
    // Must follow SetupBarRow, which hides the portrait; done earlier, the portrait would be
    // hidden again.
    if (npcPortrait) {
        // Without a sprite the image is emptied as well as hidden, so no earlier portrait stays in
        // it.
        npcPortrait->SetPicture(npcSprite.value_or(engine::widgets::Picture{}));
        npcPortrait->SetActive(npcSprite.has_value());
    }
}

void StatChangeRow::SetupBarRow(const Picture& icon, const std::string& name, int oldVal, int newVal, int maxVal,
                                const std::string& barLabel, int baseDelta, int effectiveDelta,
                                const Picture& upIcon, const Picture& downIcon, std::string_view buffColorHex)
{
    SetBar(maxVal, newVal, barLabel);
    SetIconAndName(icon, name);
    HidePortrait();
    SetOldDeltaNewTexts(oldVal, newVal, baseDelta, effectiveDelta, buffColorHex, false);
    // The arrow follows effectiveDelta, not newVal - oldVal. With 98 going to a maximum of 100 and
    // an effectiveDelta of 5, the row shows an up arrow and whatever change text the deltas give.
    SetupDeltaIcon(effectiveDelta, upIcon, downIcon);
    HideMoneyTexts();
    ui::SetShown(attrValue, false);
}

void StatChangeRow::SetupMoney(const Picture& moneyIcon, int oldMoney, int newMoney, int baseDelta,
                               int effectiveDelta, const Picture& upIcon, const Picture& downIcon,
                               std::string_view buffColorHex)
{
    ui::SetShown(progressBar, false);
    ui::SetShown(progressLabel, false);
    SetIconAndName(moneyIcon, MONEY_NAME);
    HidePortrait();
    // The amounts go into the ordinary old and new labels in money format, which is why the
    // separate money labels are hidden below.
    SetOldDeltaNewTexts(oldMoney, newMoney, baseDelta, effectiveDelta, buffColorHex, true);
    // Money is judged by the same IsLowVital as the life stats, on the raw amount rather than the
    // formatted text.
    ApplyLowValueColor(oldMoney, newMoney);
    SetupDeltaIcon(effectiveDelta, upIcon, downIcon);
    HideMoneyTexts();
    ui::SetShown(attrValue, false);
}

void StatChangeRow::SetupWorkRating(const Picture& aIcon, const std::string& aName, int value, int maxVal,
                                    int baseDelta, int effectiveDelta, const Picture& upIcon,
                                    const Picture& downIcon)
{
    SetBar(maxVal, value, fmt::format("{}/{}", value, maxVal));
    // A value of 72 is grade 2 and takes the third colour. The grade depends on value alone, not
    // on maxVal.
    if (progressBar) progressBar->SetFillColor(RatingColors[static_cast<std::size_t>(WorkGrade(value))]);
    SetIconAndName(aIcon, fmt::format("{}：{}", aName, value));
    HidePortrait();
    // No old value is passed in, so it is worked back from the change: value 72 with
    // effectiveDelta 5 shows 67 as the old one. This holds only if the change was applied in full.
    SetOldDeltaNewTexts(value - effectiveDelta, value, baseDelta, effectiveDelta, {}, false);
    SetupDeltaIcon(effectiveDelta, upIcon, downIcon);
    ApplyLowValueColor(value - effectiveDelta, value);
    HideMoneyTexts();
}

void StatChangeRow::SetupHidden(const Picture& aIcon, const std::string& aName, int oldVal, int newVal,
                                const Picture& upIcon, const Picture& downIcon)
{
    SetCompactValue(aIcon, aName, fmt::format("{}→{}", oldVal, newVal));
    // The direction comes from the two values themselves: 50 to 48 gives -2 and the down icon,
    // equal values hide the icon.
    SetupDeltaIcon(newVal - oldVal, upIcon, downIcon);
}

void StatChangeRow::SetupHiddenWithBuff(const Picture& aIcon, const std::string& aName, int oldVal, int baseNewVal,
                                        int buffedNewVal, const Picture& upIcon, const Picture& downIcon,
                                        std::string_view buffColorHex)
{
    // The part the buff adds on top of the plain result. For 50, 55 and 58 it is 3, and the text
    // reads 50→55 followed by (+3) in the buff colour. A negative part brings its own minus, so
    // only a positive one needs the sign added.
    const int extra = buffedNewVal - baseNewVal;
    SetCompactValue(aIcon, aName,
                    fmt::format("{}→{}<color={}>({}{})</color>", oldVal, baseNewVal, buffColorHex,
                                extra > 0 ? "+" : "", extra));
    // Uses the whole change including the buff. For 50, 52 and 49 the text shows 50→52 and (-3),
    // yet the icon points down, since 49 - 50 is -1.
    SetupDeltaIcon(buffedNewVal - oldVal, upIcon, downIcon);
}

void StatChangeRow::SetupStat(const Picture& aIcon, const std::string& aName, int oldVal, int newVal,
                              const Picture& upIcon, const Picture& downIcon)
{
    SetupHidden(aIcon, aName, oldVal, newVal, upIcon, downIcon);
}

void StatChangeRow::SetupStatWithBuff(const Picture& aIcon, const std::string& aName, int oldVal, int baseNewVal,
                                      int buffedNewVal, const Picture& upIcon, const Picture& downIcon,
                                      std::string_view buffColorHex)
{
    SetupHiddenWithBuff(aIcon, aName, oldVal, baseNewVal, buffedNewVal, upIcon, downIcon, buffColorHex);
}

void StatChangeRow::SetupTime(const Picture& timeIcon, int minutes)
{
    // The plus is fixed text, so the line reads properly only for minutes of zero or more.
    SetCompactValue(timeIcon, TIME_NAME, fmt::format("⏰ +{}min", minutes));
    // Time spent has no up or down, and SetCompactValue leaves this icon untouched, so it is
    // hidden here.
    ui::SetShown(deltaIcon, false);
}

void StatChangeRow::SetBar(int maxVal, int value, const std::string& label)
{
    if (progressBar) {
        // The maximum goes in before the value, so the value is not set against a maximum left
        // from the template. The minimum is not set here and stays as the slider has it.
        progressBar->SetMaxValue(static_cast<float>(maxVal));
        progressBar->SetValue(static_cast<float>(value));
        progressBar->SetActive(true);
    }
    ui::ShowText(progressLabel, label);
}

void StatChangeRow::SetIconAndName(const Picture& icon, const std::string& name)
{
    ui::SetPicture(attrIcon, icon);
    ui::SetText(attrName, name);
}

// Switches the row to its compact layout. It does not touch deltaIcon, so each caller has to
// settle that icon itself.
void StatChangeRow::SetCompactValue(const Picture& icon, const std::string& name, const std::string& value)
{
    SetIconAndName(icon, name);
    ui::ShowText(attrValue, value);
    ui::SetShown(progressBar, false);
    ui::SetShown(progressLabel, false);
    HidePortrait();
    HideMoneyTexts();
    ui::SetShown(statOldValue, false);
    ui::SetShown(statDeltaValue, false);
    ui::SetShown(statNewValue, false);
}

void StatChangeRow::SetOldDeltaNewTexts(int oldVal, int newVal, int baseDelta, int effectiveDelta,
                                        std::string_view buffColorHex, bool moneyFormat)
{
    ui::ShowText(statOldValue, Number(oldVal, moneyFormat));
    // moneyFormat shapes the old and new values only; the change texts are made from the plain
    // deltas.
    ui::ShowDeltaTexts(statDeltaValue, statDeltaBuffText, baseDelta, effectiveDelta, buffColorHex);
    ui::ShowText(statNewValue, Number(newVal, moneyFormat));
}

void StatChangeRow::ApplyLowValueColor(int oldVal, int newVal)
{
    // Each side is judged alone, so a stat that falls into the low range shows a white old value
    // beside a coloured new one. White is written explicitly to replace a colour set before.
    if (statOldValue) statOldValue->SetColor(IsLowVital(oldVal) ? LowValueColor : Color::White());
    if (statNewValue) statNewValue->SetColor(IsLowVital(newVal) ? LowValueColor : Color::White());
}

void StatChangeRow::SetupDeltaIcon(int delta, const Picture& upIcon, const Picture& downIcon)
{
    if (!deltaIcon) return;
    // A zero change hides the icon and leaves its picture alone; below this point the sign alone
    // picks the picture.
    if (delta == 0) {
        deltaIcon->SetActive(false);
        return;
    }
    ui::SetPicture(deltaIcon, delta > 0 ? upIcon : downIcon);
    deltaIcon->SetActive(true);
}

void StatChangeRow::HidePortrait() { ui::SetShown(npcPortrait, false); }

void StatChangeRow::HideMoneyTexts()
{
    ui::SetShown(moneyOldValue, false);
    ui::SetShown(moneyNewValue, false);
}

}  // namespace game
