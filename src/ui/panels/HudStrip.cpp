#include "ui/panels/HudStrip.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/StatManager.h"
#include "core/TimeManager.h"
#include "data/Sites.h"
#include "engine/Text.h"
#include "ui/ScreenContext.h"
#include "ui/widgets/ScreenColors.h"
#include "ui/widgets/WidgetOps.h"

namespace game {
namespace {

bool UsesMoneyFormat(std::string_view displayName)
{
    return displayName == "金钱" || displayName == "月薪" || displayName == "日薪";
}

}  // namespace

void HudStrip::BindMore(engine::widgets::WidgetBinder& binder)
{
    std::vector<engine::widgets::Widget*> bars;
    binder.BindList("statBars", bars);
    statBars.clear();
    for (engine::widgets::Widget* bar : bars) statBars.push_back(StatBarUI::FromWidget(*bar));
}

void HudStrip::Wire()
{
    OnClick(btnHudMenu, [this] { ui::SetShown(hudMenuPanel, true); });
    OnClick(btnHudMenuClose, [this] { CloseMenu(); });
    // Wired before the screen's own handlers of these buttons, so the sheet is gone before the
    // panel an action opens.
    for (Button* action : {btnSave, btnHudSettings, btnResign}) OnClick(action, [this] { CloseMenu(); });
    if (StatManager* stats = ctx().statManager) {
        Keep(stats->OnStatChanged.Connect([this](const std::string&, int) { UpdateStatBars(); }));
    }
}

void HudStrip::OnSceneStart() { CloseMenu(); }

bool HudStrip::MenuShown() const { return hudMenuPanel && hudMenuPanel->activeInHierarchy(); }

void HudStrip::CloseMenu() { ui::SetShown(hudMenuPanel, false); }

void HudStrip::UpdateAll()
{
    // Every run refreshes the strip as it starts or continues; until then the menus stand
    // alone, with nothing of a game behind their scrims.
    UpdateStatBars();  // before the strip shows, so that a strip appearing does not count
    ui::SetShown(hudPanel, true);
    UpdateTimeDisplay();
    UpdateSalaryDisplay();
    UpdateSiteDisplay();
    UpdateBuffStatus();
}

void HudStrip::UpdateTimeDisplay()
{
    const TimeManager* time = ctx().timeManager;
    if (!time) return;
    ui::SetText(dateText, time->GetDateString());
    ui::SetText(weekText, time->GetWeekday());
    ui::SetText(timeText, time->GetTimeStr());
    ui::SetText(weatherText, time->GetWeatherStr());
}

void HudStrip::UpdateStatBars()
{
    const StatManager* stats = ctx().statManager;
    if (!stats || statBars.empty()) return;
    engine::widgets::WidgetTree* tree = hudPanel ? hudPanel->tree() : nullptr;
    // A bar moves only where the player watches it: not onto a strip that appears with its values.
    const bool move = tree && hudPanel->activeInHierarchy() && !tree->presentation().reduceMotion;
    std::size_t index = 0;
    for (const auto& [name, value] : stats->GetDisplayStats()) {
        if (index >= statBars.size()) break;
        StatBarUI& bar = statBars[index++];
        if (bar.target == value) continue;
        StatBarUI::Format format = [money = UsesMoneyFormat(name)](int v) {
            return money ? engine::text::FormatMoney(v) : std::to_string(v);
        };
        bar.motion.Stop();  // the motion before ends at its own value, where this one starts
        if (move && bar.target) {
            bar.motion = tree->Track(ctx().StartSequence(StatBarUI::MoveTo(bar, name, *bar.target, value, format)));
        } else {
            bar.SetValue(name, value, format(value));
        }
        bar.target = value;
    }
}

void HudStrip::UpdateSalaryDisplay()
{
    if (salaryText && ctx().gameManager) salaryText->SetText(std::to_string(ctx().gameManager->MonthlySalary()));
}

void HudStrip::UpdateSiteDisplay()
{
    if (!ctx().gameManager) return;
    const std::string& site = ctx().gameManager->CurrentSite();
    ui::SetText(siteText, site);
    if (!siteImage) return;
    if (auto picture = ctx().LoadPicture("SiteImage/", sites::PictureOf(site), sites::DEFAULT_PICTURE)) {
        siteImage->SetPicture(*picture);
    }
}

void HudStrip::UpdateBuffStatus()
{
    const StatManager* stats = ctx().statManager;
    if (!buffStatusText || !stats) return;
    const auto& buffs = stats->GetActiveBuffs();
    if (buffs.empty()) {
        buffStatusText->SetText("");
        buffStatusText->SetActive(false);
        return;
    }
    std::string line;
    for (const ActiveBuff& buff : buffs) {
        if (!line.empty()) line += "  ";
        line += fmt::format("<color={}>{}</color> {}×{}% ({}回合)", BUFF_COLOR_HEX, buff.name,
                            buff.target == BuffTarget::Decrease ? "负面" : "增益",
                            engine::text::RoundHalfEven(static_cast<double>(buff.multiplier) * 100.0),
                            buff.remainingTurns);
    }
    buffStatusText->SetActive(true);
    buffStatusText->SetText(line);
}

}  // namespace game
