#pragma once
// Scene files under the content folder, as builders for Scene::Load: every load and reload
// reads the file afresh. A file that cannot be read or parsed leaves an empty scene (with its
// canvas) and says where it failed.

#include <memory>
#include <string>

#include "engine/Scene.h"
#include "engine/widgets/LoadReport.h"
#include "engine/widgets/SceneBuilder.h"

namespace engine::widgets {

class SceneFile {
public:
    // `path` is relative to the content folder of `context.resources`. When `report` is given
    // it holds the problems of the latest load.
    static Scene::Builder Builder(SceneContext context, std::string path, std::shared_ptr<LoadReport> report = {});
    // The same from text in hand; `name` stands for the file in messages.
    static Scene::Builder FromText(SceneContext context, std::string name, std::string text,
                                   std::shared_ptr<LoadReport> report = {});
};

}  // namespace engine::widgets
