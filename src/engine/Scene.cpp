/*
 * Drives the life of a scene's objects: built, awoken, enabled, started, updated each frame and
 * destroyed at the frame's end. Flags on each component record how far it has come, so the passes
 * can run again without repeating a callback. Destruction and reload are only requested during a
 * frame and carried out at the end of Tick, after the updates and sequences have run. Load,
 * Instantiate and Unload share these same steps.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "engine/Component.h"

namespace engine {

Scene::Scene(Services services) : _services(services) {}

Scene::~Scene() { Unload(); }

void Scene::Load(Builder builder)
{
    Unload();
    _builder = std::move(builder);
    _loading = true;
    if (_builder) _builder(*this);
    _loading = false;
    ++_loadCount;
    // Every component of the scene exists before the first Awake, so siblings find each
    // other whatever their order in the file. Index loops: Awake may add components.
    for (std::size_t i = 0; i < _objects.size(); ++i) {
        GameObject& o = *_objects[i];
        for (std::size_t j = 0; j < o._components.size(); ++j) Awaken(*o._components[j]);
    }
}

void Scene::RequestReload() { _reloadRequested = true; }

GameObject& Scene::CreateObject(std::string name)
{
    _objects.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    return *_objects.back();
}

void Scene::Instantiate(const Builder& build)
{
    if (_loading) {
        build(*this);  // part of a load, which awakens everything at its end
        return;
    }
    // Objects from this index on are the new ones; the older ones have had their turn at
    // awakening.
    const std::size_t first = _objects.size();
    _loading = true;
    build(*this);
    _loading = false;
    for (std::size_t i = first; i < _objects.size(); ++i) {
        GameObject& o = *_objects[i];
        for (std::size_t j = 0; j < o._components.size(); ++j) Awaken(*o._components[j]);
    }
}

GameObject* Scene::Find(std::string_view name) const
{
    // Of several objects with one name the earliest created is found; one waiting for destruction
    // is already invisible.
    for (const auto& o : _objects) {
        if (!o->destroyRequested() && o->name() == name) return o.get();
    }
    return nullptr;
}

void Scene::Awaken(Component& c)
{
    if (c._awoken) return;
    // Set before the call, so an Awaken reached again from inside Awake does nothing.
    c._awoken = true;
    c.Awake();
    Enable(c);
}

void Scene::Enable(Component& c)
{
    // _enableCalled pairs OnEnable with OnDisable: neither runs twice in a row, and a component
    // that is inactive now can be enabled later.
    if (c._enableCalled || !c.IsActiveAndEnabled()) return;
    c._enableCalled = true;
    _startsPending = true;
    c.OnEnable();
}

void Scene::Disable(Component& c)
{
    if (!c._enableCalled) return;
    c._enableCalled = false;
    c.OnDisable();
}

void Scene::Tick(float deltaSeconds)
{
    _ticking = true;
    ++_frameCount;
    _deltaTime = deltaSeconds;
    _time += deltaSeconds;
    // Comes before the Starts and Updates, so a wait they begin carries this frame's number and
    // the sequence tick below leaves it alone until the next frame.
    _sequences.BeginFrame(_frameCount);
    RunStarts();
    RunUpdates();
    _sequences.Tick(deltaSeconds);
    DestroyRequested();
    _ticking = false;
    if (_reloadRequested) {
        // Cleared before loading, so a reload requested from an Awake of the new scene is kept for
        // the next frame.
        _reloadRequested = false;
        Builder builder = _builder;
        Load(std::move(builder));
    }
}

void Scene::RunStarts()
{
    if (!_startsPending) return;
    // Cleared before the walk: a component enabled by a Start sets it again, and if the walk has
    // already passed it, it starts next frame.
    _startsPending = false;
    for (std::size_t i = 0; i < _objects.size(); ++i) {
        GameObject& o = *_objects[i];
        for (std::size_t j = 0; j < o._components.size(); ++j) {
            Component& c = *o._components[j];
            if (c._awoken && !c._started && c.IsActiveAndEnabled()) {
                c._started = true;
                c.Start();
            }
        }
    }
}

void Scene::RunUpdates()
{
    for (std::size_t i = 0; i < _objects.size(); ++i) {
        GameObject& o = *_objects[i];
        for (std::size_t j = 0; j < o._components.size(); ++j) {
            Component& c = *o._components[j];
            if (c._started && c.IsActiveAndEnabled()) c.Update();
        }
    }
}

void Scene::DestroyObject(GameObject& o)
{
    // Last added goes first. Its sequences stop before OnDestroy, and a component that never awoke
    // gets no OnDestroy.
    for (auto it = o._components.rbegin(); it != o._components.rend(); ++it) {
        Component& c = **it;
        Disable(c);
        _sequences.StopAll(&c);
        if (c._awoken) c.OnDestroy();
    }
}

void Scene::DestroyRequested()
{
    // Destroying may request more destruction (OnDestroy of one object destroying another).
    while (std::any_of(_objects.begin(), _objects.end(), [](const auto& o) { return o->destroyRequested(); })) {
        // The whole batch leaves _objects before any callback runs, so callbacks never meet a null
        // slot there, and its objects stay in memory until all of them have been torn down.
        std::vector<std::unique_ptr<GameObject>> doomed;
        for (auto& o : _objects) {
            if (o->destroyRequested()) doomed.push_back(std::move(o));
        }
        std::erase(_objects, nullptr);
        for (auto& o : doomed) DestroyObject(*o);
    }
}

void Scene::Unload()
{
    for (auto& o : _objects) o->_destroyRequested = true;
    DestroyRequested();
    // Catches the sequences that were started without a component as owner.
    _sequences.StopAll();
    _startsPending = false;
}

bool Scene::HasPendingWork() const
{
    return _startsPending || _reloadRequested || _sequences.SecondsUntilDue() <= 0.0f ||
           std::any_of(_objects.begin(), _objects.end(), [](const auto& o) { return o->destroyRequested(); });
}

}  // namespace engine
