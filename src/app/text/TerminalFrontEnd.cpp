/*
 * Plays the game full-screen through ncurses. Run sets the locale, starts curses, then loops: draw
 * the current screen, wait for one key, turn it into a key press, a scroll or a quit question, and
 * settle the game if the key acted on it. Terminal draws the first block as a status strip when
 * another block is on top, then the top block as a box, then a footer row. Between draws it keeps
 * only the colour choice and the scroll offset; the layout is worked out anew each time. The
 * locale must be set before curses starts, and curses before a Terminal is built.
 */
#include "app/text/TerminalFrontEnd.h"

#include <curses.h>
#include <langinfo.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/text/ColumnWrap.h"
#include "app/text/TextPlay.h"
#include "render/Utf8.h"

namespace app {
namespace {

using text::Action;
using text::Block;
using text::Line;
using text::Screen;
using engine::widgets::Key;

constexpr int BAR_CELLS = 5;

// Colour pairs of the design's palette.
enum Pair : short { PAGE = 1, CARD, PRIMARY, SECONDARY, RISE, FALL, QUIET, BAR_FILL, BAR_TRACK };

// The xterm-256 cube entry nearest a colour of the design.
short Nearest256(unsigned rgb)
{
    // Gives the index, 0 to 5, of the nearest step. The larger value is always the one subtracted
    // from, as unsigned differences would wrap; on a tie the lower step stays.
    auto level = [](unsigned c) {
        static constexpr unsigned STEPS[] = {0, 95, 135, 175, 215, 255};
        int best = 0;
        for (int i = 1; i < 6; ++i) {
            if ((c > STEPS[i] ? c - STEPS[i] : STEPS[i] - c) < (c > STEPS[best] ? c - STEPS[best] : STEPS[best] - c)) best = i;
        }
        return best;
    };
    // For 0x4A90D9 the channels 74, 144 and 217 are nearest to 95, 135 and 215, levels 1, 2 and 4,
    // so the entry is 16 + 36 + 12 + 4 = 68.
    return static_cast<short>(16 + 36 * level(rgb >> 16) + 6 * level((rgb >> 8) & 0xFF) + level(rgb & 0xFF));
}

class Terminal {
public:
    Terminal()
    {
        _colour = has_colors() && COLORS >= 256;
        if (!_colour) return;
        start_color();
        constexpr unsigned PAPER = 0xF4F1EA, WHITE = 0xFFFFFF, INK = 0x2F3A4A, QUIET_INK = 0x6B7380,
                           BLUE = 0x4A90D9, SAND = 0xE9E4DA, GREEN = 0x7EBF6D, RED = 0xC8564C, TRACK = 0xE3DED3;
        init_pair(PAGE, Nearest256(INK), Nearest256(PAPER));
        init_pair(CARD, Nearest256(INK), Nearest256(WHITE));
        init_pair(PRIMARY, Nearest256(WHITE), Nearest256(BLUE));
        init_pair(SECONDARY, Nearest256(INK), Nearest256(SAND));
        init_pair(RISE, Nearest256(GREEN), Nearest256(WHITE));
        init_pair(FALL, Nearest256(RED), Nearest256(WHITE));
        init_pair(QUIET, Nearest256(QUIET_INK), Nearest256(WHITE));
        // Ink and ground are the same colour, so a blank cell shows as a solid block.
        init_pair(BAR_FILL, Nearest256(GREEN), Nearest256(GREEN));
        init_pair(BAR_TRACK, Nearest256(TRACK), Nearest256(TRACK));
    }

    void Draw(const Screen& screen, const std::string& question)
    {
        int rows = 0, cols = 0;
        getmaxyx(stdscr, rows, cols);
        // Set before erase, which fills the window with this background.
        bkgdset(Attr(PAGE, A_NORMAL));
        erase();
        // Leaves before any layout: the box subtracts fixed margins from cols and rows and counts
        // on this minimum.
        if (cols < TerminalFrontEnd::MIN_COLUMNS || rows < TerminalFrontEnd::MIN_ROWS) {
            Put(0, 0, "终端至少要 80×24，现在是 " + std::to_string(cols) + "×" + std::to_string(rows) + "。把窗口拉大一点。",
                A_BOLD);
            refresh();
            return;
        }
        const Block* top = screen.Top();
        int row = 0;
        // The panel drawn first, under the one on top, is the heads-up strip.
        if (top && !screen.blocks.empty() && &screen.blocks.front() != top) row = DrawStatus(screen.blocks.front(), cols);
        // The box may use the rows from row up to, but not including, the footer's.
        if (top) DrawBox(*top, row, rows - 1, cols);
        DrawFooter(rows - 1, cols, question);
        refresh();
    }

