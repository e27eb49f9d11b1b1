#pragma once
// Screenshots of a driver session's screen at the reference size and two tall phones, each
// checked for a screen that fills the phone, text that fits its rectangle and buttons a thumb
// can use: tall enough, clear of the phone's status and gesture bars at the top and the bottom
// of the phone's own height, and never on top of one another. With
// RD_SHOT_FOLDER set, every picture is also copied there to be looked at.

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "DayScreenDriver.h"
#include "render/RenderFixture.h"
#include "render/TextLayout.h"

namespace test {

class ScreenShotTest : public RenderFixture {
protected:
    using json = nlohmann::json;

    static constexpr float MIN_TOUCH_HEIGHT = 88.0f;
    static constexpr float TOP_BAR = 48.0f;
    static constexpr float BOTTOM_BAR = 32.0f;
    static constexpr float BODY_SIZE = 26.0f;

    struct Shown {
        std::string name;
        json node;
    };

    // Takes both screenshots of the state on `d`'s screen and checks what they show.
    void CheckState(DayScreenDriver& d, const std::string& state)
    {
        for (const auto& [w, h] : {std::pair{720, 1280}, std::pair{1080, 2400}, std::pair{1170, 2532}}) {
            SCOPED_TRACE(state + " at " + std::to_string(w) + "x" + std::to_string(h));
            const std::string file = state + "-" + std::to_string(w) + ".png";
            const json shot = d.Screenshot(file, w, h);
            ASSERT_TRUE(shot.value("ok", false)) << shot.dump();
            // A phone no taller than 9:22 shows the screen edge to edge, without bands.
            EXPECT_EQ(shot["content"], json({0, 0, w, h}));
            SDL_Surface* png = IMG_Load((d.profile() / file).string().c_str());
            ASSERT_NE(png, nullptr) << IMG_GetError();
            EXPECT_EQ(png->w, w);
            EXPECT_EQ(png->h, h);
            SDL_FreeSurface(png);
            if (const char* keep = std::getenv("RD_SHOT_FOLDER")) {
                std::filesystem::copy_file(d.profile() / file, std::filesystem::path(keep) / file,
                                           std::filesystem::copy_options::overwrite_existing);
            }

            std::vector<Shown> shown;
            const json tree = d.Tree();
            for (const json& root : tree["widgets"]) Collect(root, shown);
            CheckTextFits(shown, shot.value("scale", 1.0f));
            CheckButtons(shown, shot["reference"][1].get<float>());
        }
    }

private:
    static void Collect(const json& node, std::vector<Shown>& out)
    {
        out.push_back({node.value("name", std::string()), node});
        if (node.contains("children")) {
            for (const json& c : node["children"]) Collect(c, out);
        }
    }

    static bool Overlap(const json& a, const json& b)
    {
        const float ax = a[0], ay = a[1], aw = a[2], ah = a[3];
        const float bx = b[0], by = b[1], bw = b[2], bh = b[3];
        return ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah;
    }

    static void CheckTextFits(const std::vector<Shown>& shown, float scale)
    {
        int labels = 0;
        for (const Shown& s : shown) {
            const json& n = s.node;
            if (n.value("type", "") != "Label" || !n.value("visible", false)) continue;
            const std::string text = n.value("text", "");
            if (text.empty() || !n["font"].value("drawn", true)) continue;
            const json& f = n["font"];
            render::TextStyle style;
            style.pixelSize = std::max(1, static_cast<int>(std::lround(f.value("size", 28.0f) * scale)));
            const float minSize = f.value("minSize", 0.0f);
            style.minPixelSize = minSize > 0 ? std::max(1, static_cast<int>(std::lround(minSize * scale))) : 0;
            style.bold = f.value("bold", false);
            style.rich = f.value("rich", true);
            style.wrap = f.value("wrap", true);
            style.lineSpacing = f.value("lineSpacing", 1.0f);
            style.boxWidth = n["rect"][2];
            style.boxHeight = n["rect"][3];
            const render::TextBlock block = render::TextLayout::Lay(*glyphs, text, style);
            EXPECT_LE(block.width, style.boxWidth) << s.name << ": " << text;
            EXPECT_LE(block.height, style.boxHeight) << s.name << ": " << text;
            // A larger text size of the settings may take a text back to the scene's own size.
            if (f.value("sceneSize", 28.0f) >= BODY_SIZE) {
                EXPECT_GE(block.pixelSize, std::lround(BODY_SIZE * scale)) << s.name << " shrank below body size";
            }
            ++labels;
        }
        EXPECT_GE(labels, 4);  // the fewest a screen shows: an introduction page's title, text and two buttons
    }

    static void CheckButtons(const std::vector<Shown>& shown, float screenHeight)
    {
        std::vector<const Shown*> buttons;
        for (const Shown& s : shown) {
            if (!s.node.value("interactable", false)) continue;
            buttons.push_back(&s);
            const json& r = s.node["reference"];
            const float top = r[1], height = r[3];
            EXPECT_GE(height, MIN_TOUCH_HEIGHT) << s.name;
            EXPECT_GE(top, TOP_BAR) << s.name;
            EXPECT_LE(top + height, screenHeight - BOTTOM_BAR) << s.name;
        }
        EXPECT_FALSE(buttons.empty());
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            for (std::size_t j = i + 1; j < buttons.size(); ++j) {
                EXPECT_FALSE(Overlap(buttons[i]->node["rect"], buttons[j]->node["rect"]))
                    << buttons[i]->name << " and " << buttons[j]->name;
            }
        }
    }
};

}  // namespace test
