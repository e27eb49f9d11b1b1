#pragma once
// The game's sound effects and buzzes, cued by what happens: a tap on any button, a card
// arriving, a result going well or badly, the calendar page of a new day, money in or out, a vital stat falling below 20,
// an achievement, a run's ending. It listens to the notifications of the managers, the canvas
// and the game screen, so no panel has to remember to make a sound. Cues come in bursts (a paid salary is money
// and a card at once), so within a short window only a cue of higher rank still plays.
// Without a sound player in the scene's services (headless, tests) it does nothing.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/StatModifier.h"
#include "engine/Component.h"
#include "engine/Signal.h"

namespace game {

class StatManager;

class SoundCues : public engine::Component {
public:
    // Lowest rank first.
    enum class Cue { Tap, Calendar, Card, MoneyOut, MoneyIn, ResultBad, ResultGood, Warning, Achievement, Ending };
    static constexpr float BURST_SECONDS = 0.25f;

    // How a result sounds, by the sum of its changes: money counts only when nothing else
    // changes, as its sums are a hundred times the others'.
    static Cue ResultCue(const std::vector<StatModifier>& changes);
    // The clip of an ending's sting: promotion and romance bright, firing and death quiet.
    static std::string_view EndingClip(std::string_view endingId, std::string_view loveEndingId);
    static std::string_view ClipOf(Cue cue);

    // Plays the cue's clip unless a cue of the same or a higher rank started within the burst.
    void Play(Cue cue);

protected:
    void Start() override;

private:
    void PlayClip(Cue cue, std::string_view clip);
    void OnStatsMoved();
    void RememberStats();

    StatManager* _stats = nullptr;
    std::array<int, 4> _seen{};  // the three vitals and money, as last seen
    std::optional<Cue> _lastCue;
    double _lastCueTime = 0.0;
    engine::ConnectionList _connections;
};

}  // namespace game
