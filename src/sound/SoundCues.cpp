/*
 * Turns signals from the managers, canvas and game screen into clips and short vibrations. Start
 * makes the connections, and the clips go through PlayClip, which weighs a new cue against the
 * rank and time of the last one played. Stat cues come from comparing current values with _seen,
 * so that baseline has to be taken before the first change is handled.
 */
#include "sound/SoundCues.h"

#include "core/AchievementManager.h"
#include "core/GameManager.h"
#include "core/StatManager.h"
#include "core/TimeManager.h"
#include "data/StatTable.h"
#include "engine/Scene.h"
#include "engine/SoundPlayer.h"
#include "engine/widgets/Canvas.h"
#include "event/EventManager.h"
#include "ui/GameUI.h"

namespace game {
namespace {

// The vitals whose fall below the low value is warned of, then money; the order of `_seen`.
constexpr std::array<std::string_view, 4> WATCHED = {stat::POWER, stat::HEALTH, stat::SPIRIT, stat::MONEY};
// Must stay the index of stat::MONEY in WATCHED: OnStatsMoved judges this slot by direction and
// the others by the low mark.
constexpr std::size_t MONEY_SLOT = 3;

constexpr int CHOICE_BUZZ_MS = 12;
constexpr int LOW_STAT_BUZZ_MS = 40;
constexpr std::string_view CHOICE_BUTTONS[] = {"btnYes", "btnNo"};

}  // namespace

std::string_view SoundCues::ClipOf(Cue cue)
{
    switch (cue) {
    case Cue::Tap: return "tap";
    case Cue::Calendar: return "calendar";
    case Cue::Card: return "card";
    case Cue::MoneyOut: return "money_out";
    case Cue::MoneyIn: return "money_in";
    case Cue::ResultBad: return "result_bad";
    case Cue::ResultGood: return "result_good";
    case Cue::Warning: return "warning";
    case Cue::Achievement: return "achievement";
    case Cue::Ending: return "ending_promotion";
    }
    return "tap";
}

SoundCues::Cue SoundCues::ResultCue(const std::vector<StatModifier>& changes)
{
    int sum = 0;
    int money = 0;
    for (const StatModifier& m : changes) (m.statName == stat::MONEY ? money : sum) += m.delta;
    // Health -5 with money +300 gives sum -5 and sounds bad. Changes that cancel out, such as +5
    // and -5, leave the choice to money, and a total of zero sounds good.
    return (sum != 0 ? sum : money) < 0 ? Cue::ResultBad : Cue::ResultGood;
}

std::string_view SoundCues::EndingClip(std::string_view endingId, std::string_view loveEndingId)
{
    // Death and firing are tested first, so a love ending reached in the same run does not
    // brighten them.
    if (endingId.starts_with("Dead_")) return "ending_death";
    if (endingId.starts_with("Fired_")) return "ending_fired";
    if (!loveEndingId.empty() && loveEndingId != GameManager::LOVE_DEFAULT) return "ending_romance";
    return "ending_promotion";
}

void SoundCues::Start()
{
    // The Vibrate calls in the handlers do not test the player themselves; they rely on nothing
    // being connected without one.
    if (!scene().services().sound) return;
    if (auto* canvas = FindObjectOfType<engine::widgets::Canvas>()) {
        _connections += canvas->input().onButtonClicked.Connect([this](engine::widgets::Button& b) {
            for (std::string_view name : CHOICE_BUTTONS) {
                if (b.name() == name) scene().services().sound->Vibrate(CHOICE_BUZZ_MS);
            }
            Play(Cue::Tap);
        });
    }
    _stats = FindObjectOfType<StatManager>();
    if (_stats) {
        // Taken before connecting; otherwise the first change would be compared with the zeros
        // _seen starts from.
        RememberStats();
        _connections += _stats->OnStatChanged.Connect([this](const std::string&, int) { OnStatsMoved(); });
    }
    if (auto* events = FindObjectOfType<EventManager>()) {
        _connections += events->OnEventReady.Connect([this](const EventPtr&) {
            RememberStats();  // a continued save sets the stats without a word
            Play(Cue::Card);
        });
    }
    if (auto* time = FindObjectOfType<TimeManager>()) {
        _connections += time->OnNewDay.Connect([this](int) { Play(Cue::Calendar); });
    }
    if (auto* achievements = FindObjectOfType<AchievementManager>()) {
        _connections += achievements->OnAchievementUnlocked.Connect([this](const std::string& id) {
            // Only the clip is borrowed from the ending. The rank stays Achievement, so an Ending
            // cue right after it still plays.
            PlayClip(Cue::Achievement, id == "Promotion" ? "ending_promotion" : ClipOf(Cue::Achievement));
        });
    }
    if (auto* screen = FindObjectOfType<GameUI>()) {
        _connections += screen->OnResultShown.Connect(
            [this](const std::vector<StatModifier>& changes) { Play(ResultCue(changes)); });
    }
    if (auto* controller = FindObjectOfType<GameManager>()) {
        _connections += controller->OnGameOver.Connect([this, controller](const std::string& endingId) {
            PlayClip(Cue::Ending, EndingClip(endingId, controller->LoveEndingId()));
        });
    }
}

void SoundCues::Play(Cue cue) { PlayClip(cue, ClipOf(cue)); }

void SoundCues::PlayClip(Cue cue, std::string_view clip)
{
    engine::SoundPlayer* sound = scene().services().sound;
    if (!sound) return;
    const double now = scene().Time();
    // After MoneyIn at 10.0 s, a Card at 10.1 s is dropped but a Warning plays. A dropped cue
    // leaves the remembered rank and time alone, so it does not lengthen the window.
    if (_lastCue && *_lastCue >= cue && now - _lastCueTime < BURST_SECONDS) return;
    _lastCue = cue;
    _lastCueTime = now;
    sound->Play(clip);
}

void SoundCues::OnStatsMoved()
{
    // The signal's own arguments are not used: all watched slots are compared and refreshed on any
    // stat change.
    for (std::size_t i = 0; i < WATCHED.size(); ++i) {
        const int now = _stats->GetStatValue(WATCHED[i]);
        const int before = _seen[i];
        _seen[i] = now;
        if (i == MONEY_SLOT) {
            // Only entering the low range warns; a vital already low can drop further in silence
            // until it has recovered. The buzz does not pass through PlayClip, so it comes even
            // when the burst window swallows the clip.
            if (now != before) Play(now > before ? Cue::MoneyIn : Cue::MoneyOut);
        } else if (IsLowVital(now) && !IsLowVital(before)) {
            scene().services().sound->Vibrate(LOW_STAT_BUZZ_MS);
            Play(Cue::Warning);
        }
    }
}

void SoundCues::RememberStats()
{
    for (std::size_t i = 0; i < WATCHED.size(); ++i) _seen[i] = _stats->GetStatValue(WATCHED[i]);
}

}  // namespace game
