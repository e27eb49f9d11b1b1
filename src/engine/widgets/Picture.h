#pragma once
// A picture as the widgets hold it: the file it comes from, already resolved inside the
// content folder. An empty picture draws nothing.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {
class ResourceLookup;
}

namespace engine::widgets {

class Picture {
public:
    Picture() = default;
    explicit Picture(std::string file) : _file(std::move(file)) {}

    // The picture of a content name ("EventIamge/alarm"); nullopt when the content folder has
    // none of that name or the name is unsafe. Callers choose their fallback.
    static std::optional<Picture> Find(const ResourceLookup* resources, std::string_view name);

    const std::string& file() const { return _file; }
    bool empty() const { return _file.empty(); }
    explicit operator bool() const { return !_file.empty(); }

    bool operator==(const Picture&) const = default;

private:
    std::string _file;
};

}  // namespace engine::widgets
