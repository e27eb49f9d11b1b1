// Endings, game over and resignation.

#include <string>
#include <utility>

#include "core/AchievementManager.h"
#include "core/GameManager.h"
#include "core/StatManager.h"
#include "core/TimeManager.h"
#include "engine/Log.h"
#include "engine/ResourceLookup.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "ui/EndingsTable.h"
#include "ui/GameUI.h"
#include "ui/ScrollingText.h"
#include "ui/WidgetOps.h"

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

// Empties the table before reading, so a missing path or an unreadable file leaves no endings
// instead of old ones. ShowGameOver copes with that through its fallback texts. An unset path is
// accepted silently; a failed read is logged.
void GameUI::LoadEndingsFromCsv()
{
    endings.Clear();
    if (endingCsv.empty()) return;
    const engine::ResourceLookup* resources = scene().services().resources;
    std::optional<std::string> table = resources ? resources->ReadText(endingCsv) : std::nullopt;
    if (!table) {
        engine::Log::Warning("GameUI: cannot read \"{}\"", engine::text::EscapeForLog(endingCsv));
        return;
    }
    endings = ReadEndingsTable(*table);
}

// Fills two independent halves: the main ending, looked up by reason, and the love ending, looked
// up by the id GameManager holds. The event and result panels are hidden so that neither stays up
// beside the game over screen.
void GameUI::ShowGameOver(const std::string& reason, int days, StatManager& stats, AchievementManager& ach)
{
    ui::SetShown(gameOverPanel, true);
    ui::SetShown(eventPanel, false);
    ui::SetShown(resultPanel, false);

    // The reason doubles as the key into the endings table. With no matching row the title becomes
    // Game Over, and the day count, the answer counts and the achievement summary still appear.
    const EndInfo* ending = endings.Find(reason);
    ui::SetText(gameOverTitle, ending ? ending->title : "Game Over");
    ui::SetScrollingText(gameOverDetail, (ending ? ending->desc : "...") + "\n\nSurvived " + std::to_string(days) +
                                    " days\nYES:" + std::to_string(stats.YesCount()) +
                                    " NO:" + std::to_string(stats.NoCount()) + "\n\n" + ach.GetSummary());
    ui::SetPicture(gameOverImage, LoadAchiveImage(ending ? ending->image : ""));

    const std::string loveId = gameManager ? gameManager->LoveEndingId() : std::string();
    const EndInfo* love = loveId.empty() ? nullptr : endings.Find(loveId);
    // Having no love ending id and having an id without a row both end in the single-life text.
    if (!love) {
        ui::SetText(loveOverTitle, "单身狗");
        ui::SetScrollingText(loveOverDesc, "你依旧是孤独的一个人。");
        return;
    }
    ui::SetText(loveOverTitle, love->title);
    ui::SetScrollingText(loveOverDesc, love->desc);
    ui::SetPicture(loveOverImage, LoadAchiveImage(love->image));
}

// Turns a day count into an ending id through GameManager, then into a title by exact match:
// Quit_7 gives 闪电侠. An id without a title yields an empty string. A new id in GameManager needs
// its entry in RESIGN_TITLES as well.
std::string GameUI::GetResignAchievement(int days)
{
    const std::string endingId = GameManager::GetResignEndingId(days);
    for (const auto& [id, title] : RESIGN_TITLES) {
        if (endingId == id) return title;
    }
    return {};
}

// Reloads the scene and leaves the save alone, unlike OnReturnToMainMenuClicked.
void GameUI::OnRestartClicked() { scene().RequestReload(); }

void GameUI::OnReturnToEventClicked() { OnRestartClicked(); }

void GameUI::OnReturnToMainMenuClicked()
{
    // The save goes before the reload is requested, so the new scene does not find the finished
    // run.
    if (gameManager) gameManager->DeleteSave();
    scene().RequestReload();
}

// Only asks the question; the run ends in OnResignConfirm. The title shown is the one the current
// day would earn.
void GameUI::OnResignClicked()
{
    if (!gameManager || !timeManager) return;
    const std::string title = GetResignAchievement(timeManager->CurrentDay());
    // Marks the confirm panel as holding the resignation question. The labels set below put
    // staying on the main button and leaving on the cancel button, so both exits, OnResignContinue
    // and OnResignConfirm, have to clear this flag.
    _isResignConfirm = true;
    ui::SetShown(mainMenuPanel, false);
    ui::SetShown(continueConfirmPanel, true);
    ui::SetText(continueConfirmTitle, "求求你，不要按这个键");
    ui::SetText(continueConfirmText, "就这么放弃了吗？说好的一起实现梦想呢？求求你再坚持一下？");
    ui::ShowText(continueConfirmTips, "当前如果离开，将获得成就：【" + title + "】");
    ui::SetText(continueConfirmBtnLabel, "继续游戏");
    ui::SetText(continueConfirmCancelLabel, "坚持辞职");
}

void GameUI::OnResignContinue()
{
    _isResignConfirm = false;
    ui::SetShown(continueConfirmPanel, false);
    // Staying leads back to the event card, not to the main menu that OnResignClicked hid.
    ui::SetShown(eventPanel, true);
}

// The flag and the panel are cleared before Resign, so the question is already gone when the run
// ends.
void GameUI::OnResignConfirm()
{
    _isResignConfirm = false;
    ui::SetShown(continueConfirmPanel, false);
    if (gameManager) gameManager->Resign();
}

}  // namespace game
