#pragma once
// Finds pictures and text tables under the content folder. Names come from content tables
// and saves, so they are untrusted: a name that could leave the folder is refused with a
// warning and treated as not found. A missing file is not logged; the caller decides.
// Files the build draws live outside the content folder; they are searched after it.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ResourceLookup {
public:
    explicit ResourceLookup(std::filesystem::path root, std::vector<std::filesystem::path> moreRoots = {})
        : _root(std::move(root)), _moreRoots(std::move(moreRoots))
    {
    }

    // A relative path that stays below the root: not empty, not absolute, no ".."
    // component, no backslash, colon or NUL byte.
    static bool IsSafeName(std::string_view name);

    // The whole file, bytes as they are.
    std::optional<std::string> ReadText(std::string_view relativePath) const;

    // "EventIamge/alarm" finds alarm.png, else alarm.svg; a name ending in .png or .svg
    // is taken as it stands.
    std::optional<std::filesystem::path> FindPicture(std::string_view name) const;

    const std::filesystem::path& Root() const { return _root; }

private:
    bool Accept(std::string_view name) const;
    std::optional<std::filesystem::path> RegularFile(std::string_view relativePath) const;

    std::filesystem::path _root;
    std::vector<std::filesystem::path> _moreRoots;
};

}  // namespace engine
