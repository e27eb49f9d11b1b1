// The settings panel through the driver: reached from the menu and the heads-up strip, a
// change applied at once and kept for the next launch, and the screens at the largest text
// size still fitting the phone.

#include <gtest/gtest.h>

#include "DayScreenDriver.h"
#include "ScreenShotTest.h"
#include "engine/PlayerSettings.h"

namespace {

using test::DayScreenDriver;

class Settings : public test::ScreenShotTest {};

float FontSize(DayScreenDriver& d, const std::string& label) { return d.Read(label)["font"].value("size", 0.0f); }

TEST_F(Settings, AChangeShowsAtOnceAndIsKeptForTheNextLaunch)
{
    const DayScreenDriver::Profile phone = DayScreenDriver::NewProfile();
    {
        DayScreenDriver d("evening", DayScreenDriver::Start::MainMenu, phone);
        ASSERT_TRUE(d.Tap("btnMenuSettings"));
        EXPECT_EQ(d.Text("btnSettingsSoundLabel"), "开");
        CheckState(d, "settings");
        ASSERT_TRUE(d.Tap("btnTextSize130"));
        ASSERT_TRUE(d.Tap("btnSettingsSound"));
        EXPECT_EQ(d.Text("btnSettingsSoundLabel"), "关");
        EXPECT_FALSE(d.Interactable("btnVolumeUp")) << "no volume to set with the sound off";
        EXPECT_FLOAT_EQ(FontSize(d, "settingsTitle"), 36.0f * 1.3f) << "the open panel itself grows";
        ASSERT_TRUE(d.Tap("btnSettingsClose"));
        EXPECT_FALSE(d.Visible("settingsPanel"));
    }
    DayScreenDriver d("evening", DayScreenDriver::Start::FirstCard, phone);
    EXPECT_FLOAT_EQ(FontSize(d, "eventTitleText"), 36.0f * 1.3f);
    EXPECT_EQ(d.Stored(engine::PlayerSettings::SOUND_KEY), "0");
    CheckState(d, "card-130");
    ASSERT_TRUE(d.Tap("btnYes"));
    CheckState(d, "result-130");
    ASSERT_TRUE(d.Tap("btnCloseResult"));
    d.Frames(1);

    // From the strip's menu, over the card, and back to the normal size.
    ASSERT_TRUE(d.Tap("btnHudMenu"));
    ASSERT_TRUE(d.Tap("btnHudSettings"));
    EXPECT_FALSE(d.Visible("hudMenuPanel"));
    ASSERT_TRUE(d.Tap("btnTextSize100"));
    ASSERT_TRUE(d.Tap("btnSettingsClose"));
    EXPECT_FLOAT_EQ(FontSize(d, "eventTitleText"), 36.0f);
}

}  // namespace
