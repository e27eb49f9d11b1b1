// Which sound a moment of the game makes, heard through a recording sound player.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AchievementManager.h"
#include "core/GameManager.h"
#include "core/StatManager.h"
#include "core/TimeManager.h"
#include "engine/Scene.h"
#include "engine/SoundPlayer.h"
#include "event/EventManager.h"
#include "sound/SoundCues.h"
#include "support/CaseName.h"

namespace {

using game::SoundCues;
using Cue = SoundCues::Cue;
using test::PrintTo;

// Keeps each clip name as its own string, since the view handed to Play need not outlive the call.
// Volume changes leave no trace.
class RecordingSound : public engine::SoundPlayer {
public:
    void Play(std::string_view clip) override { played.emplace_back(clip); }
    void SetVolume(float) override {}
    void Vibrate(int milliseconds) override { buzzes.push_back(milliseconds); }
    std::vector<std::string> played;
    std::vector<int> buzzes;
};

// A scene with the managers the cues listen to and a recorder for its sound player. The
// constructor ticks once, so a test can change stats or emit signals right away.
struct CuesScene {
    CuesScene()
    {
        scene.Load([](engine::Scene& s) {
            auto& o = s.CreateObject("Managers");
            o.AddComponent<game::StatManager>();
            o.AddComponent<game::TimeManager>();
            o.AddComponent<game::EventManager>();
            s.CreateObject("Sound").AddComponent<SoundCues>();
        });
        scene.Tick(0.0f);  // the cues connect at their start
        stats = scene.FindObjectOfType<game::StatManager>();
        cues = scene.FindObjectOfType<SoundCues>();
    }
    // Past the window in which a burst of cues is heard as one.
    void Later() { scene.Tick(SoundCues::BURST_SECONDS * 2); }

