// The widget gallery's frames: an unchanged frame (what the window loop does when nothing
// changed: a scene tick and a look at the tree's revision; the game's main scene too), a
// full redraw with warm caches, and a redraw after one label changed.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "app/GameHost.h"
#include "render/FontLibrary.h"
#include "render/GlyphCache.h"
#include "render/OffscreenRenderer.h"
#include "render/SdlLibraries.h"

namespace {

// A game host on one scene with a throwaway profile folder. The folder's path is fixed and the
// destructor deletes it, so one Gallery must be gone before the next is made.
struct Gallery {
    explicit Gallery(const char* scene = "scenes/gallery.json")
    {
        options.content = RD_CONTENT_DIR;
        options.generatedContent = {RD_GENERATED_CONTENT_DIR};
        options.scene = scene;
        options.seed = 1;
        options.profile = std::filesystem::temp_directory_path() / "rd-bench-render";
        host = std::make_unique<app::GameHost>(options);
        // One frame runs here, so the first frame's work stays out of the measured loops.
        host->scene().Tick(1.0f / 60);
    }
    ~Gallery()
    {
        // The host was created on the profile folder, so it goes before the folder is deleted.
        host.reset();
        std::error_code ec;
        // The error_code overload reports a failure through ec instead of throwing out of a
        // destructor.
        std::filesystem::remove_all(*options.profile, ec);
    }
    app::Options options;
    std::unique_ptr<app::GameHost> host;
};

void BM_UnchangedFrame(benchmark::State& state, const char* sceneFile)
{
    Gallery g(sceneFile);
    engine::Scene& scene = g.host->scene();
    // Taken after the constructor's tick, so changes made by that first frame are not counted as
    // draws.
    std::uint64_t drawn = g.host->canvas().tree().revision();
    std::int64_t draws = 0;
    for (auto _ : state) {
        scene.Tick(1.0f / 60);
        const std::uint64_t revision = g.host->canvas().tree().revision();
        if (revision != drawn) {
            // Stands in for a redraw: nothing is rendered here, and the counter tells how many
            // ticks changed the tree. A scene at rest gives 0.
            ++draws;
            drawn = revision;
        }
        benchmark::DoNotOptimize(drawn);
    }
    state.counters["draws"] = static_cast<double>(draws);
}
BENCHMARK_CAPTURE(BM_UnchangedFrame, gallery, "scenes/gallery.json");
BENCHMARK_CAPTURE(BM_UnchangedFrame, main, "scenes/main.json");

void BM_FullRedraw(benchmark::State& state)
{
    Gallery g;
    // The order of these locals matters: the cache is built on the fonts and the target on the
    // cache, and they are destroyed in reverse, with the SDL libraries last.
    render::SdlLibraries sdl;
    render::FontLibrary fonts;
    render::GlyphCache glyphs(fonts);
    render::OffscreenRenderer target(glyphs, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    auto& tree = g.host->canvas().tree();
    target.Draw(tree);  // warms the glyph and texture caches
    for (auto _ : state) target.Draw(tree);
    state.counters["rasterised"] = static_cast<double>(target.renderer().text().rasterised());
}
// Each pair is a width and a height, read back as range(0) and range(1).
BENCHMARK(BM_FullRedraw)->Args({720, 1280})->Args({1080, 2400})->Unit(benchmark::kMillisecond);

void BM_RedrawAfterTextChange(benchmark::State& state)
{
    Gallery g;
    render::SdlLibraries sdl;
    render::FontLibrary fonts;
    render::GlyphCache glyphs(fonts);
    render::OffscreenRenderer target(glyphs, 720, 1280);
    auto& tree = g.host->canvas().tree();
    auto* status = tree.Find<engine::widgets::Label>("statusText");
    target.Draw(tree);
    int n = 0;
    for (auto _ : state) {
        // The number runs 1 to 49, then 0, then 1 again, so each text differs from the one before,
        // yet only 50 texts exist and later iterations repeat earlier ones.
        status->SetText("你点了：按钮" + std::to_string(++n % 50));
        target.Draw(tree);
    }
}
BENCHMARK(BM_RedrawAfterTextChange)->Unit(benchmark::kMillisecond);

}  // namespace
