#include "render/SdlSoundPlayer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/Log.h"

#ifdef __EMSCRIPTEN__
// A function of the page's own, not EM_ASM: that one names its arguments $0, $1, which C++
// reads as identifiers with a dollar.
EM_JS(void, rd_vibrate, (int milliseconds), {
    if (navigator.vibrate) navigator.vibrate(milliseconds);
});
#endif

namespace render {
namespace {

// Long enough that a tap after a card's sound finds the device still open (opening one takes
// tens of milliseconds), short enough that a waiting card soon costs nothing at all.
constexpr auto CLOSE_AFTER_QUIET = std::chrono::seconds(3);
constexpr Uint16 DEVICE_BUFFER = 512;  // samples: about 23 ms at the clips' rate

}  // namespace

std::optional<SoundClip> SdlSoundPlayer::Decode(std::string_view wavBytes, std::string& problem)
{
    SDL_RWops* rw = SDL_RWFromConstMem(wavBytes.data(), static_cast<int>(wavBytes.size()));
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &format, &data, &length)) {
        problem = SDL_GetError();
        return std::nullopt;
    }
    std::optional<SoundClip> clip;
    if (format.format != AUDIO_S16LSB || format.channels != 1 || format.freq != RATE) {
        problem = "not 16-bit mono at 22050 Hz";
    } else {
        clip.emplace();
        clip->samples.resize(length / 2);
        std::memcpy(clip->samples.data(), data, clip->samples.size() * 2);
    }
    SDL_FreeWAV(data);
    return clip;
}

SdlSoundPlayer::SdlSoundPlayer(const engine::ResourceLookup& content, bool waitForGesture)
    : _content(content), _allowed(!waitForGesture)
{
}

SdlSoundPlayer::~SdlSoundPlayer()
{
    // The window's SDL may have shut down first, closing the device with it.
    if (!_started || !SDL_WasInit(SDL_INIT_AUDIO)) return;
    CloseDevice();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSoundPlayer::SetVolume(float volume) { _volume = std::clamp(volume, 0.0f, 1.0f); }

void SdlSoundPlayer::Vibrate([[maybe_unused]] int milliseconds)
{
#ifdef __EMSCRIPTEN__
    // A buzz is sound's quiet sibling: it follows the sound setting.
    if (_volume > 0.0f && _allowed) {
        rd_vibrate(milliseconds);
    }
#endif
}

void SdlSoundPlayer::Play(std::string_view name)
{
    if (_volume <= 0.0f || !_allowed || _unavailable) return;
    std::shared_ptr<const SoundClip> clip = Clip(name);
    if (!clip || !OpenDevice()) return;
    SDL_LockAudioDevice(_device);
    _mixer.Start(clip, _volume);
    SDL_UnlockAudioDevice(_device);
    const auto length = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(static_cast<double>(clip->samples.size()) / RATE));
    _quietAt = std::max(_quietAt, Clock::now() + length);
    if (_paused) {
        SDL_PauseAudioDevice(_device, 0);
        _paused = false;
    }
}

std::shared_ptr<const SoundClip> SdlSoundPlayer::Clip(std::string_view name)
{
    if (const auto found = _clips.find(name); found != _clips.end()) return found->second;
    std::shared_ptr<const SoundClip> clip;
    const std::string path = "Sound/" + std::string(name) + ".wav";
    std::string problem = "no such file";
    if (const auto bytes = _content.ReadText(path)) {
        if (auto decoded = Decode(*bytes, problem)) clip = std::make_shared<const SoundClip>(std::move(*decoded));
    }
    if (!clip) engine::Log::Warning("Sound: {} cannot be played: {}", path, problem);
    _clips.emplace(std::string(name), clip);
    return clip;
}

bool SdlSoundPlayer::OpenDevice()
{
    if (_device != 0) return true;
    if (!_started) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            engine::Log::Info("Sound: no audio on this machine ({}); the game plays silently", SDL_GetError());
            _unavailable = true;
            return false;
        }
        _started = true;
    }
    SDL_AudioSpec want{};
    want.freq = RATE;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = DEVICE_BUFFER;
    want.callback = &SdlSoundPlayer::Fill;
    want.userdata = this;
    // No changes allowed: SDL converts our one format to whatever the device wants.
    _device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (_device == 0) {
        engine::Log::Info("Sound: no audio device ({}); the game plays silently", SDL_GetError());
        _unavailable = true;
        return false;
    }
    _paused = true;
    return true;
}

void SdlSoundPlayer::CloseDevice()
{
    if (_device == 0) return;
    SDL_CloseAudioDevice(_device);
    _device = 0;
    _paused = true;
    _mixer = ClipMixer();
}

void SdlSoundPlayer::Service()
{
    if (_device == 0) return;
    const Clock::time_point now = Clock::now();
    if (!_paused && now >= _quietAt) {
        SDL_PauseAudioDevice(_device, 1);
        _paused = true;
    }
    if (_paused && now >= _quietAt + CLOSE_AFTER_QUIET) CloseDevice();
}

float SdlSoundPlayer::SecondsUntilService() const
{
    if (_device == 0) return std::numeric_limits<float>::infinity();
    const Clock::time_point next = _paused ? _quietAt + CLOSE_AFTER_QUIET : _quietAt;
    return std::max(0.0f, std::chrono::duration<float>(next - Clock::now()).count());
}

void SdlSoundPlayer::Fill(void* self, std::uint8_t* stream, int bytes)
{
    auto* player = static_cast<SdlSoundPlayer*>(self);
    player->_mixer.Mix({reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / 2});
}

}  // namespace render
