// Faces shipped with the game as files, for a platform without fontconfig (the browser). The
// names are the ones tools/web-fonts.py writes the cut-down faces under.
#include "render/FontLibrary.h"

#include <system_error>

#include "engine/Log.h"

namespace render {
namespace {

// Describes one shipped file, with collection index 0 and no synthetic bold. A file that is not
// there gives a default FaceFile, whose empty file name is how the rest of the code recognises a
// missing face.
FaceFile Bundled(const std::filesystem::path& folder, const char* name, const char* family)
{
    const std::filesystem::path file = folder / name;
    // With an error code the check reports a file system failure as false instead of throwing, so
    // an unreadable folder counts as missing fonts.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return {};
    return FaceFile{file.string(), 0, family, false};
}

}  // namespace

FaceSet BundledFaces(const std::filesystem::path& folder)
{
    FaceSet faces;
    const auto at = [&faces](Face f) -> FaceFile& { return faces[static_cast<std::size_t>(f)]; };
    const auto boldOr = [&at](Face bold, Face regular) {
        if (at(bold).file.empty()) at(bold) = SyntheticBold(at(regular));
    };
    at(Face::Text) = Bundled(folder, "NotoSansCJKsc-Regular.otf", "Noto Sans CJK SC");
    at(Face::TextBold) = Bundled(folder, "NotoSansCJKsc-Bold.otf", "Noto Sans CJK SC");
    at(Face::Symbol) = Bundled(folder, "DejaVuSans.ttf", "DejaVu Sans");
    at(Face::SymbolBold) = Bundled(folder, "DejaVuSans-Bold.ttf", "DejaVu Sans");
    at(Face::Emoji) = Bundled(folder, "NotoColorEmoji.ttf", "Noto Color Emoji");
    boldOr(Face::TextBold, Face::Text);
    boldOr(Face::SymbolBold, Face::Symbol);
    if (at(Face::Text).file.empty()) {
        engine::Log::Error("Fonts: no bundled font for Chinese text in {}; text will not show", folder.string());
    }
    if (at(Face::Emoji).file.empty()) {
        engine::Log::Warning("Fonts: no bundled emoji font in {}; emoji fall back", folder.string());
    }
    return faces;
}

}  // namespace render
