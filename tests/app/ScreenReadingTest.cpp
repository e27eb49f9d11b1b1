// The shown widget tree read as text: buttons that would read alike, or say too little, are
// told apart by the caption they stand by.

#include "app/text/ScreenReading.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine::widgets;

namespace {

// A save sheet: three slot rows, each its own panel with a title and a 保存到此 button, a sound
// switch and a volume pair beside their captions, and one close button.
class Sheet : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& sheet = canvas.tree().root().AddChild<Panel>("sheet");
        sheet.SetLayout(RectLayout::Fill());
        auto& card = sheet.AddChild<Panel>("card");
        card.SetLayout(RectLayout::At({0, 0}, {720, 1280}));
        AddButton(card, "close", "关闭", {560, 0, 160, 80});
        const char* titles[] = {"存档一", "存档二", "存档三"};
        for (int i = 0; i < 3; ++i) {
            auto& row = card.AddChild<Panel>("row" + std::to_string(i));
            row.SetLayout(RectLayout::At({0, 100.0f + 200.0f * i}, {720, 180}));
            AddLabel(row, titles[i], {20, 10, 300, 40});
            AddLabel(row, "空空如也", {20, 60, 300, 40});
            AddButton(row, "save" + std::to_string(i), "保存到此", {460, 60, 200, 80});
        }
        AddLabel(card, "声音", {20, 740, 280, 70});
        AddButton(card, "sound", "开", {400, 730, 200, 88});
        AddLabel(card, "音量", {20, 860, 280, 70});
        AddButton(card, "down", "－", {310, 850, 88, 88});
        AddLabel(card, "80%", {400, 860, 100, 70});
        AddButton(card, "up", "＋", {500, 850, 88, 88});
    }

    void AddLabel(Widget& parent, const std::string& text, Rect r)
    {
        auto& l = parent.AddChild<Label>("label");
        l.SetLayout(RectLayout::At({r.x, r.y}, {r.w, r.h}));
        l.SetText(text);
    }

    void AddButton(Widget& parent, const std::string& name, const std::string& text, Rect r)
    {
        auto& b = parent.AddChild<Button>(name);
        b.SetLayout(RectLayout::At({r.x, r.y}, {r.w, r.h}));
        b.AddChild<Label>(name + "Label").SetText(text);
        b.onClick.Connect([this, name] { clicked = name; });
    }

    Canvas canvas;
    Viewport view{720, 1280};
    std::string clicked;
};

TEST_F(Sheet, ButtonsThatReadAlikeOrTooLittleTakeTheirCaption)
{
    const app::text::Screen screen = app::text::ReadScreen(canvas, view);
    ASSERT_NE(screen.Top(), nullptr);
    std::vector<std::string> labels;
    std::vector<int> keys;
    for (const app::text::Action* a : screen.Actions()) {
        labels.push_back(a->label);
        keys.push_back(a->key);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"关闭", "存档一  保存到此", "存档二  保存到此", "存档三  保存到此",
                                                "声音  开", "音量  －", "音量  ＋"}));
    // Every row's button has its number, not only the last row's.
    EXPECT_EQ(keys, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    app::text::Press(canvas, *screen.Actions()[2]);
    EXPECT_EQ(clicked, "save1");
}

}  // namespace
