/*
 * Loads the scene once and reuses its widgets for every text. Check answers from remembered
 * results; for a new text, Lay has Find look up the label, puts the text in, updates the layout
 * and measures the label. Find also makes the copies of row templates, one per template, when a
 * name first asks for them. If the scene gave no canvas, the tree stays null and each check
 * reports a missing label.
 */
#include "tools/WidgetTextFit.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadReport.h"
#include "engine/widgets/SceneFile.h"
#include "engine/widgets/WidgetTemplate.h"
#include "tools/LabelFit.h"
#include "ui/widgets/ScrollingText.h"

namespace tools {
namespace {

// Where the screens put the copies of a row template.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> ROW_PARENTS = {{
    {"achievementItemTemplate", "achievementsGrid"},
    {"statChangeTemplate", "changeContainer"},
}};

}  // namespace

WidgetTextFit::WidgetTextFit(const std::filesystem::path& content, const std::string& scene, render::FontLibrary& fonts,
                             float textScale)
    : _lookup(content), _glyphs(fonts)
{
    // Only the widgets matter here: the scene's components are left out (reported, not built).
    auto report = std::make_shared<engine::widgets::LoadReport>();
    _scene.Load(engine::widgets::SceneFile::Builder({nullptr, &_lookup}, scene, report));
    auto* canvas = _scene.FindObjectOfType<engine::widgets::Canvas>();
    // Other load errors do not stop the checks: as long as the scene is readable and has a canvas,
    // its widgets are used and problem() stays empty.
    if (report->unreadable() || !canvas) {
        _problem = report->errors().empty() ? fmt::format("cannot load {}", scene) : report->errors().front();
        return;
    }
    _tree = &canvas->tree();
    _tree->SetPresentation({.textScale = textScale});
}

engine::widgets::Label* WidgetTextFit::Find(const std::string& widget)
{
    if (!_tree) return nullptr;
    // "achievementItemTemplate/titleText" is split here: the template is copied into
    // achievementsGrid, then titleText is looked for inside that copy only.
    const std::size_t slash = widget.find('/');
    if (slash == std::string::npos) return _tree->Find<engine::widgets::Label>(widget);
    const std::string_view templateName = std::string_view(widget).substr(0, slash);
    auto row = _rows.find(templateName);
    if (row == _rows.end()) {
        auto* canvas = _scene.FindObjectOfType<engine::widgets::Canvas>();
        const engine::widgets::WidgetTemplate* t = canvas->FindTemplate(templateName);
        const auto parent = std::find_if(ROW_PARENTS.begin(), ROW_PARENTS.end(),
                                         [&](const auto& p) { return p.first == templateName; });
        engine::widgets::Widget* into = parent == ROW_PARENTS.end() ? nullptr : _tree->Find(parent->second);
        engine::widgets::Widget* copy = t && into ? t->Instantiate(*into) : nullptr;
        // A failed copy is stored as null too, so a template that is missing or has no known
        // parent is not tried again for each text.
        row = _rows.emplace(std::string(templateName), copy).first;
    }
    return row->second ? row->second->FindInSubtree<engine::widgets::Label>(widget.substr(slash + 1)) : nullptr;
}

std::vector<FitProblem> WidgetTextFit::Check(const std::string& widget, const std::string& text, bool grows)
{
    // The middle byte keeps growing and fixed layouts of the same text apart. The text scale is
    // not in the key because it is set once, in the constructor.
    std::string key = widget + (grows ? '\1' : '\0') + text;
    if (const auto checked = _checked.find(key); checked != _checked.end()) return checked->second;
    return _checked.emplace(std::move(key), Lay(widget, text, grows)).first->second;
}

std::vector<FitProblem> WidgetTextFit::Lay(const std::string& widget, const std::string& text, bool grows)
{
    engine::widgets::Label* label = Find(widget);
    if (!label) return {{Severity::Error, fmt::format("the scene has no label {} to show this text in", widget)}};
    if (grows) {
        game::ui::SetGrowingText(label, text);
    } else {
        game::ui::SetScrollingText(label, text);
    }
    // Must come between setting the text and measuring, or the label would be measured with the
    // layout of the text before it.
    _tree->UpdateLayout();
    return CheckLabelFit(*label, _glyphs).problems;
}

}  // namespace tools
