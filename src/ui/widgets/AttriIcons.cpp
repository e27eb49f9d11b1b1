/*
 * Loads the stat pictures once, in Awake, and answers lookups from memory afterwards. Configure
 * has to set the resource path before Awake, as later changes to it load nothing.
 */
#include "ui/widgets/AttriIcons.h"

#include "core/StatNames.h"
#include "engine/ComponentSettings.h"
#include "engine/Log.h"
#include "engine/ResourceLookup.h"
#include "engine/Scene.h"

namespace game {

const std::vector<std::string>& AttriIcons::knownStats() { return StatNames::KnownStats(); }

void AttriIcons::Configure(engine::ComponentSettings& settings) { settings.Read("resourcePath", resourcePath); }

void AttriIcons::Awake()
{
    defaultIcon = Load("Attr_default");
    iconUp = Load("Icon_Up");
    iconDown = Load("Icon_Down");
    for (const std::string& key : knownStats()) {
        // A stat whose picture is not found gets no entry, so GetIcon gives it the default.
        if (Picture p = Load("Attr_" + key)) map.emplace(key, *p);
    }
}

AttriIcons::Picture AttriIcons::Load(const std::string& name) const
{
    const engine::ResourceLookup* resources = scene().services().resources;
    // With the default path, "Attr_default" becomes "AttriImage/Attr_default".
    const std::string path = resourcePath + "/" + name;
    Picture p = engine::widgets::Picture::Find(resources, path);
    if (!p) {
        engine::Log::Warning("[AttriIcons] not found: {}/{}",
                             resources ? resources->Root().filename().string() : std::string(), path);
    }
    return p;
}

AttriIcons::Picture AttriIcons::GetIcon(std::string_view statName) const
{
    auto it = map.find(statName);
    // The default may itself be empty if its picture was not found, so callers can receive no
    // picture.
    return it != map.end() ? Picture(it->second) : defaultIcon;
}

std::string AttriIcons::GetDisplayName(std::string_view statName)
{
    return StatNames::GetDisplayName(statName);
}

}  // namespace game
