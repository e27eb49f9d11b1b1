#pragma once
// The player's own settings (sound, text size, motion, contrast), kept in the preference
// store under keys of their own, apart from the saves. A stored value the game cannot use
// reads as its default.

#include <array>

namespace engine {

class PreferenceStore;

struct PlayerSettings {
    static constexpr const char* SOUND_KEY = "settings_sound";
    static constexpr const char* VOLUME_KEY = "settings_volume";
    static constexpr const char* TEXT_SCALE_KEY = "settings_text_scale";
    static constexpr const char* REDUCE_MOTION_KEY = "settings_reduce_motion";
    static constexpr const char* HIGH_CONTRAST_KEY = "settings_high_contrast";
    static constexpr std::array<int, 3> TEXT_SCALES = {100, 115, 130};  // percent

    bool soundOn = true;
    int volume = 80;      // percent
    int textScale = 100;  // percent, one of TEXT_SCALES
    bool reduceMotion = false;
    bool highContrast = false;

    static PlayerSettings Load(const PreferenceStore& prefs);
    // Writes every key and flushes.
    void Store(PreferenceStore& prefs) const;

    // What the speakers get: 0 with the sound off.
    float Loudness() const { return soundOn ? static_cast<float>(volume) / 100.0f : 0.0f; }
    float TextFactor() const { return static_cast<float>(textScale) / 100.0f; }

    friend bool operator==(const PlayerSettings&, const PlayerSettings&) = default;
};

}  // namespace engine
