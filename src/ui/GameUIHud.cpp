// The heads-up strip: date, time, weather, site, stat bars, salary and buffs.

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/StatManager.h"
#include "core/TimeManager.h"
#include "data/Sites.h"
#include "engine/Text.h"
#include "ui/GameUI.h"
#include "ui/ScreenColors.h"
#include "ui/WidgetOps.h"

namespace game {
namespace {

// Copies the current values of the time, stat and game managers into the strip's widgets at the
// moment of the call. UpdateAll shows the strip and runs the five updates, which share no
// intermediate results, so one can also be called alone after a single value has changed. An
// update whose manager is absent leaves its widgets as they were. Stats and sites are matched by
// their Chinese display text, so those strings act as keys here as well as labels.
bool UsesMoneyFormat(std::string_view displayName)
{
    return displayName == "金钱" || displayName == "月薪" || displayName == "日薪";
}

}  // namespace

void GameUI::UpdateAll()
{
    // Every run refreshes the strip as it starts or continues; until then the menus stand
    // alone, with nothing of a game behind their scrims.
    ui::SetShown(hudPanel, true);
    UpdateTimeDisplay();
    UpdateStatBars();
    UpdateSalaryDisplay();
    UpdateSiteDisplay();
    UpdateBuffStatus();
}

void GameUI::UpdateTimeDisplay()
{
    if (!timeManager) return;
    ui::SetText(dateText, timeManager->GetDateString());
    ui::SetText(weekText, timeManager->GetWeekday());
    ui::SetText(timeText, timeManager->GetTimeStr());
    ui::SetText(weatherText, timeManager->GetWeatherStr());
}

void GameUI::UpdateStatBars()
{
    // Stats and bars are paired by position. With four bars and six stats the last two stats are
    // dropped; with more bars than stats the spare bars keep their earlier content.
    if (!statManager || statBars.empty()) return;
    std::size_t index = 0;
    for (const auto& [name, value] : statManager->GetDisplayStats()) {
        if (index >= statBars.size()) break;
        const std::string text = UsesMoneyFormat(name) ? engine::text::FormatMoney(value) : std::to_string(value);
        statBars[index].SetValue(name, value, text);
        ++index;
    }
}

void GameUI::UpdateSalaryDisplay()
{
    if (salaryText && gameManager) salaryText->SetText(std::to_string(gameManager->MonthlySalary()));
}

std::string GameUI::GetSiteImageName(std::string_view site)
{
    if (site == sites::COMPANY) return "Site_office";
    if (site == sites::ROAD) return "Site_road";
    if (site == sites::RESTAURANT) return "Site_restaurant";
    // Conditions call the shopping centre "在商场", older picture names "在商城": both are the mall.
    if (site == "在商城" || site == sites::MALL) return "Site_mall";
    if (site == sites::PARK) return "Site_park";
    // An unknown or empty site ends up here, so the caller gets a usable picture name for whatever
    // text it passes.
    return "Site_home";
}

void GameUI::UpdateSiteDisplay()
{
    if (!gameManager) return;
    const std::string& site = gameManager->CurrentSite();
    ui::SetText(siteText, site);
    if (!siteImage) return;
    // If no picture comes back the image keeps the previous one, although the site text has
    // already changed.
    if (auto picture = LoadPicture("SiteImage/", GetSiteImageName(site), "Site_home")) siteImage->SetPicture(*picture);
}

void GameUI::UpdateBuffStatus()
{
    if (!buffStatusText || !statManager) return;
    const auto& buffs = statManager->GetActiveBuffs();
    if (buffs.empty()) {
        buffStatusText->SetText("");
        buffStatusText->SetActive(false);
        return;
    }
    std::string line;
    for (const ActiveBuff& buff : buffs) {
        if (!line.empty()) line += "  ";
        // The multiplier is a fraction shown as a percentage, with ties rounded to even: 0.125
        // becomes 12.5 and then 12. A target other than Decrease is labelled as a gain.
        line += fmt::format("<color={}>{}</color> {}×{}% ({}回合)", BUFF_COLOR_HEX, buff.name,
                            buff.target == BuffTarget::Decrease ? "负面" : "增益",
                            engine::text::RoundHalfEven(static_cast<double>(buff.multiplier) * 100.0),
                            buff.remainingTurns);
    }
    buffStatusText->SetActive(true);
    buffStatusText->SetText(line);
}

}  // namespace game
