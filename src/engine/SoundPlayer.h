#pragma once
// What the game asks of the speakers. The app hands one to the scene's services where sound
// can be heard (a window, the browser); headless runs and tests have none, so every cue is
// skipped and nothing of the game waits on sound.

#include <string_view>

namespace engine {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Starts a clip of the content's Sound folder by name ("tap"); it plays over what already
    // plays. A name without a clip plays nothing.
    virtual void Play(std::string_view clip) = 0;
    // 0 to 1 of the clips' own level; at 0 nothing plays and no device is opened.
    virtual void SetVolume(float volume) = 0;
    // A short buzz where the device can (a phone's browser); milliseconds.
    virtual void Vibrate(int milliseconds) = 0;

protected:
    SoundPlayer() = default;
};

}  // namespace engine
