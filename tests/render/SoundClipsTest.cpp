// The shipped sound effects as the game reads them: each decodes, stays within its level and
// length, never touches full scale, and starts and ends near silence (no click).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/ResourceLookup.h"
#include "render/ClipMixer.h"
#include "render/SdlSoundPlayer.h"
#include "support/CaseName.h"

namespace {

using test::PrintTo;

// One row per shipped clip. The name is both the file's stem under Sound/ and the test's name, and
// `peak` bounds the loudness from both sides: it is the cap, and a quarter of it is the floor.
struct ClipCase {
    std::string name;
    int peak;          // the loudest sample allowed, of 32767
    double maxSeconds;
};

// Interface sounds stay short and quiet; the endings' stings may ring out a little longer.
const ClipCase CLIPS[] = {
    {"tap", 7500, 0.08},
    {"card", 9500, 0.3},
    {"result_good", 11000, 0.5},
    {"result_bad", 10000, 0.5},
    {"money_in", 10000, 0.4},
    {"money_out", 9000, 0.4},
    {"achievement", 12000, 0.9},
    {"calendar", 7500, 0.3},
    {"warning", 11000, 0.5},
    {"ending_promotion", 12500, 1.8},
    {"ending_romance", 12500, 1.8},
    {"ending_fired", 8000, 1.8},
    {"ending_death", 7000, 2.0},
};

// Roughly one percent of full scale, and one limit for every clip, whatever its own peak allows.
constexpr int EDGE_LEVEL = 300;  // the first and the last sample, of 32767: no click

class ShippedClip : public testing::TestWithParam<ClipCase> {};

TEST_P(ShippedClip, DecodesWithinItsLevelAndLength)
{
    const ClipCase& c = GetParam();
    const engine::ResourceLookup content(RD_CONTENT_DIR);
    const auto bytes = content.ReadText("Sound/" + c.name + ".wav");
    ASSERT_TRUE(bytes) << "missing: run tools/sound/generate.py";
    std::string problem;
    const auto clip = render::SdlSoundPlayer::Decode(*bytes, problem);
    ASSERT_TRUE(clip) << problem;
    // Must stop the test here: an empty clip has no minimum, maximum, front or back to look at
    // below.
    ASSERT_FALSE(clip->samples.empty());

    const auto [low, high] = std::ranges::minmax(clip->samples);
    // The larger swing of the two sides counts: a low of -7000 and a high of 6500 give 7000.
    // Working in int leaves room for the negation of -32768, which 16 bits cannot hold.
    const int peak = std::max(-static_cast<int>(low), static_cast<int>(high));
    EXPECT_LE(peak, c.peak);
    // Whole-number division: for "tap" 7500 / 4 is 1875, so its peak has to lie from 1876 to 7500.
    EXPECT_GT(peak, c.peak / 4) << "too quiet to be heard on a phone";
    EXPECT_GT(low, -32768);
    EXPECT_LT(high, 32767);
    // The cast keeps the division from dropping the fraction, without which a clip just under a
    // second would measure 0.
    EXPECT_LE(static_cast<double>(clip->samples.size()) / render::SdlSoundPlayer::RATE, c.maxSeconds);
    EXPECT_LE(std::abs(clip->samples.front()), EDGE_LEVEL);
    EXPECT_LE(std::abs(clip->samples.back()), EDGE_LEVEL);
}

INSTANTIATE_TEST_SUITE_P(Sound, ShippedClip, testing::ValuesIn(CLIPS), CaseName{});

TEST(SoundDecode, RefusesWhatIsNotAClipOfOurFormat)
{
    std::string problem;
    EXPECT_FALSE(render::SdlSoundPlayer::Decode("not a wave file", problem));
    EXPECT_FALSE(problem.empty());
}

render::SoundClip ClipOf(std::initializer_list<std::int16_t> samples) { return {std::vector<std::int16_t>(samples)}; }

TEST(ClipMixer, SumsVoicesScalesByGainAndClampsTheSum)
{
    render::ClipMixer mixer;
    // At full and half gain the sums are 1000 + 500 = 1500, then 30000 + 15000 = 45000 held at
    // 32767, and -45000 held at -32768. The fourth sample has only the longer voice, 400.
    mixer.Start(std::make_shared<const render::SoundClip>(ClipOf({1000, 30000, -30000, 400})), 1.0f);
    mixer.Start(std::make_shared<const render::SoundClip>(ClipOf({1000, 30000, -30000})), 0.5f);
    // Filled with 123 so that the zeros expected at the end show that Mix overwrites the buffer,
    // also past the last voice's end.
    std::vector<std::int16_t> out(6, 123);
    mixer.Mix(out);
    EXPECT_EQ(out, (std::vector<std::int16_t>{1500, 32767, -32768, 400, 0, 0}));
    EXPECT_FALSE(mixer.playing());
}

TEST(ClipMixer, AVoiceGoesOnAcrossBuffersAndSilentOnesAreNotStarted)
{
    render::ClipMixer mixer;
    mixer.Start(std::make_shared<const render::SoundClip>(ClipOf({1, 2, 3})), 1.0f);
    // Had this voice been started, the first sample mixed would be 101 instead of 1.
    mixer.Start(std::make_shared<const render::SoundClip>(ClipOf({100})), 0.0f);
    mixer.Start(nullptr, 1.0f);
    std::vector<std::int16_t> out(2);
    mixer.Mix(out);
    EXPECT_EQ(out, (std::vector<std::int16_t>{1, 2}));
    EXPECT_TRUE(mixer.playing());
    // The same buffer again: the voice resumes at its third sample, and the 2 left from the first
    // mix gives way to silence.
    mixer.Mix(out);
    EXPECT_EQ(out, (std::vector<std::int16_t>{3, 0}));
    EXPECT_FALSE(mixer.playing());
}

TEST(ClipMixer, TheOldestVoiceGivesWayWhenAllAreBusy)
{
    render::ClipMixer mixer;
    // Starts one voice more than fit. The first is the loud one, so the sum tells which was
    // dropped: without it each remaining voice adds 1, which gives MAX_VOICES.
    for (std::size_t i = 0; i <= render::ClipMixer::MAX_VOICES; ++i) {
        mixer.Start(std::make_shared<const render::SoundClip>(ClipOf({static_cast<std::int16_t>(i == 0 ? 10000 : 1)})),
                    1.0f);
    }
    std::vector<std::int16_t> out(1);
    mixer.Mix(out);
    EXPECT_EQ(out[0], static_cast<std::int16_t>(render::ClipMixer::MAX_VOICES));
}

}  // namespace
