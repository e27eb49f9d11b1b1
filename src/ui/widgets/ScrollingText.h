#pragma once
// Long texts in a scrolling list: a label that sits alone in a scrolling container is made as
// tall as its text may need, so a text that does not fit the box scrolls instead of being cut.
// The height is an upper bound worked out from the characters (the layout of glyphs belongs
// to the renderer): a full-width character takes one em, any other half an em and a little.

#include <string>
#include <string_view>

#include "engine/widgets/Label.h"

namespace game::ui {

// Upper bound of the height that `text` takes at `fontSize` in a box `width` wide.
float TextHeightBound(std::string_view text, float fontSize, float lineSpacing, float width);

// Sets the text; inside a scrolling container the label grows to the text and the list goes
// back to its top.
void SetScrollingText(engine::widgets::Label* label, std::string text);

// Sets the text and makes the label as tall as the text may need at its width, for a label
// among others in a list, or in a strip that grows with it; returns that height.
float SetGrowingText(engine::widgets::Label* label, std::string text);

// The same for a panel's body text, which is also switched on to draw.
void ShowBodyText(engine::widgets::Label* label, std::string text);

}  // namespace game::ui
