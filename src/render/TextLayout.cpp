/*
 * Turns a label's text into positioned glyphs in pixels. TextStyle::Of reduces the label to plain
 * pixel values, and Lay chooses the font size by calling LayAt, which makes one complete layout at
 * a given size. LayAt parses the runs, gathers characters, glyphs and advances in three arrays
 * that share one index, has LineBreaker cut them into index ranges, then places each range. The
 * glyphs stay in the GlyphCache and are held by pointer, so they must keep their addresses while
 * more are fetched.
 */
#include "render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/RichText.h"
#include "render/LineBreaker.h"
#include "render/Utf8.h"

namespace render {
namespace {

using engine::widgets::Color;
using engine::widgets::HAlign;
using engine::widgets::RichText;
using engine::widgets::TextRun;

// One kept character, at the same index as its entries in `cps` and `advances`. The glyph is null
// for a newline.
struct Item {
    const Glyph* glyph;
    Tint tint;
};

// Variation selectors and zero-width characters, which are dropped before layout so that they take
// no room and are not reported as missing.
bool Invisible(char32_t cp) { return cp == 0xFE0F || cp == 0xFE0E || cp == 0x200D || cp == 0x200B || cp == 0x200C; }

Tint ToTint(const Color& c) { return {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b)}; }

}  // namespace

TextStyle TextStyle::Of(const engine::widgets::Label& label, int boxW, int boxH, float scale)
{
    TextStyle style;
    // A size of 18 at scale 1.5 becomes 27; the floor of 1 keeps tiny scales from asking for size
    // 0.
    style.pixelSize = std::max(1, static_cast<int>(std::lround(label.shownFontSize() * scale)));
    // Zero stays zero, which tells Lay not to shrink.
    style.minPixelSize =
        label.shownMinFontSize() > 0 ? std::max(1, static_cast<int>(std::lround(label.shownMinFontSize() * scale))) : 0;
    style.bold = label.bold();
    style.rich = label.richText();
    style.wrap = label.wrap();
    style.align = label.hAlign();
    style.lineSpacing = label.lineSpacing();
    style.color = label.color().WithAlpha(1.0f);  // alpha is applied when drawing, so fades cost nothing
    style.boxWidth = boxW;
    style.boxHeight = boxH;
    return style;
}

TextBlock TextLayout::Lay(GlyphCache& glyphs, std::string_view text, const TextStyle& style)
{
    const auto fits = [&style](const TextBlock& b) {
        // Width is tested only without wrapping; a wrapped text is judged by its height.
        return b.height <= style.boxHeight && (style.wrap || b.width <= style.boxWidth);
    };
    TextBlock block = LayAt(glyphs, text, style, style.pixelSize);
    if (style.minPixelSize <= 0 || style.minPixelSize >= style.pixelSize || fits(block)) return block;
    // Smaller text fits at least as well, so halve the range of sizes: a few layouts even for
    // a label that may shrink from very large.
    TextBlock best = LayAt(glyphs, text, style, style.minPixelSize);
    // Even the smallest size is too big, so it is returned overflowing.
    if (!fits(best)) return best;
    int lo = style.minPixelSize;  // fits
    int hi = style.pixelSize;     // does not
    // `best` is always the layout at `lo`. From 12 to 20: 16 fits, 18 does not, 17 fits, and the
    // loop ends at 17 after five layouts in all.
    while (hi - lo > 1) {
        const int mid = lo + (hi - lo) / 2;
        TextBlock tried = LayAt(glyphs, text, style, mid);
        if (fits(tried)) {
            lo = mid;
            best = std::move(tried);
        } else {
            hi = mid;
        }
    }
    return best;
}

TextBlock TextLayout::LayAt(GlyphCache& glyphs, std::string_view text, const TextStyle& style, int pixelSize)
{
    std::vector<TextRun> runs;
    if (style.rich) {
        runs = RichText::Parse(text);
    } else {
        // A plain text is one run without a colour, so it takes the style's.
        runs.push_back({std::string(text), {}, false});
    }

    TextBlock block;
    block.pixelSize = pixelSize;
    std::u32string cps;
    std::vector<Item> items;
    std::vector<int> advances;
    for (const TextRun& run : runs) {
        const std::u32string decoded = DecodeUtf8(run.text);
        const Tint tint = ToTint(run.color.value_or(style.color));
        const bool bold = style.bold || run.bold;
        for (std::size_t i = 0; i < decoded.size(); ++i) {
            const char32_t cp = decoded[i];
            if (Invisible(cp)) continue;
            // The selector after a character asks for its emoji form. It has to be looked for
            // ahead, since the loop skips it when its own turn comes.
            const bool emoji = FontLibrary::DefaultEmoji(cp) || (i + 1 < decoded.size() && decoded[i + 1] == 0xFE0F);
            const Glyph* g = cp == U'\n' ? nullptr : &glyphs.Get(cp, pixelSize, bold, emoji);
            int advance = g ? g->advance : 0;
            if (g && !cps.empty() && items.back().glyph && items.back().glyph->face == g->face) {
                advance += glyphs.Kerning(*items.back().glyph, cps.back(), cp, pixelSize);
            }
            // A character missing twice is listed twice.
            if (g && g->missing) block.missing.push_back(cp);
            cps.push_back(cp);
            items.push_back({g, tint});
            advances.push_back(advance);
        }
    }

    const auto lines = LineBreaker::Break(cps, advances, style.wrap ? style.boxWidth : 0);
    const int lineHeight = std::max(1, static_cast<int>(std::lround(glyphs.LineSkip(pixelSize, style.bold) * style.lineSpacing)));
    int widest = 0;
    for (const auto& l : lines) widest = std::max(widest, l.width);
    // Lines are aligned across the widest; the renderer places the block in the box. A block
    // no wider than its ink keeps the copies (and their blending) small.
    block.width = widest;
    block.lines = static_cast<int>(lines.size());
    block.height = cps.empty() ? 0 : lineHeight * block.lines;
    // Also reached when the text held nothing but dropped characters.
    if (cps.empty()) return block;
    const int alignWidth = block.width;

    for (std::size_t li = 0; li < lines.size(); ++li) {
        const LineSpan& line = lines[li];
        if (line.begin < line.end) block.lineStarts.push_back(cps[line.begin]);
        int x = 0;
        // With the widest line at 100, a line of 70 starts at 15 when centred and at 30 when
        // right-aligned.
        if (style.align == HAlign::Center) x = (alignWidth - line.width) / 2;
        if (style.align == HAlign::Right) x = alignWidth - line.width;
        const int top = static_cast<int>(li) * lineHeight;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Item& it = items[i];
            // A glyph without a surface draws nothing, but its advance below still moves the next
            // one along.
            if (it.glyph && it.glyph->surface) {
                // Coloured glyphs get the default white tint, which leaves their own colours
                // unchanged.
                block.glyphs.push_back({it.glyph, x + it.glyph->offsetX, top + it.glyph->offsetY,
                                        it.glyph->colored ? Tint{} : it.tint});
            }
            x += advances[i];
        }
    }
    return block;
}

}  // namespace render
