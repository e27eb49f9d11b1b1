/*
 * Gives the gallery's buttons their behaviour. Configure and BindWidgets supply the row count and
 * the widgets, and must come before Start, which connects the handlers and adds the first rows.
 * From then on clicks drive everything: handlers change the rows, the slider or the fading panel,
 * and most report through Say. Widgets may be null, and then their part is skipped.
 */
#include "app/gallery/GalleryController.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "app/gallery/GalleryRow.h"
#include "engine/ComponentSettings.h"

namespace app {
namespace {

constexpr const char* SAID_A = "你点了：按钮甲";
constexpr const char* SAID_B = "你点了：按钮乙";
constexpr const char* SAID_DISABLED = "不可用的按钮被点了（不该发生）";
constexpr const char* SAID_CLEARED = "列表已清空";
constexpr const char* SAID_FADE = "淡出，再淡入";
constexpr const char* SLIDER_VALUE = "数值 {}/{}";
constexpr std::array<const char*, 5> ROW_NAMES = {"体力", "精力", "健康", "工作进度", "金钱"};
constexpr float FADE_SECONDS = 0.6f;

}  // namespace

void GalleryController::Configure(engine::ComponentSettings& settings) { settings.Read("initialRows", initialRows); }

void GalleryController::BindWidgets(engine::widgets::WidgetBinder& b)
{
    b.Bind("statusText", statusText);
    b.Bind("btnA", btnA);
    b.Bind("btnB", btnB);
    b.Bind("btnDisabled", btnDisabled);
    b.Bind("btnAddRow", btnAddRow);
    b.Bind("btnClearRows", btnClearRows);
    b.Bind("btnFade", btnFade);
    b.Bind("btnSliderUp", btnSliderUp);
    b.Bind("demoSlider", demoSlider);
    b.Bind("sliderValueText", sliderValueText);
    b.Bind("rows", rows);
    b.Bind("fadePanel", fadePanel);
    b.Bind("spinner", spinner);
    b.Bind("galleryRow", galleryRow);
}

void GalleryController::Start()
{
    auto wire = [this](engine::widgets::Button* button, std::function<void()> handler) {
        // The handlers capture this, so their connections are kept with the controller and must
        // not outlive it.
        if (button) _connections += button->onClick.Connect(std::move(handler));
    };
    wire(btnA, [this] { Say(SAID_A); });
    wire(btnB, [this] { Say(SAID_B); });
    // Wired like the others, so that a click that wrongly gets through shows on the status line.
    wire(btnDisabled, [this] { Say(SAID_DISABLED); });
    wire(btnAddRow, [this] { AddRow(); });
    wire(btnClearRows, [this] {
        // _rowsMade is not reset, so numbering goes on after a clear.
        if (rows) rows->DestroyChildren();
        Say(SAID_CLEARED);
    });
    wire(btnFade, [this] {
        // Two fades at once would both set the panel's opacity, so the running one is stopped
        // first.
        _fade.Stop();
        _fade = StartSequence(Fade());
        Say(SAID_FADE);
    });
    wire(btnSliderUp, [this] {
        if (!demoSlider) return;
        const float next = demoSlider->value() + 10;
        // A step past the maximum starts over at the minimum: in a range of 0 to 100, 90 goes to
        // 100, and 100 would reach 110, so it goes to 0.
        demoSlider->SetValue(next > demoSlider->maxValue() ? demoSlider->minValue() : next);
        ShowSliderValue();
    });
    for (int i = 0; i < initialRows; ++i) AddRow();
    ShowSliderValue();
}

void GalleryController::Say(const std::string& text)
{
    if (statusText) statusText->SetText(text);
}

void GalleryController::AddRow()
{
    if (!galleryRow || !rows) return;
    engine::widgets::Widget* row = galleryRow->Instantiate(*rows);
    if (!row) return;
    // Counted only once the row exists, so a failed one uses up no number.
    const int n = ++_rowsMade;
    if (auto* r = row->GetComponent<GalleryRow>()) {
        // Name and value follow from n: row 1 takes the first name and 37, row 3 gets 111 % 100 =
        // 11, and row 6 is back at the first name.
        r->Setup(fmt::format("第{}行 {} ★", n, ROW_NAMES[static_cast<std::size_t>(n - 1) % ROW_NAMES.size()]),
                 static_cast<float>((n * 37) % 100));
    }
    // Tells the rows present, not n: after three rows, a clear and one more, the row is number 4
    // but the count is 1.
    Say(fmt::format("加了一行，共{}行", rows->childCount()));
}

void GalleryController::ShowSliderValue()
{
    if (!demoSlider || !sliderValueText) return;
    sliderValueText->SetText(fmt::format(SLIDER_VALUE, static_cast<int>(demoSlider->value()),
                                         static_cast<int>(demoSlider->maxValue())));
}

engine::Sequence GalleryController::FadeIn()
{
    // Doesn't test fadePanel; Fade has done so before it awaits this.
    co_await engine::Tween{FADE_SECONDS, [this](float t) { fadePanel->SetOpacity(t); }};
}

engine::Sequence GalleryController::Fade()
{
    if (!fadePanel) co_return;
    co_await engine::Tween{FADE_SECONDS, [this](float t) {
        fadePanel->SetOpacity(1.0f - t);
        if (spinner) spinner->SetRotation(360.0f * t);
    }};
    // Awaited, so the spinner is put back only after the panel has faded in.
    co_await FadeIn();
    if (spinner) spinner->SetRotation(0.0f);
}

}  // namespace app
