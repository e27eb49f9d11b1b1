#pragma once
// The game's sound through SDL's own audio: clips from the content's Sound folder, summed by
// ClipMixer in SDL's audio callback. The device opens at the first sound, so a start that
// plays nothing costs nothing; it pauses when the last clip ends and closes a little later,
// because a paused SDL device still wakes its thread for every buffer of silence. Without an
// audio device the game plays nothing and says so once in the log.

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ResourceLookup.h"
#include "engine/SoundPlayer.h"
#include "render/ClipMixer.h"

namespace render {

class SdlSoundPlayer : public engine::SoundPlayer {
public:
    static constexpr int RATE = 22050;  // the clips' rate; SDL converts for the device

    // A clip as SDL reads it, or the reason it cannot be played.
    static std::optional<SoundClip> Decode(std::string_view wavBytes, std::string& problem);

    // With `waitForGesture` nothing plays before AllowStart: a browser lets a page make sound
    // only once the player has touched it.
    SdlSoundPlayer(const engine::ResourceLookup& content, bool waitForGesture);
    ~SdlSoundPlayer() override;

    void Play(std::string_view clip) override;
    void SetVolume(float volume) override;
    void Vibrate(int milliseconds) override;

    // The player touched the game.
    void AllowStart() { _allowed = true; }
    // Pauses, then closes the device once it has been quiet long enough; the front end calls
    // it every frame and sleeps at most SecondsUntilService.
    void Service();
    float SecondsUntilService() const;

private:
    using Clock = std::chrono::steady_clock;
    static void Fill(void* self, std::uint8_t* stream, int bytes);

    std::shared_ptr<const SoundClip> Clip(std::string_view name);
    bool OpenDevice();
    void CloseDevice();

    const engine::ResourceLookup& _content;
    bool _allowed;
    bool _unavailable = false;  // no audio on this machine: said once, then nothing is tried
    bool _started = false;      // SDL's audio part started by us
    std::uint32_t _device = 0;
    bool _paused = true;
    float _volume = 1.0f;
    Clock::time_point _quietAt{};  // when the last clip started ends
    std::map<std::string, std::shared_ptr<const SoundClip>, std::less<>> _clips;  // null: cannot be played
    ClipMixer _mixer;
};

}  // namespace render
