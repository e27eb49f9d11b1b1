#include "core/StatNames.h"

#include <algorithm>
#include <array>
#include <utility>

namespace game {
namespace {

using Entry = std::pair<std::string_view, std::string_view>;

constexpr std::array<Entry, 28> NAMES{{
    {"Money", "金钱"},
    {"Health", "健康"},
    {"Spirit", "精力"},
    {"Power", "体力"},
    {"WorkStatus", "工作进度"},
    {"WorkQuality", "工作质量"},
    {"DaySalary", "日薪"},
    {"Performance", "绩效"},
    {"Salary", "月薪"},
    {"LevelDesign", "关卡能力"},
    {"Execution", "执行能力"},
    {"SystemDesign", "系统能力"},
    {"Combat", "战斗能力"},
    {"Numerical", "数值能力"},
    {"Writing", "文案能力"},
    {"Art", "美术能力"},
    {"Programming", "程序能力"},
    {"Communication", "沟通能力"},
    {"Management", "管理能力"},
    {"Luck", "幸运"},
    {"Sleep", "睡眠"},
    {"Weight", "肥胖"},
    {"TimeCost", "时间"},
    {"Relate", "友好度"},
    {"WorkDaySummary", "工作总评分"},
    {"Mood", "精力"},
    {"Hunger", "体力"},
    {"WorkProgress", "工作进度"},
}};

}  // namespace

const std::vector<std::string>& StatNames::KnownStats()
{
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> out;
        out.reserve(NAMES.size());
        for (const auto& [key, name] : NAMES) out.emplace_back(key);
        return out;
    }();
    return keys;
}

std::string StatNames::GetDisplayName(std::string_view statName)
{
    const auto it = std::find_if(NAMES.begin(), NAMES.end(), [&](const Entry& e) { return e.first == statName; });
    return std::string(it == NAMES.end() ? statName : it->second);
}

}  // namespace game
