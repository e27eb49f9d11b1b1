#pragma once
// A text label: rich text (colour and bold tags), font size in reference units, alignment,
// and wrapping at its width. The renderer lays the text out at the window's real scale.

#include <algorithm>
#include <string>

#include "engine/widgets/Graphic.h"

namespace engine::widgets {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

class Label : public Graphic {
public:
    // Beyond any screen; keeps glyph rendering and shrinking bounded.
    static constexpr float MAX_FONT_SIZE = 400.0f;

    explicit Label(std::string name) : Graphic(std::move(name), Color{0.196f, 0.196f, 0.196f, 1.0f}) {}

    static constexpr WidgetKind KIND = WidgetKind::Label;
    WidgetKind kind() const override { return KIND; }

    const std::string& text() const { return _text; }
    void SetText(std::string value);

    float fontSize() const { return _fontSize; }
    void SetFontSize(float size);
    bool bold() const { return _bold; }
    void SetBold(bool on);
    bool richText() const { return _richText; }
    void SetRichText(bool on);
    bool wrap() const { return _wrap; }
    void SetWrap(bool on);
    HAlign hAlign() const { return _hAlign; }
    VAlign vAlign() const { return _vAlign; }
    void SetAlignment(HAlign h, VAlign v);
    // Distance between baselines as a multiple of the font's line height.
    float lineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float factor);
    // When above 0, text that does not fit is set smaller, down to this size.
    float minFontSize() const { return _minFontSize; }
    void SetMinFontSize(float size);
    // The sizes the text is set at: the scene's, times the text scale the player chose for
    // the tree (settings). Whoever lays text out uses these. Set larger, any text may shrink
    // back as far as the scene lets it (to its own size when it never shrinks), so a text
    // that fits its box at the scene's size fits at every text size.
    float shownFontSize() const { return _fontSize * TextScale(); }
    float shownMinFontSize() const
    {
        const float shown = shownFontSize();
        if (_minFontSize > 0.0f) return std::min(_minFontSize, shown);
        return shown > _fontSize ? _fontSize : 0.0f;
    }

private:
    float TextScale() const;
    std::string _text;
    float _fontSize = 28.0f;
    float _minFontSize = 0.0f;
    float _lineSpacing = 1.0f;
    bool _bold = false;
    bool _richText = true;
    bool _wrap = true;
    HAlign _hAlign = HAlign::Left;
    VAlign _vAlign = VAlign::Top;
};

}  // namespace engine::widgets
