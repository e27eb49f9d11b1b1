/*
 * Awake loads the stat pictures, the two arrows and a default icon from resourcePath, so Configure
 * has to set that path first. GetIcon then answers from the loaded map, while GetDisplayName needs
 * only the fixed table and works without an instance.
 */
#include "ui/AttriIcons.h"

#include "engine/ComponentSettings.h"
#include "engine/Log.h"
#include "engine/ResourceLookup.h"
#include "engine/Scene.h"

namespace game {

// Keep the array size in step with the rows: too small does not compile, too large leaves blank
// entries at the end. Display names repeat (Spirit and Mood are both 精力), so a name cannot be
// turned back into a key.
const std::array<AttriIcons::KnownStat, 28> AttriIcons::knownStats = {{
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

void AttriIcons::Configure(engine::ComponentSettings& settings) { settings.Read("resourcePath", resourcePath); }

void AttriIcons::Awake()
{
    defaultIcon = Load("Attr_default");
    iconUp = Load("Icon_Up");
    iconDown = Load("Icon_Down");
    for (const KnownStat& stat : knownStats) {
        // A stat without a picture is left out of the map, so GetIcon gives it the default icon;
        // Load has already logged the path.
        if (Picture p = Load("Attr_" + std::string(stat.key))) map.emplace(stat.key, *p);
    }
}

AttriIcons::Picture AttriIcons::Load(const std::string& name) const
{
    const engine::ResourceLookup* resources = scene().services().resources;
    const std::string path = resourcePath + "/" + name;
    Picture p = engine::widgets::Picture::Find(resources, path);
    if (!p) {
        engine::Log::Warning("[AttriIcons] not found: {}/{}",
                             resources ? resources->Root().filename().string() : std::string(), path);
    }
    return p;
}

AttriIcons::Picture AttriIcons::GetIcon(std::string_view statName) const
{
    auto it = map.find(statName);
    return it != map.end() ? Picture(it->second) : defaultIcon;
}

std::string AttriIcons::GetDisplayName(std::string_view statName)
{
    for (const KnownStat& stat : knownStats) {
        if (stat.key == statName) return std::string(stat.displayName);
    }
    // An unknown stat is shown under its own key rather than as an empty text.
    return std::string(statName);
}

}  // namespace game
