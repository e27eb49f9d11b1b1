#pragma once
// Base of every behaviour on a scene object. The scene calls, in this order: Awake once at
// creation, OnEnable whenever it becomes active and enabled, Start once before its first
// frame, Update every frame while active and enabled, OnDisable when it stops being so, and
// OnDestroy once when its object is destroyed or the scene is unloaded.

#include <string_view>

#include "engine/Sequence.h"

namespace engine {

class GameObject;
class Scene;
class ComponentSettings;

class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *_owner; }
    Scene& scene() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool on);
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* AddComponent() const;
    template <class T>
    T* FindObjectOfType() const;

    // Starts a frame-driven sequence owned by this component: it runs at once up to its
    // first wait and is stopped when the component is destroyed.
    SequenceHandle StartSequence(Sequence sequence);
    void StopAllSequences();

    // Values set on the scene file; called after construction, before Awake.
    virtual void Configure(ComponentSettings& settings);

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Scene;

    GameObject* _owner = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableCalled = false;  // OnEnable delivered and not yet matched by OnDisable
};

}  // namespace engine

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

template <class T>
T* Component::GetComponent() const
{
    return _owner->GetComponent<T>();
}

template <class T>
T* Component::AddComponent() const
{
    return _owner->AddComponent<T>();
}

template <class T>
T* Component::FindObjectOfType() const
{
    return scene().FindObjectOfType<T>();
}

}  // namespace engine
