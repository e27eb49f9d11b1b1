#pragma once
// The platform services a scene's components reach through their scene. The app owns them;
// tests build a scene on their own instances (a fixed random sequence, a fixed clock, a
// store in a temporary folder) and play no sound.

namespace engine {

class RandomSource;
class WallClock;
class PreferenceStore;
class ResourceLookup;
class SoundPlayer;

struct Services {
    RandomSource* random = nullptr;
    WallClock* clock = nullptr;
    PreferenceStore* prefs = nullptr;
    ResourceLookup* resources = nullptr;
    SoundPlayer* sound = nullptr;  // none headless and in tests
};

}  // namespace engine
