#include "ui/panels/GameOver.h"

#include <utility>

#include "core/AchievementManager.h"
#include "core/GameManager.h"
#include "core/StatManager.h"
#include "engine/Scene.h"
#include "ui/ScreenContext.h"
#include "ui/widgets/ScrollingText.h"
#include "ui/widgets/WidgetOps.h"

namespace game {
namespace {

// The titles the resignation question shows, by the ending id the game controller records,
// so the day ranges live in one table.
constexpr std::pair<const char*, const char*> RESIGN_TITLES[] = {
    {"Quit_7", "闪电侠"},        {"Quit_14", "脆皮"},       {"Quit_21", "黎明的曙光"},
    {"Quit_30", "工资不要了吗"}, {"Quit_60", "生活不易"},   {"Quit_90", "度日如年"},
    {"Quit_180", "小有经验"},    {"Quit_360", "小有所成"},  {"Quit_720", "平平淡淡"},
    {"Quit_1200", "老练的策划"}, {"Quit_2000", "大佬"},     {"Quit_5000", "我的神"},
    {"Quit_5000p", "请收下本人的膝盖"},
};

}  // namespace

void GameOver::Wire()
{
    OnClick(btnRestart, [this] { ctx().scene().RequestReload(); });
    OnClick(btnReturnToEvent, [this] { ctx().scene().RequestReload(); });
    OnClick(btnReturnToMainMenu, [this] {
        if (ctx().gameManager) ctx().gameManager->DeleteSave();
        ctx().scene().RequestReload();
    });
}

void GameOver::OnSceneStart() { ui::SetShown(gameOverPanel, false); }

void GameOver::Show(const std::string& reason, int days, StatManager& stats, AchievementManager& ach)
{
    ui::SetShown(gameOverPanel, true);
    const auto& endings = ctx().endings;
    const EndInfo* ending = endings.Find(reason);
    ui::SetText(gameOverTitle, ending ? ending->title : "Game Over");
    ui::SetScrollingText(gameOverDetail, (ending ? ending->desc : "...") + "\n\nSurvived " + std::to_string(days) +
                                             " days\nYES:" + std::to_string(stats.YesCount()) +
                                             " NO:" + std::to_string(stats.NoCount()) + "\n\n" + ach.GetSummary());
    ui::SetPicture(gameOverImage, ctx().LoadAchiveImage(ending ? ending->image : ""));

    const std::string loveId = ctx().gameManager ? ctx().gameManager->LoveEndingId() : std::string();
    const EndInfo* love = loveId.empty() ? nullptr : endings.Find(loveId);
    if (!love) {
        ui::SetText(loveOverTitle, "单身狗");
        ui::SetScrollingText(loveOverDesc, "你依旧是孤独的一个人。");
        return;
    }
    ui::SetText(loveOverTitle, love->title);
    ui::SetScrollingText(loveOverDesc, love->desc);
    ui::SetPicture(loveOverImage, ctx().LoadAchiveImage(love->image));
}

std::string GameOver::GetResignAchievement(int days)
{
    const std::string endingId = GameManager::GetResignEndingId(days);
    for (const auto& [id, title] : RESIGN_TITLES) {
        if (endingId == id) return title;
    }
    return {};
}

}  // namespace game
