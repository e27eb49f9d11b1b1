// The main menu, the new hire's introduction, continue, and the shared confirmation panel
// whose confirm and cancel serve whichever flow has borrowed it.

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/SaveManager.h"
#include "ui/GameUI.h"
#include "ui/WidgetOps.h"

namespace game {
namespace {

// Leads from the main menu into a new or a continued run. A new game goes through the
// introduction, or through a question first when a running save exists; continuing opens the slot
// panel if there is one and otherwise asks on the shared confirmation panel. That panel has one
// confirm and one cancel handler, and the flags on the screen tell them which flow is asking.
// _confirmActionIsNewGame decides only when no such flag is set.
constexpr const char* ONLY_SLOTS_HINT = "有存档可载入";
constexpr const char* OVERWRITE_QUESTION = "如果重新开始，之前的存档会被覆盖，但成就会保留。";
constexpr const char* NO_SAVE_QUESTION = "当前没有存档，将转为开始新的游戏";
constexpr const char* NEW_GAME_LABEL = "开始新的游戏";
constexpr const char* CONTINUE_LABEL = "继续游戏";
constexpr const char* CORRUPTED_TITLE = "存档异常";
constexpr const char* CORRUPTED_TEXT = "存档数据异常（角色已死亡），已为您重新开始游戏。";
constexpr const char* CORRUPTED_OK = "知道了";

}  // namespace

void GameUI::RefreshMainMenu()
{
    const bool hasRunning = saveManager && saveManager->HasSave();
    bool hasSlot = false;
    // Slots are numbered from 1 to 3 and the search stops at the first one found. Without a save
    // manager the loop never runs and hasSlot stays false.
    for (int slot = 1; saveManager && slot <= 3 && !hasSlot; ++slot) hasSlot = saveManager->HasSlot(slot);
    ui::SetInteractable(btnContinue, hasRunning || hasSlot);

    // hasRunning is false when there is no save manager, so this return also protects the Load
    // call below.
    if (!hasRunning) {
        ui::SetText(mainMenuHintText, hasSlot ? ONLY_SLOTS_HINT : "");
        return;
    }
    const auto save = saveManager->Load();
    // A save that exists but does not load leaves the hint empty. Day 3 at 9:05 reads "Day 3
    // 09:05".
    ui::SetText(mainMenuHintText, save ? fmt::format("Day {}  {:02}:{:02}", save->currentDay, save->currentHour,
                                                     save->currentMinute)
                                       : "");
}

void GameUI::OnStartGame()
{
    // Confirming this question starts the new game directly from OnConfirmContinue, without the
    // introduction pages.
    if (saveManager && saveManager->HasSave()) {
        ShowContinueConfirmPanel(OVERWRITE_QUESTION, true);
        return;
    }
    ui::SetShown(mainMenuPanel, false);
    ShowStartGamePanel();
}

void GameUI::ShowStartGamePanel()
{
    // Every page is set explicitly because BeginNewGameAfterIntro hides just the outer panel; the
    // page left open last time would otherwise still be showing beside the letter.
    ui::SetShown(startGamePanel, true);
    ui::SetShown(letterPanel, true);
    ui::SetShown(petitionPanel1, false);
    ui::SetShown(petitionPanel2, false);
    ui::SetShown(enterPanel, false);
}

void GameUI::TurnIntroPage(Panel* from, Panel* to)
{
    // A page that is no longer shown has been turned already: a second tap does nothing.
    if (from && !from->activeSelf()) return;
    ui::SetShown(from, false);
    ui::SetShown(to, true);
}

void GameUI::OnLetterSend() { TurnIntroPage(letterPanel, petitionPanel1); }
void GameUI::OnPetition1Next() { TurnIntroPage(petitionPanel1, petitionPanel2); }
void GameUI::OnPetition2Next() { TurnIntroPage(petitionPanel2, enterPanel); }
void GameUI::OnEnterStart() { BeginNewGameAfterIntro(); }
void GameUI::OnSkipCG() { BeginNewGameAfterIntro(); }

void GameUI::BeginNewGameAfterIntro()
{
    // Start and skip both come here. Hiding the panel makes a second tap return at this test, so
    // the run is not started twice.
    if (startGamePanel && !startGamePanel->activeSelf()) return;
    ui::SetShown(startGamePanel, false);
    if (!gameManager) return;
    // The old save is deleted before the start; the other way round would also delete whatever the
    // new run had saved by then.
    gameManager->DeleteSave();
    gameManager->StartNewGame();
}

void GameUI::OnClickContinue()
{
    // The slot panel takes over the whole choice. The code below serves a screen without that
    // panel.
    if (OpenSaveSlotsToLoad()) return;
    // A missing save manager and a save that cannot be loaded both give nullopt, and both turn the
    // request into an offer of a new game.
    const auto save = saveManager ? saveManager->Load() : std::nullopt;
    if (!save) {
        ShowContinueConfirmPanel(NO_SAVE_QUESTION, true);
        return;
    }
    ShowContinueConfirmPanel(fmt::format("Load save\nDay {}\n{:02}:{:02}", save->currentDay, save->currentHour,
                                         save->currentMinute),
                             false);
}

void GameUI::ShowContinueConfirmPanel(const std::string& message, bool isNewGame)
{
    // OnConfirmContinue tests these flags before the menu's own action, so a stale one would take
    // the confirm tap away from this question.
    _isLowStatWarning = false;
    _isSleepCheck = false;
    _isLunchCheck = false;
    _isSaveCorrupted = false;
    _confirmActionIsNewGame = isNewGame;
    ui::SetShown(mainMenuPanel, false);
    ui::SetShown(continueConfirmPanel, true);
    ui::SetText(continueConfirmText, message);
    ui::SetText(continueConfirmBtnLabel, isNewGame ? NEW_GAME_LABEL : CONTINUE_LABEL);
}

void GameUI::HideContinueConfirmPanel() { ui::SetShown(continueConfirmPanel, false); }

void GameUI::OnConfirmContinue()
{
    // The first flag found set takes the tap, so the order of these tests is the priority between
    // flows.
    if (_isLowStatWarning) return OnConfirmLowStatWarning();
    if (_isSleepCheck) return OnConfirmSleepCheck();
    if (_isLunchCheck) return OnConfirmLunchCheck();
    if (_isSalaryNotice) return OnConfirmSalaryNotice();
    if (_isResignConfirm) return OnResignContinue();
    if (_isSaveCorrupted) return OnConfirmSaveCorrupted();
    if (_isOtherAchievement) return OnConfirmOtherAchievement();

    // The menu's own question; a second tap finds the panel closed.
    if (continueConfirmPanel && !continueConfirmPanel->activeSelf()) return;
    HideContinueConfirmPanel();
    if (!gameManager) return;
    if (_confirmActionIsNewGame) {
        gameManager->DeleteSave();
        gameManager->StartNewGame();
    } else {
        gameManager->ContinueGame();
    }
}

void GameUI::OnCancelContinue()
{
    if (_isLowStatWarning) return OnCancelLowStatWarning();
    // For resigning the buttons are swapped: the confirm button calls OnResignContinue and the
    // cancel button calls OnResignConfirm.
    if (_isResignConfirm) return OnResignConfirm();
    HideContinueConfirmPanel();
    ui::SetShown(mainMenuPanel, true);
}

void GameUI::ShowSaveCorruptedNotice()
{
    _isSaveCorrupted = true;
    if (!continueConfirmPanel) return;
    // The new game is already running behind the notice.
    ui::SetShown(mainMenuPanel, false);
    ui::SetShown(continueConfirmPanel, true);
    ui::SetText(continueConfirmTitle, CORRUPTED_TITLE);
    ui::SetText(continueConfirmText, CORRUPTED_TEXT);
    ui::SetText(continueConfirmBtnLabel, CORRUPTED_OK);
    ui::SetShown(continueConfirmTips, false);
    // The notice has a single answer, so cancel disappears. CloseConfirmPrompt brings the button
    // and its label back for the next user of the panel.
    ui::SetShown(continueConfirmCancelLabel, false);
    ui::SetShown(btnCancelContinue, false);
}

void GameUI::OnConfirmSaveCorrupted()
{
    _isSaveCorrupted = false;
    CloseConfirmPrompt();
}

}  // namespace game
