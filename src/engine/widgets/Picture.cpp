/*
 * Turns a content name into a Picture, with nullopt for both a null lookup and a name FindPicture
 * does not find.
 */
#include "engine/widgets/Picture.h"

#include "engine/ResourceLookup.h"

namespace engine::widgets {

std::optional<Picture> Picture::Find(const ResourceLookup* resources, std::string_view name)
{
    if (!resources) return std::nullopt;
    auto path = resources->FindPicture(name);
    if (!path) return std::nullopt;
    return Picture(path->string());
}

}  // namespace engine::widgets
