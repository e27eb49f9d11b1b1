/*
 * Runs one Dear ImGui context over an SDL renderer. The constructor sets up the context, then the
 * fonts, then the backends. Events go in through ProcessEvent, and Frame lets the overlays draw
 * and renders the result. Frame also stores whether a window was drawn, and ProcessEvent claims
 * input only while that holds. With a null window the SDL platform backend is neither started,
 * asked for a new frame nor shut down.
 */
#include "render/ImGuiHost.h"

#include <imgui.h>
#include <backends/imgui_impl_sdl.h>
#include <backends/imgui_impl_sdlrenderer.h>

#include "engine/Component.h"
#include "engine/Scene.h"
#include "engine/widgets/DebugOverlay.h"
#include "render/FontLibrary.h"

namespace render {
namespace {

// The debug panel's texts are set at this size.
constexpr float FONT_PIXELS = 28.0f;

// Drawing, the font's characters and the question whether an overlay is open all go through this
// walk, so the three agree on which overlays count: enabled ones on active objects not marked for
// destruction.
template <class F>
void ForEachOverlay(const engine::Scene& scene, F f)
{
    for (const auto& o : scene.objects()) {
        if (o->destroyRequested() || !o->activeSelf()) continue;
        for (const auto& c : o->components()) {
            if (auto* overlay = dynamic_cast<engine::widgets::DebugOverlay*>(c.get()); overlay && c->enabled()) f(*overlay);
        }
    }
}

void AddFont(ImGuiIO& io, const MappedFile& file, const ImFontConfig& cfg, const ImWchar* ranges)
{
    // The atlas only reads the bytes (its config says it does not own them).
    io.Fonts->AddFontFromMemoryTTF(const_cast<void*>(file.data()), static_cast<int>(file.size()), FONT_PIXELS, &cfg,
                                   ranges);
}

}  // namespace

ImGuiHost::ImGuiHost(SDL_Window* window, SDL_Renderer* renderer, FontLibrary& fonts, const engine::Scene& scene)
    : _window(window), _renderer(renderer)
{
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing written next to the game
    ImGui::StyleColorsDark();

    const FaceFile& text = fonts.face(Face::Text);
    if (const MappedFile* textFile = fonts.File(Face::Text)) {
        ImFontConfig cfg;
        cfg.FontNo = text.index;  // the Simplified Chinese face of the collection
        cfg.OversampleH = 1;
        cfg.FontDataOwnedByAtlas = false;  // the library's mapping, which outlives the overlay
        ImFontGlyphRangesBuilder ranges;
        ranges.AddRanges(io.Fonts->GetGlyphRangesDefault());
        // Only overlays found by this walk add characters. One enabled later draws with the same
        // font, so a character outside the default range and these texts has no glyph of its own.
        ForEachOverlay(scene, [&ranges](engine::widgets::DebugOverlay& o) {
            const std::string texts = o.OverlayTexts();
            ranges.AddText(texts.data(), texts.data() + texts.size());
        });
        // The atlas reads the ranges when it is built, at the renderer backend's first new frame.
        // By then a local array would be gone, hence the member.
        ranges.BuildRanges(&_ranges);
        AddFont(io, *textFile, cfg, _ranges.Data);
        if (const MappedFile* symbolFile = fonts.File(Face::Symbol)) {
            // Static for the same reason: the pointer is read after the constructor returns. One
            // inclusive first-last pair, ended by the zero.
            static const ImWchar SYMBOLS[] = {0x2190, 0x2BFF, 0};
            ImFontConfig merge;
            // Merging adds the glyphs to the font added just before, so the text face has to come
            // first.
            merge.MergeMode = true;
            merge.FontNo = fonts.face(Face::Symbol).index;
            merge.FontDataOwnedByAtlas = false;
            AddFont(io, *symbolFile, merge, SYMBOLS);
        }
    } else {
        io.Fonts->AddFontDefault();
    }
    if (window) ImGui_ImplSDL2_InitForSDLRenderer(window);
    ImGui_ImplSDLRenderer_Init(renderer);
}

ImGuiHost::~ImGuiHost()
{
    // The backends keep their state in the context, so they go before it, in reverse order of
    // their start.
    ImGui_ImplSDLRenderer_Shutdown();
    if (_window) ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool ImGuiHost::ProcessEvent(const SDL_Event& e)
{
    // Dear ImGui sees each event, claimed or not, so its pointer and key state stays current. The
    // wants read below were worked out at the last new frame.
    ImGui_ImplSDL2_ProcessEvent(&e);
    const ImGuiIO& io = ImGui::GetIO();
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: return _visible && io.WantCaptureMouse;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    // Keys are claimed only while a text field is being edited; otherwise they still reach the
    // widgets with an overlay open.
    case SDL_TEXTINPUT: return _visible && io.WantTextInput;
    default: return false;
    }
}

void ImGuiHost::Frame(engine::Scene& scene)
{
    ImGui_ImplSDLRenderer_NewFrame();
    if (_window) {
        ImGui_ImplSDL2_NewFrame();
    } else {
        // No platform backend fills these in here. Dear ImGui needs a display size and a time step
        // above zero, so a fixed sixtieth of a second stands in for the clock.
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(_renderer, &w, &h);
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ImVec2(static_cast<float>(w), static_cast<float>(h));
        io.DeltaTime = 1.0f / 60.0f;
    }
    ImGui::NewFrame();
    ForEachOverlay(scene, [](engine::widgets::DebugOverlay& o) { o.OnDebugGui(); });
    ImGui::Render();
    // Render counts the windows it draws, so this is read after it.
    _visible = ImGui::GetIO().MetricsRenderWindows > 0;
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

bool ImGuiHost::AnyOverlayShown(const engine::Scene& scene)
{
    bool any = false;
    ForEachOverlay(scene, [&any](engine::widgets::DebugOverlay& o) { any = any || o.OverlayShown(); });
    return any;
}

}  // namespace render
