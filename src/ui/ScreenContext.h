#pragma once
// What every panel of the game screen may use: the managers of the game, the screen's
// sequences and pictures, the change rows, the question queue of the shared confirmation
// panel and the endings table. The screen controller owns it and fills it as the scene starts.

#include <optional>
#include <string>
#include <string_view>

#include "data/EndInfo.h"
#include "engine/Component.h"
#include "engine/OrderedMap.h"
#include "engine/widgets/Picture.h"
#include "ui/Prompt.h"
#include "ui/widgets/ChangeRows.h"

namespace game {

class AchievementManager;
class EventManager;
class GameManager;
class GameScreen;
class NPCManager;
class SaveManager;
class StatManager;
class TimeManager;

struct ScreenContext {
    using Picture = engine::widgets::Picture;

    engine::Component* host = nullptr;  // the screen controller
    GameScreen* screen = nullptr;
    GameManager* gameManager = nullptr;
    EventManager* eventManager = nullptr;
    TimeManager* timeManager = nullptr;
    StatManager* statManager = nullptr;
    AchievementManager* achManager = nullptr;
    SaveManager* saveManager = nullptr;
    NPCManager* npcManager = nullptr;

    ChangeRows rows;
    PromptQueue prompts;
    engine::OrderedMap<EndInfo> endings;

    engine::Scene& scene() const { return host->scene(); }
    engine::SequenceHandle StartSequence(engine::Sequence sequence) const
    {
        return host->StartSequence(std::move(sequence));
    }

    // --- pictures by fixed folder and fallback
    std::optional<Picture> LoadPicture(std::string_view folder, std::string_view name,
                                       std::string_view fallback) const;
    std::optional<Picture> LoadEventImage(std::string_view imageName) const;
    std::optional<Picture> LoadSpecialEventImage(std::string_view imageName) const;
    std::optional<Picture> LoadFortuneImage(std::string_view imageName) const;
    std::optional<Picture> LoadNpcImage(std::string_view imageName) const;
    std::optional<Picture> LoadAchiveImage(std::string_view imageName) const;
};

}  // namespace game
