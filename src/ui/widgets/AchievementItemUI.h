#pragma once
// One card of the achievements screen: title, text and picture once unlocked, a locked face
// before, and when it was gained and how long that run lasted. A locked card has nothing to
// tell, so it shrinks to its picture and the padding around it.

#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/WidgetUser.h"

namespace game {

class AchievementItemUI : public engine::Component, public engine::widgets::WidgetUser {
public:
    engine::widgets::Image* iconImage = nullptr;
    engine::widgets::Label* titleText = nullptr;
    engine::widgets::Label* descText = nullptr;
    engine::widgets::Panel* lockedOverlay = nullptr;
    engine::widgets::Panel* recordGroup = nullptr;
    engine::widgets::Label* gainTimeText = nullptr;
    engine::widgets::Label* surviveDayText = nullptr;
    bool unlocked = false;

    void BindWidgets(engine::widgets::WidgetBinder& b) override;

    void Setup(const std::string& title, const std::string& desc, bool isUnlocked,
               const std::optional<engine::widgets::Picture>& icon, const std::string& gainTime, int surviveDay);

private:
    void FitHeight(bool isUnlocked);

    std::optional<float> _unlockedHeight;  // the template's, taken before the first change
};

}  // namespace game
