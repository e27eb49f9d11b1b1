#pragma once
// Picture files as textures. PNG files are loaded once and scaled when drawn; SVG files are
// rasterised at the size they are drawn at, so they stay sharp at any window size. A file
// that cannot be read draws nothing and is logged once.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "engine/widgets/Picture.h"
#include "render/RasterCache.h"
#include "render/TextureCache.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace render {

class PictureCache {
public:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int naturalW = 0;  // the picture's own size, for its proportions
        int naturalH = 0;
    };

    explicit PictureCache(SDL_Renderer* renderer) : _renderer(renderer) {}

    // The picture's natural size; {0, 0} when it cannot be read.
    std::pair<int, int> NaturalSize(const engine::widgets::Picture& picture);
    // A texture for drawing the picture at w×h pixels; null when it cannot be read.
    Texture Get(const engine::widgets::Picture& picture, int w, int h);
    void EndFrame();
    // SVG pictures rasterised from now on are kept in `folder` and read back from it.
    void KeepRasterisedIn(const std::filesystem::path& folder);

    std::size_t failures() const { return _failed.size(); }

private:
    bool IsSvg(const std::string& file) const;
    void Fail(const std::string& file, const char* why);
    // The SVG file's text, read once; none when it cannot be read.
    const std::string* SvgText(const std::string& file);
    SDL_Surface* Rasterise(const std::string& file, int w, int h);

    SDL_Renderer* _renderer;
    std::map<std::string, std::pair<int, int>> _natural;
    std::map<std::string, std::optional<std::string>> _svgText;
    std::unique_ptr<RasterCache> _kept;
    // PNG under {file, 0, 0}, kept while the file is; SVG under each drawn size.
    TextureCache<std::tuple<std::string, int, int>, Texture, std::map> _textures;
    std::set<std::string> _failed;
};

}  // namespace render
