/*
 * Turns picture files into SDL textures, remembering sizes, SVG texts and failures by file name.
 * Get asks NaturalSize first, which weeds out failed files and, for a file that is not SVG, also
 * adds its one texture. For SVG, Get rasterises at the drawn size and keeps a texture for each
 * size.
 */
#include "render/PictureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/Log.h"
#include "render/SvgSize.h"

namespace render {
bool PictureCache::IsSvg(const std::string& file) const
{
    return file.size() >= 4 && SDL_strcasecmp(file.c_str() + file.size() - 4, ".svg") == 0;
}

void PictureCache::Fail(const std::string& file, const char* why)
{
    // Only the first insert logs. NaturalSize looks in the same set, so a failed file is not tried
    // again, even if it is repaired on disk.
    if (_failed.insert(file).second) engine::Log::Warning("Renderer: picture {} not shown: {}", file, why);
}

std::pair<int, int> PictureCache::NaturalSize(const engine::widgets::Picture& picture)
{
    const std::string& file = picture.file();
    if (file.empty() || _failed.contains(file)) return {0, 0};
    if (auto it = _natural.find(file); it != _natural.end()) return it->second;
    if (IsSvg(file)) {
        const std::string* text = SvgText(file);
        if (!text) {
            Fail(file, "cannot be read");
            return {0, 0};
        }
        // A declared size spares a decode. Without one the SVG is loaded below just to measure it,
        // and that surface is dropped.
        if (const auto declared = SvgDeclaredSize(*text)) return _natural[file] = *declared;
    }
    SDL_Surface* s = IMG_Load(file.c_str());
    if (!s) {
        Fail(file, IMG_GetError());
        return {0, 0};
    }
    const std::pair<int, int> size{s->w, s->h};
    _natural[file] = size;
    if (!IsSvg(file)) {
        // The same pixels serve every size.
        SDL_Texture* t = SDL_CreateTextureFromSurface(_renderer, s);
        if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        _textures.Add({file, 0, 0}, {t, s->w, s->h});
    }
    SDL_FreeSurface(s);
    return size;
}

PictureCache::Texture PictureCache::Get(const engine::widgets::Picture& picture, int w, int h)
{
    const auto [nw, nh] = NaturalSize(picture);
    if (nw <= 0 || nh <= 0) return {};
    const std::string& file = picture.file();
    const bool svg = IsSvg(file);
    // SVG sizes are raised to at least 1, so a 40×0 request gets the key {file, 40, 1}. Width 0
    // thus stays reserved for pictures that are not SVG.
    const auto key = svg ? std::make_tuple(file, std::max(1, w), std::max(1, h)) : std::make_tuple(file, 0, 0);
    if (const Texture* kept = _textures.Find(key)) return *kept;
    Texture t{nullptr, nw, nh};
    SDL_Surface* s = Rasterise(file, std::get<1>(key), std::get<2>(key));
    if (!s) {
        Fail(file, IMG_GetError());
        return {};
    }
    t.texture = SDL_CreateTextureFromSurface(_renderer, s);
    SDL_FreeSurface(s);
    if (t.texture) SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
    _textures.Add(key, t);
    return t;
}

const std::string* PictureCache::SvgText(const std::string& file)
{
    auto it = _svgText.find(file);
    if (it == _svgText.end()) {
        std::ifstream in(file, std::ios::binary);
        std::optional<std::string> text;
        if (in) text.emplace(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        it = _svgText.emplace(file, std::move(text)).first;
    }
    // An empty optional records a failed read, so the disk is asked once. The pointer stays valid
    // as the map grows, since map nodes don't move.
    return it->second ? &*it->second : nullptr;
}

SDL_Surface* PictureCache::Rasterise(const std::string& file, int w, int h)
{
    const std::string* text = SvgText(file);
    if (!text) return nullptr;
    if (_kept) {
        if (SDL_Surface* kept = _kept->Load(file, *text, w, h)) return kept;
    }
    // SDL reads the text in place without copying it. The loader leaves the stream open, so it is
    // closed here.
    SDL_RWops* rw = SDL_RWFromConstMem(text->data(), static_cast<int>(text->size()));
    SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (s && _kept) _kept->Store(file, *text, s);
    return s;
}

void PictureCache::KeepRasterisedIn(const std::filesystem::path& folder) { _kept = std::make_unique<RasterCache>(folder); }

void PictureCache::EndFrame()
{
    // True for SVG keys only. A texture under {file, 0, 0} could not be made again by Get, because
    // Rasterise handles just SVG.
    _textures.EndFrame([](const auto& key) { return std::get<1>(key) != 0; });
}

}  // namespace render