    // Only the lower end is held here; DrawBox cuts the upper end, since the number of wrapped
    // lines is known only there.
    void Scroll(int by) { _scroll = std::max(0, _scroll + by); }
    void ResetScroll() { _scroll = 0; }

private:
    attr_t Attr(Pair pair, attr_t plain) const { return _colour ? COLOR_PAIR(pair) : plain; }

    // Writes a line of code points at a place; returns the column after it.
    int Put(int y, int x, const std::u32string& text, attr_t attr)
    {
        // One wchar_t per code point, which needs a 32-bit wchar_t, as on Linux.
        const std::wstring wide(text.begin(), text.end());
        attron(attr);
        mvaddwstr(y, x, wide.c_str());
        attroff(attr);
        // The next column comes from the same measure as the wrapping, not from the curses cursor,
        // so layout and drawing agree.
        return x + text::Columns(text);
    }
    int Put(int y, int x, const std::string& text, attr_t attr) { return Put(y, x, render::DecodeUtf8(text), attr); }

    void Fill(int y, int x0, int x1, attr_t attr)
    {
        attron(attr);
        // x1 is exclusive: Fill(y, 1, cols - 1) leaves the first and last columns alone.
        mvhline(y, x0, ' ', x1 - x0);
        attroff(attr);
    }

    // The strip's lines run together, each caption kept with its numbers and bar on one row;
    // returns the next free row.
    int DrawStatus(const Block& strip, int cols)
    {
        std::vector<std::vector<text::Span>> groups;
        for (const Line& l : strip.lines) {
            for (const text::Span& s : l.spans) {
                // A text that does not open with a digit starts a new group: 体力, 50, bar, 金钱, 120
                // become 体力 50 bar and 金钱 120.
                const bool caption = !s.IsBar() && !s.text.empty() && !(s.text[0] >= '0' && s.text[0] <= '9');
                if (s.text.empty() && !s.IsBar()) continue;
                // The empty check gives a leading number or bar a group to go into; back() needs
                // one.
                if (caption || groups.empty()) groups.emplace_back();
                groups.back().push_back(s);
            }
        }
        auto width = [](const std::vector<text::Span>& g) {
            int w = 0;
            // One space goes between spans: 体力, 50 and a bar take 4 + 1 + 2 + 1 + 5 = 13 columns.
            for (const text::Span& s : g) w += (w ? 1 : 0) + (s.IsBar() ? BAR_CELLS : text::Columns(render::DecodeUtf8(s.text)));
            return w;
        };
        int y = 0;
        int x = 1;
        Fill(y, 0, cols, Attr(SECONDARY, A_REVERSE));
        for (const auto& g : groups) {
            // A group already at the left edge is drawn even if too wide, since a new row would
            // give it no more room.
            if (x > 1 && x + width(g) > cols - 1) {
                Fill(++y, 0, cols, Attr(SECONDARY, A_REVERSE));
                x = 1;
            }
            for (const text::Span& s : g) {
                if (s.IsBar()) {
                    // Rounds to the nearest cell: a fill of 0.48 gives 2.9, cut to 2 cells, and
                    // 0.5 gives 3.
                    const int filled = static_cast<int>(s.fill * BAR_CELLS + 0.5f);
                    for (int i = 0; i < BAR_CELLS; ++i) {
                        const bool on = i < filled;
                        // Coloured cells where there are colours, = and - where there are not.
                        const char32_t cell = _colour ? U' ' : (on ? U'=' : U'-');
                        Put(y, x + i, std::u32string(1, cell),
                            _colour ? COLOR_PAIR(on ? BAR_FILL : BAR_TRACK) : A_REVERSE);
                    }
                    x += BAR_CELLS + 1;
                } else {
                    x = Put(y, x, s.text, Attr(SECONDARY, A_REVERSE)) + 1;
                }
            }
            // Each span has already left one space behind it, so groups stand three columns apart.
            x += 2;
        }
        // y is the strip's last row; adding 2 leaves one empty row before the box.
        return y + 2;
    }

    // A line's spans as the box shows them: a change's rise green, its fall red.
    int PutLine(int y, int x, const std::u32string& text, bool heading)
    {
        const attr_t base = heading ? Attr(CARD, A_NORMAL) | A_BOLD : Attr(CARD, A_NORMAL);
        if (!_colour) return Put(y, x, text, base);
        // Signed numbers are coloured by their sign, word by word.
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find(U' ', start);
            if (end == std::u32string::npos) end = text.size();
            const std::u32string word = text.substr(start, end - start);
            attr_t a = base;
            // The digit after the sign keeps a lone dash or a dashed word in the base look.
            if (word.size() > 1 && (word[0] == U'+' || word[0] == U'-') && word[1] >= U'0' && word[1] <= U'9') {
                a = COLOR_PAIR(word[0] == U'+' ? RISE : FALL) | A_BOLD;
            }
            x = Put(y, x, word, a);
            if (end < text.size()) x = Put(y, x, std::u32string(1, U' '), base);
            // Two spaces in a row give an empty word, which draws nothing, so the spacing of the
            // line is kept.
            start = end + 1;
        }
        return x;
    }

