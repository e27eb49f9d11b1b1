#pragma once
// Textures kept by key for the frames that draw them. Every sixtieth frame the ones left
// undrawn for KEEP_FRAMES frames are freed; a hidden panel shown again soon finds its
// textures still there.

#include <cstddef>
#include <cstdint>
#include <utility>

struct SDL_Texture;

namespace render {

// Null is fine. Out of line, so that the cache's users need no SDL header.
void DestroyTexture(SDL_Texture* texture);

// Texture: a record whose `texture` member the cache owns. Map: std::map or std::unordered_map.
template <class Key, class Texture, template <class...> class Map>
class TextureCache {
public:
    TextureCache() = default;
    ~TextureCache()
    {
        for (auto& [key, e] : _entries) DestroyTexture(e.texture.texture);
    }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture kept under the key, counted as drawn in this frame; null when there is none.
    const Texture* Find(const Key& key)
    {
        const auto it = _entries.find(key);
        if (it == _entries.end()) return nullptr;
        it->second.lastUsed = _frame;
        return &it->second.texture;
    }
    void Add(Key key, const Texture& texture) { _entries.insert_or_assign(std::move(key), Entry{texture, _frame}); }

    // Ends a drawn frame; `mayFree(key)` is false for the textures kept whatever happens.
    template <class MayFree>
    void EndFrame(MayFree mayFree)
    {
        ++_frame;
        if (_frame % 60 != 0) return;
        for (auto it = _entries.begin(); it != _entries.end();) {
            if (mayFree(it->first) && _frame - it->second.lastUsed > KEEP_FRAMES) {
                DestroyTexture(it->second.texture.texture);
                it = _entries.erase(it);
            } else {
                ++it;
            }
        }
    }
    void EndFrame()
    {
        EndFrame([](const Key&) { return true; });
    }

    std::size_t size() const { return _entries.size(); }

private:
    static constexpr std::uint64_t KEEP_FRAMES = 600;

    struct Entry {
        Texture texture;
        std::uint64_t lastUsed = 0;
    };

    Map<Key, Entry> _entries;
    std::uint64_t _frame = 0;
};

}  // namespace render
