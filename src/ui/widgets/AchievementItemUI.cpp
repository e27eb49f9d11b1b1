/*
 * Fills one achievement card and sizes it for its state. BindWidgets must have run before Setup,
 * or there are no widgets to fill; Setup may run again on the same card, because FitHeight
 * remembers the full height and can restore it.
 */
#include "ui/widgets/AchievementItemUI.h"

#include "engine/widgets/WidgetBinder.h"
#include "ui/widgets/WidgetOps.h"

namespace game {
namespace {

constexpr engine::widgets::Color LOCKED_TINT{0.2f, 0.2f, 0.2f, 1.0f};

}  // namespace

void AchievementItemUI::BindWidgets(engine::widgets::WidgetBinder& b)
{
    b.Bind("iconImage", iconImage);
    b.Bind("titleText", titleText);
    b.Bind("descText", descText);
    b.Bind("lockedOverlay", lockedOverlay);
    b.Bind("recordGroup", recordGroup);
    b.Bind("gainTimeText", gainTimeText);
    b.Bind("surviveDayText", surviveDayText);
}

void AchievementItemUI::Setup(const std::string& title, const std::string& desc, bool isUnlocked,
                              const std::optional<engine::widgets::Picture>& icon, const std::string& gainTime,
                              int surviveDay)
{
    unlocked = isUnlocked;
    ui::SetText(titleText, isUnlocked ? title : "???");
    ui::SetText(descText, isUnlocked ? desc : "未知成就");
    ui::SetShown(lockedOverlay, !isUnlocked);
    if (iconImage) {
        ui::SetPicture(iconImage, icon);
        iconImage->SetColor(isUnlocked ? engine::widgets::Color::White() : LOCKED_TINT);
    }
    // An unlocked achievement with a day count of 0 or less shows no record, only its title, text
    // and picture.
    const bool showRecord = isUnlocked && surviveDay > 0;
    ui::SetShown(recordGroup, showRecord);
    FitHeight(isUnlocked);
    if (!showRecord) return;
    ui::SetText(gainTimeText, "获得：" + gainTime);
    ui::SetText(surviveDayText, "存活" + std::to_string(surviveDay) + "天");
}

void AchievementItemUI::FitHeight(bool isUnlocked)
{
    // The card is the picture's panel.
    engine::widgets::Widget* card = iconImage ? iconImage->parent() : nullptr;
    if (!card) return;
    engine::widgets::RectLayout layout = card->layout();
    // Taken once, before any shrinking; read later, it could be the locked height, and the card
    // would never grow back.
    if (!_unlockedHeight) _unlockedHeight = layout.size.y;
    float height = *_unlockedHeight;
    if (!isUnlocked) {
        const engine::widgets::RectLayout& icon = iconImage->layout();
        // The picture's top offset is counted again below it: a picture 96 high at y 12 makes a
        // card of 96 + 24 = 120.
        height = icon.size.y + 2.0f * icon.position.y;
    }
    layout.size.y = height;
    card->SetLayout(layout);
}

}  // namespace game
