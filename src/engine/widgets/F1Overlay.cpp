/*
 * Finds the canvas on waking and polls it each update; without one, F1 does nothing.
 */
#include "engine/widgets/F1Overlay.h"

#include "engine/widgets/Canvas.h"
#include "engine/widgets/Key.h"

namespace engine::widgets {

void F1Overlay::Awake() { _canvas = FindObjectOfType<Canvas>(); }

void F1Overlay::Update()
{
    if (_canvas && _canvas->GetKeyDown(Key::F1)) Toggle();
}

}  // namespace engine::widgets
