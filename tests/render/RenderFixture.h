#pragma once
// SDL, the fonts and an in-memory renderer for the render tests; no display needed.

#include <SDL.h>

#include <gtest/gtest.h>

#include <memory>

#include "render/FontLibrary.h"
#include "render/GlyphCache.h"
#include "render/OffscreenRenderer.h"
#include "render/SdlLibraries.h"

class RenderFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        sdl = new render::SdlLibraries();
        fonts = new render::FontLibrary();
        glyphs = new render::GlyphCache(*fonts);
    }
    static void TearDownTestSuite()
    {
        delete glyphs;
        delete fonts;
        delete sdl;
    }

    // The ARGB pixel at (x, y) of a surface.
    static Uint32 Pixel(SDL_Surface* s, int x, int y)
    {
        return static_cast<const Uint32*>(s->pixels)[static_cast<std::ptrdiff_t>(y) * (s->pitch / 4) + x];
    }

    static inline render::SdlLibraries* sdl = nullptr;
    static inline render::FontLibrary* fonts = nullptr;
    static inline render::GlyphCache* glyphs = nullptr;
};
