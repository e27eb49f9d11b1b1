// Driver commands that play the game through its screens as the simulator's players do: the
// policy answers each card and the low-stat warnings, every other screen gets the tap a
// player gives to go on. The screens are the real ones; a tap waits until the screen has
// settled (motion done, appear guard over), counted in frames, so a run replays frame for frame.

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "app/driver/DriverCommands.h"
#include "app/driver/DriverSession.h"
#include "app/driver/WidgetJson.h"
#include "core/StatManager.h"
#include "core/TimeManager.h"
#include "engine/widgets/Label.h"
#include "tools/AnswerPolicy.h"
#include "ui/GameUI.h"

namespace app {
namespace {

using namespace engine::widgets;

// Frames a screen must hold still before the player taps, and the most to wait for one.
constexpr int STILL_FRAMES = 3;
constexpr int MOST_FRAMES = 1200;

struct Player {
    Player(tools::Policy p, std::uint64_t s) : policy(p), seed(s), answers(p, s) {}
    tools::Policy policy;
    std::uint64_t seed;
    tools::AnswerPolicy answers;
    long taps = 0;
    long cards = 0;
    int firstDay = 0;
    bool morning = false;  // a day summary was closed: the quitter may hand in the notice
    std::map<std::string, long> screens;
};

// What the player does on the settled screen: the widget whose centre it taps (a button, or a
// result's text, which closes the result), on the topmost panel.
struct Move {
    std::string panel;
    Widget* target = nullptr;
    bool card = false;
    bool over = false;
};

bool Usable(const Widget* w)
{
    const auto* b = dynamic_cast<const Button*>(w);
    return w && IsVisible(*w) && (!b || b->interactable());
}

Widget* FirstUsableButton(Widget& panel)
{
    for (Button* b : WidgetInput::VisibleButtons(panel)) {
        if (b->interactable()) return b;
    }
    return nullptr;
}

Move AnswerCard(DriverSession& s, Player& player, Widget& card)
{
    Move m{card.name(), nullptr, true};
    auto* ui = s.host().scene().FindObjectOfType<game::GameUI>();
    auto* stats = s.host().scene().FindObjectOfType<game::StatManager>();
    if (Widget* fortune = card.FindInSubtree("btnRandom"); Usable(fortune)) {
        m.target = fortune;
        return m;
    }
    Widget* yes = card.FindInSubtree("btnYes");
    Widget* no = card.FindInSubtree("btnNo");
    const bool both = Usable(yes) && Usable(no);
    if (both && ui && ui->currentEvent && stats) {
        m.target = player.answers.ChooseYes(*ui->currentEvent, *stats) ? yes : no;
    } else {
        m.target = Usable(yes) ? yes : FirstUsableButton(card);
    }
    return m;
}

Move AnswerPrompt(DriverSession& s, Player& player, Widget& panel)
{
    Move m{panel.name()};
    auto* ui = s.host().scene().FindObjectOfType<game::GameUI>();
    const game::Prompt* prompt = ui ? ui->ShowingPrompt() : nullptr;
    Widget* cancel = panel.FindInSubtree("btnCancelContinue");
    // The resign question's second button is the one that resigns: asked only when the player
    // meant it. A low-stat warning is heeded or waved off as the policy says.
    const bool declines = prompt && prompt->cancelLabel && Usable(cancel) &&
                          (prompt->question == game::Question::Resign ||
                           (prompt->question == game::Question::LowStat && !player.answers.ConfirmWarning()));
    m.target = declines ? cancel : panel.FindInSubtree("btnConfirmContinue");
    if (!Usable(m.target)) m.target = FirstUsableButton(panel);
    return m;
}

// The screen a panel belongs to: the nearest of the named screens above it, or the panel.
Widget& ScreenOf(Widget& panel)
{
    static constexpr std::array<std::string_view, 9> SCREENS{"eventPanel",    "resultPanel",     "specialResultPanel",
                                                             "gameOverPanel", "daySummaryPanel", "continueConfirmPanel",
                                                             "mainMenuPanel", "offWorkPanel",    "hudPanel"};
    for (Widget* w = &panel; w; w = w->parent()) {
        if (std::find(SCREENS.begin(), SCREENS.end(), w->name()) != SCREENS.end()) return *w;
    }
    return panel;
}

// The move the settled screen asks for.
Move NextMove(DriverSession& s, Player& player)
{
    Widget& top = ScreenOf(s.canvas().input().TopmostPanel());
    const std::string& name = top.name();
    if (name == "eventPanel") {
        auto* stats = s.host().scene().FindObjectOfType<game::StatManager>();
        // The resignation is on the heads-up menu's sheet.
        if (player.morning && stats && player.answers.Resigns(*stats)) {
            return Move{"hudPanel", s.canvas().tree().Find("btnHudMenu")};
        }
        return AnswerCard(s, player, top);
    }
    // A player opens the heads-up menu only to resign.
    if (name == "hudMenuPanel") return Move{name, top.FindInSubtree("btnResign")};
    if (name == "continueConfirmPanel") return AnswerPrompt(s, player, top);
    if (name == "mainMenuPanel") return Move{name, top.FindInSubtree("btnStartGame")};
    if (name == "offWorkPanel") return Move{name, top.FindInSubtree("btnOffWorkConfirm")};
    // A result is read, then closed with a tap on its title: the panel's tap button takes it.
    if (name == "resultPanel") return Move{name, top.FindInSubtree("resultTitleText")};
    if (name == "specialResultPanel") return Move{name, top.FindInSubtree("specialResultTitleText")};
    return Move{name, FirstUsableButton(top)};
}

// The topmost screen's buttons as they stand: where they are, and whether they take taps yet.
std::string Looks(DriverSession& s, Widget& screen)
{
    std::string looks = screen.name();
    for (const Button* b : WidgetInput::VisibleButtons(screen)) {
        const Rect r = b->rect();
        const bool ready = b->interactable() && s.canvas().input().GuardLeft(*b) <= 0.0;
        looks += fmt::format("|{}:{}:{},{},{},{}", b->name(), ready, r.x, r.y, r.w, r.h);
    }
    return looks;
}

// Runs frames until a screen that asks for a move has held still for a few frames, then
// decides the move once (a policy's coin is tossed once per card).
Move Settle(DriverSession& s, Player& player)
{
    std::string last;
    int still = 0;
    for (int n = 0; n < MOST_FRAMES; ++n) {
        s.canvas().tree().UpdateLayout();
        Widget& screen = ScreenOf(s.canvas().input().TopmostPanel());
        if (screen.name() == "gameOverPanel") return Move{screen.name(), nullptr, false, true};
        const bool waiting = &screen == &s.canvas().tree().root() || screen.name() == "hudPanel";
        const std::string looks = waiting ? std::string() : Looks(s, screen);
        still = !looks.empty() && looks == last ? still + 1 : 0;
        last = looks;
        if (still >= STILL_FRAMES) {
            const Move m = NextMove(s, player);
            if (m.target && Usable(m.target) && s.canvas().input().GuardLeft(*m.target) <= 0.0) return m;
        }
        s.RunFrames(1);
    }
    throw DriverError("the screen asked for nothing for " + std::to_string(MOST_FRAMES) +
                      " frames (topmost: " + s.canvas().input().TopmostPanel().name() + ")");
}

int Day(DriverSession& s)
{
    const auto* time = s.host().scene().FindObjectOfType<game::TimeManager>();
    return time ? time->CurrentDay() : 0;
}

std::string LabelText(DriverSession& s, std::string_view name)
{
    const auto* label = dynamic_cast<const Label*>(s.canvas().tree().Find(name));
    return label && IsVisible(*label) ? label->text() : std::string();
}

// One settled screen answered; the answer names the panel and what was tapped.
nlohmann::json Step(DriverSession& s, Player& player)
{
    const Move m = Settle(s, player);
    nlohmann::json out{{"panel", m.panel}, {"day", Day(s)}};
    if (m.over) {
        out["over"] = true;
        out["ending"] = LabelText(s, "gameOverTitle");
        if (const std::string love = LabelText(s, "loveOverTitle"); !love.empty()) out["romance"] = love;
        return out;
    }
    const std::string target = m.target->name();
    const Vec2 pixel = s.viewport().ToWindow(m.target->rect().center());
    const Button* button = s.canvas().input().Tap(s.viewport().ToReference(pixel));
    // The name before the frame: the frame after a tap may reload the scene and destroy it.
    const std::string clicked = button ? button->name() : std::string();
    s.RunFrames(1);
    if (clicked.empty()) throw DriverError("the tap on \"" + target + "\" (" + m.panel + ") clicked nothing");
    ++player.taps;
    ++player.screens[m.panel];
    if (m.card) ++player.cards;
    if (m.panel == "daySummaryPanel") player.morning = true;
    if (m.card || m.panel == "hudPanel") player.morning = false;
    out["tapped"] = target;
    out["clicked"] = clicked;
    return out;
}

Player& PlayerFor(std::unique_ptr<Player>& player, DriverSession& s, const DriverRequest& r)
{
    const std::string name = r.String("policy");
    const std::optional<tools::Policy> policy = tools::ParsePolicy(name);
    if (!policy) throw DriverError("unknown policy \"" + name + "\" (" + std::string(tools::POLICY_NAMES) + ")");
    const auto seed = static_cast<std::uint64_t>(r.Has("seed") ? r.Integer("seed", 0, 1L << 40) : 1);
    if (!player || player->policy != *policy || player->seed != seed) {
        player = std::make_unique<Player>(*policy, seed);
        player->firstDay = Day(s);
    }
    return *player;
}

nlohmann::json Tally(DriverSession& s, const Player& player)
{
    const int days = Day(s) - player.firstDay + 1;
    nlohmann::json screens = nlohmann::json::object();
    for (const auto& [panel, n] : player.screens) screens[panel] = n;
    return {{"days", days},
            {"taps", player.taps},
            {"cards", player.cards},
            {"tapsPerDay", days > 0 ? static_cast<double>(player.taps) / days : 0.0},
            {"cardsPerDay", days > 0 ? static_cast<double>(player.cards) / days : 0.0},
            {"screens", screens}};
}

}  // namespace

void AddPlayCommands(DriverCommands& commands)
{
    // One player for the session: its generator goes on from call to call, as in a simulated run.
    auto player = std::make_shared<std::unique_ptr<Player>>();
    commands.Add(
        "answer",
        "{\"policy\": P, \"seed\": S}: waits until the screen settles, then gives the tap simulated player P "
        "gives there (a card's choice, a warning's answer, the button that goes on, a tap on a result's "
        "text); answers \"panel\", \"tapped\", \"day\", or \"over\" with the \"ending\" on the game-over screen",
        [player](DriverSession& s, const DriverRequest& r) { return Step(s, PlayerFor(*player, s, r)); });
    commands.Add(
        "play",
        "{\"policy\": P, \"seed\": S, \"untilDay\": D, \"most\": N}: answers screens as \"answer\" does until the "
        "game-over screen, the morning of day D or N taps (default 100000); answers \"days\", \"taps\", \"cards\", "
        "\"tapsPerDay\", \"cardsPerDay\", taps per \"screens\", and the \"ending\" when the run is over",
        [player](DriverSession& s, const DriverRequest& r) {
            Player& p = PlayerFor(*player, s, r);
            const long untilDay = r.Has("untilDay") ? r.Integer("untilDay", 1, 100000) : 0;
            const long most = r.Has("most") ? r.Integer("most", 1, 10000000) : 100000;
            nlohmann::json last;
            for (long n = 0; n < most; ++n) {
                last = Step(s, p);
                if (last.contains("over")) break;
                if (untilDay > 0 && p.morning && last.value("day", 0) >= untilDay) break;
            }
            nlohmann::json out = Tally(s, p);
            if (last.contains("over")) {
                out["ending"] = last["ending"];
                if (last.contains("romance")) out["romance"] = last["romance"];
            }
            return out;
        });
}

}  // namespace app
