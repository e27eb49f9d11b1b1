#pragma once
// The faces text is drawn with: Noto Sans CJK in its Simplified Chinese face (inside the
// collection file that face is not the first, which is Japanese and has other glyph forms),
// its bold face, a symbol face for signs the CJK face lacks, and Noto Color Emoji. On the
// desktop fontconfig finds them; the browser has bundled cut-down files. Each code point is
// drawn by the first face that has it.

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "render/MappedFile.h"

typedef struct _TTF_Font TTF_Font;

namespace render {

enum class Face { Text, TextBold, Symbol, SymbolBold, Emoji, Count };

struct FaceFile {
    std::string file;
    int index = 0;        // face inside a collection file
    std::string family;   // as fontconfig named it
    bool syntheticBold = false;
};

using FaceSet = std::array<FaceFile, static_cast<std::size_t>(Face::Count)>;

// This platform's faces: fontconfig's matches on the desktop, the bundled files in the browser.
FaceSet PlatformFaces();

// The bundled faces in `folder`, by the names the browser build writes them under. A missing
// face stays empty (its warning logged); a missing bold face is drawn as synthetic bold.
FaceSet BundledFaces(const std::filesystem::path& folder);

// The regular face drawn emboldened, for a family without a bold face.
FaceFile SyntheticBold(const FaceFile& regular);

class FontLibrary {
public:
    FontLibrary() : FontLibrary(PlatformFaces()) {}
    explicit FontLibrary(FaceSet faces) : _faces(std::move(faces)) {}
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    const FaceFile& face(Face f) const { return _faces[static_cast<std::size_t>(f)]; }
    bool has(Face f) const { return !face(f).file.empty(); }

    // The face at a pixel size; the emoji face has a single bitmap size and ignores it.
    // Null when the face is missing or cannot be opened.
    TTF_Font* Font(Face f, int pixelSize);
    // The bytes of the face's file, mapped once for every size and face it holds; null when
    // the face is missing or its file cannot be read.
    const MappedFile* File(Face f);

    // The face that draws `cp`. Emoji-presentation code points (💰 ⏰ 🔄) try the emoji
    // face first; others try the text face, the symbol face, then the emoji face. The text
    // face when none has it (it shows its missing-glyph box).
    Face FaceFor(char32_t cp, bool bold, bool emojiPresentation);
    // The same, or none when no face has `cp` (drawn as the text face's box).
    std::optional<Face> FaceWith(char32_t cp, bool bold, bool emojiPresentation);

    // Whether `cp` is shown as an emoji by default, without a variation selector.
    static bool DefaultEmoji(char32_t cp);

private:
    bool Provides(Face f, char32_t cp);

    FaceSet _faces;
    std::map<std::string, std::unique_ptr<MappedFile>> _files;
    std::map<std::pair<int, int>, TTF_Font*> _fonts;
    std::unordered_map<std::uint64_t, bool> _coverage;
};

}  // namespace render
