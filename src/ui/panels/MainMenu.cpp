/*
 * Decides what the player can start or resume from the stored saves, and puts the matching
 * question or notice on the shared prompt queue. Refresh reads the save manager and sets the
 * buttons and the hint, so it runs at scene start and again when a notice gives the menu back.
 * Each question or notice hides a shown menu first, and its answer handler decides whether the
 * menu returns. Starting and continuing go through the one Ask, whose flag picks both the button's
 * label and the action behind it.
 */
#include "ui/panels/MainMenu.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/GameManager.h"
#include "core/SaveManager.h"
#include "engine/Scene.h"
#include "ui/ScreenContext.h"
#include "ui/widgets/WidgetOps.h"

namespace game {
namespace {

constexpr const char* ONLY_SLOTS_HINT = "有存档可载入";
constexpr const char* QUESTION_TITLE = "确认一下";
constexpr const char* OVERWRITE_QUESTION = "如果重新开始，之前的存档会被覆盖，但成就会保留。";
constexpr const char* NO_SAVE_QUESTION = "当前没有存档，将转为开始新的游戏";
// Where the saved run stands: its day and the clock.
constexpr const char* SAVED_AT = "第 {} 天 {:02}:{:02}";
// The placeholders take day, hour and minute in this order, as in SAVED_AT; the clock is padded to
// two digits, so day 3 at 9:05 reads 第 3 天 09:05.
constexpr const char* CONTINUE_QUESTION = "上次停在第 {} 天 {:02}:{:02}。工位还给你留着，电脑也没关，回去接着干吗？";
constexpr const char* NEW_GAME_LABEL = "开始新的游戏";
constexpr const char* CONTINUE_LABEL = "继续游戏";
constexpr const char* CANCEL_LABEL = "取消";
constexpr const char* RECOVERED_TITLE = "存档抢救回来了";
constexpr const char* RECOVERED_OK = "知道了";
constexpr const char* TABLE_TITLE = "事件表读不出来";
constexpr const char* TABLE_TEXT = "游戏的事件表（{}）找不到，或者里面一张能用的卡都没有。没有它，上班第一天连闹钟都不会响。"
                                   "请重新安装游戏；用 --content 启动的，检查那个文件夹。";

// What a stored key is to the player; empty for the store's own bookkeeping.
std::string RecordName(std::string_view key)
{
    if (key == SaveManager::SAVE_KEY) return "进行中的存档";
    // Searching backwards from position 0 matches the start of the key alone. What follows the
    // prefix is the slot's number, so the prefix with 2 behind it becomes 存档位 2.
    if (key.rfind(SaveManager::SLOT_PREFIX, 0) == 0) {
        return fmt::format("存档位 {}", key.substr(SaveManager::SLOT_PREFIX.size()));
    }
    if (key.rfind("ach_", 0) == 0) return "成就记录";
    return "";
}

// Joins the names in the order their keys first appear, each name once: two keys starting with
// ach_ followed by the running save's key give 成就记录、进行中的存档. When no key has a name for the player,
// a general phrase stands in, so the sentence around it is never left with a gap.
std::string RecordNames(const std::vector<std::string>& keys)
{
    std::vector<std::string> names;
    for (const std::string& key : keys) {
        std::string name = RecordName(key);
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
    }
    return names.empty() ? "几项设置" : fmt::format("{}", fmt::join(names, "、"));
}

}  // namespace

// Builds the text from three independent parts, each left out when it has nothing to tell; a
// recovery may have both salvaged records and records from the copy.
std::string MainMenu::StoreRecoveredText(const engine::StoreRecovery& recovery, engine::WallClock* clock,
                                         const std::optional<SaveData>& save)
{
    std::string text;
    if (!recovery.salvaged.empty()) {
        text += fmt::format("存档文件坏了，从坏文件里读回了{}。", RecordNames(recovery.salvaged));
    }
    if (!recovery.fromCopy.empty()) {
        const engine::DateTime kept = engine::DateTime::FromTicks(recovery.copyTicks);
        // Without a clock the copy's time is shown unconverted rather than left out.
        const std::string when = (clock ? clock->ToLocal(kept) : kept).Format("MM-dd HH:mm");
        text += fmt::format("{}取自 {} 留下的备份，那之后的进度没能找回。", RecordNames(recovery.fromCopy), when);
    }
    if (save && save->HasSave()) {
        text += fmt::format("\n现在的进度：第 {} 天 {:02}:{:02}。", save->currentDay, save->currentHour,
                            save->currentMinute);
    }
    return text;
}

void MainMenu::OnSceneStart()
{
    if (!mainMenuPanel) return;
    mainMenuPanel->SetActive(true);
    Refresh();
    // A store rebuilt from damage says so once, over the menu.
    engine::PreferenceStore* prefs = ctx().scene().services().prefs;
    if (const auto recovery = prefs ? prefs->TakeRecovery() : std::nullopt) TellStoreRecovered(*recovery);
}

// The notice has no cancel label, so confirming is its one answer, and that handler brings the
// menu back. The progress it names is loaded now, after the recovery, so it matches what a
// continue would find.
void MainMenu::TellStoreRecovered(const engine::StoreRecovery& recovery)
{
    const SaveManager* saves = ctx().saveManager;
    SetShown(false);
    ctx().prompts.Ask(Prompt(Question::StoreRecovered, RECOVERED_TITLE,
                             StoreRecoveredText(recovery, ctx().scene().services().clock,
                                                saves ? saves->Load() : std::nullopt),
                             RECOVERED_OK, [this] {
                                 SetShown(true);
                                 Refresh();
                             }));
}

void MainMenu::TellTableUnreadable(const std::string& table)
{
    // Remembered before hiding, because the answer comes later: a notice shown while the menu was
    // away must not bring the menu up on closing.
    const bool menuShown = mainMenuPanel && mainMenuPanel->activeSelf();
    if (menuShown) SetShown(false);
    ctx().prompts.Ask(Prompt(Question::TableUnreadable, TABLE_TITLE, fmt::format(TABLE_TEXT, table), RECOVERED_OK,
                             [this, menuShown] {
                                 if (!menuShown) return;
                                 SetShown(true);
                                 Refresh();
                             }));
}

void MainMenu::SetShown(bool shown) { ui::SetShown(mainMenuPanel, shown); }

void MainMenu::Refresh()
{
    const SaveManager* saves = ctx().saveManager;
    const bool hasRunning = saves && saves->HasSave();
    bool hasSlot = false;
    // Stops at the first filled slot, as one is enough to offer a continue; without a save manager
    // the loop does not run at all.
    for (int slot = 1; saves && slot <= 3 && !hasSlot; ++slot) hasSlot = saves->HasSlot(slot);
    ui::SetInteractable(btnContinue, hasRunning || hasSlot);
    // With a game to go back to, going back is what a player most likely came for.
    ui::MarkPrimary(btnContinue, hasRunning || hasSlot);
    ui::MarkPrimary(btnStartGame, !hasRunning && !hasSlot);

    if (!hasRunning) {
        ui::SetText(mainMenuHintText, hasSlot ? ONLY_SLOTS_HINT : "");
        return;
    }
    // A running save implies a save manager, so the pointer is not null past the return above.
    // Loading can still yield nothing, and then the hint stays empty.
    const auto save = saves->Load();
    ui::SetText(mainMenuHintText,
                save ? fmt::format(SAVED_AT, save->currentDay, save->currentHour, save->currentMinute) : "");
}

bool MainMenu::AskBeforeStartOver()
{
    // Filled save slots do not count here: the question is about the running save, which starting
    // over deletes.
    if (!ctx().saveManager || !ctx().saveManager->HasSave()) return false;
    Ask(OVERWRITE_QUESTION, true);
    return true;
}

void MainMenu::AskToContinue()
{
    // The loaded data decides, not HasSave: a save that yields nothing on loading leads to the
    // new-game question, as does a missing save manager.
    const auto save = ctx().saveManager ? ctx().saveManager->Load() : std::nullopt;
    if (!save) {
        Ask(NO_SAVE_QUESTION, true);
        return;
    }
    Ask(fmt::format(CONTINUE_QUESTION, save->currentDay, save->currentHour, save->currentMinute), false);
}

void MainMenu::Ask(const std::string& message, bool isNewGame)
{
    // The menu's question stands alone: questions of a game no longer running go.
    PromptQueue& prompts = ctx().prompts;
    // Just these four kinds are dropped; a notice about the store or the events table keeps its
    // place in the queue.
    for (Question q : {Question::LowStat, Question::Sleep, Question::Lunch, Question::SaveCorrupted}) prompts.Drop(q);
    SetShown(false);
    Prompt question(Question::Menu, QUESTION_TITLE, message, isNewGame ? NEW_GAME_LABEL : CONTINUE_LABEL,
                    [this, isNewGame] {
                        GameManager* game = ctx().gameManager;
                        if (!game) return;
                        if (isNewGame) {
                            // Deleting comes first, since in the other order anything the new run
                            // had stored would be lost with the old save.
                            game->DeleteSave();
                            game->StartNewGame();
                        } else {
                            game->ContinueGame();
                        }
                    });
    question.cancelLabel = CANCEL_LABEL;
    // Cancelling gives the menu back; confirming leaves it hidden.
    question.onCancel = [this] { SetShown(true); };
    prompts.Ask(std::move(question));
}

}  // namespace game