    // Declared before the scene, which holds its address: members are destroyed in reverse order,
    // so the recorder outlives the scene.
    RecordingSound sound;
    engine::Scene scene{engine::Services{.sound = &sound}};
    game::StatManager* stats = nullptr;
    SoundCues* cues = nullptr;
};

TEST(SoundCues, MoneyInAndOutEachSoundTheirWay)
{
    CuesScene s;
    s.stats->Modify("Money", 500);
    // Lets the first cue's burst end; within it the second would be heard only if it ranked
    // higher.
    s.Later();
    s.stats->Modify("Money", -200);
    EXPECT_EQ(s.sound.played, (std::vector<std::string>{"money_in", "money_out"}));
}

TEST(SoundCues, AVitalFallingBelowTwentyWarnsAndBuzzesOnceNotWhileItStaysLow)
{
    CuesScene s;
    s.stats->ForceSet("Health", 25);
    s.stats->Modify("Power", 0);  // the cues see the set value
    s.Later();
    // 25 - 10 = 15 crosses the limit of 20 and warns; the later step to 13 starts below it and
    // stays silent. The wait between them rules out the burst window as the reason for that
    // silence.
    s.stats->Modify("Health", -10);
    s.Later();
    s.stats->Modify("Health", -2);
    EXPECT_EQ(s.sound.played, (std::vector<std::string>{"warning"}));
    EXPECT_EQ(s.sound.buzzes.size(), 1u);
}

// Two cues played back to back, and whether the second is heard over the first.
struct BurstCase {
    std::string name;
    Cue first;
    Cue second;
    bool secondHeard;
};

class SoundCueBurst : public testing::TestWithParam<BurstCase> {};

TEST_P(SoundCueBurst, OnlyAHigherCueBreaksThroughABurst)
{
    CuesScene s;
    const BurstCase& c = GetParam();
    // No tick comes between these two calls, so no scene time passes and both fall into one burst.
    s.cues->Play(c.first);
    s.cues->Play(c.second);
    EXPECT_EQ(s.sound.played.size(), c.secondHeard ? 2u : 1u);
    s.Later();
    s.cues->Play(c.first);
    // For "tap then card" the record is then tap, card, tap: the card's higher rank no longer
    // holds the tap back.
    EXPECT_EQ(s.sound.played.back(), SoundCues::ClipOf(c.first)) << "a later cue is heard whatever its rank";
}

// "two taps" pins the equal case: the same rank is not higher, so the repeat is dropped. The
// spaces in the names become underscores, as in tap_then_card.
INSTANTIATE_TEST_SUITE_P(Sound, SoundCueBurst,
                         testing::Values(BurstCase{"tap then card", Cue::Tap, Cue::Card, true},
                                         BurstCase{"card then tap", Cue::Card, Cue::Tap, false},
                                         BurstCase{"two taps", Cue::Tap, Cue::Tap, false},
                                         BurstCase{"money then achievement", Cue::MoneyIn, Cue::Achievement, true},
                                         BurstCase{"ending then calendar", Cue::Ending, Cue::Calendar, false}),
                         CaseName{});

struct EndingCase {
    std::string name;
    std::string endingId;
    std::string loveEndingId;
    std::string clip;
};

class EndingSting : public testing::TestWithParam<EndingCase> {};

TEST_P(EndingSting, FollowsTheEndingsFamily)
{
    const EndingCase& c = GetParam();
    EXPECT_EQ(SoundCues::EndingClip(c.endingId, c.loveEndingId), c.clip);
}

// The rows fix the precedence: Dead_Money with Love_Malatang still gives the death sting, so death
// goes before love. Quit_90 turns to romance through its love ending, while Quit_360 with
// LoveDefault falls to the promotion sting.
INSTANTIATE_TEST_SUITE_P(
    Sound, EndingSting,
    testing::Values(EndingCase{"death", "Dead_Health", "LoveDefault", "ending_death"},
                    EndingCase{"death in love", "Dead_Money", "Love_Malatang", "ending_death"},
                    EndingCase{"fired", "Fired_Week1", "LoveDefault", "ending_fired"},
                    EndingCase{"resigned in love", "Quit_90", "Love_Cosplay", "ending_romance"},
                    EndingCase{"resigned alone", "Quit_360", "LoveDefault", "ending_promotion"}),
    CaseName{});

TEST(SoundCues, AResultSoundsByTheSumOfItsChangesMoneyOnlyWhenAloneInIt)
{
    using Changes = std::vector<game::StatModifier>;
    // Overtime sums to -20 + 10 = -10, so it is bad. The paid lunch counts only its 15 and is
    // good; with the money it would be -285. The purchase has nothing but money, so there the -300
    // decides. An empty list sums to 0, which counts as good.
    struct Case {
        const char* what;
        Changes changes;
        Cue cue;
    } const cases[] = {
        {"a rest", {{"Power", 10}, {"Spirit", 5}}, Cue::ResultGood},
        {"overtime", {{"Power", -20}, {"WorkStatus", 10}}, Cue::ResultBad},
        {"a paid lunch that feeds you", {{"Power", 15}, {"Money", -300}}, Cue::ResultGood},
        {"a purchase", {{"Money", -300}}, Cue::ResultBad},
        {"nothing changes", {}, Cue::ResultGood},
    };
    for (const Case& c : cases) EXPECT_EQ(SoundCues::ResultCue(c.changes), c.cue) << c.what;
}

TEST(SoundCues, ACardAndANewDaySoundWithoutAnyScreen)
{
    CuesScene s;
    // The signals are emitted by hand, so the cues are shown to hang on them alone. The card's
    // signal carries a null event, so its cue must not read the event.
    s.scene.FindObjectOfType<game::TimeManager>()->OnNewDay.Emit(2);
    s.Later();
    s.scene.FindObjectOfType<game::EventManager>()->OnEventReady.Emit(nullptr);
    EXPECT_EQ(s.sound.played, (std::vector<std::string>{"calendar", "card"}));
}

TEST(SoundCues, WithoutASoundPlayerNothingIsCued)
{
    // No services at all, and no time or event manager either, so the cues also have to start
    // without those two.
    engine::Scene scene;
    scene.Load([](engine::Scene& s) {
        s.CreateObject("Managers").AddComponent<game::StatManager>();
        s.CreateObject("Sound").AddComponent<SoundCues>();
    });
    scene.Tick(0.0f);
    // Reaches the cues through the stat change they listen to, the call below directly. Nothing is
    // compared: the test passes by running to its end.
    scene.FindObjectOfType<game::StatManager>()->Modify("Money", 10);
    scene.FindObjectOfType<SoundCues>()->Play(Cue::Tap);  // no crash, nothing to hear
}

}  // namespace
