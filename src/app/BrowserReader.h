#pragma once
// The page's copy of the screen for screen readers (web/reader.js): the shown widget tree read
// as the text front ends read it, handed to the page whenever it reads differently, and the
// page's buttons pressed as taps on the game's own.

#include <cstdint>
#include <string>

#include "app/GameHost.h"
#include "app/WindowFrontEnd.h"
#include "app/text/ScreenReading.h"

namespace app {

class BrowserReader {
public:
    // Frames the tree must stay the same before it is read: a panel's fade is not read
    // half-way. A screen that never holds still is read every MAX_FRAMES frames all the same.
    static constexpr int STILL_FRAMES = 6;
    static constexpr int MAX_FRAMES = 30;

    BrowserReader(GameHost& host, WindowFrontEnd& front) : _host(host), _front(front) {}

    // After each frame: reads the screen once it holds still and hands it to the page when it
    // reads differently from the last time.
    void AfterFrame();
    // Presses the button at `index` of the last reading handed over (its panels' order, the
    // topmost first), where it is now; false when it is gone or its panel takes no taps yet.
    bool Press(int index);
    // Whether a change of the screen is not read yet: frames must go on until it is.
    bool ReadingOwed() const { return _changed; }

private:
    GameHost& _host;
    WindowFrontEnd& _front;
    text::Screen _read;
    std::string _handed;
    std::uint64_t _revision = 0;
    bool _changed = true;  // since the last reading
    int _still = 0;        // frames the tree has held still
    int _waited = 0;       // frames since it changed first after the last reading
};

}  // namespace app
