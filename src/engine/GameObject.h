#pragma once
// A named object of the scene that carries components.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Component;
class Scene;

class GameObject {
public:
    GameObject(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name)) {}
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return _name; }
    Scene& scene() const { return *_scene; }

    bool activeSelf() const { return _active; }
    void SetActive(bool on);

    // The first component of kind T (or derived from it); null when there is none.
    template <class T>
    T* GetComponent() const
    {
        for (const auto& c : _components) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }

    // Adds a new component; outside scene loading it is awoken (and enabled) at once.
    template <class T>
    T* AddComponent()
    {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>();
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }

    // Adds an already constructed component (the scene-file loader's path).
    Component* Attach(std::unique_ptr<Component> component);

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    // Removed at the end of the frame.
    void Destroy();
    bool destroyRequested() const { return _destroyRequested; }

private:
    friend class Scene;

    Scene* _scene;
    std::string _name;
    bool _active = true;
    bool _destroyRequested = false;
    std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace engine
