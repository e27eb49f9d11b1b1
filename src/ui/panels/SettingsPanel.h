#pragma once
// The settings: sound on or off and its volume, the text size, reduced motion and high
// contrast. It opens from the heads-up strip over the running game, and from the main menu in
// its place (the screen controller wires that), and applies a change at once: the canvas's
// presentation, the speakers' volume, the store.

#include <functional>
#include <string>

#include "engine/PlayerSettings.h"
#include "ui/ScreenPanel.h"

namespace game {

class SettingsPanel : public ScreenPanel {
public:
    static constexpr int VOLUME_STEP = 10;  // percent

#define SETTINGS_WIDGETS(W)                                                                                     \
    W(Panel, settingsPanel) W(Button, btnMenuSettings) W(Button, btnHudSettings) W(Button, btnSettingsSound)     \
    W(Label, btnSettingsSoundLabel) W(Button, btnVolumeDown) W(Button, btnVolumeUp) W(Label, settingsVolumeText) \
    W(Button, btnTextSize100) W(Button, btnTextSize115) W(Button, btnTextSize130) W(Button, btnReduceMotion)    \
    W(Label, btnReduceMotionLabel) W(Button, btnHighContrast) W(Label, btnHighContrastLabel)                    \
    W(Button, btnSettingsClose)
    RD_PANEL_WIDGETS(SETTINGS_WIDGETS)

    void Wire();
    // Hidden, and the stored settings applied to the fresh scene.
    void OnSceneStart();
    // `afterClose` runs once the panel closes (what opened it shows again).
    void Open(std::function<void()> afterClose = {});
    void Close();
    bool Shown() const;
    const engine::PlayerSettings& settings() const { return _settings; }

private:
    void Change(engine::PlayerSettings changed);
    void Apply();
    void Refresh();

    engine::PlayerSettings _settings;
    std::function<void()> _afterClose;
};

}  // namespace game
