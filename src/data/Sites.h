#pragma once
// Where the player is: the text the events table, the saved game and the top bar write, the
// number a "site:" condition compares, and the badge the top bar shows.

#include <array>
#include <cstddef>
#include <string_view>

namespace game::sites {

inline constexpr std::string_view HOME = "在家";
inline constexpr std::string_view COMPANY = "在公司";
inline constexpr std::string_view ROAD = "在路上";
inline constexpr std::string_view MALL = "在商场";
inline constexpr std::string_view PARK = "在公园";
inline constexpr std::string_view RESTAURANT = "在餐厅";

// The number of every place the table does not number.
inline constexpr std::string_view OTHER_NUMBER = "10";
// The badge of every place the table does not know.
inline constexpr std::string_view DEFAULT_PICTURE = "Site_home";

struct SiteDef {
    std::string_view text;
    std::string_view number;   // compared as text
    std::string_view picture;  // under SiteImage/
};

inline constexpr std::array ALL = std::to_array<SiteDef>({
    {HOME, "1", "Site_home"},
    {COMPANY, "2", "Site_office"},
    {ROAD, "3", "Site_road"},
    {MALL, "4", "Site_mall"},
    {PARK, "5", "Site_park"},
    {RESTAURANT, OTHER_NUMBER, "Site_restaurant"},
    // An older name of the mall: the badge still answers to it, no condition does.
    {"在商城", OTHER_NUMBER, "Site_mall"},
});

// The numbers a "site:" condition can meet, each once, in the table's order.
inline constexpr auto NUMBERS = [] {
    constexpr auto isFirst = [](std::size_t i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (ALL[j].number == ALL[i].number) return false;
        }
        return true;
    };
    constexpr std::size_t count = [&] {
        std::size_t n = 0;
        for (std::size_t i = 0; i < ALL.size(); ++i) n += isFirst(i) ? 1 : 0;
        return n;
    }();
    std::array<std::string_view, count> numbers{};
    std::size_t at = 0;
    for (std::size_t i = 0; i < ALL.size(); ++i) {
        if (isFirst(i)) numbers[at++] = ALL[i].number;
    }
    return numbers;
}();

constexpr const SiteDef* Find(std::string_view text)
{
    for (const SiteDef& site : ALL) {
        if (site.text == text) return &site;
    }
    return nullptr;
}

constexpr std::string_view NumberOf(std::string_view text)
{
    const SiteDef* site = Find(text);
    return site ? site->number : OTHER_NUMBER;
}

constexpr std::string_view PictureOf(std::string_view text)
{
    const SiteDef* site = Find(text);
    return site ? site->picture : DEFAULT_PICTURE;
}

}  // namespace game::sites
