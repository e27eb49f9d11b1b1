// The achievements screen: counters across runs and one card per row of the endings table in
// the chosen tab, unlocked ones first.

#include <algorithm>
#include <string>
#include <vector>

#include "core/AchievementManager.h"
#include "engine/Portability.h"
#include "ui/AchievementItemUI.h"
#include "ui/GameUI.h"
#include "ui/ScreenColors.h"
#include "ui/WidgetOps.h"

namespace game {
namespace {

// The open tab in the primary colours, the others in the secondary ones, so the row itself
// says which category is listed.
void MarkTab(engine::widgets::Button* tab, bool open)
{
    if (!tab) return;
    tab->SetColor(open ? PRIMARY_COLOR : SECONDARY_COLOR);
    for (const auto& child : tab->children()) {
        if (child->kind() == engine::widgets::WidgetKind::Label) {
            static_cast<engine::widgets::Label&>(*child).SetColor(open ? engine::widgets::Color::White() : INK_COLOR);
        }
    }
}

}  // namespace

void GameUI::OnShowAchievements()
{
    ui::SetShown(mainMenuPanel, false);
    ui::SetShown(achievementsPanel, true);
    _achieveFilter = "事业";
    RefreshAchievements();
}

void GameUI::OnBackFromAchievements()
{
    ui::SetShown(achievementsPanel, false);
    ui::SetShown(mainMenuPanel, true);
    RefreshMainMenu();
}

void GameUI::RefreshAchievements()
{
    if (!achievementsGrid || !achievementItemTemplate) return;
    ClearContainer(achievementsGrid);
    if (achManager) {
        ui::SetText(chargeTimeText, "挑战次数：" + std::to_string(achManager->PlayCount()));
        ui::SetText(maxSurviveTimeText, "最长存活：" + std::to_string(achManager->BestDays()) + "天");
    }
    std::vector<const EndInfo*> unlocked;
    std::vector<const EndInfo*> locked;
    for (const auto& [endingId, info] : endings) {
        if (info.category != _achieveFilter) continue;
        const bool won = achManager && port::ranges::find(achManager->UnlockedEndings(), endingId) !=
                                           achManager->UnlockedEndings().end();
        (won ? unlocked : locked).push_back(&info);
    }
    for (const EndInfo* info : unlocked) SpawnCard(*info, true);
    for (const EndInfo* info : locked) SpawnCard(*info, false);
    ui::SetText(achieveTabLabel, _achieveFilter + "类");
    MarkTab(btnAchieveCareer, _achieveFilter == "事业");
    MarkTab(btnAchieveLove, _achieveFilter == "恋爱");
    MarkTab(btnAchieveOther, _achieveFilter == "其他");
}

void GameUI::SpawnCard(const EndInfo& info, bool unlocked)
{
    engine::widgets::Widget* row = achievementItemTemplate->Instantiate(*achievementsGrid);
    AchievementItemUI* card = row ? row->GetComponent<AchievementItemUI>() : nullptr;
    if (!card) return;
    std::string gainTime;
    int surviveDay = 0;
    if (unlocked && achManager) {
        // Found by number and title, so two rows that share both show the first one's record.
        const auto first = port::ranges::find_if(endings, [&](const auto& entry) {
            return entry.second.id == info.id && entry.second.title == info.title;
        });
        if (first != endings.end()) {
            if (const auto record = achManager->GetAchievementRecord(first->first)) {
                gainTime = record->gainTime;
                surviveDay = record->surviveDay;
            }
        }
    }
    card->Setup(info.title, info.desc, unlocked, LoadAchiveImage(info.image), gainTime,
                surviveDay);
}

}  // namespace game
