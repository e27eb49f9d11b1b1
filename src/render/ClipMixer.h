#pragma once
// Sums the clips that play into one mono buffer of 16-bit samples. The game plays a handful
// of short clips of one format (mono, 16 bit, 22050 Hz, see tools/sound), so a mixer of a
// few lines does what SDL_mixer would, without its decoders, its channel bookkeeping and a
// library more in the browser's download. Not thread-safe: the device's lock guards it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace render {

struct SoundClip {
    std::vector<std::int16_t> samples;
};

class ClipMixer {
public:
    // More at once is noise; the oldest voice gives way.
    static constexpr std::size_t MAX_VOICES = 6;

    // `gain` 0 to 1.
    void Start(std::shared_ptr<const SoundClip> clip, float gain);
    // Overwrites `out` with the sum of the voices, clamped to the sample range, and drops the
    // voices that ended.
    void Mix(std::span<std::int16_t> out);
    bool playing() const { return !_voices.empty(); }

private:
    struct Voice {
        std::shared_ptr<const SoundClip> clip;
        std::size_t position = 0;
        std::int32_t gain = 0;  // in 1/65536
    };
    std::vector<Voice> _voices;
};

}  // namespace render
