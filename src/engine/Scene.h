#pragma once
// The live scene: its objects, the frame's time, the frame-driven sequences and the reload
// at the end of a frame. What a scene holds comes from its builder (usually the scene-file
// loader), so a reload creates every object and component afresh.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Sequence.h"
#include "engine/Services.h"

namespace engine {

class Scene {
public:
    using Builder = std::function<void(Scene&)>;

    explicit Scene(Services services = {});
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const Services& services() const { return _services; }

    // Unloads what is there, then runs the builder and awakens what it made.
    void Load(Builder builder);
    // Reloads with the same builder at the end of the current (or next) frame.
    void RequestReload();
    bool reloadRequested() const { return _reloadRequested; }
    std::uint64_t loadCount() const { return _loadCount; }

    GameObject& CreateObject(std::string name);
    // Builds objects while the scene runs (a row template's copy) the way a load does: the
    // components they get awaken only once all of them exist.
    void Instantiate(const Builder& build);
    GameObject* Find(std::string_view name) const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return _objects; }

    template <class T>
    T* FindObjectOfType() const
    {
        for (const auto& o : _objects) {
            if (o->destroyRequested()) continue;
            if (T* t = o->template GetComponent<T>()) return t;
        }
        return nullptr;
    }

    // One frame: pending Starts, Updates, then the sequences, then end-of-frame work
    // (destroyed objects, a requested reload).
    void Tick(float deltaSeconds);

    float DeltaTime() const { return _deltaTime; }
    double Time() const { return _time; }
    std::uint64_t FrameCount() const { return _frameCount; }

    SequenceRunner& sequences() { return _sequences; }
    // True while the next frame changes something without input: a sequence waits for a
    // frame or tweens, a Start is due, a reload or a destruction waits. The frame loop sleeps
    // on input otherwise, at most until `sequences().SecondsUntilDue()`.
    bool HasPendingWork() const;

    // Called by GameObject and Component.
    bool loading() const { return _loading; }
    void Awaken(Component& c);
    void Enable(Component& c);
    void Disable(Component& c);

private:
    void Unload();
    void RunStarts();
    void RunUpdates();
    void DestroyRequested();
    void DestroyObject(GameObject& o);

    Services _services;
    Builder _builder;
    std::vector<std::unique_ptr<GameObject>> _objects;
    SequenceRunner _sequences;
    bool _loading = false;
    bool _ticking = false;
    bool _reloadRequested = false;
    bool _startsPending = false;
    std::uint64_t _loadCount = 0;
    std::uint64_t _frameCount = 0;
    float _deltaTime = 0.0f;
    double _time = 0.0;
};

}  // namespace engine
