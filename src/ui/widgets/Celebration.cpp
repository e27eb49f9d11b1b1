/*
 * Plays short decorative animations on a layer: a dropping medal followed by confetti, or drifting
 * petals. Celebrate clears the layer and awaits the sequence for the kind asked for, which creates
 * the pieces as the layer's children and describes their paths as Flights; Fly then runs one tween
 * that moves them all. The Flights hold plain pointers to those children, so the layer and its
 * pieces must last until the sequence ends or is stopped.
 */
#include "ui/widgets/Celebration.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/widgets/Panel.h"

namespace game::ui {
namespace {

using engine::widgets::Color;
using engine::widgets::Panel;
using engine::widgets::RectLayout;
using engine::widgets::Vec2;

constexpr float PI = 3.14159265f;
constexpr float CONFETTI_SECONDS = 1.6f;
constexpr float PETAL_SECONDS = 2.6f;
constexpr int CONFETTI_PIECES = 16;
constexpr int PETALS = 10;
constexpr float MEDAL_SIZE = 72.0f;

// The palette's own colours: buff gold, primary blue, rise green, low-value red.
constexpr std::array<Color, 4> CONFETTI_COLORS = {{
    {0.961f, 0.651f, 0.137f, 1.0f},
    {0.290f, 0.565f, 0.851f, 1.0f},
    {0.494f, 0.749f, 0.427f, 1.0f},
    {0.784f, 0.337f, 0.298f, 1.0f},
}};
constexpr Color GOLD{0.961f, 0.651f, 0.137f, 1.0f};
constexpr Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color PETAL{0.784f, 0.337f, 0.298f, 1.0f};

// A fixed spread in [0, 1) for piece `i`, so every showing moves the same way.
float Spread(int i, float salt)
{
    // The salt separates the uses: one piece draws its start, drift and delay with different
    // salts, so they do not rise and fall together.
    return std::fmod(std::abs(std::sin(static_cast<float>(i) * 12.9898f + salt) * 43758.547f), 1.0f);
}

// Fast at first, then slowing: halfway through the time, 1 - 0.125 = 0.875 of the way is done.
float EaseOut(float t) { return 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t); }

// A bounce that ends at rest: overshoots a little once, then settles.
float Settle(float t) { return 1.0f - std::cos(t * PI * 2.5f) * std::exp(-5.0f * t); }

Panel& Piece(engine::widgets::Container& layer, const std::string& name, Vec2 size, const Color& color, float radius)
{
    auto& p = layer.AddChild<Panel>(name);
    p.SetColor(color);
    p.SetCornerRadius(radius);
    // Decoration must not catch taps meant for what lies under it.
    p.SetRaycastTarget(false);
    // Parked just above the layer's top edge until the motion places it.
    p.SetLayout(RectLayout::At({0.0f, -size.y}, size));
    return p;
}

void Place(Panel& p, Vec2 at)
{
    RectLayout l = p.layout();
    l.position = at;
    p.SetLayout(l);
}

struct Flight {
    Panel* piece;
    Vec2 from;
    Vec2 to;
    // Must stay below 1, because Move divides by what is left; the callers stop short of 0.4.
    float delay;  // share of the motion before it starts
};

// The flights' share of the motion at `t`: eased, swaying, fading out at the end.
void Move(const std::vector<Flight>& flights, float t, float sway)
{
    for (const Flight& f : flights) {
        // Stays 0 until the delay has passed and reaches 1 with `t`, so late starters finish with
        // the rest: with a delay of 0.2, a `t` of 0.6 gives 0.5.
        const float local = std::clamp((t - f.delay) / (1.0f - f.delay), 0.0f, 1.0f);
        const float e = EaseOut(local);
        // The sway makes one and a half waves and is zero at both ends, so the start and end
        // points hold.
        Place(*f.piece, {f.from.x + (f.to.x - f.from.x) * e + sway * std::sin(local * PI * 3.0f),
                         f.from.y + (f.to.y - f.from.y) * e});
        // Opaque for the first 0.7 of the flight, then fading evenly: 0.85 gives 0.5.
        f.piece->SetOpacity(local < 0.7f ? 1.0f : (1.0f - local) / 0.3f);
    }
}

engine::Sequence Fly(std::vector<Flight> flights, float seconds, float sway)
{
    // A named tween and trivially copied captures: the compiler destroys an awaited temporary
    // twice when the coroutine is stopped while it waits.
    const std::vector<Flight>* all = &flights;
    const engine::Tween flight{seconds, [all, sway](float t) { Move(*all, t, sway); }};
    co_await flight;
    for (const Flight& f : flights) f.piece->SetActive(false);
}

engine::Sequence Promotion(engine::widgets::Container& layer, Vec2 medalAt)
{
    // A layer with no width yet would squeeze the pieces together, so a fixed width stands in.
    const float width = layer.rect().w > 0 ? layer.rect().w : 672.0f;
    std::vector<Flight> flights;
    for (int i = 0; i < CONFETTI_PIECES; ++i) {
        const Vec2 size = i % 3 == 0 ? Vec2{14.0f, 14.0f} : Vec2{10.0f, 22.0f};
        Panel& p =
            Piece(layer, "confetti" + std::to_string(i), size, CONFETTI_COLORS[i % CONFETTI_COLORS.size()], 4.0f);
        // Keeps 24 clear at the left and right: a width of 672 gives starts from 24 up to 648.
        const float x = 24.0f + Spread(i, 1.0f) * (width - 48.0f);
        flights.push_back({&p,
                           {x, -30.0f},
                           {x + (Spread(i, 2.0f) - 0.5f) * 80.0f, 120.0f + Spread(i, 3.0f) * 70.0f},
                           Spread(i, 4.0f) * 0.35f});
    }
    // The medal: a gold disc with a white ring, dropped onto the picture's corner.
    Panel& medal = Piece(layer, "medal", {MEDAL_SIZE, MEDAL_SIZE}, GOLD, MEDAL_SIZE / 2);
    // Each disc is centred in its parent, (72 - 48) / 2 = 12 and (48 - 36) / 2 = 6, and a radius
    // of half the size makes it round.
    auto& ring = medal.AddChild<Panel>("medalRing");
    ring.SetColor(WHITE);
    ring.SetCornerRadius(24.0f);
    ring.SetRaycastTarget(false);
    ring.SetLayout(RectLayout::At({12.0f, 12.0f}, {48.0f, 48.0f}));
    auto& core = ring.AddChild<Panel>("medalCore");
    core.SetColor(GOLD);
    core.SetCornerRadius(18.0f);
    core.SetRaycastTarget(false);
    core.SetLayout(RectLayout::At({6.0f, 6.0f}, {36.0f, 36.0f}));
    Panel* dropped = &medal;
    const float x = medalAt.x, top = -MEDAL_SIZE, rest = medalAt.y;
    const engine::Tween drop{CONFETTI_SECONDS * 0.6f,
                             [dropped, x, top, rest](float t) { Place(*dropped, {x, top + (rest - top) * Settle(t)}); }};
    co_await drop;
    // The confetti waits for the medal to land, 0.96 seconds in. Fly hides only its own pieces, so
    // the medal stays on the layer until the next clearing.
    co_await Fly(std::move(flights), CONFETTI_SECONDS, 6.0f);
}

engine::Sequence Romance(engine::widgets::Container& layer)
{
    const float width = layer.rect().w > 0 ? layer.rect().w : 672.0f;
    const float height = layer.rect().h > 0 ? layer.rect().h : 1160.0f;
    std::vector<Flight> flights;
    for (int i = 0; i < PETALS; ++i) {
        Panel& p = Piece(layer, "petal" + std::to_string(i), {20.0f, 13.0f}, PETAL, 7.0f);
        p.SetAlpha(0.55f + 0.35f * Spread(i, 5.0f));
        // Petals start in the left 0.7 of the width because each drifts 0.3 of it to the right: at
        // 672, one starting at 450 ends near 652.
        const float x = -20.0f + Spread(i, 6.0f) * width * 0.7f;
        flights.push_back(
            {&p, {x, -20.0f}, {x + width * 0.3f, height * (0.35f + 0.3f * Spread(i, 7.0f))}, Spread(i, 8.0f) * 0.4f});
    }
    co_await Fly(std::move(flights), PETAL_SECONDS, 18.0f);
}

}  // namespace

engine::Sequence Celebrate(engine::widgets::Container& layer, Celebration kind, Vec2 medalAt)
{
    // Removes what an earlier showing left, such as its medal and hidden pieces. That showing must
    // be over, since its Flights point at these children.
    layer.DestroyChildren();
    if (kind == Celebration::Promotion) co_await Promotion(layer, medalAt);
    if (kind == Celebration::Romance) co_await Romance(layer);
}

}  // namespace game::ui
