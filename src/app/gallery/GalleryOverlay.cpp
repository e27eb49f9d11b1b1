/*
 * Builds the debug window anew on each OnDebugGui call while the overlay is shown. It reads the
 * canvas's revision, the scene's frame count and the bound slider, and writes back to the slider
 * alone. OverlayTexts joins the same four texts the window draws.
 */
#include "app/gallery/GalleryOverlay.h"

#include <imgui.h>

#include <string>

#include "engine/widgets/Canvas.h"

namespace app {
namespace {

constexpr const char* TITLE = "组件画廊调试 (F1 关闭)";
constexpr const char* REVISION = "画面版本 %llu";
constexpr const char* FRAME = "帧 %llu";
constexpr const char* SLIDER = "滑条";

}  // namespace

std::string GalleryOverlay::OverlayTexts() const
{
    std::string t;
    for (const char* own : {TITLE, REVISION, FRAME, SLIDER}) t += own;
    return t;
}

void GalleryOverlay::OnDebugGui()
{
    if (!OverlayShown()) return;
    ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(420, 200), ImGuiCond_FirstUseEver);
    ImGui::Begin(TITLE, OpenFlag());
    if (canvas()) ImGui::Text(REVISION, static_cast<unsigned long long>(canvas()->tree().revision()));
    ImGui::Text(FRAME, static_cast<unsigned long long>(scene().FrameCount()));
    if (demoSlider) {
        float v = demoSlider->value();
        // ImGui edits the local copy and returns true when the user changed it, so SetValue is not
        // called on idle frames.
        if (ImGui::SliderFloat(SLIDER, &v, demoSlider->minValue(), demoSlider->maxValue())) demoSlider->SetValue(v);
    }
    ImGui::End();
}

}  // namespace app
