/*
 * Setters call Touch() only when Assign reports a change, and InSubtree collects graphics with a
 * depth-first walk.
 */
#include "engine/widgets/Graphic.h"

#include <algorithm>

namespace engine::widgets {

void Graphic::SetColor(const Color& c)
{
    if (Assign(_color, c)) Touch();
}

void Graphic::SetAlpha(float alpha) { SetColor(_color.WithAlpha(std::clamp(alpha, 0.0f, 1.0f))); }

void Graphic::SetEnabled(bool on)
{
    if (Assign(_enabled, on)) Touch();
}

std::vector<Graphic*> Graphic::InSubtree(Widget& root)
{
    std::vector<Graphic*> out;
    auto walk = [&out](auto& self, Widget& w) -> void {
        // A parent is added before its children, and a widget that is no graphic still has its
        // children visited.
        if (auto* g = dynamic_cast<Graphic*>(&w)) out.push_back(g);
        for (const auto& c : w.children()) self(self, *c);
    };
    walk(walk, root);
    return out;
}

}  // namespace engine::widgets
