#pragma once
// SVG pictures rasterised before, kept as PNG files in a folder of the profile, so the next
// start draws its first frame without rasterising them again. A file is found by the
// picture's name, a digest of its bytes and of the rasteriser's version, and the size drawn:
// an edited picture or a new SDL_image misses instead of showing the old pixels. A kept
// file that does not read back at its size is removed and the picture rasterised again; a
// folder that cannot be written only means nothing is kept. At most MAX_FILES files stay.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace render {

class RasterCache {
public:
    static constexpr std::size_t MAX_FILES = 32;

    explicit RasterCache(std::filesystem::path folder) : _folder(std::move(folder)) {}

    // The picture kept for these bytes at w×h, as a surface the caller frees; null when none
    // is kept or the kept one is damaged.
    SDL_Surface* Load(std::string_view name, std::string_view svg, int w, int h);
    // Keeps the rasterised picture; failing to is logged once and changes nothing else.
    void Store(std::string_view name, std::string_view svg, SDL_Surface* picture);

    // Where the picture's file for these bytes at w×h is (or would be) kept.
    std::filesystem::path FileFor(std::string_view name, std::string_view svg, int w, int h) const;

private:
    void Prune();

    std::filesystem::path _folder;
    bool _storeFailed = false;  // logged once; later stores are not tried
};

}  // namespace render
