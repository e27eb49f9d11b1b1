#pragma once
// Draws a widget tree into an SDL renderer: the reference area scaled into the target and
// centred, the bands beside it black, every shown widget in tree order with its opacity,
// texts rasterised at the target's real pixel size. Text and picture textures are kept
// between frames, so drawing an unchanged tree again is only copies.

#include <SDL.h>

#include "engine/widgets/Viewport.h"
#include "engine/widgets/WidgetTree.h"
#include "render/PictureCache.h"
#include "render/Shapes.h"
#include "render/TextRenderer.h"

namespace engine::widgets {
class Button;
class Image;
class Label;
class Panel;
class Slider;
}  // namespace engine::widgets

namespace render {

class Renderer {
public:
    Renderer(SDL_Renderer* renderer, GlyphCache& glyphs);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears the target and draws the tree; `focus` gets a ring when given.
    void Draw(engine::widgets::WidgetTree& tree, const engine::widgets::Viewport& view,
              const engine::widgets::Widget* focus = nullptr);

    SDL_Renderer* sdl() const { return _renderer; }
    TextRenderer& text() { return _text; }
    PictureCache& pictures() { return _pictures; }

private:
    void DrawWidget(const engine::widgets::Widget& w, float parentOpacity, const SDL_Rect& clip, bool onLight);
    engine::widgets::Color SurfaceColor(const engine::widgets::Color& c) const;
    engine::widgets::Color ButtonColor(const engine::widgets::Button& b) const;
    void DrawPanel(const engine::widgets::Panel& p, const SDL_FRect& r, float opacity);
    void DrawButton(const engine::widgets::Button& b, const SDL_FRect& r, float opacity);
    void DrawImage(const engine::widgets::Image& i, const SDL_FRect& r, float opacity);
    void DrawSlider(const engine::widgets::Slider& s, const SDL_FRect& r, float opacity);
    void DrawLabel(const engine::widgets::Label& l, const SDL_FRect& r, float opacity, const SDL_Rect& clip,
                   bool onLight);
    void DrawPicture(const engine::widgets::Picture& p, const SDL_FRect& r, SDL_Color tint, bool keepAspect,
                     double angle);
    void SetClip(const SDL_Rect& clip);

    SDL_Renderer* _renderer;
    TextRenderer _text;
    PictureCache _pictures;
    Shapes _shapes;
    engine::widgets::Viewport _view;
    const engine::widgets::Widget* _focus = nullptr;
    const engine::widgets::Widget* _pressed = nullptr;  // compared only
    float _pressDepth = 0.0f;
    float _drop = 0.0f;  // window pixels the widget being drawn sits lower, inside a pressed button
    engine::widgets::WidgetTree::Presentation _presentation;
};

}  // namespace render
