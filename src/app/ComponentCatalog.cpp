/*
 * Fills a component registry with pairs of a C++ type and the name a scene file uses for it, so
 * that a scene can be built from names alone. GameHost runs this before it hands the registry to
 * the scene builder. The gallery's kinds go in only when its scene is the one being opened, while
 * the game's own kinds go in for every scene, the gallery included.
 */
#include "app/ComponentCatalog.h"

#include <filesystem>

#include "app/gallery/GalleryController.h"
#include "app/gallery/GalleryOverlay.h"
#include "app/gallery/GalleryRow.h"
#include "core/AchievementManager.h"
#include "core/GameManager.h"
#include "core/NPCManager.h"
#include "core/SaveManager.h"
#include "core/StatManager.h"
#include "core/TimeManager.h"
#include "debug/DebugStatPanel.h"
#include "event/EventManager.h"
#include "sound/SoundCues.h"
#include "ui/widgets/AchievementItemUI.h"
#include "ui/widgets/AttriIcons.h"
#include "ui/GameUI.h"
#include "ui/widgets/LifeStatDisplay.h"
#include "ui/widgets/SequentialFadeIn.h"
#include "ui/panels/SaveSlotUI.h"
#include "ui/widgets/StatChangeRow.h"
#include "ui/widgets/TimeClockDisplay.h"

namespace app {

void RegisterComponents(engine::ComponentRegistry& registry, std::string_view scene)
{
    // Normalised as text, without touching the disk, so "scenes/./gallery.json" still matches. An
    // absolute path to the same file does not.
    if (std::filesystem::path(scene).lexically_normal() == GALLERY_SCENE) {
        registry.Register<GalleryController>("GalleryController");
        registry.Register<GalleryOverlay>("GalleryOverlay");
        registry.Register<GalleryRow>("GalleryRow");
    }

    // The string is what scene files refer to: a class may be renamed freely, but changing its
    // string breaks the scenes that use it.
    registry.Register<game::AchievementManager>("AchievementManager");
    registry.Register<game::EventManager>("EventManager");
    registry.Register<game::GameManager>("GameManager");
    registry.Register<game::NPCManager>("NPCManager");
    registry.Register<game::SaveManager>("SaveManager");
    registry.Register<game::StatManager>("StatManager");
    registry.Register<game::TimeManager>("TimeManager");

    registry.Register<game::SoundCues>("SoundCues");

    registry.Register<game::AchievementItemUI>("AchievementItemUI");
    registry.Register<game::DebugStatPanel>("DebugStatPanel");
    registry.Register<game::AttriIcons>("AttriIcons");
    registry.Register<game::GameUI>("GameUI");
    registry.Register<game::LifeStatDisplay>("LifeStatDisplay");
    registry.Register<game::SequentialFadeIn>("SequentialFadeIn");
    registry.Register<game::SaveSlotUI>("SaveSlotUI");
    registry.Register<game::StatChangeRow>("StatChangeRow");
    registry.Register<game::TimeClockDisplay>("TimeClockDisplay");
}

}  // namespace app
