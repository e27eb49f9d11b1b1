// Shipped cards at the moment their words name, on the real scene at the phone's sizes: a
// rainy commute, snow at home in winter, a weekend evening in the park, and the layoff's own
// ending once the agreement is signed.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ScreenShotTest.h"

namespace {

using test::DayScreenDriver;

struct Moment {
    const char* shot;
    int day, hour, minute;  // day 1 is Monday 2026-08-03
    const char* weather;
    const char* site;
    const char* eventId;
    const char* title;
};

class MomentShots : public test::ScreenShotTest {
protected:
    // Continues a game saved at the moment with the card on screen, over the shipped content.
    std::unique_ptr<DayScreenDriver> Continue(const Moment& m)
    {
        const DayScreenDriver::Profile phone = DayScreenDriver::NewProfile();
        game::SaveData save = DayScreenDriver::SavedOn(m.day, m.hour, m.minute, m.eventId, m.site);
        save.weather = m.weather;
        DayScreenDriver::StoreSave(phone, save);
        auto d = std::make_unique<DayScreenDriver>("moments", DayScreenDriver::Start::MainMenu, phone);
        d->ContinueFromTheMenu();
        return d;
    }
};

TEST_F(MomentShots, CardsShowAtTheirMoment)
{
    const Moment moments[] = {
        {"moment-rain", 3, 8, 35, "小雨", "在路上", "commute_rain", "下雨了"},
        {"moment-winter", 152, 23, 10, "阴", "在家", "sleep_mom", "妈妈的语音"},
        {"moment-weekend-evening", 6, 18, 10, "晴", "在公园", "park_sunset", "湖边的日落"},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.shot);
        const std::unique_ptr<DayScreenDriver> game = Continue(m);
        DayScreenDriver& d = *game;
        ASSERT_EQ(d.Text("eventTitleText"), m.title);
        EXPECT_EQ(d.Text("weatherText"), std::string("天气：") + m.weather);
        CheckState(d, m.shot);
    }
}

TEST_F(MomentShots, SigningTheLayoffShowsItsOwnEnding)
{
    const std::unique_ptr<DayScreenDriver> game = Continue({"", 150, 18, 35, "多云", "在公司", "sp_layoff_talk", "会议室里的谈话"});
    DayScreenDriver& d = *game;
    ASSERT_EQ(d.Text("eventTitleText"), "会议室里的谈话");
    d.Answer("btnNo");
    ASSERT_TRUE(d.Visible("gameOverPanel"));
    EXPECT_EQ(d.Text("gameOverTitle"), "名单上的名字");
    EXPECT_FALSE(d.Visible("offWorkPanel"));
    CheckState(d, "moment-layoff-ending");
}

}  // namespace
