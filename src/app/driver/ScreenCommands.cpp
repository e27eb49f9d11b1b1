// Driver commands about the pretended window: its size and screenshots of it.

#include "app/driver/DriverCommands.h"
#include "app/driver/DriverSession.h"
#include "engine/widgets/WidgetTree.h"
#include "render/OffscreenRenderer.h"

namespace app {
namespace {

// Largest accepted side in pixels; up to here the casts to int lose nothing.
constexpr long MAX_SIDE = 8192;

void ResizeFrom(DriverSession& s, const DriverRequest& r)
{
    // Both fields are checked before Resize runs, so a bad one throws and leaves the old size
    // whole.
    s.Resize(static_cast<int>(r.Integer("width", 1, MAX_SIDE)), static_cast<int>(r.Integer("height", 1, MAX_SIDE)));
}

nlohmann::json Window(DriverSession& s)
{
    // The reference width is a constant of the tree, while its height, like the content rectangle
    // (x, y, width, height) and the scale, comes from the current view.
    const auto c = s.viewport().content();
    return {{"width", s.viewport().pixelWidth()},
            {"height", s.viewport().pixelHeight()},
            {"content", {c.x, c.y, c.w, c.h}},
            {"scale", s.viewport().scale()},
            {"reference", {engine::widgets::WidgetTree::REFERENCE_WIDTH, s.viewport().referenceHeight()}}};
}

}  // namespace

void AddScreenCommands(DriverCommands& commands)
{
    commands.Add("resize", "{\"width\": W, \"height\": H}: the window size taps and screenshots use",
                 [](DriverSession& s, const DriverRequest& r) {
                     ResizeFrom(s, r);
                     return Window(s);
                 });
    commands.Add("screenshot", "{\"path\": P, \"width\": W, \"height\": H}: draws the screen, the overlay on top "
                               "when it is open, into a PNG file (the size is optional and stays for later commands)",
                 [](DriverSession& s, const DriverRequest& r) {
                     // Read first, so that a request without a path fails before it changes the
                     // size.
                     const std::string path = r.String("path");
                     // Giving one side makes both required: a width of 800 alone fails with
                     // missing "height".
                     if (r.Has("width") || r.Has("height")) ResizeFrom(s, r);
                     std::string error;
                     // Must follow the resize, because Offscreen picks its renderer by the current
                     // view size.
                     render::OffscreenRenderer* target = s.Offscreen(error);
                     if (!target) throw DriverError(error);
                     auto& input = s.canvas().input();
                     // The focused widget is passed on only while the focus is meant to show;
                     // otherwise Draw gets null.
                     target->Draw(s.canvas().tree(), input.focusShown() ? input.focused() : nullptr);
                     s.DrawOverlay(*target);
                     // By now a new size has been taken over, and it stays even when the file
                     // can't be written.
                     if (!target->SavePng(path, error)) throw DriverError("cannot write " + path + ": " + error);
                     nlohmann::json out = Window(s);
                     out["path"] = path;
                     return out;
                 });
}

}  // namespace app
