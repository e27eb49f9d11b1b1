#include "app/ReloadNotice.h"

#include "engine/Scene.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"

namespace app {
namespace {

using namespace engine::widgets;

constexpr float NOTICE_SECONDS = 6.0f;
// Below the phone's status bar, the width of a card.
constexpr float TOP = 56.0f;
constexpr float HEIGHT = 136.0f;
constexpr float MARGIN = 24.0f;
constexpr Color INK{0.184f, 0.227f, 0.290f, 0.94f};
constexpr Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
// The hide of the notice on screen; a newer notice stops it and starts its own.
constexpr char HIDE_OWNER = 0;

Label& NoticeText(WidgetTree& tree)
{
    if (auto* text = tree.Find<Label>(RELOAD_NOTICE_TEXT)) return *text;
    auto& panel = tree.root().AddChild<Panel>(RELOAD_NOTICE);
    panel.SetColor(INK);
    panel.SetCornerRadius(24.0f);
    panel.SetRaycastTarget(false);
    RectLayout box;
    box.anchorMax = {1.0f, 0.0f};
    box.position = {0.0f, TOP};
    box.size = {0.0f, HEIGHT};
    box.offsets = {MARGIN, 0.0f, MARGIN, 0.0f};
    panel.SetLayout(box);
    auto& text = panel.AddChild<Label>(RELOAD_NOTICE_TEXT);
    text.SetColor(WHITE);
    text.SetRichText(false);  // a lint message may quote a tag
    text.SetFontSize(24.0f);
    text.SetMinFontSize(22.0f);
    text.SetLineSpacing(1.3f);
    text.SetAlignment(HAlign::Left, VAlign::Middle);
    text.SetRaycastTarget(false);
    text.SetLayout(RectLayout::Fill({24.0f, 12.0f, 24.0f, 12.0f}));
    return text;
}

engine::Sequence HideLater(engine::Scene& scene)
{
    co_await engine::WaitSeconds{NOTICE_SECONDS};
    // Looked up again: the tree may have been rebuilt meanwhile.
    if (auto* canvas = scene.FindObjectOfType<Canvas>()) {
        if (Widget* notice = canvas->tree().Find(RELOAD_NOTICE)) notice->SetActive(false);
    }
}

}  // namespace

void ShowReloadNotice(engine::Scene& scene, const std::string& text)
{
    auto* canvas = scene.FindObjectOfType<Canvas>();
    if (!canvas) return;
    Label& label = NoticeText(canvas->tree());
    label.SetText(text);
    if (Widget* notice = label.parent()) {
        notice->SetActive(true);
        // Drawn last, over whatever panel opened since.
        Widget& root = canvas->tree().root();
        if (root.children().back().get() != notice) root.AddChild(root.RemoveChild(*notice));
    }
    scene.sequences().StopAll(&HIDE_OWNER);
    scene.sequences().Start(HideLater(scene), &HIDE_OWNER);
}

}  // namespace app
