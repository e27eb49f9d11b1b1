#pragma once
// Where the player is, as the events table, the saved game and the top bar write it.

#include <string_view>

namespace game::sites {

inline constexpr std::string_view HOME = "在家";
inline constexpr std::string_view COMPANY = "在公司";
inline constexpr std::string_view ROAD = "在路上";
inline constexpr std::string_view MALL = "在商场";
inline constexpr std::string_view PARK = "在公园";
inline constexpr std::string_view RESTAURANT = "在餐厅";

}  // namespace game::sites
