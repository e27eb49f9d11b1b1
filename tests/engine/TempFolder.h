/*
 * Ties a uniquely named folder on disk to the lifetime of one object.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "rd-test-XXXXXX").string();
        // mkdtemp fills in the X characters in place, so the path is copied from the buffer
        // afterwards.
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        _path = pattern;
    }
    ~TempFolder()
    {
        std::error_code ec;
        // With an error code a failed removal is ignored instead of throwing from the destructor.
        std::filesystem::remove_all(_path, ec);
    }
    // A copy would remove the same folder twice.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& p) const { return _path / p; }

private:
    std::filesystem::path _path;
};
