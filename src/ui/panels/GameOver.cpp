/*
 * Fills the closing screen of a run and leaves it by reloading the scene. Show looks the reason up
 * in the endings table, then has the figures, the closest colleagues, the love ending and the past
 * runs filled in by one method each, and picks the band colour and the celebration last. An
 * unknown ending, or an absent GameManager or NPCManager, leads to a fallback text or an empty
 * section and not to a stop. GetResignAchievement stands apart from that path and only maps a day
 * count to a title.
 */
#include "ui/panels/GameOver.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/AchievementManager.h"
#include "core/CalendarManager.h"
#include "core/GameManager.h"
#include "core/NPCManager.h"
#include "core/StatManager.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "ui/ScreenContext.h"
#include "ui/widgets/Celebration.h"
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

// Compared with the reason handed to Show, so it has to match the ending id exactly.
const std::string PROMOTION = "Promotion";
// Compared with the category in the endings table; History tells love endings from the others by
// it.
const std::string LOVE_CATEGORY = "恋爱";
constexpr const char* UNKNOWN_TITLE = "没有名字的结局";
constexpr const char* SINGLE_TITLE = "单身狗";
constexpr const char* SINGLE_TEXT = "你依旧是孤独的一个人。";
constexpr const char* NO_FRIENDS = "这一局，你还没来得及和谁走近";

// The band behind the picture: buff gold for a promotion, the romance strip's blush for a
// love found, the secondary action's grey for every other way out.
constexpr engine::widgets::Color PROMOTION_BAND{0.961f, 0.651f, 0.137f, 1.0f};
constexpr engine::widgets::Color ROMANCE_BAND{0.984f, 0.937f, 0.918f, 1.0f};
constexpr engine::widgets::Color QUIET_BAND{0.914f, 0.894f, 0.855f, 1.0f};
// Where the medal comes to rest: on the picture's lower right corner.
constexpr engine::widgets::Vec2 MEDAL_REST{372.0f, 118.0f};

// The strip's text starts below its title and keeps its picture's height at the least.
constexpr float LOVE_TEXT_TOP = 64.0f;
constexpr float LOVE_STRIP_MIN = 152.0f;
constexpr float LOVE_STRIP_PADDING = 20.0f;

// Copies the whole layout and changes the height alone, so position, width and anchoring stay as
// they are.
void SetHeight(engine::widgets::Widget* w, float height)
{
    if (!w) return;
    engine::widgets::RectLayout layout = w->layout();
    layout.size.y = height;
    w->SetLayout(layout);
}

}  // namespace

void GameOver::Wire()
{
    OnClick(btnRestart, [this] { ctx().scene().RequestReload(); });
    OnClick(btnReturnToEvent, [this] { ctx().scene().RequestReload(); });
    OnClick(btnReturnToMainMenu, [this] {
        // Deletes the save before asking for the reload; the other two buttons reload and leave it
        // in place.
        if (ctx().gameManager) ctx().gameManager->DeleteSave();
        ctx().scene().RequestReload();
    });
}

void GameOver::OnSceneStart() { ui::SetShown(gameOverPanel, false); }

void GameOver::Show(const std::string& reason, int days, StatManager& stats, AchievementManager& ach)
{
    ui::SetShown(gameOverPanel, true);
    // Null for a reason the table doesn't hold; title, text and picture each have a fallback for
    // that.
    const EndInfo* ending = ctx().endings.Find(reason);
    ui::SetText(gameOverTitle, ending ? ending->title : UNKNOWN_TITLE);
    ui::SetGrowingText(gameOverDetail, ending ? ending->desc : std::string());
    ui::SetPicture(gameOverImage, ctx().LoadAchiveImage(ending ? ending->image : ""));
    ShowRecap(days, stats, ach);
    ShowFriends();
    const std::string loveId = ctx().gameManager ? ctx().gameManager->LoveEndingId() : std::string();
    ShowLove(loveId);
    ui::SetGrowingText(gameOverHistory, History(ach));

    // A love ending counts as romance only if it is set, isn't the default one and is found in the
    // table.
    const bool romance = !loveId.empty() && loveId != GameManager::LOVE_DEFAULT && ctx().endings.Find(loveId);
    // Promotion is tested first, so a run that ends with both a promotion and a love gets the
    // promotion's look.
    const ui::Celebration look = reason == PROMOTION ? ui::Celebration::Promotion
                                 : romance           ? ui::Celebration::Romance
                                                     : ui::Celebration::None;
    if (gameOverBand) {
        gameOverBand->SetColor(look == ui::Celebration::Promotion ? PROMOTION_BAND
                               : look == ui::Celebration::Romance ? ROMANCE_BAND
                                                                  : QUIET_BAND);
    }
    if (gameOverCelebration) ctx().StartSequence(ui::Celebrate(*gameOverCelebration, look, MEDAL_REST));
}

