/*
 * Keeps one set of player settings and pushes it to the sound player, the canvas and the
 * preference store. Each option's button copies the current settings, alters one field and hands
 * the copy to Change, which stores, applies and redraws only when something differs. OnSceneStart
 * has to run for a new scene, because Apply writes to that scene's canvas and sound player. Close
 * hands control back to the opener through a callback that runs once.
 */
#include "ui/panels/SettingsPanel.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>

#include "engine/PreferenceStore.h"
#include "engine/Scene.h"
#include "engine/SoundPlayer.h"
#include "engine/widgets/Canvas.h"
#include "ui/ScreenContext.h"
#include "ui/widgets/WidgetOps.h"

namespace game {
namespace {

constexpr const char* ON = "开";
constexpr const char* OFF = "关";

// A chosen option in the primary colours, the others in the secondary ones, as tabs are.
void ShowToggle(engine::widgets::Button* button, engine::widgets::Label* label, bool on)
{
    ui::MarkPrimary(button, on, label);
    ui::SetText(label, on ? ON : OFF);
}

}  // namespace

void SettingsPanel::Wire()
{
    OnClick(btnHudSettings, [this] { Open(); });
    OnClick(btnSettingsClose, [this] { Close(); });
    OnClick(btnSettingsSound, [this] {
        engine::PlayerSettings s = _settings;
        s.soundOn = !s.soundOn;
        Change(s);
    });
    OnClick(btnVolumeDown, [this] {
        engine::PlayerSettings s = _settings;
        // The step is clamped at the end of the range, so 5 goes to 0 and not to -5. A press at 0
        // gives equal settings, which Change drops.
        s.volume = std::max(0, s.volume - VOLUME_STEP);
        Change(s);
    });
    OnClick(btnVolumeUp, [this] {
        engine::PlayerSettings s = _settings;
        s.volume = std::min(100, s.volume + VOLUME_STEP);
        Change(s);
    });
    // The buttons stand in the order of TEXT_SCALES, here and in Refresh, because the index alone
    // links a button to its scale.
    const std::array<Button*, 3> sizes = {btnTextSize100, btnTextSize115, btnTextSize130};
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        OnClick(sizes[i], [this, i] {
            engine::PlayerSettings s = _settings;
            s.textScale = engine::PlayerSettings::TEXT_SCALES[i];
            Change(s);
        });
    }
    OnClick(btnReduceMotion, [this] {
        engine::PlayerSettings s = _settings;
        s.reduceMotion = !s.reduceMotion;
        Change(s);
    });
    OnClick(btnHighContrast, [this] {
        engine::PlayerSettings s = _settings;
        s.highContrast = !s.highContrast;
        Change(s);
    });
}

void SettingsPanel::OnSceneStart()
{
    ui::SetShown(settingsPanel, false);
    // Without a store the settings in memory stay as they are and are still applied.
    if (const engine::PreferenceStore* prefs = ctx().scene().services().prefs) {
        _settings = engine::PlayerSettings::Load(*prefs);
    }
    Apply();
}

bool SettingsPanel::Shown() const { return settingsPanel && settingsPanel->activeInHierarchy(); }

void SettingsPanel::Open(std::function<void()> afterClose)
{
    // With no panel nothing opens, and `afterClose` is dropped without being run.
    if (!settingsPanel) return;
    _afterClose = std::move(afterClose);
    Refresh();
    ui::SetShown(settingsPanel, true);
}

void SettingsPanel::Close()
{
    ui::SetShown(settingsPanel, false);
    // The callback is moved out before it runs, so it may itself call Open with a new one without
    // that being wiped.
    if (auto after = std::exchange(_afterClose, {})) after();
}

void SettingsPanel::Change(engine::PlayerSettings changed)
{
    if (changed == _settings) return;
    _settings = changed;
    if (engine::PreferenceStore* prefs = ctx().scene().services().prefs) _settings.Store(*prefs);
    Apply();
    Refresh();
}

void SettingsPanel::Apply()
{
    if (engine::SoundPlayer* sound = ctx().scene().services().sound) sound->SetVolume(_settings.Loudness());
    if (auto* canvas = ctx().host->FindObjectOfType<engine::widgets::Canvas>()) {
        canvas->tree().SetPresentation({.textScale = _settings.TextFactor(),
                                        .highContrast = _settings.highContrast,
                                        .reduceMotion = _settings.reduceMotion});
    }
}

void SettingsPanel::Refresh()
{
    ShowToggle(btnSettingsSound, btnSettingsSoundLabel, _settings.soundOn);
    ui::SetText(settingsVolumeText, fmt::format("{}%", _settings.volume));
    // With the sound off both buttons are disabled, though the percentage still shows. With it on,
    // only the button that would pass 0 or 100 is.
    ui::SetInteractable(btnVolumeDown, _settings.soundOn && _settings.volume > 0);
    ui::SetInteractable(btnVolumeUp, _settings.soundOn && _settings.volume < 100);
    const std::array<Button*, 3> sizes = {btnTextSize100, btnTextSize115, btnTextSize130};
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        ui::MarkPrimary(sizes[i], _settings.textScale == engine::PlayerSettings::TEXT_SCALES[i]);
    }
    ShowToggle(btnReduceMotion, btnReduceMotionLabel, _settings.reduceMotion);
    ShowToggle(btnHighContrast, btnHighContrastLabel, _settings.highContrast);
}

}  // namespace game
