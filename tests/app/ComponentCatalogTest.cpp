// The gallery's components exist for the gallery scene only; the game's for every scene.

#include <gtest/gtest.h>

#include "app/ComponentCatalog.h"

namespace {

TEST(ComponentCatalog, GalleryComponentsOnlyForTheGalleryScene)
{
    struct Case {
        const char* scene;
        bool gallery;
    } const cases[] = {
        {"scenes/main.json", false},
        {"scenes/gallery.json", true},
        {"scenes/./gallery.json", true},
        {"other/gallery.json", false},
    };
    for (const Case& c : cases) {
        engine::ComponentRegistry registry;
        app::RegisterComponents(registry, c.scene);
        EXPECT_EQ(registry.Knows("GalleryController"), c.gallery) << c.scene;
        EXPECT_EQ(registry.Knows("GalleryRow"), c.gallery) << c.scene;
        EXPECT_TRUE(registry.Knows("GameManager")) << c.scene;
    }
}

}  // namespace
