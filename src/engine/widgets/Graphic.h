#pragma once
// A widget that draws something with a colour: its alpha is what fades touch. Disabling a
// graphic stops it drawing without hiding its children (a label switched off on a shown row).

#include <vector>

#include "engine/widgets/Color.h"
#include "engine/widgets/Widget.h"

namespace engine::widgets {

class Graphic : public Widget {
public:
    using Widget::Widget;

    const Color& color() const { return _color; }
    void SetColor(const Color& c);
    // Changes only the alpha, keeping the colour.
    void SetAlpha(float alpha);

    bool enabled() const { return _enabled; }
    void SetEnabled(bool on);

    // Every graphic in the subtree of `root` (itself included), hidden ones too, tree order.
    static std::vector<Graphic*> InSubtree(Widget& root);

protected:
    explicit Graphic(std::string name, Color initial) : Widget(std::move(name)), _color(initial) {}

private:
    Color _color = Color::White();
    bool _enabled = true;
};

}  // namespace engine::widgets
