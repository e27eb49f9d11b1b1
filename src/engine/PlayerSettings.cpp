/*
 * Load starts from the struct's defaults and takes a stored value only when it passes that field's
 * check; Store writes flags as 0 or 1.
 */
#include "engine/PlayerSettings.h"

#include "engine/Portability.h"
#include "engine/PreferenceStore.h"

namespace engine {
namespace {

bool Flag(const PreferenceStore& prefs, const char* key, bool fallback)
{
    // A stored 2 gives the fallback, not true.
    const int v = prefs.GetInt(key, fallback ? 1 : 0);
    return v == 0 || v == 1 ? v == 1 : fallback;
}

}  // namespace

PlayerSettings PlayerSettings::Load(const PreferenceStore& prefs)
{
    PlayerSettings s;
    s.soundOn = Flag(prefs, SOUND_KEY, s.soundOn);
    // Both ends count: 0 and 100 are kept, 101 leaves the default 80.
    if (const int v = prefs.GetInt(VOLUME_KEY, s.volume); v >= 0 && v <= 100) s.volume = v;
    // Exact matches only: 120 leaves 100 and is not rounded to 115.
    if (const int v = prefs.GetInt(TEXT_SCALE_KEY, s.textScale); port::ranges::find(TEXT_SCALES, v) != TEXT_SCALES.end()) {
        s.textScale = v;
    }
    s.reduceMotion = Flag(prefs, REDUCE_MOTION_KEY, s.reduceMotion);
    s.highContrast = Flag(prefs, HIGH_CONTRAST_KEY, s.highContrast);
    return s;
}

void PlayerSettings::Store(PreferenceStore& prefs) const
{
    prefs.SetInt(SOUND_KEY, soundOn ? 1 : 0);
    prefs.SetInt(VOLUME_KEY, volume);
    prefs.SetInt(TEXT_SCALE_KEY, textScale);
    prefs.SetInt(REDUCE_MOTION_KEY, reduceMotion ? 1 : 0);
    prefs.SetInt(HIGH_CONTRAST_KEY, highContrast ? 1 : 0);
    // One flush after the last key lets the SQLite store commit them in one transaction.
    prefs.Flush();
}

}  // namespace engine
