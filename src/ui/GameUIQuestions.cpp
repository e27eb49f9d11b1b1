// The questions the screen asks on the shared confirmation panel for the game core and for
// the strip and the menu: a low vital stat, bedtime, lunch, the corrupted save, resignation;
// and where the menu's buttons lead.

#include <optional>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/StatManager.h"
#include "core/TimeManager.h"
#include "data/StatTable.h"
#include "ui/GameUI.h"
#include "ui/panels/SaveSlotUI.h"

namespace game {
namespace {

struct PromptText {
    const char* title;
    const char* text;
    const char* confirm;
};

// Asked before an event: go and fix it, or carry on.
constexpr PromptText POWER_WARNING{"体力警报", "当前体力过低，需要找点吃的补充一下。", "找点吃的"};
constexpr PromptText HEALTH_WARNING{"健康警报", "当前健康过低，建议去买点药恢复一下。", "去买药"};
constexpr PromptText SPIRIT_WARNING{"精力警报", "当前精力过低，需要休息放松一下。", "放松一下"};
// Told, with nothing to choose.
constexpr PromptText POWER_NOTICE{"体力警报", "请注意，当前体力过低，请注意补充体力。", "我知道了"};
constexpr PromptText HEALTH_NOTICE{"健康警报", "请注意，当前健康过低，请注意恢复健康。", "我知道了"};
constexpr PromptText SPIRIT_NOTICE{"精力警报", "请注意，当前精力过低，请注意调节精力。", "我知道了"};
constexpr PromptText SLEEP_CHECK{"夜深了", "时间已到深夜，该休息了。", "去睡觉"};
constexpr PromptText LUNCH_CHECK{"午休时间", "已经过了中午，该去午休了。", "去午休"};
constexpr PromptText SAVE_CORRUPTED{"存档异常", "存档数据异常（角色已死亡），已为您重新开始游戏。", "知道了"};
constexpr PromptText RESIGN{"求求你，不要按这个键", "就这么放弃了吗？说好的一起实现梦想呢？求求你再坚持一下？",
                            "继续游戏"};
constexpr const char* OVERWRITE_TITLE = "覆盖这个存档？";
constexpr const char* OVERWRITE_TEXT = "「{}」里是存活到第 {} 天的那一局，存于 {}。覆盖之后，它就回不来了。";
constexpr const char* OVERWRITE_YES = "覆盖";
constexpr const char* OVERWRITE_NO = "留着它";
constexpr const char* CARRY_ON = "不管了";
constexpr const char* RESIGN_ANYWAY = "坚持辞职";

// By the vital stat StatManager::LowVital names: the one whose fix card follows.
const PromptText& WarningFor(std::string_view vital)
{
    if (vital == stat::POWER) return POWER_WARNING;
    if (vital == stat::HEALTH) return HEALTH_WARNING;
    return SPIRIT_WARNING;
}

const PromptText& NoticeFor(std::string_view vital)
{
    if (vital == stat::POWER) return POWER_NOTICE;
    if (vital == stat::HEALTH) return HEALTH_NOTICE;
    return SPIRIT_NOTICE;
}

// A question with only a confirm button.
Prompt Notice(Question question, const PromptText& p, std::function<void()> onConfirm = nullptr)
{
    return Prompt(question, p.title, p.text, p.confirm, std::move(onConfirm));
}

}  // namespace

void GameUI::ShowLowStatWarningBeforeEvent(StatManager& stats, std::function<void()> onConfirmed,
                                           std::function<void()> onCancelled)
{
    const auto low = stats.LowVital();
    if (!low) {
        if (onConfirmed) onConfirmed();
        return;
    }
    Prompt warning = Notice(Question::LowStat, WarningFor(*low), std::move(onConfirmed));
    warning.cancelLabel = CARRY_ON;
    warning.onCancel = std::move(onCancelled);
    _context.prompts.Ask(std::move(warning));
}

void GameUI::CheckLowStatWarningPopup()
{
    if (!_context.statManager) return;
    if (const auto low = _context.statManager->LowVital()) {
        _context.prompts.Ask(Notice(Question::LowStat, NoticeFor(*low)));
    }
}

void GameUI::ShowSleepCheckPrompt(std::function<void()> onConfirmed)
{
    _context.prompts.Ask(Notice(Question::Sleep, SLEEP_CHECK, std::move(onConfirmed)));
}

void GameUI::ShowLunchCheckPrompt(std::function<void()> onConfirmed)
{
    _context.prompts.Ask(Notice(Question::Lunch, LUNCH_CHECK, std::move(onConfirmed)));
}

void GameUI::ShowSaveCorruptedNotice()
{
    // The new game is already running behind the notice.
    panel<MainMenu>().SetShown(false);
    _context.prompts.Ask(Notice(Question::SaveCorrupted, SAVE_CORRUPTED));
}

void GameUI::OnResignClicked()
{
    GameManager* game = _context.gameManager;
    if (!game || !_context.timeManager) return;
    const std::string title = GameOver::GetResignAchievement(_context.timeManager->CurrentDay());
    panel<MainMenu>().SetShown(false);
    Prompt question = Notice(Question::Resign, RESIGN, [this] { panel<EventCard>().SetShown(true); });
    question.tips = "当前如果离开，将获得成就：【" + title + "】";
    question.cancelLabel = RESIGN_ANYWAY;
    question.onCancel = [game] { game->Resign(); };
    _context.prompts.Ask(std::move(question));
}

void GameUI::AskBeforeOverwrite(int slot, const SaveSlotInfo& filled, std::function<void()> overwrite)
{
    // The slot by the name its row shows.
    const engine::widgets::Label* label = _saveSlots ? _saveSlots->slots[slot].label : nullptr;
    const std::string name = label ? label->text() : fmt::format("存档 {}", slot);
    const std::string when = _saveSlots ? _saveSlots->LocalTime(filled.lastSaveTimeTicks) : std::string();
    Prompt question(Question::SlotOverwrite, OVERWRITE_TITLE,
                    fmt::format(OVERWRITE_TEXT, name, filled.data.currentDay, when), OVERWRITE_YES, std::move(overwrite));
    question.cancelLabel = OVERWRITE_NO;
    _context.prompts.Ask(std::move(question));
}

void GameUI::OnStartGame()
{
    if (panel<MainMenu>().AskBeforeStartOver()) return;
    panel<MainMenu>().SetShown(false);
    panel<Introduction>().Show();
}

void GameUI::OnContinue()
{
    // The save slot panel in load mode when the scene has one; else the running save.
    if (_saveSlots) {
        _saveSlots->ShowLoadMode();
        panel<MainMenu>().SetShown(false);
        return;
    }
    panel<MainMenu>().AskToContinue();
}

}  // namespace game
