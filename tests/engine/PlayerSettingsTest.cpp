// The player's settings in the preference store: kept across a restart, and a stored value
// the game cannot use read as its default rather than trusted.

#include <gtest/gtest.h>

#include "engine/PlayerSettings.h"
#include "engine/MemoryPreferenceStore.h"
#include "engine/SqlitePreferenceStore.h"
#include "support/TempFolder.h"

using engine::PlayerSettings;
using engine::MemoryPreferenceStore;
using engine::SqlitePreferenceStore;

// Writes settings through one SQLite store and reads them back through a second one on the same
// file, then feeds unusable values to an in-memory store one at a time. Both tests compare whole
// PlayerSettings objects, so a single field that is lost or wrongly accepted fails them.
TEST(PlayerSettings, KeptAcrossARestart)
{
    TempFolder folder;
    PlayerSettings chosen{.soundOn = false, .volume = 35, .textScale = 130, .reduceMotion = true, .highContrast = true};
    {
        // The inner scope destroys this store before the next opens the file, so what is read
        // later comes from disk and not from a live object.
        SqlitePreferenceStore prefs(folder / "prefs.sqlite3");
        EXPECT_EQ(PlayerSettings::Load(prefs), PlayerSettings{}) << "a new profile has the defaults";
        chosen.Store(prefs);
    }
    const SqlitePreferenceStore prefs(folder / "prefs.sqlite3");
    EXPECT_EQ(PlayerSettings::Load(prefs), chosen);
    EXPECT_FLOAT_EQ(chosen.Loudness(), 0.0f) << "the sound off silences whatever the volume";
}

TEST(PlayerSettings, AValueTheGameCannotUseReadsAsItsDefault)
{
    struct Case {
        const char* key;
        int stored;
    } const cases[] = {
        {PlayerSettings::SOUND_KEY, 2},        {PlayerSettings::VOLUME_KEY, 101},
        {PlayerSettings::VOLUME_KEY, -1},      {PlayerSettings::TEXT_SCALE_KEY, 120},
        {PlayerSettings::TEXT_SCALE_KEY, 0},   {PlayerSettings::REDUCE_MOTION_KEY, -1},
        {PlayerSettings::HIGH_CONTRAST_KEY, 7},
    };
    // Each case gets a fresh store holding only the one bad value. For the volume, 101 and -1 are
    // refused, while the text scale refuses 120 although 130 is kept in the test above.
    for (const Case& c : cases) {
        MemoryPreferenceStore prefs;
        prefs.SetInt(c.key, c.stored);
        EXPECT_EQ(PlayerSettings::Load(prefs), PlayerSettings{}) << c.key << " = " << c.stored;
    }
    MemoryPreferenceStore prefs;
    // A string under a key that otherwise holds a number must also read as the default.
    prefs.SetString(PlayerSettings::VOLUME_KEY, "loud");
    EXPECT_EQ(PlayerSettings::Load(prefs), PlayerSettings{});
}
