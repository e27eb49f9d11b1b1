#include "app/text/ScreenReading.h"

#include <algorithm>
#include <cctype>

#include "app/driver/WidgetJson.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "render/Utf8.h"

namespace app::text {
namespace {

using namespace engine::widgets;

constexpr const char* ARROW = "→";

// One shown thing of a panel before it is put into lines.
struct Piece {
    Rect rect;
    Span span;
    bool picture = false;
    bool heading = false;
    const Widget* widget = nullptr;
};

// A button as it was found, before the panel's texts are put into lines.
struct Found {
    Action action;
    Rect rect;
    const Widget* row = nullptr;  // the nearest panel holding it (a save slot's row)
};

bool Drawn(const Widget& w)
{
    if (!IsVisible(w)) return false;
    const auto* g = dynamic_cast<const Graphic*>(&w);
    return !g || g->enabled() || w.kind() == WidgetKind::Button;
}

void ButtonTexts(const Widget& w, std::string& out)
{
    if (!w.activeSelf()) return;
    if (const auto* l = dynamic_cast<const Label*>(&w); l && Drawn(*l)) {
        const std::string t = PlainText(*l);
        if (!t.empty()) out += (out.empty() ? "" : "  ") + t;
    }
    for (const auto& c : w.children()) ButtonTexts(*c, out);
}

void Collect(Widget& w, Canvas& canvas, std::vector<Piece>& pieces, std::vector<Found>& actions)
{
    if (!w.activeSelf() || !Drawn(w)) return;
    if (auto* b = dynamic_cast<Button*>(&w)) {
        if (!IsInteractable(*b)) return;
        const Vec2 at = b->rect().center();
        // A button another panel covers is seen but cannot be pressed.
        if (canvas.input().HitTest(at) != b) return;
        Action a;
        a.name = b->name();
        a.at = at;
        ButtonTexts(*b, a.label);
        // A picture alone says nothing in words; such a button has a worded twin elsewhere.
        if (a.label.empty()) return;
        a.focused = canvas.input().focusShown() && canvas.input().focused() == b;
        const Widget* row = b->parent();
        while (row && row->kind() != WidgetKind::Panel) row = row->parent();
        actions.push_back({std::move(a), b->rect(), row});
        return;
    }
    if (const auto* l = dynamic_cast<const Label*>(&w)) {
        const std::string t = PlainText(*l);
        if (!t.empty()) pieces.push_back({l->rect(), {t, -1.0f}, false, l->bold(), l});
    } else if (const auto* s = dynamic_cast<const Slider*>(&w)) {
        const float range = s->maxValue() - s->minValue();
        pieces.push_back({s->rect(), {{}, range > 0.0f ? (s->value() - s->minValue()) / range : 0.0f}, false, false, s});
    } else if (dynamic_cast<const Image*>(&w)) {
        pieces.push_back({w.rect(), {}, true, false, &w});
    }
    for (const auto& c : w.children()) Collect(*c, canvas, pieces, actions);
}

bool IsNumber(const std::string& t)
{
    return !t.empty() && std::all_of(t.begin(), t.end(), [](unsigned char c) {
        return std::isdigit(c) || c == '-' || c == '+' || c == ',' || c == '.';
    });
}

// Pieces side by side share a line: each one's middle lies within the other's height.
bool SameLine(const Rect& a, const Rect& b)
{
    const float am = a.y + a.h * 0.5f;
    const float bm = b.y + b.h * 0.5f;
    return am >= b.y && am <= b.bottom() && bm >= a.y && bm <= a.bottom();
}

bool Inside(const Widget* w, const Widget* panel)
{
    for (; w; w = w->parent()) {
        if (w == panel) return true;
    }
    return false;
}

// A label of one character (开) or of signs alone (－, ＋) says little without its caption.
bool Terse(const std::string& label)
{
    const std::u32string text = render::DecodeUtf8(label);
    return text.size() <= 1 || std::none_of(text.begin(), text.end(), [](char32_t c) {
        const bool cjk = c >= 0x3400 && !(c >= 0xFF00 && c <= 0xFFEF);
        return cjk || (c < 0x80 && std::isalnum(static_cast<int>(c)));
    });
}

// What tells a button apart from its like: the first text of a row that holds it alone
// (存档一 保存到此), else the caption at the start of its line (声音 开, 音量 －).
std::string CaptionOf(const Found& f, const std::vector<Found>& found, const std::vector<Piece>& pieces)
{
    const bool ownRow = std::count_if(found.begin(), found.end(), [&](const Found& o) { return o.row == f.row; }) == 1;
    const Piece* best = nullptr;
    for (const Piece& p : pieces) {
        if (p.span.IsBar() || p.picture || !Inside(p.widget, f.row)) continue;
        const bool better = ownRow ? !best || p.rect.y < best->rect.y || (p.rect.y == best->rect.y && p.rect.x < best->rect.x)
                                   : SameLine(p.rect, f.rect) && p.rect.x < f.rect.x && (!best || p.rect.x < best->rect.x);
        if (better) best = &p;
    }
    return best ? best->span.text : std::string();
}

// Buttons of a panel that would read alike (three 保存到此, two 关) or say too little (开, －)
// get the caption they stand by.
std::vector<Action> Named(std::vector<Found> found, const std::vector<Piece>& pieces)
{
    std::vector<Action> out;
    for (const Found& f : found) {
        const auto same = std::count_if(found.begin(), found.end(), [&](const Found& o) { return o.action.label == f.action.label; });
        Action a = f.action;
        if (same > 1 || Terse(a.label)) {
            if (const std::string caption = CaptionOf(f, found, pieces); !caption.empty()) a.label = caption + "  " + a.label;
        }
        out.push_back(std::move(a));
    }
    return out;
}

Line MakeLine(std::vector<Piece>& row)
{
    std::stable_sort(row.begin(), row.end(), [](const Piece& a, const Piece& b) { return a.rect.x < b.rect.x; });
    Line line;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const Piece& p = row[i];
        if (!p.picture) {
            line.spans.push_back(p.span);
            line.heading = line.heading || p.heading;
            continue;
        }
        // A picture between two numbers is the arrow of a change (50 → 48); others say nothing.
        const bool between = !line.spans.empty() && IsNumber(line.spans.back().text) && i + 1 < row.size() &&
                             !row[i + 1].picture && IsNumber(row[i + 1].span.text);
        if (between) line.spans.push_back({ARROW, -1.0f});
    }
    return line;
}

bool OnlyBars(const std::vector<Piece>& row)
{
    return std::all_of(row.begin(), row.end(), [](const Piece& p) { return p.span.IsBar(); });
}

// A row of bars under a row of texts belongs to it: each bar reads after the last text that
// starts above it (体力  50 and the bar under both).
void HangBarsUnder(std::vector<Piece>& texts, std::vector<Piece>& bars)
{
    for (Piece& bar : bars) {
        float after = bar.rect.x;
        for (const Piece& t : texts) {
            if (!t.span.IsBar() && t.rect.x < bar.rect.right()) after = std::max(after, t.rect.x + 0.5f);
        }
        bar.rect.x = after;
        texts.push_back(std::move(bar));
    }
}

std::vector<Line> Lines(std::vector<Piece> pieces)
{
    std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.rect.y < b.rect.y; });
    std::vector<std::vector<Piece>> rows;
    for (Piece& p : pieces) {
        if (rows.empty() || !SameLine(rows.back().front().rect, p.rect)) rows.emplace_back();
        rows.back().push_back(std::move(p));
    }
    std::vector<std::vector<Piece>> merged;
    for (auto& row : rows) {
        if (!merged.empty() && OnlyBars(row) && !OnlyBars(merged.back())) {
            HangBarsUnder(merged.back(), row);
        } else {
            merged.push_back(std::move(row));
        }
    }
    std::vector<Line> lines;
    for (auto& row : merged) {
        Line line = MakeLine(row);
        if (!line.Plain().empty()) lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace

std::string Line::Plain() const
{
    std::string out;
    for (const Span& s : spans) {
        if (s.IsBar() || s.text.empty()) continue;
        // The arrow of a change holds its two numbers together: 50 → 48.
        const bool tight = s.text == ARROW || out.ends_with(ARROW);
        out += (out.empty() ? "" : tight ? " " : "  ") + s.text;
    }
    return out;
}

const Block* Screen::Top() const
{
    for (const Block& b : blocks) {
        if (b.keysActHere) return &b;
    }
    return nullptr;
}

std::vector<const Action*> Screen::Actions() const
{
    std::vector<const Action*> out;
    if (const Block* top = Top()) {
        for (const Action& a : top->actions) out.push_back(&a);
    }
    for (const Block& b : blocks) {
        if (b.keysActHere) continue;
        for (const Action& a : b.actions) out.push_back(&a);
    }
    return out;
}

Screen ReadScreen(Canvas& canvas, const Viewport& view)
{
    WidgetTree& tree = canvas.tree();
    tree.FitTo(view);
    tree.UpdateLayout();
    Widget& top = canvas.input().TopmostPanel();
    const std::vector<Button*> keyed = WidgetInput::KeyedButtons(top);
    Screen screen;
    for (const auto& child : tree.root().children()) {
        std::vector<Piece> pieces;
        std::vector<Found> found;
        Block block;
        block.name = child->name();
        Collect(*child, canvas, pieces, found);
        block.actions = Named(std::move(found), pieces);
        block.lines = Lines(std::move(pieces));
        for (const Widget* w = &top; w; w = w->parent()) block.keysActHere = block.keysActHere || w == child.get();
        if (block.keysActHere) {
            for (Action& a : block.actions) {
                const auto it = std::find_if(keyed.begin(), keyed.end(), [&](const Button* b) { return b->name() == a.name; });
                const auto index = it - keyed.begin();
                if (it != keyed.end() && index < 9) a.key = static_cast<int>(index) + 1;
            }
        }
        if (!block.lines.empty() || !block.actions.empty()) screen.blocks.push_back(std::move(block));
    }
    return screen;
}

bool Press(Canvas& canvas, const Action& action) { return canvas.input().Tap(action.at) != nullptr; }

}  // namespace app::text
