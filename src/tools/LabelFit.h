#pragma once
// What would look wrong with a label's text where the last layout pass put it, at a window's
// scale (pixels per reference unit; 1 at the reference size): the renderer's own layout with
// the shipped faces, glyphs rounded as that window rounds them.

#include <string>
#include <vector>

#include "render/GlyphCache.h"
#include "render/TextLayout.h"
#include "tools/LintFinding.h"

namespace engine::widgets {
class Label;
}

namespace tools {

struct FitProblem {
    Severity severity;
    std::string message;
};

// Body text never goes below this size, in pixels at the reference size.
inline constexpr int BODY_MIN_SIZE = 26;

struct LabelFit {
    render::TextBlock block;  // in window pixels
    float scale = 1.0f;
    std::vector<FitProblem> problems;
};

// The text laid out in the label's box: overflow, shrinking below the body size, glyphs the
// fonts lack, a line opening with closing punctuation. Each problem names the label.
LabelFit CheckLabelFit(const engine::widgets::Label& label, render::GlyphCache& glyphs, float scale = 1.0f);

// A text the player cannot read whole: cut by a clipping box around it (a scrolling box
// only when the text is taller than the box, as then no scroll position shows it whole,
// unless `mayScroll`: at a larger text size of the settings a long text scrolls, as the
// design has it) or by the edge of a screen `screenHeight` high (reference units). `fit` is
// the label's text as laid out.
std::vector<FitProblem> CheckLabelClip(const engine::widgets::Label& label, const LabelFit& fit, float screenHeight,
                                       bool mayScroll);

}  // namespace tools
