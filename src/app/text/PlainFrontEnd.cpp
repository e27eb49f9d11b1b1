/*
 * Plays the game as a loop of typed lines and printed text. Each line is trimmed, then taken as a
 * command or matched to an action of the current screen; a press is followed by Settle, and
 * PlainPrinter prints what changed. The printer remembers the last printed panels by name, so its
 * output depends on the calls before it. The numbers it prints and the ones Chosen accepts both
 * come from Screen::Actions, which keeps them in step.
 */
#include "app/text/PlainFrontEnd.h"

#include <algorithm>
#include <charconv>
#include <istream>
#include <map>
#include <ostream>
#include <string>

#include "app/text/TextPlay.h"

namespace app {
namespace {

using text::Action;
using text::Block;
using text::Screen;

std::string Trimmed(const std::string& s)
{
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

// Prints the panels that read differently from the last time they were printed.
class PlainPrinter {
public:
    explicit PlainPrinter(std::ostream& out) : _out(out) {}

    void Print(const Screen& screen, bool all)
    {
        // Forgetting what was shown makes every panel count as new, which is how the first print
        // and a reread give the whole screen.
        if (all) _shown.clear();
        std::map<std::string, std::vector<text::Line>> now;
        const Block* top = screen.Top();
        _out << '\n';
        for (const Block& b : screen.blocks) {
            now[b.name] = b.lines;
            const auto it = _shown.find(b.name);
            // A panel that comes back on top (the card after the calendar page) is read again.
            const bool comesBack = &b == top && b.name != _top;
            if (it != _shown.end() && it->second == b.lines && !comesBack) continue;
            for (const text::Line& l : b.lines) _out << l.Plain() << '\n';
        }
        // Replaced, not merged: a panel missing from this screen is forgotten, so it is printed in
        // full when it returns, even with the same lines.
        _shown = std::move(now);
        _top = top ? top->name : std::string();
        const auto actions = screen.Actions();
        _out << '\n';
        for (std::size_t i = 0; i < actions.size(); ++i) _out << i + 1 << ". " << actions[i]->label << '\n';
        _out << (actions.empty() ? "（这一屏没有可选的按钮）\n" : "") << "> " << std::flush;
    }

private:
    std::ostream& _out;
    std::map<std::string, std::vector<text::Line>> _shown;
    std::string _top;  // the panel the keys acted on when last printed
};

// The action a typed line names: its number, its words, or the start of them when only one
// action starts so.
const Action* Chosen(const Screen& screen, const std::string& typed)
{
    const auto actions = screen.Actions();
    std::size_t n = 0;
    const auto [end, ec] = std::from_chars(typed.data(), typed.data() + typed.size(), n);
    // The whole line must be digits: "2" is a number, while "2x" stops early and is tried as
    // words.
    if (ec == std::errc() && end == typed.data() + typed.size()) {
        // A number out of range picks nothing and is not tried as words: with three actions, "7"
        // gives null.
        return n >= 1 && n <= actions.size() ? actions[n - 1] : nullptr;
    }
    for (const Action* a : actions) {
        // Labels join their parts with two spaces, so the part before the first gap is enough: "A"
        // picks "A  5". A label without a gap is compared whole.
        if (a->label == typed || a->label.substr(0, a->label.find("  ")) == typed) return a;
    }
    const Action* found = nullptr;
    for (const Action* a : actions) {
        if (a->label.find(typed) == std::string::npos) continue;
        // A second match makes the words ambiguous, and nothing is pressed.
        if (found) return nullptr;
        found = a;
    }
    return found;
}

}  // namespace

int PlainFrontEnd::Run(GameHost& host, std::istream& in, std::ostream& out)
{
    text::TextPlay play(host);
    PlainPrinter printer(out);
    out << "新人策划生存记。输入编号或按钮上的字回车；r 重读这一屏，esc 关掉最上面的面板，q 退出。\n";
    printer.Print(play.Settle(), true);
    std::string line;
    while (std::getline(in, line)) {
        const std::string typed = Trimmed(line);
        if (typed == "q" || typed == "退出") break;
        if (typed == "r" || typed == "重读") {
            // Nothing was pressed, so the current screen is printed again without a Settle.
            printer.Print(play.screen(), true);
            continue;
        }
        if (typed == "esc") {
            play.PressKey(engine::widgets::Key::Escape);
        } else if (const Action* a = Chosen(play.screen(), typed)) {
            // A failed press still goes on to Settle and Print below, so the player sees the
            // screen as it stands now.
            if (!play.Press(*a)) out << "“" << a->label << "”这会儿按不动。\n";
        } else {
            out << (typed.empty() ? "请输入一个编号。\n" : "没有“" + typed + "”这一项，换个编号试试。\n");
            printer.Print(play.screen(), false);
            continue;
        }
        printer.Print(play.Settle(), false);
    }
    out << '\n';
    return 0;
}

}  // namespace app
