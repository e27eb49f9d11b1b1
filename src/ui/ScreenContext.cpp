/*
 * Turns a picture name into a resource path and looks it up, falling back to a default picture
 * when the name is empty or finds nothing. The lookup goes through the host's scene, so host must
 * be set first. The result is still empty when the default is missing too, and callers have to
 * allow for that.
 */
#include "ui/ScreenContext.h"

#include "engine/Scene.h"

namespace game {

std::optional<ScreenContext::Picture> ScreenContext::LoadPicture(std::string_view folder, std::string_view name,
                                                                 std::string_view fallback) const
{
    const engine::ResourceLookup* resources = scene().services().resources;
    const std::string prefix(folder);
    // For events, an empty name tries "EventIamge/Event_default" at once; an unknown one gets
    // there on the second try.
    if (auto p = Picture::Find(resources, prefix + std::string(name.empty() ? fallback : name))) return p;
    return Picture::Find(resources, prefix + std::string(fallback));
}

std::optional<ScreenContext::Picture> ScreenContext::LoadEventImage(std::string_view imageName) const
{
    return LoadPicture("EventIamge/", imageName, "Event_default");
}

// Searches two folders, so a special event can show a character's picture; the event folder wins
// when both hold the name.
std::optional<ScreenContext::Picture> ScreenContext::LoadSpecialEventImage(std::string_view imageName) const
{
    const engine::ResourceLookup* resources = scene().services().resources;
    const std::string n(imageName.empty() ? "Event_default" : imageName);
    if (auto p = Picture::Find(resources, "EventIamge/" + n)) return p;
    if (auto p = Picture::Find(resources, "NpcImage/" + n)) return p;
    return Picture::Find(resources, "EventIamge/Event_default");
}

std::optional<ScreenContext::Picture> ScreenContext::LoadFortuneImage(std::string_view imageName) const
{
    return LoadPicture("FortuneImage/", imageName, "Fortune_default");
}

std::optional<ScreenContext::Picture> ScreenContext::LoadNpcImage(std::string_view imageName) const
{
    return LoadPicture("NpcImage/", imageName, "Npc_default");
}

std::optional<ScreenContext::Picture> ScreenContext::LoadAchiveImage(std::string_view imageName) const
{
    return LoadPicture("AchiveIamge/", imageName, "Achive_default");
}

}  // namespace game
