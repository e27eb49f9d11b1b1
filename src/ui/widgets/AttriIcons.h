#pragma once
// Every stat key's picture and the name the player reads for it: the game's stat vocabulary
// as the screens show it.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/widgets/Picture.h"

namespace game {

class AttriIcons : public engine::Component {
public:
    using Picture = std::optional<engine::widgets::Picture>;

    // The 28 stat keys that have pictures, in table order.
    static const std::vector<std::string>& knownStats();

    std::string resourcePath = "AttriImage";
    Picture defaultIcon;
    Picture iconUp;
    Picture iconDown;
    std::map<std::string, engine::widgets::Picture, std::less<>> map;

    void Configure(engine::ComponentSettings& settings) override;

    Picture GetIcon(std::string_view statName) const;
    static std::string GetDisplayName(std::string_view statName);

protected:
    void Awake() override;

private:
    Picture Load(const std::string& name) const;
};

}  // namespace game
