#pragma once
// Component kinds by the names a scene file uses for them.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace engine {

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <class T>
    void Register(std::string name)
    {
        _factories[std::move(name)] = [] { return std::make_unique<T>(); };
    }

    // Null for a name that was never registered.
    std::unique_ptr<Component> Create(std::string_view name) const
    {
        auto it = _factories.find(name);
        return it == _factories.end() ? nullptr : it->second();
    }

    bool Knows(std::string_view name) const { return _factories.find(name) != _factories.end(); }

private:
    std::map<std::string, Factory, std::less<>> _factories;
};

}  // namespace engine
