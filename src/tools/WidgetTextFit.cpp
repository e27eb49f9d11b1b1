#include "tools/WidgetTextFit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadReport.h"
#include "engine/widgets/SceneFile.h"
#include "engine/widgets/WidgetTemplate.h"
#include "render/LineBreaker.h"
#include "render/TextLayout.h"
#include "render/Utf8.h"
#include "ui/widgets/ScrollingText.h"

namespace tools {
namespace {

// Where the screens put the copies of a row template.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> ROW_PARENTS = {{
    {"achievementItemTemplate", "achievementsGrid"},
    {"statChangeTemplate", "changeContainer"},
}};

// Whole pixels, as the renderer snaps a rectangle's edges.
int Span(float from, float length) { return static_cast<int>(std::round(from + length) - std::round(from)); }

std::string Quoted(char32_t cp) { return fmt::format("\"{}\" (U+{:04X})", render::EncodeUtf8(cp), static_cast<unsigned>(cp)); }

}  // namespace

WidgetTextFit::WidgetTextFit(const std::filesystem::path& content, const std::string& scene, render::FontLibrary& fonts)
    : _lookup(content), _glyphs(fonts)
{
    // Only the widgets matter here: the scene's components are left out (reported, not built).
    auto report = std::make_shared<engine::widgets::LoadReport>();
    _scene.Load(engine::widgets::SceneFile::Builder({nullptr, &_lookup}, scene, report));
    auto* canvas = _scene.FindObjectOfType<engine::widgets::Canvas>();
    if (report->unreadable() || !canvas) {
        _problem = report->errors().empty() ? fmt::format("cannot load {}", scene) : report->errors().front();
        return;
    }
    _tree = &canvas->tree();
}

engine::widgets::Label* WidgetTextFit::Find(const std::string& widget)
{
    if (!_tree) return nullptr;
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
        row = _rows.emplace(std::string(templateName), copy).first;
    }
    return row->second ? row->second->FindInSubtree<engine::widgets::Label>(widget.substr(slash + 1)) : nullptr;
}

std::vector<FitProblem> WidgetTextFit::Check(const std::string& widget, const std::string& text)
{
    engine::widgets::Label* label = Find(widget);
    if (!label) return {{Severity::Error, fmt::format("the scene has no label {} to show this text in", widget)}};
    game::ui::SetScrollingText(label, text);
    _tree->UpdateLayout();
    const engine::widgets::Rect& r = label->rect();
    const int boxW = Span(r.x, r.w);
    const int boxH = Span(r.y, r.h);
    const render::TextStyle style = render::TextStyle::Of(*label, boxW, boxH, 1.0f);
    const render::TextBlock block = render::TextLayout::Lay(_glyphs, text, style);
    const std::string where = fmt::format("{} ({}×{} px, {} px{})", widget, boxW, boxH, style.pixelSize, style.bold ? " bold" : "");

    std::vector<FitProblem> problems;
    if (block.height > boxH || block.width > boxW) {
        problems.push_back({Severity::Error, fmt::format("does not fit {}: {} line{} at {} px take {}×{} px", where, block.lines,
                                                         block.lines == 1 ? "" : "s", block.pixelSize, block.width, block.height)});
    }
    if (block.pixelSize < style.pixelSize && block.pixelSize < BODY_MIN_SIZE) {
        problems.push_back({Severity::Error, fmt::format("is shrunk to {} px in {}, below the body size of {} px", block.pixelSize,
                                                         where, BODY_MIN_SIZE)});
    }
    std::u32string boxes;
    for (const char32_t cp : block.missing) {
        if (boxes.find(cp) != std::u32string::npos) continue;
        boxes.push_back(cp);
        problems.push_back({Severity::Error, fmt::format("{} has no glyph in the shipped fonts; {} shows a box", Quoted(cp), widget)});
    }
    // The first line starts where the writer started it ("……" may open a text).
    for (std::size_t i = 1; i < block.lineStarts.size(); ++i) {
        const char32_t cp = block.lineStarts[i];
        if (!render::LineBreaker::NoLineStart(cp)) continue;
        problems.push_back({Severity::Warning, fmt::format("a line starts with the closing punctuation {} in {}", Quoted(cp), where)});
        break;
    }
    return problems;
}

}  // namespace tools