    void DrawBox(const Block& block, int top, int bottom, int cols)
    {
        // At 80 columns the borders stand in columns 1 and 78 and the text runs from 3 to 76,
        // which is 74.
        const int inner = cols - 6;  // border, a space each side
        std::vector<std::pair<std::u32string, bool>> body;
        for (const Line& l : block.lines) {
            // Each wrapped piece carries the heading flag, so a long title stays bold on all its
            // rows.
            for (auto& piece : text::WrapToColumns(l.Plain(), inner)) body.emplace_back(std::move(piece), l.heading);
        }
        std::vector<std::vector<std::u32string>> choices;
        for (const Action& a : block.actions) {
            const std::string mark = a.key > 0 ? "[" + std::to_string(a.key) + "] " : "[·] ";
            // Two columns narrower than the body, because a choice starts one column further in
            // and its background runs one past it.
            choices.push_back(text::WrapToColumns(mark + a.label, inner - 2));
        }
        int choiceRows = 0;
        for (const auto& c : choices) choiceRows += static_cast<int>(c.size());
        const int height = bottom - top;                    // rows for the whole box
        // Choices take their rows first and the body scrolls in the rest: 21 rows with 4 of
        // choices leave 21 - 3 - 4 = 14. The body keeps at least one row.
        const int bodyRows = std::max(1, height - 3 - choiceRows);  // borders and the gap
        // With 20 lines and 14 rows the offset stops at 6. Done on each draw, so a resize or a
        // shorter text cannot leave it past the end.
        _scroll = std::min(_scroll, std::max(0, static_cast<int>(body.size()) - bodyRows));
        const int shown = std::min(bodyRows, static_cast<int>(body.size()) - _scroll);
        const int boxHeight = shown + choiceRows + 3;
        const attr_t card = Attr(CARD, A_NORMAL);
        // Filled before the frame is drawn, as the fill covers the border columns too.
        for (int y = top; y < top + boxHeight; ++y) Fill(y, 1, cols - 1, card);
        // Drawn in Unicode, not the terminal's line-drawing set, which some terminals and
        // multiplexers in UTF-8 mode show as letters.
        const std::u32string rule(static_cast<std::size_t>(cols - 4), U'─');
        Put(top, 1, U"┌" + rule + U"┐", card);
        for (int y = top + 1; y < top + boxHeight - 1; ++y) {
            Put(y, 1, U"│", card);
            Put(y, cols - 2, U"│", card);
        }
        Put(top + boxHeight - 1, 1, U"└" + rule + U"┘", card);
        int y = top + 1;
        for (int i = 0; i < shown; ++i, ++y) PutLine(y, 3, body[_scroll + i].first, body[_scroll + i].second);
        // y is one past the last shown line here. The marks are put after the text because they
        // write over the end of its row.
        if (_scroll + shown < static_cast<int>(body.size())) Put(y - 1, cols - 12, "↓ 更多", Attr(QUIET, A_DIM));
        if (_scroll > 0) Put(top + 1, cols - 12, "↑ 上文", Attr(QUIET, A_DIM));
        // Steps over the gap row, which with the two borders makes up the 3 in boxHeight.
        ++y;
        for (std::size_t i = 0; i < choices.size(); ++i) {
            const Action& a = block.actions[i];
            // Reverse and bold mark the focused choice even without colours.
            const attr_t look = a.focused ? Attr(PRIMARY, A_REVERSE) | A_BOLD : Attr(SECONDARY, A_NORMAL);
            for (const auto& piece : choices[i]) {
                Fill(y, 3, 3 + text::Columns(choices[i].front()) + 2, look);
                Put(y, 4, piece, look);
                ++y;
            }
        }
    }

    void DrawFooter(int y, int cols, const std::string& question)
    {
        const std::string hint = question.empty()
                                     ? "1 2 选择  Tab 切换  回车 确认  Esc 关闭  ↑↓ 翻看  s 存档  q 退出"
                                     : question;
        Fill(y, 0, cols, Attr(PAGE, A_NORMAL));
        // The footer has a single row, so only the first wrapped line is drawn. A pending question
        // takes the hint's place.
        Put(y, 1, text::WrapToColumns(hint, cols - 2).front(), question.empty() ? Attr(PAGE, A_DIM) : A_BOLD);
    }

