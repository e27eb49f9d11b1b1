/*
 * Lays a label's text out in pixels and turns what would look wrong into problems. CheckLabelFit
 * judges the laid-out block against the label's own box and returns both in a LabelFit.
 * CheckLabelClip takes that result, converts the block back to reference units and tests where it
 * is drawn against the clipping ancestors, then the screen. The fit therefore has to be made
 * first, for the same label and with its rectangle unchanged.
 */
#include "tools/LabelFit.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/widgets/Container.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetTree.h"
#include "render/LineBreaker.h"
#include "render/Utf8.h"

namespace tools {
namespace {

using engine::widgets::HAlign;
using engine::widgets::VAlign;

// Half a pixel of rounding is no cut.
constexpr float SLACK = 0.5f;

// Whole pixels, as the renderer snaps a rectangle's edges.
int Span(float from, float length) { return static_cast<int>(std::round(from + length) - std::round(from)); }

// The cast gives fmt a plain integer, printed as at least four hex digits: U+3002, but U+1F600 in
// full.
std::string Quoted(char32_t cp)
{
    return fmt::format("\"{}\" (U+{:04X})", render::EncodeUtf8(cp), static_cast<unsigned>(cp));
}

// Where the renderer draws the text, in reference units: aligned in the label's box and never
// outside it.
engine::widgets::Rect DrawnText(const engine::widgets::Label& label, const LabelFit& fit)
{
    const engine::widgets::Rect& r = label.rect();
    // The block is in window pixels and the rectangle in reference units, so a block 300 px wide
    // at scale 1.5 counts as 200 units. The scale must be above zero. Capping at the box keeps the
    // alignment offsets below from going negative.
    const float w = std::min(static_cast<float>(fit.block.width) / fit.scale, r.w);
    const float h = std::min(static_cast<float>(fit.block.height) / fit.scale, r.h);
    float x = r.x;
    // Left and top need no case, as x and y already start there. With the box at 100, 300 wide,
    // and a text 200 wide, centring gives 150 and right alignment 200.
    if (label.hAlign() == HAlign::Center) x += (r.w - w) / 2;
    if (label.hAlign() == HAlign::Right) x += r.w - w;
    float y = r.y;
    if (label.vAlign() == VAlign::Middle) y += (r.h - h) / 2;
    if (label.vAlign() == VAlign::Bottom) y += r.h - h;
    return {x, y, w, h};
}

bool Inside(const engine::widgets::Rect& inner, const engine::widgets::Rect& outer)
{
    return inner.x >= outer.x - SLACK && inner.y >= outer.y - SLACK && inner.x + inner.w <= outer.x + outer.w + SLACK &&
           inner.y + inner.h <= outer.y + outer.h + SLACK;
}

}  // namespace

LabelFit CheckLabelFit(const engine::widgets::Label& label, render::GlyphCache& glyphs, float scale)
{
    const engine::widgets::Rect& r = label.rect();
    // The position matters as well as the size, because each edge is rounded by itself: a width of
    // 10.5 covers 11 px from 0 but 10 px from 0.5.
    const int boxW = Span(r.x * scale, r.w * scale);
    const int boxH = Span(r.y * scale, r.h * scale);
    const render::TextStyle style = render::TextStyle::Of(label, boxW, boxH, scale);
    LabelFit fit{render::TextLayout::Lay(glyphs, label.text(), style), scale, {}};
    const render::TextBlock& block = fit.block;
    std::vector<FitProblem>& problems = fit.problems;
    const std::string where =
        fmt::format("{} ({}×{} px, {} px{})", label.name(), boxW, boxH, style.pixelSize, style.bold ? " bold" : "");

    if (block.height > boxH || block.width > boxW) {
        problems.push_back(
            {Severity::Error, fmt::format("does not fit {}: {} line{} at {} px take {}×{} px", where, block.lines,
                                          block.lines == 1 ? "" : "s", block.pixelSize, block.width, block.height)});
    }
    // A larger text size of the settings may give a text back only the size the scene set.
    const int bodyMin = static_cast<int>(std::lround(BODY_MIN_SIZE * scale));
    // All three must hold. At scale 1.5 the body size is 39 px; a label set to 20 in the scene
    // comes to 30 px, so if its style asks for 45 px, a shrink to 32 px passes and one to 28 px is
    // reported.
    if (block.pixelSize < style.pixelSize && block.pixelSize < bodyMin &&
        block.pixelSize < std::lround(label.fontSize() * scale)) {
        problems.push_back({Severity::Error, fmt::format("is shrunk to {} px in {}, below the body size of {} px",
                                                         block.pixelSize, where, bodyMin)});
    }
    std::u32string boxes;
    for (const char32_t cp : block.missing) {
        // A character missing several times in the text is reported once, in order of first
        // appearance.
        if (boxes.find(cp) != std::u32string::npos) continue;
        boxes.push_back(cp);
        problems.push_back({Severity::Error, fmt::format("{} has no glyph in the shipped fonts; {} shows a box",
                                                         Quoted(cp), label.name())});
    }
    // The first line starts where the writer started it ("……" may open a text).
    for (std::size_t i = 1; i < block.lineStarts.size(); ++i) {
        const char32_t cp = block.lineStarts[i];
        if (!render::LineBreaker::NoLineStart(cp)) continue;
        problems.push_back(
            {Severity::Warning, fmt::format("a line starts with the closing punctuation {} in {}", Quoted(cp), where)});
        // Only the first such line is reported, so a label gets at most one of these warnings.
        break;
    }
    return fit;
}

// Walks outward from the parent and returns at the first box that settles the matter, so the
// result holds one problem at most.
std::vector<FitProblem> CheckLabelClip(const engine::widgets::Label& label, const LabelFit& fit, float screenHeight,
                                       bool mayScroll)
{
    const engine::widgets::Rect drawn = DrawnText(label, fit);
    for (const engine::widgets::Widget* w = label.parent(); w; w = w->parent()) {
        const auto* box = dynamic_cast<const engine::widgets::Container*>(w);
        if (!box || !box->clip()) continue;
        const engine::widgets::Rect& b = box->rect();
        // Only heights are compared here, not positions. Both outcomes return, so a scrolling box
        // ends the walk: boxes farther out and the screen are not tested.
        if (box->scrollable()) {
            // Scrolled-away rows are the list's business; a text taller than the box is always cut.
            if (mayScroll || drawn.h <= b.h + SLACK) return {};
            return {
                {Severity::Error, fmt::format("{} is cut by the scrolling box {}: {} px of text in a box {} px high",
                                              label.name(), box->name(), std::lround(drawn.h), Span(b.y, b.h))}};
        }
        // Passing a fixed box does not end the walk, since one farther out may still cut the text.
        if (!Inside(drawn, b)) {
            return {{Severity::Error,
                     fmt::format("{} is cut by the edge of {} ({}×{} px at {}, {})", label.name(), box->name(),
                                 Span(b.x, b.w), Span(b.y, b.h), std::lround(b.x), std::lround(b.y))}};
        }
    }
    if (!Inside(drawn, {0.0f, 0.0f, engine::widgets::WidgetTree::REFERENCE_WIDTH, screenHeight})) {
        return {{Severity::Error,
                 fmt::format("{} is cut by the edge of the screen (its text at {}, {}, {}×{} px)", label.name(),
                             std::lround(drawn.x), std::lround(drawn.y), std::lround(drawn.w), std::lround(drawn.h))}};
    }
    return {};
}

}  // namespace tools
