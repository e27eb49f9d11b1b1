// The site table: the number a "site:" condition compares and the badge the top bar shows.

#include "data/Sites.h"

#include <gtest/gtest.h>

namespace {

namespace sites = game::sites;

TEST(SiteNumber, NumbersTheFiveSitesAndTenForAnythingElse)
{
    EXPECT_EQ(sites::NumberOf("在家"), "1");
    EXPECT_EQ(sites::NumberOf("在公司"), "2");
    EXPECT_EQ(sites::NumberOf("在路上"), "3");
    EXPECT_EQ(sites::NumberOf("在商场"), "4");
    EXPECT_EQ(sites::NumberOf("在公园"), "5");
    // This name is one character away from "在商场" above, yet it gets the fallback number, although
    // the badge test below gives both names the mall picture.
    EXPECT_EQ(sites::NumberOf("在商城"), "10");
    EXPECT_EQ(sites::NumberOf(""), "10");
}

TEST(SitePicture, EachSiteHasItsBadgeAndAnythingElseTheHome)
{
    // The last row ends in a space: "在公司 " misses the office badge and falls back to the home one,
    // so names must match exactly, with nothing trimmed.
    const struct {
        const char* site;
        const char* picture;
    } cases[] = {
        {"在家", "Site_home"},   {"在公司", "Site_office"}, {"在路上", "Site_road"}, {"在餐厅", "Site_restaurant"},
        {"在商城", "Site_mall"}, {"在商场", "Site_mall"},   {"在公园", "Site_park"}, {"", "Site_home"},
        {"在月球", "Site_home"}, {"在公司 ", "Site_home"},
    };
    for (const auto& c : cases) EXPECT_EQ(sites::PictureOf(c.site), c.picture) << c.site;
}

}  // namespace
