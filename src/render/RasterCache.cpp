/*
 * Uses the folder itself as the index: the picture's name, bytes and size are turned into a file
 * name, so a lookup is one file test and nothing has to be loaded at start. Load checks what it
 * reads and renews the file's write time, and Prune later sorts by that time, which makes it the
 * record of last use. Store writes a new file and prunes only after success; its first failure
 * sets a flag that stops further writes, while Load goes on working.
 */
#include "render/RasterCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "engine/Log.h"
#include "render/PngFile.h"

namespace render {
namespace {

// FNV-1a over the rasteriser's version and the picture's bytes.
std::uint64_t Digest(std::string_view svg)
{
    const SDL_version* v = IMG_Linked_Version();
    // The version is hashed ahead of the picture, and the newline keeps the end of one from
    // running into the start of the other.
    const std::string version = fmt::format("SDL_image {}.{}.{}\n", v->major, v->minor, v->patch);
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (std::string_view part : {std::string_view(version), svg}) {
        for (const char c : part) {
            // Without the cast, bytes from 0x80 up would be sign-extended where char is signed,
            // and the digest would differ between platforms.
            h ^= static_cast<unsigned char>(c);
            h *= 0x100000001b3ULL;
        }
    }
    return h;
}

// The picture's own name, kept to letters, digits, '-' and '_', so the file says what it holds.
std::string SafeStem(std::string_view name)
{
    // "cards/ace.svg" gives "ace". Names that end up with the same stem still get separate files
    // through the digest, unless their bytes are equal too.
    std::string stem = std::filesystem::path(name).stem().string();
    for (char& c : stem) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
        if (!plain) c = '_';
    }
    // By now each character is a single ASCII byte, so the cut cannot split one.
    return stem.substr(0, 40);
}

}  // namespace

std::filesystem::path RasterCache::FileFor(std::string_view name, std::string_view svg, int w, int h) const
{
    return _folder / fmt::format("{}-{:016x}-{}x{}.png", SafeStem(name), Digest(svg), w, h);
}

SDL_Surface* RasterCache::Load(std::string_view name, std::string_view svg, int w, int h)
{
    const std::filesystem::path file = FileFor(name, svg, w, h);
    std::error_code ec;
    // A file that is not there is an ordinary miss and is not logged.
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    SDL_Surface* s = IMG_Load(file.c_str());
    if (s && s->w == w && s->h == h) {
        // Marked as used, so pruning takes the sizes no longer drawn first.
        std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), ec);
        return s;
    }
    engine::Log::Info("Pictures: the kept {} does not read back ({}); drawn again", file.filename().string(),
                      s ? "wrong size" : IMG_GetError());
    if (s) SDL_FreeSurface(s);
    // Left in place, the bad file would fail again at the next Load.
    std::filesystem::remove(file, ec);
    return nullptr;
}

void RasterCache::Store(std::string_view name, std::string_view svg, SDL_Surface* picture)
{
    if (_storeFailed || !picture) return;
    const std::string why = SavePngAside(picture, FileFor(name, svg, picture->w, picture->h));
    if (why.empty()) {
        Prune();
        return;
    }
    _storeFailed = true;
    engine::Log::Info("Pictures: cannot keep rasterised pictures in {} ({}); they are rasterised at each start",
                      _folder.string(), why);
}

void RasterCache::Prune()
{
    std::error_code ec;
    std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> files;
    for (const auto& entry : std::filesystem::directory_iterator(_folder, ec)) {
        // Each regular file counts, whatever its name, so the folder must be the cache's own.
        if (!entry.is_regular_file(ec)) continue;
        files.emplace_back(entry.last_write_time(ec), entry.path());
    }
    if (files.size() <= MAX_FILES) return;
    // Newest first, so the files past the limit are the longest unused: with 35 files, indices 32
    // to 34 go.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = MAX_FILES; i < files.size(); ++i) std::filesystem::remove(files[i].second, ec);
}

}  // namespace render
