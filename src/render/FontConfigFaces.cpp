// The desktop's faces, found through fontconfig.
#include "render/FontLibrary.h"

#include <fontconfig/fontconfig.h>

#include <optional>
#include <strings.h>

#include "engine/Log.h"

namespace render {
namespace {

struct Wanted {
    const char* pattern;
    const char* family;  // the match must be of this family (null: any)
    bool bold;
};

// Asks fontconfig for the closest font and accepts it only if it passes the checks in w.
// FcFontMatch answers with the nearest installed font even when the wanted family is absent, so
// without the checks a request for DejaVu Sans could come back as an unrelated font.
std::optional<FaceFile> Match(FcConfig* config, const Wanted& w)
{
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(w.pattern));
    if (!pattern) return std::nullopt;
    // Both substitutions have to run before FcFontMatch: they apply the configuration's rules and
    // fill in properties the pattern leaves open.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return std::nullopt;
    std::optional<FaceFile> out;
    // These strings stay owned by match. FaceFile copies them, so out must be filled before match
    // is destroyed.
    FcChar8* file = nullptr;
    FcChar8* family = nullptr;
    int index = 0;
    // A match that reports no weight counts as regular and so fails a bold request.
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch) {
        const char* fam = reinterpret_cast<const char*>(family);
        const bool familyOk = !w.family || strcasecmp(fam, w.family) == 0;
        const bool weightOk = !w.bold || weight >= FC_WEIGHT_BOLD;
        if (familyOk && weightOk) {
            // The upper bits of the index name an instance of a variable font, not a face.
            out = FaceFile{reinterpret_cast<const char*>(file), index & 0xFFFF, fam, false};
        }
    }
    FcPatternDestroy(match);
    return out;
}

}  // namespace

FaceSet PlatformFaces()
{
    FaceSet faces;
    // A configuration of our own, let go once the faces are known: fontconfig keeps no
    // global state for us after that.
    FcConfig* config = FcInitLoadConfigAndFonts();
    const auto Match = [config](const Wanted& w) { return render::Match(config, w); };
    auto& text = faces[static_cast<std::size_t>(Face::Text)];
    if (auto f = Match({"Noto Sans CJK SC:lang=zh-cn", "Noto Sans CJK SC", false})) {
        // With a null family any font passes, so Chinese text gets some face even if its look
        // differs.
        text = *f;
    } else if (auto any = Match({"sans-serif:lang=zh-cn", nullptr, false})) {
        engine::Log::Warning("Fonts: Noto Sans CJK SC not found (install fonts-noto-cjk); using {}", any->family);
        text = *any;
    } else {
        engine::Log::Error("Fonts: no font found for Chinese text; text will not show");
    }
    auto& bold = faces[static_cast<std::size_t>(Face::TextBold)];
    // A bold request answered with a lighter weight is refused. The bold is then derived from
    // whatever face text ended up with, the fallback included, and stays empty if text is empty.
    auto boldMatch = Match({"Noto Sans CJK SC:lang=zh-cn:weight=bold", "Noto Sans CJK SC", true});
    bold = boldMatch ? *boldMatch : SyntheticBold(text);

    auto& symbol = faces[static_cast<std::size_t>(Face::Symbol)];
    // When this fails the entry stays empty and lookups pass on to the next face.
    if (auto f = Match({"DejaVu Sans", "DejaVu Sans", false})) symbol = *f;
    auto symbolBold = Match({"DejaVu Sans:weight=bold", "DejaVu Sans", true});
    faces[static_cast<std::size_t>(Face::SymbolBold)] = symbolBold ? *symbolBold : SyntheticBold(symbol);

    if (auto f = Match({"Noto Color Emoji", "Noto Color Emoji", false})) {
        faces[static_cast<std::size_t>(Face::Emoji)] = *f;
    } else {
        engine::Log::Warning("Fonts: Noto Color Emoji not found (install fonts-noto-color-emoji); emoji fall back");
    }
    // Released last because the Match calls above all use it; the faces hold their own copies of
    // the names.
    if (config) FcConfigDestroy(config);
    return faces;
}

}  // namespace render
