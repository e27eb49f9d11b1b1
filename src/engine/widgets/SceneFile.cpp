#include "engine/widgets/SceneFile.h"

#include "engine/ResourceLookup.h"

namespace engine::widgets {
namespace {

// Line and column (from 1) of a byte offset, for parse errors.
std::string Position(const std::string& text, std::size_t byte)
{
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return std::to_string(line) + ":" + std::to_string(column);
}

void BuildFromText(Scene& scene, const SceneContext& context, const std::string& name, const std::string& text,
                   LoadReport& report)
{
    auto builder = std::make_shared<SceneBuilder>(context, name);
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        report.Error(name + ":" + Position(text, e.byte), "not valid JSON");
        doc = nlohmann::json::object();
    }
    builder->Build(scene, doc, report);
}

}  // namespace

Scene::Builder SceneFile::Builder(SceneContext context, std::string path, std::shared_ptr<LoadReport> report)
{
    return [context, path = std::move(path), report](Scene& scene) {
        LoadReport local;
        LoadReport& r = report ? *report : local;
        r = LoadReport();
        std::optional<std::string> text;
        if (context.resources) text = context.resources->ReadText(path);
        if (!text) {
            r.Error(path, "cannot read the scene file");
            text = "{}";
        }
        BuildFromText(scene, context, path, *text, r);
    };
}

Scene::Builder SceneFile::FromText(SceneContext context, std::string name, std::string text,
                                   std::shared_ptr<LoadReport> report)
{
    return [context, name = std::move(name), text = std::move(text), report](Scene& scene) {
        LoadReport local;
        LoadReport& r = report ? *report : local;
        r = LoadReport();
        BuildFromText(scene, context, name, text, r);
    };
}

}  // namespace engine::widgets
