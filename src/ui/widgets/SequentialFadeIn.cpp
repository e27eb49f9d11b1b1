/*
 * Plays a timed reveal as a coroutine, Run, which fades the cached graphics of one target after
 * another. Enabling the component starts it, disabling stops it where it is, Play restarts it and
 * ResetAll stops it with everything hidden. All of them go through the _running handle; Play stops
 * the old run first so that two runs don't write the same alphas.
 */
#include "ui/widgets/SequentialFadeIn.h"

#include <algorithm>

#include "engine/ComponentSettings.h"
#include "engine/Scene.h"
#include "engine/widgets/WidgetBinder.h"

namespace game {
namespace {

void SetAlpha(const std::vector<engine::widgets::Graphic*>& parts, float alpha)
{
    for (engine::widgets::Graphic* g : parts) g->SetAlpha(alpha);
}

}  // namespace

void SequentialFadeIn::Configure(engine::ComponentSettings& settings)
{
    settings.Read("delayBeforeFirst", delayBeforeFirst, 0.0f, 60.0f);
    settings.Read("fadeDuration", fadeDuration, 0.0f, 60.0f);
    settings.Read("delayBetween", delayBetween, 0.0f, 60.0f);
    settings.Read("autoHide", autoHide);
    settings.Read("showHoldDuration", showHoldDuration, 0.0f, 60.0f);
    settings.Read("hideFadeDuration", hideFadeDuration, 0.0f, 60.0f);
}

void SequentialFadeIn::BindWidgets(engine::widgets::WidgetBinder& b)
{
    b.BindList("targets", targets);
    b.BindList("showAfterComplete", showAfterComplete);
}

void SequentialFadeIn::Awake()
{
    // The cache comes first because HideEverything reaches the targets only through it.
    BuildCache();
    HideEverything();
}

void SequentialFadeIn::OnEnable() { _running = StartSequence(Run()); }

void SequentialFadeIn::OnDisable()
{
    _running.Stop();
    _running = {};
}

void SequentialFadeIn::Play()
{
    _running.Stop();
    _running = StartSequence(Run());
}

void SequentialFadeIn::ResetAll()
{
    _running.Stop();
    _running = {};
    HideEverything();
}

// Keeps one entry per target in the same order, even an empty one, since Run uses one index for
// both lists. It is a snapshot: targets must not be null, and a later change of the list needs a
// rebuild.
void SequentialFadeIn::BuildCache()
{
    _graphicsCache.clear();
    for (Widget* target : targets) _graphicsCache.push_back(engine::widgets::Graphic::InSubtree(*target));
    _cacheBuilt = true;
}

void SequentialFadeIn::HideEverything()
{
    for (const Parts& parts : _graphicsCache) SetAlpha(parts, 0.0f);
    for (Widget* w : showAfterComplete) w->SetActive(false);
}

// The caller keeps `elapsed` between frames. In a 0.5 second fade from 0 to 1, a first frame of
// 0.1 seconds sets alpha 0.2. The call after `elapsed` reaches the duration sets the exact end
// value and returns true. A zero duration ends at once, before the division.
bool SequentialFadeIn::FadeStep(const Parts& parts, float from, float to, float duration, float& elapsed) const
{
    if (duration <= 0.0f || elapsed >= duration) {
        SetAlpha(parts, to);
        return true;
    }
    elapsed += scene().DeltaTime();
    SetAlpha(parts, from + (to - from) * std::clamp(elapsed / duration, 0.0f, 1.0f));
    return false;
}

engine::Sequence SequentialFadeIn::Run()
{
    co_await engine::NextFrame{};
    if (!_cacheBuilt) BuildCache();
    // Hides again after the first frame, so alphas set since Awake or left by an earlier run don't
    // show through.
    HideEverything();
    if (delayBeforeFirst > 0.0f) co_await engine::WaitSeconds{delayBeforeFirst};
    if (targets.empty()) co_return;

    const std::size_t last = targets.size() - 1;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const Parts& parts = _graphicsCache[i];
        // A target with nothing to draw takes no time, not even the delay.
        if (parts.empty()) continue;
        for (float t = 0.0f; !FadeStep(parts, 0.0f, 1.0f, fadeDuration, t);) co_await engine::NextFrame{};
        // autoHide may be shorter than targets; a target past its end stays visible.
        if (i < autoHide.size() && autoHide[i]) {
            if (showHoldDuration > 0.0f) co_await engine::WaitSeconds{showHoldDuration};
            for (float t = 0.0f; !FadeStep(parts, 1.0f, 0.0f, hideFadeDuration, t);) co_await engine::NextFrame{};
            if (i != last && delayBetween > 0.0f) co_await engine::WaitSeconds{delayBetween};
        } else if (i != last) {
            if (delayBetween > 0.0f) {
                co_await engine::WaitSeconds{delayBetween};
            } else {
                co_await engine::NextFrame{};
            }
        }
    }
    // Shown before the signal, so listeners of onComplete find these elements already active.
    for (Widget* w : showAfterComplete) w->SetActive(true);
    onComplete.Emit();
    _running = {};
}

}  // namespace game
