/*
 * Turns widgets into the JSON that the driver's commands answer with. DescribeWidget writes the
 * fields common to all widgets, then adds more according to the widget's type, and
 * DescribeShownTree nests these descriptions by recursion. Rectangles are given both in window
 * pixels and in reference units, as the layout last left them, so callers update the layout first.
 */
#include "app/driver/WidgetJson.h"

#include <cmath>

#include "engine/widgets/Button.h"
#include "engine/widgets/Container.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/Slider.h"

namespace app {
namespace {

using namespace engine::widgets;

// Searches depth first and counts the widget itself, so a label yields itself and a button the
// first label beneath it, shown or not.
const Label* FirstLabel(const Widget& w)
{
    if (const auto* l = dynamic_cast<const Label*>(&w)) return l;
    for (const auto& c : w.children()) {
        if (const Label* l = FirstLabel(*c)) return l;
    }
    return nullptr;
}

nlohmann::json Pixels(const Rect& r)
{
    const auto x0 = std::lround(r.x);
    const auto y0 = std::lround(r.y);
    return {x0, y0, std::lround(r.x + r.w) - x0, std::lround(r.y + r.h) - y0};
}

}  // namespace

bool IsVisible(const Widget& w) { return w.activeInHierarchy() && w.EffectiveOpacity() > 0.0f; }

// False for anything but a button, and for a button that is enabled but hidden or fully
// transparent.
bool IsInteractable(const Widget& w)
{
    const auto* b = dynamic_cast<const Button*>(&w);
    return b && b->interactable() && IsVisible(w);
}

std::string PlainText(const Label& l) { return l.richText() ? RichText::PlainText(l.text()) : l.text(); }

nlohmann::json DescribeWidget(const Widget& w, const Viewport& view)
{
    nlohmann::json out{{"name", w.name()},
                       {"type", w.kindName()},
                       {"visible", IsVisible(w)},
                       {"interactable", IsInteractable(w)},
                       {"rect", Pixels(view.ToWindow(w.rect()))},
                       {"reference", {w.rect().x, w.rect().y, w.rect().w, w.rect().h}}};
    if (w.kind() == WidgetKind::Label || w.kind() == WidgetKind::Button) {
        const Label* l = FirstLabel(w);
        // "text" keeps any markup, "plainText" drops it for rich labels; both are empty for a
        // button without a label.
        out["text"] = l ? l->text() : "";
        out["plainText"] = l ? PlainText(*l) : "";
    }
    if (const auto* l = dynamic_cast<const Label*>(&w)) {
        out["font"] = {{"size", l->shownFontSize()},  {"minSize", l->shownMinFontSize()}, {"sceneSize", l->fontSize()}, {"bold", l->bold()},
                       {"wrap", l->wrap()},           {"lineSpacing", l->lineSpacing()},
                       {"rich", l->richText()},       {"drawn", l->enabled()}};
    }
    if (const auto* s = dynamic_cast<const Slider*>(&w)) {
        out["value"] = s->value();
        out["min"] = s->minValue();
        out["max"] = s->maxValue();
    }
    if (const auto* i = dynamic_cast<const Image*>(&w)) out["picture"] = i->picture().file();
    if (const auto* c = dynamic_cast<const Container*>(&w)) out["childCount"] = c->childCount();
    // The widget's own opacity; a parent's fading shows only in "visible", and only once it
    // reaches zero.
    if (w.opacity() < 1.0f) out["opacity"] = w.opacity();
    return out;
}

nlohmann::json DescribeShownTree(const Widget& w, const Viewport& view)
{
    nlohmann::json out = DescribeWidget(w, view);
    nlohmann::json children = nlohmann::json::array();
    for (const auto& c : w.children()) {
        // Inactive branches are left out whole, but a transparent widget stays in with "visible"
        // false.
        if (c->activeSelf()) children.push_back(DescribeShownTree(*c, view));
    }
    if (!children.empty()) out["children"] = std::move(children);
    return out;
}

}  // namespace app