    bool _colour = false;
    int _scroll = 0;
};

// Chinese needs a UTF-8 locale; the user's own, else the C library's UTF-8 one.
void UseUtf8Locale()
{
    std::setlocale(LC_ALL, "");
    // Replaces the character type alone; the other categories stay as the user set them. wcwidth
    // in Columns depends on this choice too.
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

}  // namespace

int TerminalFrontEnd::Run(GameHost& host)
{
    // Checked before curses starts, so returning leaves no terminal state to restore.
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        std::fputs("rookie-designer: --tty needs a terminal; for pipes and scripts use --plain\n", stderr);
        return 2;
    }
    UseUtf8Locale();
    // newterm returns null for an unknown terminal, where initscr would end the process.
    SCREEN* screen = newterm(nullptr, stdout, stdin);
    if (!screen) {
        std::fputs("rookie-designer: this terminal is unknown to ncurses (check TERM); --plain needs none\n", stderr);
        return 2;
    }
    set_term(screen);
    cbreak();
    noecho();
    keypad(stdscr, TRUE);
    // With keypad on, ncurses holds an Esc back to see whether a key sequence follows; 25 ms keeps
    // the Esc key quick.
    set_escdelay(25);
    curs_set(0);
    // Rows and cells rewritten, never shifted by inserting or deleting: a shifted row of wide
    // characters is where terminals most often disagree with ncurses.
    idlok(stdscr, FALSE);
    idcok(stdscr, FALSE);

    text::TextPlay play(host);
    Terminal term;
    play.Settle();
    std::string question;
    bool running = true;
    while (running) {
        const Screen& shown = play.screen();
        // A run is on while the heads-up strip is under the panel on top.
        const bool inRun = shown.Top() && !shown.blocks.empty() && &shown.blocks.front() != shown.Top();
        term.Draw(shown, question);
        wint_t ch = 0;
        const int got = get_wch(&ch);
        if (got == ERR) continue;
        // Function keys and characters share a number range, so key codes are compared only
        // together with this flag.
        const bool isKey = got == KEY_CODE_YES;
        // While a question is up the next key only answers it: s clears the question and does not
        // save.
        if (!question.empty()) {
            question.clear();
            if (!isKey && (ch == L'y' || ch == L'Y')) running = false;
            continue;
        }
        bool acted = true;
        if (isKey && ch == KEY_RESIZE) {
            // The next Draw reads the new size itself, so going round the loop is enough.
            acted = false;
        } else if (isKey && (ch == KEY_UP || ch == KEY_PPAGE)) {
            term.Scroll(ch == KEY_UP ? -1 : -10);
            acted = false;
        } else if (isKey && (ch == KEY_DOWN || ch == KEY_NPAGE)) {
            term.Scroll(ch == KEY_DOWN ? 1 : 10);
            acted = false;
        } else if (isKey && ch == KEY_ENTER) {
            play.PressKey(Key::Enter);
        } else if (isKey) {
            acted = false;
        } else if (ch >= L'1' && ch <= L'9') {
            // Relies on the digit keys being consecutive in Key: 3 becomes Digit1 + 2.
            play.PressKey(static_cast<Key>(static_cast<int>(Key::Digit1) + static_cast<int>(ch - L'1')));
        } else if (ch == L'\t') {
            play.PressKey(Key::Tab);
        } else if (ch == L'\n' || ch == L'\r') {
            play.PressKey(Key::Enter);
        } else if (ch == L' ') {
            play.PressKey(Key::Space);
        } else if (ch == 27) {
            play.PressKey(Key::Escape);
        } else if (ch == L's' || ch == L'S') {
            // The save button sits on the heads-up menu's sheet.
            if (const Action* menu = play.Find("btnHudMenu"); menu && play.Press(*menu)) play.Settle();
            // Looked up only after the menu press has settled, since the button is found on the
            // sheet that press opens. If it is not found, nothing is pressed.
            if (const Action* save = play.Find("btnSave")) play.Press(*save);
        } else if (ch == L'q' || ch == L'Q') {
            // During a run quitting asks first; elsewhere it ends the loop at once.
            if (inRun) {
                question = "现在就走？上次存档之后的进度会丢掉。按 y 退出，其他键留下";
            } else {
                running = false;
            }
            acted = false;
        } else {
            acted = false;
        }
        // Scrolling and ignored keys skip this, so the offset lasts until a key acts on the game;
        // the text then starts at its top again.
        if (acted) {
            play.Settle();
            term.ResetScroll();
        }
    }
    // Gives the terminal back its normal mode before the screen's memory is freed.
    endwin();
    delscreen(screen);
    return 0;
}

}  // namespace app
