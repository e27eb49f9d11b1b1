// Scene files, built with every component the game registers: any text loads into a scene
// or is refused, within bounded time and memory.

#include "FuzzInput.h"
#include "app/ComponentCatalog.h"
#include "engine/ResourceLookup.h"
#include "engine/Scene.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/SceneFile.h"

#ifndef RD_CONTENT_DIR
#error "the content folder is needed for the pictures scene files name"
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Quiet();
    static engine::ComponentRegistry registry = [] {
        engine::ComponentRegistry r;
        app::RegisterComponents(r, "scenes/main.json");
        return r;
    }();
    static engine::ResourceLookup resources(RD_CONTENT_DIR);
    engine::Scene scene(engine::Services{.resources = &resources});
    scene.Load(engine::widgets::SceneFile::FromText({&registry, &resources}, "fuzz.json",
                                                     std::string(fuzz::AsText(data, size))));
    auto* canvas = scene.FindObjectOfType<engine::widgets::Canvas>();
    if (!canvas) fuzz::Fail("no canvas");
    canvas->tree().UpdateLayout();
    return 0;
}
