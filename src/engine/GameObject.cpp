/*
 * Owns an object's components and passes activation changes to the scene; Destroy only sets a flag
 * and frees nothing itself.
 */
#include "engine/GameObject.h"

#include "engine/Component.h"

namespace engine {

Component* GameObject::Attach(std::unique_ptr<Component> component)
{
    Component* raw = component.get();
    raw->_owner = this;
    _components.push_back(std::move(component));
    // Owner and list entry are set before waking, since Awake may use both. While the scene loads,
    // waking is not done here.
    if (!_scene->loading()) _scene->Awaken(*raw);
    return raw;
}

void GameObject::SetActive(bool on)
{
    if (_active == on) return;
    _active = on;
    // Index loop: a handler may add components to this object.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& c = *_components[i];
        if (!c._awoken) continue;
        if (on) {
            _scene->Enable(c);
        } else {
            _scene->Disable(c);
        }
    }
}

void GameObject::Destroy() { _destroyRequested = true; }

}  // namespace engine
