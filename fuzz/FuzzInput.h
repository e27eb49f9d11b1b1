#pragma once
// What every fuzz target shares: quiet logging (the parsers warn about nearly every input)
// and the input cut into the parts a target feeds to its parsers.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace fuzz {

inline void Quiet()
{
    static const bool once = [] {
        engine::Log::SetStderr(false);
        return true;
    }();
    (void)once;
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// The input split at `separator`, always `count` parts (missing ones empty).
inline std::vector<std::string_view> Parts(std::string_view text, char separator, std::size_t count)
{
    std::vector<std::string_view> parts;
    while (parts.size() + 1 < count) {
        const auto at = text.find(separator);
        if (at == std::string_view::npos) break;
        parts.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    parts.push_back(text);
    parts.resize(count);
    return parts;
}

// A broken promise of the code under test: reported and made a crash, so the fuzzer keeps it.
[[noreturn]] inline void Fail(const char* what)
{
    std::fprintf(stderr, "fuzz oracle failed: %s\n", what);
    std::abort();
}

// Where a target that plays the game keeps its profile: the run's own folder (tools/fuzz.sh
// makes one per run), or a fresh one, so no run starts from what another left.
inline std::filesystem::path ProfileFolder()
{
    if (const char* folder = std::getenv("RD_FUZZ_PROFILE"); folder && *folder) return folder;
    std::string made = (std::filesystem::temp_directory_path() / "rd-fuzz-profile-XXXXXX").string();
    if (!mkdtemp(made.data())) Fail("no temporary folder for the profile");
    return made;
}

}  // namespace fuzz
