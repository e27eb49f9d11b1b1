/*
 * Shows one change through a set of widget pointers that BindWidgets ties to names in the row's
 * widgets. The pointers have to be bound before a setup runs, since a setup skips a missing widget
 * silently and does not come back to it. The public setups differ in which widgets they show and
 * share the private helpers for the bar, the texts, the icon and the hiding. Callers supply
 * finished values and deltas; the row applies no change to any stat.
 */
#pragma once
// One line of every list of changes: a stat (or a colleague's affinity, or time spent) with
// its icon and name and, by kind, a bar, old value, change, buff part and new value, or a
// compact old-to-new text. Rows are copied from row templates; the caller runs exactly one
// setup on each new row and passes the icons in.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/widgets/Color.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/WidgetUser.h"

namespace game {

class StatChangeRow : public engine::Component, public engine::widgets::WidgetUser {
public:
    using Picture = std::optional<engine::widgets::Picture>;
    using Color = engine::widgets::Color;

    // The numbers are written out, so moving a name in the list does not change its value.
    enum class Mode { LifeStat = 0, WorkStat = 1, Money = 2, Hidden = 3, Npc = 4 };

    static const Color LowValueColor;
    // One fill colour per result of WorkGrade, from grade 0 to grade 4.
    static const std::array<Color, 5> RatingColors;
    // Grade names in the same order as RatingColors; a new grade needs an entry in both arrays and
    // a new bound in WorkGrade.
    static const std::array<std::string_view, 5> RatingGradeNames;

    // These pointers are borrowed: the row never deletes the widgets. Any of them may stay null,
    // and code that uses one directly has to check it first.
    engine::widgets::Image* attrIcon = nullptr;
    engine::widgets::Label* attrName = nullptr;
    engine::widgets::Label* statOldValue = nullptr;
    engine::widgets::Label* statDeltaValue = nullptr;
    engine::widgets::Label* statDeltaBuffText = nullptr;
    engine::widgets::Label* statNewValue = nullptr;
    engine::widgets::Image* deltaIcon = nullptr;
    engine::widgets::Slider* progressBar = nullptr;
    engine::widgets::Label* progressLabel = nullptr;
    engine::widgets::Image* npcPortrait = nullptr;
    engine::widgets::Label* moneyOldValue = nullptr;
    engine::widgets::Label* moneyNewValue = nullptr;
    engine::widgets::Label* attrValue = nullptr;

    void BindWidgets(engine::widgets::WidgetBinder& b) override;

    // 0 below 40, 1 up to 60, 2 up to 84, 3 up to 99, 4 from 100.
    static int WorkGrade(int value);

    // newVal is shown as given and is not checked against oldVal plus a delta, so the caller must
    // pass numbers that agree. effectiveDelta picks the arrow; both deltas go into the change
    // texts.
    void SetupLifeStat(const Picture& aIcon, const std::string& aName, int oldVal, int newVal, int maxVal,
                       int baseDelta, int effectiveDelta, const Picture& upIcon, const Picture& downIcon,
                       std::string_view buffColorHex);
    void SetupWorkStat(const Picture& aIcon, const std::string& aName, int oldVal, int newVal, int maxVal,
                       int baseDelta, int effectiveDelta, const Picture& upIcon, const Picture& downIcon,
                       std::string_view buffColorHex);
    // Takes no maximum because a money row has no bar.
    void SetupMoney(const Picture& moneyIcon, int oldMoney, int newMoney, int baseDelta, int effectiveDelta,
                    const Picture& upIcon, const Picture& downIcon, std::string_view buffColorHex);
    void SetupHidden(const Picture& aIcon, const std::string& aName, int oldVal, int newVal, const Picture& upIcon,
                     const Picture& downIcon);
    // baseNewVal is the result before the buff and buffedNewVal the one after it; the text shows
    // the first and the difference between them.
    void SetupHiddenWithBuff(const Picture& aIcon, const std::string& aName, int oldVal, int baseNewVal,
                             int buffedNewVal, const Picture& upIcon, const Picture& downIcon,
                             std::string_view buffColorHex);
    // The bar's maximum is fixed for affinity, so none is passed. An absent npcSprite hides the
    // portrait.
    void SetupNpcRelation(const Picture& relateIcon, const std::string& npcName, int oldVal, int newVal,
                          int baseDelta, int effectiveDelta, const Picture& upIcon, const Picture& downIcon,
                          std::string_view buffColorHex, const Picture& npcSprite);
    // Takes only the value after the change; the old one is value minus effectiveDelta.
    void SetupWorkRating(const Picture& aIcon, const std::string& aName, int value, int maxVal, int baseDelta,
                         int effectiveDelta, const Picture& upIcon, const Picture& downIcon);
    // Gives the same compact row as SetupHidden, to which it forwards.
    void SetupStat(const Picture& aIcon, const std::string& aName, int oldVal, int newVal, const Picture& upIcon,
                   const Picture& downIcon);
    void SetupStatWithBuff(const Picture& aIcon, const std::string& aName, int oldVal, int baseNewVal,
                           int buffedNewVal, const Picture& upIcon, const Picture& downIcon,
                           std::string_view buffColorHex);
    void SetupTime(const Picture& timeIcon, int minutes);

private:
    // The bar rows (life, work, affinity) differ only in the bar's maximum and the label.
    void SetupBarRow(const Picture& icon, const std::string& name, int oldVal, int newVal, int maxVal,
                     const std::string& barLabel, int baseDelta, int effectiveDelta, const Picture& upIcon,
                     const Picture& downIcon, std::string_view buffColorHex);
    void SetBar(int maxVal, int value, const std::string& label);
    void SetIconAndName(const Picture& icon, const std::string& name);
    // Hides the bar, portrait and old and new labels, but leaves deltaIcon to the caller.
    void SetCompactValue(const Picture& icon, const std::string& name, const std::string& value);
    void SetOldDeltaNewTexts(int oldVal, int newVal, int baseDelta, int effectiveDelta,
                             std::string_view buffColorHex, bool moneyFormat);
    void ApplyLowValueColor(int oldVal, int newVal);
    // Positive takes upIcon, negative downIcon, and zero hides the icon.
    void SetupDeltaIcon(int delta, const Picture& upIcon, const Picture& downIcon);
    // Also run inside SetupBarRow, so a row that wants its portrait must show it afterwards.
    void HidePortrait();
    void HideMoneyTexts();
};

}  // namespace game
