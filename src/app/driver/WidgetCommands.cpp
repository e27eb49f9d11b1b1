// Driver commands that tap, press keys and read widgets, through the same input path as the
// window: a tap is a pixel of the window, mapped into the reference space and hit-tested.

#include <cmath>
#include <functional>
#include <string>

#include "app/driver/DriverCommands.h"
#include "app/driver/DriverSession.h"
#include "app/driver/WidgetJson.h"
#include "engine/widgets/Key.h"

namespace app {
namespace {

using namespace engine::widgets;

// Copies the name into the JSON value, so the result outlives the widget; null becomes a JSON
// null.
nlohmann::json NameOrNull(const Widget* w) { return w ? nlohmann::json(w->name()) : nlohmann::json(nullptr); }

// The reference holds only until the next frame, which may reload the scene.
Widget& Named(DriverSession& s, const DriverRequest& r)
{
    const std::string name = r.String("name");
    Widget* w = s.canvas().tree().Find(name);
    if (!w) throw DriverError("no widget named \"" + name + "\"");
    return *w;
}

// Names, not widgets: the frame after a tap may reload the scene and destroy them.
struct TapResult {
    nlohmann::json hit = nullptr;
    nlohmann::json clicked = nullptr;
};

// A tap or key of a test comes when the player could give it: after the appear guard of the
// panels it lands on, counted in frames. With "wait": false it comes at once, as the second
// tap of a quick double tap does.
void WaitOutAppearGuard(DriverSession& s, const DriverRequest& r, const std::function<double()>& guardLeft)
{
    if (!r.Boolean("wait", true)) return;
    const auto most = static_cast<long>(std::ceil(WidgetInput::APPEAR_GUARD_SECONDS / s.step())) + 1;
    for (long n = 0; n < most && guardLeft() > 0.0; ++n) s.RunFrames(1);
}

// A pixel outside the content never reaches the input and leaves both names null, but the frame
// still runs.
TapResult TapAt(DriverSession& s, Vec2 pixel)
{
    TapResult t;
    const Viewport& view = s.viewport();
    if (view.InContent(pixel)) {
        Canvas& canvas = s.canvas();
        const Vec2 at = view.ToReference(pixel);
        // Asked before the tap, since a click may change what lies at this point.
        t.hit = NameOrNull(canvas.input().HitTest(at));
        t.clicked = NameOrNull(canvas.input().Tap(at));
    }
    // The window front end runs a frame after every input; so does the driver.
    s.RunFrames(1);
    return t;
}

nlohmann::json Tap(DriverSession& s, const DriverRequest& r)
{
    if (!r.Has("name")) {
        const Vec2 pixel{static_cast<float>(r.Number("x", -1e6, 1e6)), static_cast<float>(r.Number("y", -1e6, 1e6))};
        WaitOutAppearGuard(s, r, [&] {
            const Widget* hit = s.viewport().InContent(pixel)
                                    ? s.canvas().input().HitTest(s.viewport().ToReference(pixel))
                                    : nullptr;
            return hit ? s.canvas().input().GuardLeft(*hit) : 0.0;
        });
        const TapResult t = TapAt(s, pixel);
        return {{"clicked", t.clicked}, {"hit", t.hit}};
    }
    // Found by name again after every frame: a frame may destroy the widget.
    const std::string name = r.String("name");
    WaitOutAppearGuard(s, r, [&] {
        const Widget* w = s.canvas().tree().Find(name);
        return w ? s.canvas().input().GuardLeft(*w) : 0.0;
    });
    Widget& target = Named(s, r);
    if (!IsVisible(target)) throw DriverError("\"" + name + "\" is not shown");
    s.canvas().tree().UpdateLayout();
    const Vec2 pixel = s.viewport().ToWindow(target.rect().center());
    const bool wasHit = s.canvas().input().HitTest(s.viewport().ToReference(pixel)) == &target;
    const bool guarded = s.canvas().input().GuardLeft(target) > 0.0;
    const TapResult t = TapAt(s, pixel);  // may destroy the target
    if (t.clicked == name) return {{"clicked", name}, {"x", pixel.x}, {"y", pixel.y}};
    if (wasHit && guarded) return {{"clicked", nullptr}, {"guarded", true}};
    if (wasHit) throw DriverError("\"" + name + "\" is not interactable");
    throw DriverError("the tap on \"" + name + "\" landed on " + (t.hit.is_string() ? t.hit.dump() : "nothing"));
}

nlohmann::json PressKey(DriverSession& s, const DriverRequest& r)
{
    const std::string name = r.String("key");
    const auto key = KeyFromName(name);
    if (!key) throw DriverError("unknown key \"" + name + "\" (enter, space, tab, escape, 0-9, f1-f12, arrows)");
    WaitOutAppearGuard(s, r, [&] { return s.canvas().input().KeyGuardLeft(); });
    const Button* clicked = s.canvas().PressKey(*key);
    const nlohmann::json answer{{"clicked", NameOrNull(clicked)}};
    s.RunFrames(1);
    return answer;
}

}  // namespace

void AddWidgetCommands(DriverCommands& commands)
{
    commands.Add("tap",
                 "{\"name\": W} taps the centre of widget W, {\"x\": X, \"y\": Y} a window pixel; then one frame. A "
                 "panel takes no taps for 0.2 s after it appears: the tap first runs the frames until the panels "
                 "under it take taps, unless \"wait\": false (a quick second tap, which the panel may ignore: "
                 "\"clicked\" null, \"guarded\" true)",
                 Tap);
    commands.Add("key",
                 "{\"key\": K} presses key K (\"1\", \"enter\", \"f1\", ...); then one frame. Waits for the "
                 "topmost panel's appear guard as tap does, unless \"wait\": false",
                 PressKey);
    commands.Add("read", "{\"name\": W}: text, visibility, interactability and rectangle of widget W",
                 [](DriverSession& s, const DriverRequest& r) {
                     s.canvas().tree().UpdateLayout();
                     return DescribeWidget(Named(s, r), s.viewport());
                 });
    commands.Add("tree", "the shown widgets, nested; {\"name\": W} for W's part only",
                 [](DriverSession& s, const DriverRequest& r) {
                     s.canvas().tree().UpdateLayout();
                     nlohmann::json widgets = nlohmann::json::array();
                     if (r.Has("name")) {
                         widgets.push_back(DescribeShownTree(Named(s, r), s.viewport()));
                     } else {
                         for (const auto& c : s.canvas().tree().root().children()) {
                             if (c->activeSelf()) widgets.push_back(DescribeShownTree(*c, s.viewport()));
                         }
                     }
                     return nlohmann::json{{"widgets", widgets},
                                           {"window", {s.viewport().pixelWidth(), s.viewport().pixelHeight()}}};
                 });
}

}  // namespace app
