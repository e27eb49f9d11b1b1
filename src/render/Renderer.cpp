/*
 * Each Draw brings the tree's layout up to date, copies the frame's view, focus, press and
 * presentation into members, then walks the tree depth first, parents before children. Opacity,
 * clip and the lightness of the surface below travel down as arguments, so siblings cannot affect
 * each other; the press offset is a member that DrawWidget restores on its way out. Widget
 * rectangles are turned into whole window pixels once, in DrawWidget, and the drawing methods rely
 * on that. Texts and pictures come as textures from the two caches, which are told of the frame's
 * end after the whole walk.
 */
#include "render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/Button.h"
#include "engine/widgets/Container.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Motion.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Slider.h"
#include "render/HighContrast.h"
#include "render/Shapes.h"

namespace render {
namespace {

using namespace engine::widgets;

const SDL_Color FOCUS_RING{0xF5, 0xA6, 0x23, 0xFF};

SDL_Color ToSdl(const Color& c, float opacity)
{
    return {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a * opacity)};
}

// Edges on whole pixels, so that neighbours meet without gaps or overlaps.
SDL_FRect Snap(const Rect& r)
{
    // Both edges are rounded and the width is their difference. For x 10.4 and width 5.2 the edges
    // are 10 and 16, and a neighbour starting at 15.6 also begins at 16; rounding the width alone
    // would give 5 and leave a gap.
    const float x0 = std::round(r.x);
    const float y0 = std::round(r.y);
    return {x0, y0, std::round(r.x + r.w) - x0, std::round(r.y + r.h) - y0};
}

SDL_Rect ToInt(const SDL_FRect& r)
{
    // The casts drop fractions, so this expects rectangles that Snap has already made whole.
    return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b)
{
    SDL_Rect out{};
    // No overlap gives a rectangle of zero size, on which DrawWidget skips the whole subtree.
    if (!SDL_IntersectRect(&a, &b, &out)) return {a.x, a.y, 0, 0};
    return out;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, GlyphCache& glyphs)
    : _renderer(renderer), _text(renderer, glyphs), _pictures(renderer), _shapes(renderer)
{
}

void Renderer::SetClip(const SDL_Rect& clip) { SDL_RenderSetClipRect(_renderer, &clip); }

void Renderer::Draw(WidgetTree& tree, const Viewport& view, const Widget* focus)
{
    tree.FitTo(view);
    tree.UpdateLayout();
    _view = view;
    _focus = focus;
    _pressed = tree.pressed();
    _pressDepth = tree.pressDepth();
    _drop = 0.0f;
    _presentation = tree.presentation();
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    const SDL_FRect content = Snap(view.content());
    // Forced opaque, or the black of the clear would show through the reference area.
    const Color background = SurfaceColor(tree.background().WithAlpha(1.0f));
    _shapes.Fill(content, ToSdl(background, 1.0f));
    const SDL_Rect clip = ToInt(content);
    // The root itself is not drawn, only its children, which start on the background as their
    // surface.
    for (const auto& child : tree.root().children()) DrawWidget(*child, 1.0f, clip, contrast::IsLight(background));
    SDL_RenderSetClipRect(_renderer, nullptr);
    _text.EndFrame();
    _pictures.EndFrame();
}

Color Renderer::SurfaceColor(const Color& c) const
{
    return _presentation.highContrast ? contrast::Surface(c) : c;
}

void Renderer::DrawWidget(const Widget& w, float parentOpacity, const SDL_Rect& clip, bool onLight)
{
    if (!w.activeSelf()) return;
    // Opacities multiply down the tree: 0.5 inside 0.5 draws at 0.25, and zero hides the children
    // too.
    const float opacity = parentOpacity * w.opacity();
    if (opacity <= 0.0f || clip.w <= 0 || clip.h <= 0) return;
    // Saved after the early returns and restored at the end, so the drop reaches the pressed
    // widget and its descendants but not its siblings.
    const float dropAbove = _drop;
    // Rounded so that the shifted rectangle stays on whole pixels.
    if (&w == _pressed) _drop += std::round(_pressDepth * engine::widgets::PRESS_DEPTH * _view.scale());
    SDL_FRect r = Snap(_view.ToWindow(w.rect()));
    r.y += _drop;
    // Set for each widget, because the subtree drawn before may have left a narrower clip behind.
    SetClip(clip);
    switch (w.kind()) {
    case WidgetKind::Panel: DrawPanel(static_cast<const Panel&>(w), r, opacity); break;
    case WidgetKind::Button: DrawButton(static_cast<const Button&>(w), r, opacity); break;
    case WidgetKind::Image: DrawImage(static_cast<const Image&>(w), r, opacity); break;
    case WidgetKind::Slider: DrawSlider(static_cast<const Slider&>(w), r, opacity); break;
    case WidgetKind::Label: DrawLabel(static_cast<const Label&>(w), r, opacity, clip, onLight); break;
    case WidgetKind::Container: break;
    }
    SDL_Rect childClip = clip;
    if (w.kind() == WidgetKind::Container && static_cast<const Container&>(w).clip()) {
        // Intersected with the inherited clip, so a nested container can only narrow it.
        childClip = Intersect(clip, ToInt(r));
    }
    // High contrast picks a text's colour by what it sits on: the nearest surface drawn under it.
    if (const auto* g = dynamic_cast<const Graphic*>(&w);
        g && g->enabled() && (w.kind() == WidgetKind::Panel || w.kind() == WidgetKind::Button)) {
        const auto* b = dynamic_cast<const Button*>(&w);
        const Color c = b ? ButtonColor(*b) : SurfaceColor(g->color());
        // A surface less than half opaque shows mostly what is below it, so the inherited answer
        // stands.
        if (c.a >= 0.5f) onLight = contrast::IsLight(c);
    }
    for (const auto& child : w.children()) DrawWidget(*child, opacity, childClip, onLight);
    if (&w == _focus) {
        // The ring comes after the children, to lie on top of them, and takes back the widget's
        // own clip in place of theirs.
        SetClip(clip);
        _shapes.Outline(r, FOCUS_RING, 3.0f * std::max(1.0f, _view.scale()));
    }
    _drop = dropAbove;
}

void Renderer::DrawPanel(const Panel& p, const SDL_FRect& r, float opacity)
{
    // This hides only the panel's own fill and picture; DrawWidget still goes on to the children.
    if (!p.enabled()) return;
    _shapes.Fill(r, ToSdl(SurfaceColor(p.color()), opacity), p.cornerRadius() * _view.scale());
    if (p.picture()) DrawPicture(p.picture(), r, ToSdl(Color::White(), opacity), false, 0.0);
}

void Renderer::DrawButton(const Button& b, const SDL_FRect& r, float opacity)
{
    if (!b.enabled()) return;
    const Color c = ButtonColor(b);
    _shapes.Fill(r, ToSdl(c, opacity), b.cornerRadius() * _view.scale());
    // The tint multiplies the picture's colours: white leaves them as they are, and a button that
    // cannot be used dims its picture with its disabled colour.
    if (b.picture()) DrawPicture(b.picture(), r, ToSdl(b.interactable() ? Color::White() : c, opacity), true, 0.0);
}

Color Renderer::ButtonColor(const Button& b) const
{
    // A usable button keeps its own colour in high contrast as well; only the disabled one is
    // adjusted.
    if (b.interactable()) return b.color();
    return _presentation.highContrast ? contrast::DisabledButton(b.disabledColor()) : b.disabledColor();
}

void Renderer::DrawImage(const Image& i, const SDL_FRect& r, float opacity)
{
    if (!i.enabled() || !i.picture()) return;
    DrawPicture(i.picture(), r, ToSdl(i.color(), opacity), i.preserveAspect(), i.rotation());
}

void Renderer::DrawSlider(const Slider& s, const SDL_FRect& r, float opacity)
{
    if (!s.enabled()) return;
    const float radius = r.h * 0.5f;
    _shapes.Fill(r, ToSdl(s.color(), opacity), radius);
    const float filled = std::round(r.w * std::clamp(s.normalizedValue(), 0.0f, 1.0f));
    // The radius is held to half the filled width: a bar 20 high has radius 10, but a filled part
    // 8 wide gets 4. Less than one pixel draws nothing.
    if (filled >= 1.0f) _shapes.Fill({r.x, r.y, filled, r.h}, ToSdl(s.fillColor(), opacity), std::min(radius, filled * 0.5f));
}

void Renderer::DrawLabel(const Label& l, const SDL_FRect& r, float opacity, const SDL_Rect& clip, bool onLight)
{
    if (!l.enabled()) return;
    const int boxW = static_cast<int>(r.w);
    const int boxH = static_cast<int>(r.h);
    const Color ink = _presentation.highContrast ? contrast::Text(l.color(), onLight) : l.color();
    const TextRenderer::Texture t = _text.Get(l, boxW, boxH, _view.scale(), ink);
    if (!t.texture) return;
    float x = r.x;
    // Integer division keeps the text on a whole pixel, so the copy is not resampled: a box of 101
    // and a text of 50 give 25. The floor below does the same for the height.
    if (l.hAlign() == HAlign::Center) x += static_cast<float>((boxW - t.w) / 2);
    if (l.hAlign() == HAlign::Right) x += static_cast<float>(boxW - t.w);
    float y = r.y;
    if (l.vAlign() == VAlign::Middle) y += std::floor((r.h - static_cast<float>(t.h)) * 0.5f);
    if (l.vAlign() == VAlign::Bottom) y += r.h - static_cast<float>(t.h);
    // A text never leaves its rectangle.
    SetClip(Intersect(clip, ToInt(r)));
    // Alpha is set on the copy, not in the texture, so a fading label needs no new text.
    SDL_SetTextureAlphaMod(t.texture, Color::ToByte(ink.a * opacity));
    const SDL_FRect dst{x, y, static_cast<float>(t.w), static_cast<float>(t.h)};
    SDL_RenderCopyF(_renderer, t.texture, nullptr, &dst);
    SetClip(clip);
}

void Renderer::DrawPicture(const Picture& p, const SDL_FRect& r, SDL_Color tint, bool keepAspect, double angle)
{
    const auto [nw, nh] = _pictures.NaturalSize(p);
    // A size of zero would be divided by below.
    if (nw <= 0 || nh <= 0 || tint.a == 0) return;
    SDL_FRect dst = r;
    if (keepAspect) {
        // The smaller ratio fits both sides: a 200×100 picture in a 100×100 rectangle gets 0.5, is
        // drawn 100×50 and moves down by 25.
        const float s = std::min(r.w / static_cast<float>(nw), r.h / static_cast<float>(nh));
        dst.w = std::round(static_cast<float>(nw) * s);
        dst.h = std::round(static_cast<float>(nh) * s);
        dst.x = std::round(r.x + (r.w - dst.w) * 0.5f);
        dst.y = std::round(r.y + (r.h - dst.h) * 0.5f);
    }
    // The texture is asked for at the size it will be drawn, after the aspect is settled.
    const PictureCache::Texture t =
        _pictures.Get(p, static_cast<int>(std::lround(dst.w)), static_cast<int>(std::lround(dst.h)));
    if (!t.texture) return;
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    // Tint and alpha stay on a texture between copies, so they are set at each draw, white
    // included.
    SDL_SetTextureColorMod(t.texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(t.texture, tint.a);
    // With no centre given, SDL turns the picture about the middle of `dst`.
    SDL_RenderCopyExF(_renderer, t.texture, nullptr, &dst, angle, nullptr, SDL_FLIP_NONE);
}

}  // namespace render
