#pragma once
// Makes one widget from its node in a scene file: its kind from "type", then every property
// the node (and its styles) set. Unknown kinds and bad values are reported by the settings.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ComponentSettings.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Widget.h"

namespace engine::widgets {

class WidgetReader {
public:
    // A picture by its content name; nullopt when there is none of that name.
    using PictureSource = std::function<std::optional<Picture>(std::string_view name)>;

    explicit WidgetReader(PictureSource pictures) : _pictures(std::move(pictures)) {}

    // Null for a type that is no widget kind.
    static std::unique_ptr<Widget> Create(std::string_view type, std::string name);
    // The layout keys: "anchor", "pivot", "pos", "size", "offsets".
    static void ReadLayout(ComponentSettings& props, Widget& w);
    // Every property of the widget's kind.
    void Apply(ComponentSettings& props, Widget& w) const;

private:
    void ReadPicture(ComponentSettings& props, std::string_view key, const std::function<void(Picture)>& set) const;

    PictureSource _pictures;
};

}  // namespace engine::widgets
