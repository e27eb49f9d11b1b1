/*
 * Each setter limits its value where needed, stores it through Assign and calls Touch only on a
 * change, so a font size of 500 on a label already at 400 touches nothing.
 */
#include "engine/widgets/Label.h"

#include <algorithm>

#include "engine/widgets/WidgetTree.h"

namespace engine::widgets {

// Outside a tree the shown size is the label's own.
float Label::TextScale() const { return tree() ? tree()->presentation().textScale : 1.0f; }

void Label::SetText(std::string value)
{
    if (Assign(_text, std::move(value))) Touch();
}

void Label::SetFontSize(float size)
{
    if (Assign(_fontSize, std::clamp(size, 1.0f, MAX_FONT_SIZE))) Touch();
}

void Label::SetBold(bool on)
{
    if (Assign(_bold, on)) Touch();
}

void Label::SetRichText(bool on)
{
    if (Assign(_richText, on)) Touch();
}

void Label::SetWrap(bool on)
{
    if (Assign(_wrap, on)) Touch();
}

void Label::SetAlignment(HAlign h, VAlign v)
{
    // Both assigned whatever the first returns.
    const bool hChanged = Assign(_hAlign, h);
    const bool vChanged = Assign(_vAlign, v);
    if (hChanged || vChanged) Touch();
}

void Label::SetLineSpacing(float factor)
{
    if (Assign(_lineSpacing, std::max(factor, 0.1f))) Touch();
}

void Label::SetMinFontSize(float size)
{
    // Unlike the font size, this may be 0, which shownMinFontSize reads as no minimum set.
    if (Assign(_minFontSize, std::clamp(size, 0.0f, MAX_FONT_SIZE))) Touch();
}

}  // namespace engine::widgets
