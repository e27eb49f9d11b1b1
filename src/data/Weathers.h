#pragma once
// The day's weathers, one spelling each: the clock draws from them, the heads-up display shows
// them, and a card's condition names them ("weather:小雨").

#include <array>
#include <string_view>

namespace game::weathers {

inline constexpr std::string_view SUNNY = "晴";
inline constexpr std::string_view CLOUDY = "多云";
inline constexpr std::string_view OVERCAST = "阴";
inline constexpr std::string_view RAIN = "小雨";
inline constexpr std::string_view WINDY = "大风";

inline constexpr std::array<std::string_view, 5> ALL = {SUNNY, CLOUDY, OVERCAST, RAIN, WINDY};

}  // namespace game::weathers
