/*
 * Starts sound clips as voices and adds them up into 16-bit output, each voice keeping its own
 * read position between calls to Mix.
 */
#include "render/ClipMixer.h"

#include <algorithm>
#include <limits>

namespace render {

void ClipMixer::Start(std::shared_ptr<const SoundClip> clip, float gain)
{
    // Written as a negated comparison, so a NaN gain is refused too.
    if (!clip || clip->samples.empty() || !(gain > 0.0f)) return;
    if (_voices.size() >= MAX_VOICES) _voices.erase(_voices.begin());
    // A gain of 0.5 is stored as 32768, so Mix turns a sample of 1000 into 500; capping at 1 keeps
    // the product within 32 bits.
    _voices.push_back({std::move(clip), 0, static_cast<std::int32_t>(std::min(gain, 1.0f) * 65536.0f)});
}

void ClipMixer::Mix(std::span<std::int16_t> out)
{
    constexpr std::int32_t LOW = std::numeric_limits<std::int16_t>::min();
    constexpr std::int32_t HIGH = std::numeric_limits<std::int16_t>::max();
    for (std::size_t i = 0; i < out.size(); ++i) {
        std::int32_t sum = 0;
        for (Voice& v : _voices) {
            if (v.position < v.clip->samples.size()) sum += (v.clip->samples[v.position++] * v.gain) >> 16;
        }
        out[i] = static_cast<std::int16_t>(std::clamp(sum, LOW, HIGH));
    }
    std::erase_if(_voices, [](const Voice& v) { return v.position >= v.clip->samples.size(); });
}

}  // namespace render
