#include "app/ComponentCatalog.h"

#include "app/GalleryController.h"
#include "app/GalleryOverlay.h"
#include "app/GalleryRow.h"

namespace app {

void RegisterComponents(engine::ComponentRegistry& registry)
{
    registry.Register<GalleryController>("GalleryController");
    registry.Register<GalleryOverlay>("GalleryOverlay");
    registry.Register<GalleryRow>("GalleryRow");
}

}  // namespace app
