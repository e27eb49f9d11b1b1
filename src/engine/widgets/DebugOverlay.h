#pragma once
// A component that draws into the immediate-mode debug overlay. The front end builds the
// overlay the first time one of these has a window open, and from then on calls each once
// per drawn frame between the overlay's begin and end, above the widgets.

#include <string>

namespace engine::widgets {

class DebugOverlay {
public:
    virtual ~DebugOverlay() = default;
    virtual void OnDebugGui() = 0;
    // Whether the overlay has a window open (after F1, say).
    virtual bool OverlayShown() const = 0;
    // Every text the overlay shows: its font holds ASCII and the characters of these texts,
    // nothing else, so a text missing here shows as a box.
    virtual std::string OverlayTexts() const { return {}; }

protected:
    DebugOverlay() = default;
    DebugOverlay(const DebugOverlay&) = default;
    DebugOverlay& operator=(const DebugOverlay&) = default;
};

}  // namespace engine::widgets
