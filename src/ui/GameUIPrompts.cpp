// Prompts before an event: a low vital stat, bedtime, lunch. They borrow the shared
// confirmation panel; the scheduler hands over what to do on each answer.

#include <optional>
#include <string_view>
#include <utility>

#include "core/StatManager.h"
#include "ui/GameUI.h"
#include "ui/WidgetOps.h"

namespace game {
namespace {

// Puts a warning or notice on the shared confirmation panel and holds the callbacks until the
// player answers. A prompt sets its flag and fills the panel through ShowConfirmPrompt;
// OnConfirmContinue or OnCancelContinue later reads the flag and calls the matching handler here.
// The handler clears the flag and closes the panel before it runs the callback, so the callback
// can open another prompt on the same panel without having it closed again.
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
constexpr const char* CARRY_ON = "不管了";

enum class LowStat { Power, Health, Spirit };

// The lowest vital stat under 20; ties go to stamina, then health.
std::optional<LowStat> ChooseLowStat(const StatManager& stats)
{
    const int power = stats.GetStatValue("Power");
    const int health = stats.GetStatValue("Health");
    const int spirit = stats.GetStatValue("Spirit");
    // The comparisons with >= give stamina the ties: 10, 10 and 15 choose Power. With 15, 15 and
    // 10 this test and the next both fail on spirit, and Spirit is chosen.
    if (power < 20 && health >= power && spirit >= power) return LowStat::Power;
    // Power needs no comparison here. If it were under 20 and the lowest, the line above would
    // have returned already.
    if (health < 20 && spirit >= health) return LowStat::Health;
    if (spirit < 20) return LowStat::Spirit;
    return std::nullopt;
}

const PromptText& WarningFor(LowStat s)
{
    switch (s) {
    case LowStat::Power: return POWER_WARNING;
    case LowStat::Health: return HEALTH_WARNING;
    // Spirit leaves the switch and uses the final return, so the function returns a text on every
    // path.
    case LowStat::Spirit: break;
    }
    return SPIRIT_WARNING;
}

const PromptText& NoticeFor(LowStat s)
{
    switch (s) {
    case LowStat::Power: return POWER_NOTICE;
    case LowStat::Health: return HEALTH_NOTICE;
    case LowStat::Spirit: break;
    }
    return SPIRIT_NOTICE;
}

void Run(std::function<void()>& slot)
{
    // The slot is emptied before the call, so the callback runs once and may store a new callback
    // in the same slot while it is running.
    auto f = std::exchange(slot, nullptr);
    if (f) f();
}

}  // namespace

void GameUI::ShowConfirmPrompt(const char* title, const char* text, const char* confirmLabel, const char* cancelLabel)
{
    if (!continueConfirmPanel) return;
    ui::SetShown(continueConfirmPanel, true);
    ui::SetText(continueConfirmTitle, title);
    ui::SetText(continueConfirmText, text);
    ui::SetShown(continueConfirmTips, false);
    ui::SetText(continueConfirmBtnLabel, confirmLabel);
    // A null cancel label means a notice with one button. The label's text is then left alone and
    // merely hidden.
    const bool canCancel = cancelLabel != nullptr;
    if (canCancel) ui::SetText(continueConfirmCancelLabel, cancelLabel);
    ui::SetShown(continueConfirmCancelLabel, canCancel);
    ui::SetShown(btnCancelContinue, canCancel);
}

void GameUI::CloseConfirmPrompt()
{
    ui::SetShown(continueConfirmPanel, false);
    // Cancel is restored on closing because ShowContinueConfirmPanel does not show it itself;
    // after a one-button notice the menu's question would lack its second answer.
    ui::SetShown(btnCancelContinue, true);
    ui::SetShown(continueConfirmCancelLabel, true);
}

void GameUI::ShowLowStatWarningBeforeEvent(StatManager& stats, std::function<void()> onConfirmed,
                                           std::function<void()> onCancelled)
{
    // onConfirmed is copied, not moved, because it is still needed below: with no stat low there
    // is nothing to ask and it runs within this same call.
    _onWarningConfirmed = onConfirmed;
    _onWarningCancelled = std::move(onCancelled);
    const auto low = ChooseLowStat(stats);
    if (!low) {
        if (onConfirmed) onConfirmed();
        return;
    }
    _isLowStatWarning = true;
    const PromptText& p = WarningFor(*low);
    ShowConfirmPrompt(p.title, p.text, p.confirm, CARRY_ON);
}

void GameUI::CheckLowStatWarningPopup()
{
    if (!statManager) return;
    const auto low = ChooseLowStat(*statManager);
    if (!low) return;
    // The result panels watch this flag too. A wait begun by WaitForClose(true) while it is set
    // ends when the answer clears it.
    _isLowStatWarning = true;
    const PromptText& p = NoticeFor(*low);
    ShowConfirmPrompt(p.title, p.text, p.confirm, nullptr);
}

void GameUI::ShowSleepCheckPrompt(std::function<void()> onConfirmed)
{
    _onSleepCheckConfirmed = std::move(onConfirmed);
    _isSleepCheck = true;
    ShowConfirmPrompt(SLEEP_CHECK.title, SLEEP_CHECK.text, SLEEP_CHECK.confirm, nullptr);
}

void GameUI::ShowLunchCheckPrompt(std::function<void()> onConfirmed)
{
    _onLunchCheckConfirmed = std::move(onConfirmed);
    _isLunchCheck = true;
    ShowConfirmPrompt(LUNCH_CHECK.title, LUNCH_CHECK.text, LUNCH_CHECK.confirm, nullptr);
}

void GameUI::OnConfirmLowStatWarning()
{
    _isLowStatWarning = false;
    CloseConfirmPrompt();
    Run(_onWarningConfirmed);
}

void GameUI::OnCancelLowStatWarning()
{
    _isLowStatWarning = false;
    CloseConfirmPrompt();
    // Both callbacks are taken out of their slots before the chosen one runs, so one question can
    // never lead to both answers.
    auto cancel = std::exchange(_onWarningCancelled, nullptr);
    _onWarningConfirmed = nullptr;
    if (cancel) cancel();
}

void GameUI::OnConfirmSleepCheck()
{
    _isSleepCheck = false;
    CloseConfirmPrompt();
    Run(_onSleepCheckConfirmed);
}

void GameUI::OnConfirmLunchCheck()
{
    _isLunchCheck = false;
    CloseConfirmPrompt();
    Run(_onLunchCheckConfirmed);
}

}  // namespace game