void GameOver::ShowRecap(int days, StatManager& stats, AchievementManager& ach)
{
    // The date is looked up for day 1 at the least, while the label below still shows the count as
    // given: 0 days reads as 0 with the date of day 1.
    const CalendarInfo date = CalendarManager::GetInfo(std::max(days, 1));
    ui::SetText(gameOverDaysText, fmt::format("{} 天", days));
    ui::SetText(gameOverDateText, fmt::format("{}年{}月{}日", date.year, date.month, date.day));
    ui::SetText(gameOverAnswersText, fmt::format("是 {} / 否 {}", stats.YesCount(), stats.NoCount()));
    ui::SetText(gameOverMoneyText, "¥" + engine::text::FormatMoney(stats.Money()));
    // Counts over the endings table, so an unlocked id that has no entry there doesn't add to the
    // figure.
    const auto unlocked = std::count_if(ctx().endings.begin(), ctx().endings.end(),
                                        [&](const auto& entry) { return ach.IsUnlocked(entry.first); });
    ui::SetText(gameOverEndingsText, fmt::format("{} / {}", unlocked, ctx().endings.Size()));
    ui::SetText(gameOverBestText, fmt::format("{} 天", ach.BestDays()));
}

std::array<GameOver::FriendSlot, 3> GameOver::Friends() const
{
    return {{{gameOverFriend1, gameOverFriend1Pic, gameOverFriend1Name, gameOverFriend1Affinity},
             {gameOverFriend2, gameOverFriend2Pic, gameOverFriend2Name, gameOverFriend2Affinity},
             {gameOverFriend3, gameOverFriend3Pic, gameOverFriend3Name, gameOverFriend3Affinity}}};
}

void GameOver::ShowFriends()
{
    // The colleagues met this run, closest first; ties keep the cast's order.
    std::vector<std::pair<const NpcDef*, int>> closest;
    if (const NPCManager* npcs = ctx().npcManager) {
        // Taken by reference because the address is kept: it has to point at the entry in Defs and
        // not at a copy that ends with the loop step.
        for (const NpcDef& def : NPCManager::Defs) {
            if (npcs->MetNpcs().contains(def.npcId)) closest.emplace_back(&def, npcs->GetAffinity(def.npcId));
        }
    }
    // With affinities 30, 70, 30 and 50 in the cast's order, the slots get 70, 50 and the first of
    // the two 30s; the fourth colleague isn't shown.
    std::stable_sort(closest.begin(), closest.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    const auto slots = Friends();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const FriendSlot& slot = slots[i];
        // Slots beyond the number of colleagues met are hidden, so their old picture and name
        // don't matter.
        ui::SetShown(slot.panel, i < closest.size());
        if (i >= closest.size()) continue;
        const auto& [def, affinity] = closest[i];
        ui::SetPicture(slot.picture, ctx().LoadNpcImage(def->imageName));
        ui::SetText(slot.name, def->name);
        ui::SetText(slot.affinity, fmt::format("好感 {}", affinity));
    }
    ui::SetText(gameOverFriendsTitle, closest.empty() ? NO_FRIENDS : "和你走得最近的同事");
    ui::SetShown(gameOverFriends, !closest.empty());
}

void GameOver::ShowLove(const std::string& loveId)
{
    const EndInfo* love = loveId.empty() ? nullptr : ctx().endings.Find(loveId);
    ui::SetText(loveOverTitle, love ? love->title : SINGLE_TITLE);
    // Returns the height the text takes, which sizes the strip below.
    const float text = ui::SetGrowingText(loveOverDesc, love ? love->desc : SINGLE_TEXT);
    if (love) ui::SetPicture(loveOverImage, ctx().LoadAchiveImage(love->image));
    // A text 40 high needs 64 + 40 + 20 = 124 and gets the minimum of 152; one 100 high gets 184.
    // The strip starts to grow once the text passes 68.
    SetHeight(loveOverStrip, std::max(LOVE_STRIP_MIN, LOVE_TEXT_TOP + text + LOVE_STRIP_PADDING));
}

// Folds the records into runs, then writes the last ones recorded first. Records A, love L, B,
// default love become the runs "A · L" and "B", and the text lists B above A · L.
std::string GameOver::History(const AchievementManager& ach) const
{
    // Each run is recorded as its ending followed by its love ending; a run reads as one line.
    struct Run {
        std::string title;
        int days;
    };
    std::vector<Run> runs;
    for (const RunRecord& r : ach.RunHistory()) {
        const EndInfo* info = ctx().endings.Find(r.e);
        const bool love = info && info->category == LOVE_CATEGORY;
        // A love record joins the run before it; if it is the very first record there is none to
        // join, so it becomes a line of its own.
        if (love && !runs.empty()) {
            // The default love ending adds nothing to the title but is still swallowed here, or it
            // would count as a separate run.
            if (r.e != GameManager::LOVE_DEFAULT) runs.back().title += " · " + info->title;
            continue;
        }
        runs.push_back({info ? info->title : UNKNOWN_TITLE, r.d});
    }
    std::string lines;
    const std::size_t shown = std::min(runs.size(), HISTORY_LINES);
    for (std::size_t i = 0; i < shown; ++i) {
        // Walks back from the end: with 12 runs, i = 0 reads index 11 and i = 1 reads index 10.
        const Run& run = runs[runs.size() - 1 - i];
        if (!lines.empty()) lines += '\n';
        lines += fmt::format("{}　{} 天", run.title, run.days);
    }
    return lines;
}

// Lets GameManager turn the days into an ending id and looks up that id's title, so no day limits
// are repeated here. An id without an entry gives an empty string.
std::string GameOver::GetResignAchievement(int days)
{
    const std::string endingId = GameManager::GetResignEndingId(days);
    for (const auto& [id, title] : RESIGN_TITLES) {
        if (endingId == id) return title;
    }
    return {};
}

}  // namespace game
