#pragma once
// SDL, SDL_ttf and SDL_image set up for the life of this object. Window and input need the
// video part, which Start asks for separately: screenshots and the headless driver render
// into memory and need no display at all.

#include <string>

namespace render {

class SdlLibraries {
public:
    SdlLibraries();
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

    // False when the libraries could not start; `error()` says why.
    bool ok() const { return _ok; }
    const std::string& error() const { return _error; }

    // Starts the video and event parts; false, with the reason in `error()`, when no display
    // can be opened.
    bool StartVideo();

private:
    bool _ok = false;
    bool _video = false;
    std::string _error;
};

}  // namespace render
