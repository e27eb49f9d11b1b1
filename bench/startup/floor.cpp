// The floor of the game's start-up: what any program must do to show one line of Chinese in
// a 720×1280 window. SDL's video, the window and renderer the game asks for, Noto Sans CJK SC
// found through fontconfig the way the game finds it, one line drawn, presented, then quit.

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <string>

namespace {

struct FaceFile {
    std::string file;
    int index = 0;
};

FaceFile SimplifiedChineseFace()
{
    FaceFile face;
    FcConfig* config = FcInitLoadConfigAndFonts();
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Noto Sans CJK SC:lang=zh-cn"));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) face.file = reinterpret_cast<char*>(file);
        FcPatternGetInteger(match, FC_INDEX, 0, &face.index);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return face;
}

int Fail(const char* what)
{
    std::fprintf(stderr, "startup-floor: %s: %s\n", what, SDL_GetError());
    return 1;
}

}  // namespace

int main(int, char**)
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail("SDL");
    if (TTF_Init() != 0) return Fail("SDL_ttf");
    SDL_Window* window = SDL_CreateWindow("startup-floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 720, 1280,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return Fail("window");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return Fail("renderer");
    const FaceFile face = SimplifiedChineseFace();
    TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), 40, face.index);
    if (!font) return Fail("Noto Sans CJK SC");
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, "新人策划生存记", SDL_Color{47, 58, 74, 255});
    if (!line) return Fail("the line");
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, line);
    SDL_SetRenderDrawColor(renderer, 244, 241, 234, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect where{40, 80, line->w, line->h};
    SDL_RenderCopy(renderer, texture, nullptr, &where);
    SDL_RenderPresent(renderer);

    SDL_DestroyTexture(texture);
    SDL_FreeSurface(line);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
