#include "ui/widgets/ScrollingText.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/Container.h"

namespace game::ui {
namespace {

// Measured on the game's faces: a line is about 1.46 font sizes high; the bound takes more.
constexpr float LINE_HEIGHT = 1.55f;
constexpr float NARROW_WIDTH = 0.62f;

// Em width of one UTF-8 sequence starting at `lead`, and its length in bytes.
std::pair<float, std::size_t> Glyph(unsigned char lead)
{
    if (lead < 0x80) return {NARROW_WIDTH, 1};
    if (lead >= 0xF0) return {1.0f, 4};
    if (lead >= 0xE0) return {1.0f, 3};
    if (lead >= 0xC0) return {1.0f, 2};
    return {1.0f, 1};
}

}  // namespace

float TextHeightBound(std::string_view text, float fontSize, float lineSpacing, float width)
{
    // One glyph of slack per line: punctuation may not start a line and pulls a glyph along.
    const float lineWidth = std::max(width - fontSize, fontSize);
    int lines = 0;
    float ems = 0.0f;
    auto endParagraph = [&] {
        lines += std::max(1, static_cast<int>(std::ceil(ems * fontSize / lineWidth)));
        ems = 0.0f;
    };
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '\n') {
            endParagraph();
            ++i;
            continue;
        }
        const auto [w, n] = Glyph(static_cast<unsigned char>(text[i]));
        ems += w;
        i += n;
    }
    endParagraph();
    return static_cast<float>(lines) * fontSize * LINE_HEIGHT * std::max(lineSpacing, 1.0f);
}

void SetScrollingText(engine::widgets::Label* label, std::string text)
{
    if (!label) return;
    auto* list = dynamic_cast<engine::widgets::Container*>(label->parent());
    if (list && list->scrollable()) {
        const engine::widgets::Vec2 box = list->layout().size;
        engine::widgets::RectLayout layout = label->layout();
        layout.size.y = std::max(box.y, TextHeightBound(text, label->shownFontSize(), label->lineSpacing(), box.x));
        label->SetLayout(layout);
        list->ScrollBy(-list->contentLength() - box.y);
    }
    label->SetText(std::move(text));
}

float SetGrowingText(engine::widgets::Label* label, std::string text)
{
    if (!label) return 0.0f;
    engine::widgets::RectLayout layout = label->layout();
    float width = layout.size.x;
    if (layout.StretchesX() && label->parent()) {
        width = label->parent()->layout().size.x - layout.offsets.left - layout.offsets.right;
    }
    layout.size.y = TextHeightBound(text, label->fontSize(), label->lineSpacing(), width);
    label->SetLayout(layout);
    label->SetText(std::move(text));
    return layout.size.y;
}

}  // namespace game::ui

namespace game::ui {

void ShowBodyText(engine::widgets::Label* label, std::string text)
{
    SetScrollingText(label, std::move(text));
    if (label) label->SetEnabled(true);
}

}  // namespace game::ui
