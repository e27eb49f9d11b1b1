#include "engine/widgets/SceneFile.h"

#include <optional>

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

// Brackets deeper than this are refused before parsing: building, copying and printing a
// tree recurse per level. Scenes nest a few dozen levels at most.
constexpr int MAX_NESTING = 200;

// Byte offset of the first bracket opened beyond the limit, outside strings.
std::optional<std::size_t> TooDeepAt(const std::string& text)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MAX_NESTING) return i + 1;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::nullopt;
}

// The parse, or the report of why there is none.
std::optional<nlohmann::json> Parse(const std::string& name, const std::string& text, LoadReport& report)
{
    if (const auto at = TooDeepAt(text)) {
        report.Unreadable(name + ":" + Position(text, *at),
                     "nested deeper than " + std::to_string(MAX_NESTING) + " levels; the file is not loaded");
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        report.Unreadable(name + ":" + Position(text, e.byte), "not valid JSON");
    } catch (const nlohmann::json::exception& e) {
        // A number beyond the double range, for one; the message names it.
        std::string why = e.what();
        if (const auto end = why.find("] "); why.starts_with("[json.") && end != std::string::npos) {
            why.erase(0, end + 2);
        }
        report.Unreadable(name, "not valid JSON: " + why);
    }
    return std::nullopt;
}

void BuildFromText(Scene& scene, const SceneContext& context, const std::string& name, const std::string& text,
                   LoadReport& report)
{
    auto builder = std::make_shared<SceneBuilder>(context, name);
    const nlohmann::json doc = Parse(name, text, report).value_or(nlohmann::json::object());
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
            r.Unreadable(path, "cannot read the scene file");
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
