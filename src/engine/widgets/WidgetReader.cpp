/*
 * Turns one node of a scene file into a widget with its properties. Create picks the class from
 * the type name and gives a bare widget; Apply then reads the shared keys, the layout, the colour
 * of graphics and last the keys of the widget's own kind. In general a value is copied out of the
 * widget, the settings are read over it and a setter puts it back, so a missing key leaves it as
 * it was. Between calls only the picture source is kept.
 */
#include "engine/widgets/WidgetReader.h"

#include <algorithm>
#include <array>
#include <functional>

#include "engine/widgets/Button.h"
#include "engine/widgets/Container.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/WidgetSettings.h"

namespace engine::widgets {
namespace {

// An anchor name with the two points it stands for, as fractions of the parent's rect. Where min
// and max agree on an axis the widget is fixed there; where they differ it stretches between them.
struct AnchorPreset {
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

// Fractions grow to the right and downwards, so y = 1 is the bottom edge. "stretch-top", for
// instance, runs from (0, 0) to (1, 0): the full width, held at the top.
constexpr AnchorPreset ANCHORS[] = {
    {"top-left", {0, 0}, {0, 0}},         {"top", {0.5f, 0}, {0.5f, 0}},       {"top-right", {1, 0}, {1, 0}},
    {"left", {0, 0.5f}, {0, 0.5f}},       {"center", {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},      {"bottom-left", {0, 1}, {0, 1}},     {"bottom", {0.5f, 1}, {0.5f, 1}},
    {"bottom-right", {1, 1}, {1, 1}},     {"fill", {0, 0}, {1, 1}},            {"stretch-top", {0, 0}, {1, 0}},
    {"stretch-middle", {0, 0.5f}, {1, 0.5f}}, {"stretch-bottom", {0, 1}, {1, 1}},
    {"stretch-left", {0, 0}, {0, 1}},     {"stretch-center", {0.5f, 0}, {0.5f, 1}},
    {"stretch-right", {1, 0}, {1, 1}},
};

// One reader per kind of value, so a property reads alike whatever its type.
template <class T>
void ReadValue(ComponentSettings& props, std::string_view key, T& field)
{
    props.Read(key, field);
}
// For a Color this plain overload wins over the template. It has to stand above ReadProperty,
// whose call finds it by ordinary lookup.
void ReadValue(ComponentSettings& props, std::string_view key, Color& field) { ReadColor(props, key, field); }

// Fractions of the parent's rect; a little outside 0..1 places a widget just off an edge.
constexpr NumberRange FRACTIONS{-10.0f, 10.0f};
constexpr NumberRange FONT_SIZES{1.0f, Label::MAX_FONT_SIZE};
constexpr NumberRange SPACINGS{0.0f, 10000.0f};
// Starts at 1, not 0: with a spacing of at least 0, cell plus spacing stays at 1 or more, so a
// grid's division by it is defined.
constexpr NumberRange CELLS{1.0f, 10000.0f};
constexpr float SLIDER_LIMIT = 1.0e9f;
constexpr int MAX_COLUMNS = 1000;

// Reads a property over the widget's current value, so a missing or bad key keeps it; the
// setter runs either way, as the kind's own limits (clamps, rounding) apply to every value.
template <class W, class Get, class Set>
void ReadProperty(ComponentSettings& props, std::string_view key, W& w, Get get, Set set)
{
    auto value = std::invoke(get, w);
    ReadValue(props, key, value);
    std::invoke(set, w, value);
}

// The same for a number that must keep within a range.
template <class W, class Get, class Set>
void ReadNumber(ComponentSettings& props, std::string_view key, W& w, Get get, Set set, NumberRange range)
{
    float value = std::invoke(get, w);
    props.Read(key, value, range.lo, range.hi);
    std::invoke(set, w, value);
}

// Returns true when the anchor was set. On a missing or bad value both anchor points stay as they
// were, since nothing is written before the whole value has been checked.
bool ReadAnchor(ComponentSettings& props, RectLayout& l)
{
    const auto* v = props.Find("anchor");
    if (!v) return false;
    if (v->is_string()) {
        const auto name = v->get<std::string>();
        for (const auto& a : ANCHORS) {
            if (a.name == name) {
                l.anchorMin = a.min;
                l.anchorMax = a.max;
                return true;
            }
        }
    } else if (v->is_array() && v->size() == 4) {
        // All four numbers are tested before one is used, each within -10 to 10. For [0, 0.5, 1,
        // 0.5] the first pair becomes anchorMin and the second anchorMax, the same as
        // "stretch-middle".
        bool numbers = true;
        for (const auto& n : *v) {
            numbers = numbers && n.is_number() && std::abs(n.get<double>()) <= static_cast<double>(FRACTIONS.hi);
        }
        if (numbers) {
            l.anchorMin = {(*v)[0].get<float>(), (*v)[1].get<float>()};
            l.anchorMax = {(*v)[2].get<float>(), (*v)[3].get<float>()};
            return true;
        }
    }
    props.ReportError("anchor", "expected a preset such as \"fill\" or \"top-left\", or [minX, minY, maxX, maxY], "
                                "found " + v->dump());
    return false;
}

void ReadLabel(ComponentSettings& props, Label& l)
{
    ReadProperty(props, "text", l, &Label::text, &Label::SetText);
    ReadNumber(props, "fontSize", l, &Label::fontSize, &Label::SetFontSize, FONT_SIZES);
    ReadNumber(props, "minFontSize", l, &Label::minFontSize, &Label::SetMinFontSize, {0.0f, Label::MAX_FONT_SIZE});
    ReadNumber(props, "lineSpacing", l, &Label::lineSpacing, &Label::SetLineSpacing, {0.1f, 10.0f});
    ReadProperty(props, "bold", l, &Label::bold, &Label::SetBold);
    ReadProperty(props, "rich", l, &Label::richText, &Label::SetRichText);
    ReadProperty(props, "wrap", l, &Label::wrap, &Label::SetWrap);
    using A = std::pair<HAlign, VAlign>;
    // The two alignments are read as one pair, as one name sets both: "left" gives Left and
    // Middle. Without a valid name the pair still holds the label's own.
    A align{l.hAlign(), l.vAlign()};
    ReadChoice(props, "align", align,
               {{"top-left", A{HAlign::Left, VAlign::Top}}, {"top", A{HAlign::Center, VAlign::Top}},
                {"top-right", A{HAlign::Right, VAlign::Top}}, {"left", A{HAlign::Left, VAlign::Middle}},
                {"center", A{HAlign::Center, VAlign::Middle}}, {"right", A{HAlign::Right, VAlign::Middle}},
                {"bottom-left", A{HAlign::Left, VAlign::Bottom}}, {"bottom", A{HAlign::Center, VAlign::Bottom}},
                {"bottom-right", A{HAlign::Right, VAlign::Bottom}}});
    l.SetAlignment(align.first, align.second);
}

// A button's own text: a centred label child named after the button.
void ReadButtonText(ComponentSettings& props, Button& b)
{
    std::string text;
    // Presence decides, not content: an empty text still makes a label, a node without the key
    // makes none.
    const bool hasText = props.Find("text") != nullptr;
    props.Read("text", text);
    float size = 30.0f;
    // Size and colour are read even when no label follows, so a bad value is reported all the
    // same.
    props.Read("fontSize", size, FONT_SIZES.lo, FONT_SIZES.hi);
    Color textColor = Color::White();
    ReadColor(props, "textColor", textColor);
    if (!hasText) return;
    // Adds a child each time it runs with a text. A button "Play" gets "PlayLabel"; a nameless
    // button gets a nameless label, and WidgetTree::Find looks up no empty names.
    auto& label = b.AddChild<Label>(b.name().empty() ? std::string() : b.name() + "Label");
    label.SetLayout(RectLayout::Fill({8, 4, 8, 4}));
    label.SetAlignment(HAlign::Center, VAlign::Middle);
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(textColor);
}

void ReadSlider(ComponentSettings& props, Slider& s)
{
    // Comes before the numbers, so that they are set with the whole-number mode already in place.
    ReadProperty(props, "wholeNumbers", s, &Slider::wholeNumbers, &Slider::SetWholeNumbers);
    // All three are copied before the range changes, so a slider without a "value" key is given
    // back the value it had, as far as the new range allows.
    float lo = s.minValue();
    float hi = s.maxValue();
    float value = s.value();
    props.Read("min", lo, -SLIDER_LIMIT, SLIDER_LIMIT);
    props.Read("max", hi, -SLIDER_LIMIT, SLIDER_LIMIT);
    props.Read("value", value, -SLIDER_LIMIT, SLIDER_LIMIT);
    if (hi < lo) props.ReportError("max", "is below min");
    s.SetMinValue(lo);
    // The range is never handed over upside down: min 10 with max 5 is reported and becomes 10 to
    // 10. The value follows last, when both its limits stand.
    s.SetMaxValue(std::max(lo, hi));
    s.SetValue(value);
    ReadProperty(props, "fill", s, &Slider::fillColor, &Slider::SetFillColor);
}

void ReadContainer(ComponentSettings& props, Container& c)
{
    ContainerLayout arrangement = c.arrangement();
    ReadChoice(props, "layout", arrangement,
               {{"free", ContainerLayout::Free}, {"vertical", ContainerLayout::Vertical},
                {"horizontal", ContainerLayout::Horizontal}, {"grid", ContainerLayout::Grid}});
    c.SetArrangement(arrangement);
    Insets padding = c.padding();
    ReadInsets(props, "padding", padding, {0.0f, COORDINATES.hi});
    c.SetPadding(padding);
    // One number spaces both ways alike. Never below zero: a grid divides by cell plus spacing.
    Vec2 spacing = c.spacing();
    if (const auto* v = props.Find("spacing"); v && v->is_number()) {
        props.Read("spacing", spacing.x, SPACINGS.lo, SPACINGS.hi);
        spacing.y = spacing.x;
    } else if (v) {
        ReadVec2(props, "spacing", spacing, SPACINGS);
    }
    c.SetSpacing(spacing);
    Vec2 cell = c.cellSize();
    ReadVec2(props, "cell", cell, CELLS);
    c.SetCellSize(cell);
    int columns = c.columns();
    props.Read("columns", columns, 0, MAX_COLUMNS);
    c.SetColumns(columns);
    CrossAlign cross = c.crossAlign();
    ReadChoice(props, "crossAlign", cross,
               {{"start", CrossAlign::Start}, {"center", CrossAlign::Center}, {"end", CrossAlign::End}});
    c.SetCrossAlign(cross);
    ReadProperty(props, "clip", c, &Container::clip, &Container::SetClip);
    bool scroll = c.scrollable();
    props.Read("scroll", scroll);
    if (scroll) c.SetScrollable(true);
}

}  // namespace

// The widget comes out with its name and the defaults of its class only; Apply fills in the rest.
// The class made here has to match what kind() reports, as Apply casts on the strength of it.
std::unique_ptr<Widget> WidgetReader::Create(std::string_view type, std::string name)
{
    const std::optional<WidgetKind> kind = Widget::KindNamed(type);
    if (!kind) return nullptr;
    switch (*kind) {
    case WidgetKind::Panel: return std::make_unique<Panel>(std::move(name));
    case WidgetKind::Label: return std::make_unique<Label>(std::move(name));
    case WidgetKind::Button: return std::make_unique<Button>(std::move(name));
    case WidgetKind::Image: return std::make_unique<Image>(std::move(name));
    case WidgetKind::Slider: return std::make_unique<Slider>(std::move(name));
    case WidgetKind::Container: return std::make_unique<Container>(std::move(name));
    }
    return nullptr;
}

void WidgetReader::ReadLayout(ComponentSettings& props, Widget& w)
{
    // Works on a copy and sets it once, after the last key, so the widget never holds a half-read
    // layout.
    RectLayout l = w.layout();
    ReadAnchor(props, l);
    // A fixed axis is placed by its anchor point unless the pivot says otherwise.
    l.pivot = {l.StretchesX() ? 0.5f : l.anchorMin.x, l.StretchesY() ? 0.5f : l.anchorMin.y};
    // Needs the anchor read first, as the pivot starts from it: "right" gives (1, 0.5),
    // "stretch-top" gives 0.5 across and 0 down. The pivot the widget had before is replaced even
    // without this key.
    ReadVec2(props, "pivot", l.pivot, FRACTIONS);
    ReadVec2(props, "pos", l.position);
    ReadVec2(props, "size", l.size);
    ReadInsets(props, "offsets", l.offsets);
    w.SetLayout(l);
}

// Hands a picture to the setter at most once, and only when the source knows the name. An absent
// key or an empty name leaves the widget's picture alone.
void WidgetReader::ReadPicture(ComponentSettings& props, std::string_view key,
                               const std::function<void(Picture)>& set) const
{
    std::string name;
    if (!props.Find(key)) return;
    props.Read(key, name);
    if (name.empty()) return;
    // With no source given, every name counts as unknown and is reported.
    auto p = _pictures ? _pictures(name) : std::nullopt;
    if (!p) {
        props.ReportError(key, "no picture named \"" + name + "\" in the content folder");
        return;
    }
    set(*p);
}

void WidgetReader::Apply(ComponentSettings& props, Widget& w) const
{
    ReadProperty(props, "active", w, &Widget::activeSelf, &Widget::SetActive);
    ReadNumber(props, "opacity", w, &Widget::opacity, &Widget::SetOpacity, {0.0f, 1.0f});
    // Handled apart from ReadProperty, so the setter runs only for a given true or false;
    // otherwise the widget keeps the setting it came with.
    if (const auto* v = props.Find("raycast")) {
        if (v->is_boolean()) {
            w.SetRaycastTarget(v->get<bool>());
        } else {
            props.ReportError("raycast", "expected true or false, found " + v->dump());
        }
    }
    ReadLayout(props, w);

    if (auto* g = dynamic_cast<Graphic*>(&w)) {
        ReadProperty(props, "color", *g, &Graphic::color, &Graphic::SetColor);
        ReadProperty(props, "enabled", *g, &Graphic::enabled, &Graphic::SetEnabled);
    }
    switch (w.kind()) {
    case WidgetKind::Panel: {
        auto& p = static_cast<Panel&>(w);
        ReadPicture(props, "picture", [&](Picture pic) { p.SetPicture(std::move(pic)); });
        ReadNumber(props, "radius", p, &Panel::cornerRadius, &Panel::SetCornerRadius, {0.0f, COORDINATES.hi});
        ReadProperty(props, "tapButton", p, &Panel::tapButton, &Panel::SetTapButton);
        break;
    }
    case WidgetKind::Label: ReadLabel(props, static_cast<Label&>(w)); break;
    case WidgetKind::Button: {
        auto& b = static_cast<Button&>(w);
        ReadProperty(props, "interactable", b, &Button::interactable, &Button::SetInteractable);
        ReadProperty(props, "disabledColor", b, &Button::disabledColor, &Button::SetDisabledColor);
        ReadPicture(props, "picture", [&](Picture pic) { b.SetPicture(std::move(pic)); });
        ReadNumber(props, "radius", b, &Button::cornerRadius, &Button::SetCornerRadius, {0.0f, COORDINATES.hi});
        ReadButtonText(props, b);
        break;
    }
    case WidgetKind::Image: {
        auto& i = static_cast<Image&>(w);
        ReadPicture(props, "picture", [&](Picture pic) { i.SetPicture(std::move(pic)); });
        ReadNumber(props, "rotation", i, &Image::rotation, &Image::SetRotation, {-360.0f, 360.0f});
        ReadProperty(props, "preserveAspect", i, &Image::preserveAspect, &Image::SetPreserveAspect);
        break;
    }
    case WidgetKind::Slider: ReadSlider(props, static_cast<Slider&>(w)); break;
    case WidgetKind::Container: ReadContainer(props, static_cast<Container&>(w)); break;
    }
}

}  // namespace engine::widgets
