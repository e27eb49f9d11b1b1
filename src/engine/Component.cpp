/*
 * Forwards a component's enabling, sequences and scene lookup to the scene of its owner, so the
 * owner must be set first.
 */
#include "engine/Component.h"

#include "engine/ComponentSettings.h"

namespace engine {

Scene& Component::scene() const { return _owner->scene(); }

void Component::SetEnabled(bool on)
{
    if (_enabled == on) return;
    _enabled = on;
    // Before Awake only the flag is stored; no enable or disable call reaches the scene.
    if (!_awoken) return;
    if (on) {
        scene().Enable(*this);
    } else {
        scene().Disable(*this);
    }
}

bool Component::IsActiveAndEnabled() const
{
    return _enabled && _owner->activeSelf() && !_owner->destroyRequested();
}

SequenceHandle Component::StartSequence(Sequence sequence)
{
    return scene().sequences().Start(std::move(sequence), this);
}

void Component::StopAllSequences() { scene().sequences().StopAll(this); }

void Component::Configure(ComponentSettings&) {}

}  // namespace engine
