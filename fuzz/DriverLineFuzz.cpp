// Driver lines against the real game scene: every line gets one answer, a JSON object with
// "ok", whatever it says. Screenshots are left out (they write files and need fonts).

#include <nlohmann/json.hpp>

#include "FuzzInput.h"
#include "app/driver/Driver.h"
#include "app/driver/DriverSession.h"
#include "app/GameHost.h"
#include "engine/Text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Quiet();
    struct Game {
        app::Options options = [] {
            app::Options o;
            o.headless = o.drive = true;
            o.seed = 1;
            o.content = RD_CONTENT_DIR;
            o.profile = fuzz::ProfileFolder();
            return o;
        }();
        app::GameHost host{options};
        app::DriverSession session{host, 1.0f / 60.0f};
        app::DriverCommands commands;
        app::Driver driver{session, commands};
        Game()
        {
            app::AddStandardCommands(commands);
            session.RunFrames(1);  // the scene's components start, as in the game
        }
    };
    static Game game;
    for (const std::string_view line : engine::text::Split(fuzz::AsText(data, size), '\n')) {
        if (line.find("screenshot") != std::string_view::npos) continue;  // writes files
        const std::string answer = game.driver.Handle(line);
        const auto parsed = nlohmann::json::parse(answer, nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object() || !parsed.contains("ok")) fuzz::Fail("a line got no answer");
    }
    return 0;
}
