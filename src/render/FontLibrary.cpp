/*
 * Opens fonts on demand and picks the face that can draw a given character. FaceFor and FaceWith
 * ask Provides, which opens a font through Font, which in turn takes its bytes from File. Each of
 * these steps keeps its answer, failures included, so a missing font is tried and warned about
 * once rather than at every lookup.
 */
#include "render/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <climits>

#include "engine/Log.h"

namespace render {

FaceFile SyntheticBold(const FaceFile& regular)
{
    FaceFile f = regular;
    // A face without a file stays plainly absent instead of becoming a bold version of nothing.
    f.syntheticBold = !regular.file.empty();
    return f;
}

FontLibrary::~FontLibrary()
{
    // Fonts read from the mapped files as long as they are open, so they are closed here, before
    // the members holding those mappings are destroyed.
    for (auto& [key, font] : _fonts) {
        if (font) TTF_CloseFont(font);
    }
}

TTF_Font* FontLibrary::Font(Face f, int pixelSize)
{
    const FaceFile& ff = face(f);
    if (ff.file.empty()) return nullptr;
    // The emoji face is a bitmap font: SDL_ttf takes the size as the index of a bitmap strike.
    const int size = f == Face::Emoji ? 0 : std::clamp(pixelSize, 1, 2000);
    // The key takes the adjusted size: every emoji request shares the entry for size 0, and sizes
    // 0 and 1 of another face share one font.
    const auto key = std::make_pair(static_cast<int>(f), size);
    auto it = _fonts.find(key);
    if (it != _fonts.end()) return it->second;
    const MappedFile* file = File(f);
    SDL_RWops* bytes = file ? SDL_RWFromConstMem(file->data(), static_cast<int>(file->size())) : nullptr;
    // The 1 hands the stream to SDL_ttf, which closes it even when opening fails.
    TTF_Font* font = bytes ? TTF_OpenFontIndexRW(bytes, 1, size, ff.index) : nullptr;
    if (!font && file) {
        engine::Log::Warning("Fonts: cannot open {} face {}: {}", ff.file, ff.index, TTF_GetError());
    } else if (ff.syntheticBold) {
        TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    }
    _fonts.emplace(key, font);
    return font;
}

const MappedFile* FontLibrary::File(Face f)
{
    const FaceFile& ff = face(f);
    if (ff.file.empty()) return nullptr;
    auto it = _files.find(ff.file);
    if (it == _files.end()) {
        // Keyed by path, so faces that differ only in their index share one mapping.
        it = _files.emplace(ff.file, std::make_unique<MappedFile>(ff.file)).first;
        const MappedFile& file = *it->second;
        if (!file.data()) {
            engine::Log::Warning("Fonts: cannot read {}: {}", ff.file, file.error());
        } else if (file.size() > static_cast<std::size_t>(INT_MAX)) {
            engine::Log::Warning("Fonts: {} is too large to open", ff.file);
        }
    }
    const MappedFile& file = *it->second;
    return file.data() && file.size() <= static_cast<std::size_t>(INT_MAX) ? &file : nullptr;
}

bool FontLibrary::Provides(Face f, char32_t cp)
{
    // The face sits above the 32 bits of the code point: face value 1 with U+0041 gives
    // 0x100000041.
    const std::uint64_t key = (static_cast<std::uint64_t>(f) << 32) | cp;
    auto it = _coverage.find(key);
    if (it != _coverage.end()) return it->second;
    // Coverage does not depend on size, so one fixed size answers for all.
    TTF_Font* font = Font(f, 16);
    const bool has = font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp)) != 0;
    _coverage.emplace(key, has);
    return has;
}

std::optional<Face> FontLibrary::FaceWith(char32_t cp, bool bold, bool emojiPresentation)
{
    const Face text = bold ? Face::TextBold : Face::Text;
    const Face symbol = bold ? Face::SymbolBold : Face::Symbol;
    if (emojiPresentation && Provides(Face::Emoji, cp)) return Face::Emoji;
    // Emoji comes last here, so a character that text or symbols can draw stays monochrome unless
    // emoji was asked for.
    for (Face f : {text, symbol, Face::Emoji}) {
        if (Provides(f, cp)) return f;
    }
    return std::nullopt;
}

Face FontLibrary::FaceFor(char32_t cp, bool bold, bool emojiPresentation)
{
    // With no face providing the character, the text face is still named, though Font may return
    // null for it.
    return FaceWith(cp, bold, emojiPresentation).value_or(bold ? Face::TextBold : Face::Text);
}

bool FontLibrary::DefaultEmoji(char32_t cp)
{
    // Code points whose default presentation is an emoji, outside the big emoji blocks.
    static constexpr char32_t SINGLES[][2] = {
        {0x231A, 0x231B}, {0x23E9, 0x23EC}, {0x23F0, 0x23F0}, {0x23F3, 0x23F3}, {0x25FD, 0x25FE},
        {0x2614, 0x2615}, {0x2648, 0x2653}, {0x267F, 0x267F}, {0x2693, 0x2693}, {0x26A1, 0x26A1},
        {0x26AA, 0x26AB}, {0x26BD, 0x26BE}, {0x26C4, 0x26C5}, {0x26CE, 0x26CE}, {0x26D4, 0x26D4},
        {0x26EA, 0x26EA}, {0x26F2, 0x26F3}, {0x26F5, 0x26F5}, {0x26FA, 0x26FA}, {0x26FD, 0x26FD},
        {0x2705, 0x2705}, {0x270A, 0x270B}, {0x2728, 0x2728}, {0x274C, 0x274C}, {0x274E, 0x274E},
        {0x2753, 0x2755}, {0x2757, 0x2757}, {0x2795, 0x2797}, {0x27B0, 0x27B0}, {0x27BF, 0x27BF},
        {0x2B1B, 0x2B1C}, {0x2B50, 0x2B50}, {0x2B55, 0x2B55},
    };
    // Skin tone modifiers are left out of the block: U+1F600 gives true, U+1F3FD false.
    if (cp >= 0x1F300 && cp <= 0x1FAFF) return !(cp >= 0x1F3FB && cp <= 0x1F3FF);
    return std::any_of(std::begin(SINGLES), std::end(SINGLES),
                       [cp](const char32_t (&r)[2]) { return cp >= r[0] && cp <= r[1]; });
}

}  // namespace render
