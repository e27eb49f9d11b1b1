#pragma once
// Lays a text out in a label of the real scene the way the renderer would at the reference
// size (720×1280, one pixel per unit) and a text size of the settings: the scene file's widget, the shipped faces, the render
// layer's line breaking and shrinking. A label in a scrolling list first grows to the text as
// the screens make it grow.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/ResourceLookup.h"
#include "engine/Scene.h"
#include "render/FontLibrary.h"
#include "render/GlyphCache.h"
#include "tools/LabelFit.h"

namespace engine::widgets {
class Label;
class Widget;
class WidgetTree;
}  // namespace engine::widgets

namespace tools {

class WidgetTextFit {
public:
    // `scene` is the scene file's path inside `content`; `textScale` is the text size the
    // player chose in the settings (1 the scene's own).
    WidgetTextFit(const std::filesystem::path& content, const std::string& scene, render::FontLibrary& fonts,
                  float textScale);

    // Why the scene gave no widgets; empty when it loaded.
    const std::string& problem() const { return _problem; }

    // `widget` names a label of the scene, or "template/label" for a label of a row template
    // (a copy is put where the screens put it). What would look wrong, each saying the widget.
    // `grows`: the screens make the label as tall as its text (ui::SetGrowingText).
    std::vector<FitProblem> Check(const std::string& widget, const std::string& text, bool grows = false);

private:
    engine::widgets::Label* Find(const std::string& widget);
    std::vector<FitProblem> Lay(const std::string& widget, const std::string& text, bool grows);

    engine::ResourceLookup _lookup;
    engine::Scene _scene;
    engine::widgets::WidgetTree* _tree = nullptr;
    render::GlyphCache _glyphs;
    std::map<std::string, engine::widgets::Widget*, std::less<>> _rows;  // template copies by template name
    // A long table says the same things many times over (a button's label, a line of speech):
    // the same text in the same label lays out the same, so each is laid out once.
    std::unordered_map<std::string, std::vector<FitProblem>> _checked;
    std::string _problem;
};

}  // namespace tools
