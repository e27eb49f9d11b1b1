#include "ui/panels/MainMenu.h"

#include <utility>

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/SaveManager.h"
#include "ui/ScreenContext.h"
#include "ui/widgets/WidgetOps.h"

namespace game {
namespace {

constexpr const char* ONLY_SLOTS_HINT = "有存档可载入";
constexpr const char* QUESTION_TITLE = "确认一下";
constexpr const char* OVERWRITE_QUESTION = "如果重新开始，之前的存档会被覆盖，但成就会保留。";
constexpr const char* NO_SAVE_QUESTION = "当前没有存档，将转为开始新的游戏";
constexpr const char* NEW_GAME_LABEL = "开始新的游戏";
constexpr const char* CONTINUE_LABEL = "继续游戏";
constexpr const char* CANCEL_LABEL = "取消";

}  // namespace

void MainMenu::OnSceneStart()
{
    if (!mainMenuPanel) return;
    mainMenuPanel->SetActive(true);
    Refresh();
}

void MainMenu::SetShown(bool shown) { ui::SetShown(mainMenuPanel, shown); }

void MainMenu::Refresh()
{
    const SaveManager* saves = ctx().saveManager;
    const bool hasRunning = saves && saves->HasSave();
    bool hasSlot = false;
    for (int slot = 1; saves && slot <= 3 && !hasSlot; ++slot) hasSlot = saves->HasSlot(slot);
    ui::SetInteractable(btnContinue, hasRunning || hasSlot);

    if (!hasRunning) {
        ui::SetText(mainMenuHintText, hasSlot ? ONLY_SLOTS_HINT : "");
        return;
    }
    const auto save = saves->Load();
    ui::SetText(mainMenuHintText, save ? fmt::format("Day {}  {:02}:{:02}", save->currentDay, save->currentHour,
                                                     save->currentMinute)
                                       : "");
}

bool MainMenu::AskBeforeStartOver()
{
    if (!ctx().saveManager || !ctx().saveManager->HasSave()) return false;
    Ask(OVERWRITE_QUESTION, true);
    return true;
}

void MainMenu::AskToContinue()
{
    const auto save = ctx().saveManager ? ctx().saveManager->Load() : std::nullopt;
    if (!save) {
        Ask(NO_SAVE_QUESTION, true);
        return;
    }
    Ask(fmt::format("Load save\nDay {}\n{:02}:{:02}", save->currentDay, save->currentHour, save->currentMinute), false);
}

void MainMenu::Ask(const std::string& message, bool isNewGame)
{
    // The menu's question stands alone: questions of a game no longer running go.
    PromptQueue& prompts = ctx().prompts;
    for (Question q : {Question::LowStat, Question::Sleep, Question::Lunch, Question::SaveCorrupted}) prompts.Drop(q);
    SetShown(false);
    Prompt question(Question::Menu, QUESTION_TITLE, message, isNewGame ? NEW_GAME_LABEL : CONTINUE_LABEL,
                    [this, isNewGame] {
                        GameManager* game = ctx().gameManager;
                        if (!game) return;
                        if (isNewGame) {
                            game->DeleteSave();
                            game->StartNewGame();
                        } else {
                            game->ContinueGame();
                        }
                    });
    question.cancelLabel = CANCEL_LABEL;
    question.onCancel = [this] { SetShown(true); };
    prompts.Ask(std::move(question));
}

}  // namespace game
