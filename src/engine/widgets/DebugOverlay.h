#pragma once
// A component that draws into the immediate-mode debug overlay. The window front end calls
// it once per drawn frame between the overlay's begin and end, above the widgets.

#include <string_view>

namespace engine::widgets {

class DebugOverlay {
public:
    virtual ~DebugOverlay() = default;
    virtual void OnDebugGui() = 0;
    // Every text the overlay shows: the overlay's font holds the common Chinese characters
    // and, besides them, the characters of these texts.
    virtual std::string_view OverlayTexts() const { return {}; }

protected:
    DebugOverlay() = default;
    DebugOverlay(const DebugOverlay&) = default;
    DebugOverlay& operator=(const DebugOverlay&) = default;
};

}  // namespace engine::widgets
