/*
 * Rebuilds the card grid from the endings table whenever the screen opens or a tab is clicked.
 * Both ways go through ShowTab, which stores the filter that Refresh then reads for the rows, the
 * heading and the tab colours. An ending unlocked while the screen is open therefore appears only
 * at the next of these. Closing just hides the panel, and the old cards stay until the next
 * rebuild clears them.
 */
#include "ui/panels/Achievements.h"

#include <vector>

#include "core/AchievementManager.h"
#include "engine/Portability.h"
#include "ui/ScreenContext.h"
#include "ui/widgets/AchievementItemUI.h"
#include "ui/widgets/ScreenColors.h"
#include "ui/widgets/WidgetOps.h"

namespace game {
namespace {

// The open tab in the primary colours, the others in the secondary ones, so the row itself
// says which category is listed.
void MarkTab(engine::widgets::Button* tab, bool open)
{
    if (!tab) return;
    tab->SetColor(open ? PRIMARY_COLOR : SECONDARY_COLOR);
    for (const auto& child : tab->children()) {
        // The kind check is what makes the static_cast below valid; other children keep their
        // colour.
        if (child->kind() == engine::widgets::WidgetKind::Label) {
            static_cast<engine::widgets::Label&>(*child).SetColor(open ? engine::widgets::Color::White() : INK_COLOR);
        }
    }
}

}  // namespace

void Achievements::Wire()
{
    OnClick(btnAchieveCareer, [this] { ShowTab(EndingCategory::Career); });
    OnClick(btnAchieveLove, [this] { ShowTab(EndingCategory::Love); });
    OnClick(btnAchieveOther, [this] { ShowTab(EndingCategory::Other); });
}

void Achievements::OnSceneStart() { ui::SetShown(achievementsPanel, false); }

void Achievements::Open()
{
    ui::SetShown(achievementsPanel, true);
    ShowTab(EndingCategory::Career);
}

void Achievements::Close() { ui::SetShown(achievementsPanel, false); }

void Achievements::ShowTab(EndingCategory category)
{
    _achieveFilter = category;
    Refresh();
}

void Achievements::Refresh()
{
    if (!achievementsGrid || !achievementItemTemplate) return;
    // Spawning adds to the grid, so without this the cards of the previous tab would stay above
    // the new ones.
    ChangeRows::Clear(achievementsGrid);
    const AchievementManager* ach = ctx().achManager;
    if (ach) {
        ui::SetText(chargeTimeText, "挑战次数：" + std::to_string(ach->PlayCount()));
        ui::SetText(maxSurviveTimeText, "最长存活：" + std::to_string(ach->BestDays()) + "天");
    }
    // Two lists put the unlocked cards first and keep the table's order within each group: locked
    // A, unlocked B, unlocked C come out as B, C, A.
    std::vector<const EndInfo*> unlocked;
    std::vector<const EndInfo*> locked;
    for (const auto& [endingId, info] : ctx().endings) {
        if (info.category != NameOf(_achieveFilter)) continue;
        // Without an achievement manager every row counts as locked, and the two counters above
        // keep their former text.
        const bool won =
            ach && port::ranges::find(ach->UnlockedEndings(), endingId) != ach->UnlockedEndings().end();
        (won ? unlocked : locked).push_back(&info);
    }
    for (const EndInfo* info : unlocked) SpawnCard(*info, true);
    for (const EndInfo* info : locked) SpawnCard(*info, false);
    ui::SetText(achieveTabLabel, std::string(NameOf(_achieveFilter)) + "类");
    MarkTab(btnAchieveCareer, _achieveFilter == EndingCategory::Career);
    MarkTab(btnAchieveLove, _achieveFilter == EndingCategory::Love);
    MarkTab(btnAchieveOther, _achieveFilter == EndingCategory::Other);
}

void Achievements::SpawnCard(const EndInfo& info, bool unlocked)
{
    engine::widgets::Widget* row = achievementItemTemplate->Instantiate(*achievementsGrid);
    AchievementItemUI* card = row ? row->GetComponent<AchievementItemUI>() : nullptr;
    if (!card) return;
    std::string gainTime;
    int surviveDay = 0;
    const auto& endings = ctx().endings;
    // The record is stored under the table's key, which EndInfo is not passed with, so the row has
    // to be found again. Locked cards skip this and get an empty time and 0 days.
    if (unlocked && ctx().achManager) {
        // Found by number and title, so two rows that share both show the first one's record.
        const auto first = port::ranges::find_if(endings, [&](const auto& entry) {
            return entry.second.id == info.id && entry.second.title == info.title;
        });
        if (first != endings.end()) {
            if (const auto record = ctx().achManager->GetAchievementRecord(first->first)) {
                gainTime = record->gainTime;
                surviveDay = record->surviveDay;
            }
        }
    }
    card->Setup(info.title, info.desc, unlocked, ctx().LoadAchiveImage(info.image), gainTime, surviveDay);
}

}  // namespace game
