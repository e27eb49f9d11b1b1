#include "app/BrowserReader.h"

#include <emscripten.h>

#include <algorithm>

#include <nlohmann/json.hpp>

// EM_JS rather than EM_ASM: EM_ASM names its arguments $0, $1, which the compiler warns about.
EM_JS(void, rd_hand_reading, (const char* json), {
    if (window.rookieDesigner && window.rookieDesigner.read) window.rookieDesigner.read(UTF8ToString(json));
});

namespace app {
namespace {

// The reading as the page builds its copy from it: each panel's lines (a heading marked) and
// its buttons, numbered in the order Press takes them.
nlohmann::json Describe(const text::Screen& screen)
{
    const text::Block* top = screen.Top();
    const auto actions = screen.Actions();
    auto panel = [&](const text::Block& b) {
        nlohmann::json lines = nlohmann::json::array();
        for (const text::Line& l : b.lines) lines.push_back({{"text", l.Plain()}, {"heading", l.heading}});
        nlohmann::json buttons = nlohmann::json::array();
        for (const text::Action& a : b.actions) {
            const auto at = std::find(actions.begin(), actions.end(), &a) - actions.begin();
            buttons.push_back({{"label", a.label}, {"index", at}});
        }
        return nlohmann::json{{"name", b.name}, {"lines", lines}, {"buttons", buttons}};
    };
    nlohmann::json out{{"top", top ? panel(*top) : nullptr}, {"others", nlohmann::json::array()}};
    for (const text::Block& b : screen.blocks) {
        if (&b != top) out["others"].push_back(panel(b));
    }
    return out;
}

}  // namespace

void BrowserReader::AfterFrame()
{
    const std::uint64_t revision = _host.canvas().tree().revision();
    if (revision != _revision) {
        _revision = revision;
        _still = 0;
        _changed = true;
    } else {
        ++_still;
    }
    if (!_changed) return;
    if (_still < STILL_FRAMES && ++_waited < MAX_FRAMES) return;
    _changed = false;
    _waited = 0;
    _read = text::ReadScreen(_host.canvas(), _front.viewport());
    std::string json = Describe(_read).dump();
    if (json == _handed) return;
    _handed = std::move(json);
    rd_hand_reading(_handed.c_str());
}

bool BrowserReader::Press(int index)
{
    const auto handed = _read.Actions();
    if (index < 0 || static_cast<std::size_t>(index) >= handed.size()) return false;
    // Looked up afresh: the button may have moved (a panel sliding in) since it was read.
    const text::Screen now = text::ReadScreen(_host.canvas(), _front.viewport());
    for (const text::Action* a : now.Actions()) {
        if (a->name == handed[index]->name) return _front.Tap(a->at);
    }
    return false;
}

}  // namespace app
