#pragma once
// Reveals a panel's parts one after another whenever the panel is shown: each target fades
// in, may fade out again after a hold, and the completion elements appear at the end.

#include <vector>

#include "engine/Component.h"
#include "engine/Sequence.h"
#include "engine/Signal.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetUser.h"

namespace game {

class SequentialFadeIn : public engine::Component, public engine::widgets::WidgetUser {
public:
    using Widget = engine::widgets::Widget;

    std::vector<Widget*> targets;
    float delayBeforeFirst = 0.0f;
    float fadeDuration = 0.5f;
    float delayBetween = 1.0f;
    std::vector<bool> autoHide;
    float showHoldDuration = 0.5f;
    float hideFadeDuration = 0.3f;
    std::vector<Widget*> showAfterComplete;
    engine::Signal<> onComplete;

    void Configure(engine::ComponentSettings& settings) override;
    void BindWidgets(engine::widgets::WidgetBinder& b) override;

    void Play();
    void ResetAll();
    bool Running() const { return _running.Running(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    using Parts = std::vector<engine::widgets::Graphic*>;

    void BuildCache();
    void HideEverything();
    engine::Sequence Run();
    // One frame of a fade from `from` to `to` over `duration` seconds; true once it is done.
    bool FadeStep(const Parts& parts, float from, float to, float duration, float& elapsed) const;

    engine::SequenceHandle _running;
    std::vector<Parts> _graphicsCache;
    bool _cacheBuilt = false;
};

}  // namespace game
