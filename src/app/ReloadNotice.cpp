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
// A white surface reads over the dark strip and over a card alike; the mark beside the text
// is the rise green or the low-value red.
constexpr Color SURFACE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color INK{0.184f, 0.227f, 0.290f, 1.0f};
constexpr Color DONE{0.494f, 0.749f, 0.427f, 1.0f};
constexpr Color TROUBLE{0.784f, 0.337f, 0.298f, 1.0f};
constexpr float MARK_WIDTH = 6.0f;
// The hide of the notice on screen; a newer notice stops it and starts its own.
constexpr char HIDE_OWNER = 0;

Label& NoticeText(WidgetTree& tree)
{
    if (auto* text = tree.Find<Label>(RELOAD_NOTICE_TEXT)) return *text;
    auto& panel = tree.root().AddChild<Panel>(RELOAD_NOTICE);
    panel.SetColor(SURFACE);
    panel.SetCornerRadius(24.0f);
    panel.SetRaycastTarget(false);
    RectLayout box;
    box.anchorMax = {1.0f, 0.0f};
    box.position = {0.0f, TOP};
    box.size = {0.0f, HEIGHT};
    box.offsets = {MARGIN, 0.0f, MARGIN, 0.0f};
    panel.SetLayout(box);
    auto& mark = panel.AddChild<Panel>(RELOAD_NOTICE_MARK);
    mark.SetCornerRadius(MARK_WIDTH / 2);
    mark.SetRaycastTarget(false);
    RectLayout stripe;
    stripe.anchorMax = {0.0f, 1.0f};
    stripe.position = {20.0f, 0.0f};
    stripe.size = {MARK_WIDTH, 0.0f};
    stripe.offsets = {0.0f, 24.0f, 0.0f, 24.0f};
    mark.SetLayout(stripe);
    auto& text = panel.AddChild<Label>(RELOAD_NOTICE_TEXT);
    text.SetColor(INK);
    text.SetRichText(false);  // a lint message may quote a tag
    text.SetFontSize(24.0f);
    text.SetMinFontSize(22.0f);
    text.SetLineSpacing(1.3f);
    text.SetAlignment(HAlign::Left, VAlign::Middle);
    text.SetRaycastTarget(false);
    text.SetLayout(RectLayout::Fill({44.0f, 12.0f, 24.0f, 12.0f}));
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

void ShowReloadNotice(engine::Scene& scene, const std::string& text, NoticeTone tone)
{
    auto* canvas = scene.FindObjectOfType<Canvas>();
    if (!canvas) return;
    Label& label = NoticeText(canvas->tree());
    label.SetText(text);
    if (auto* mark = canvas->tree().Find<Panel>(RELOAD_NOTICE_MARK)) mark->SetColor(tone == NoticeTone::Done ? DONE : TROUBLE);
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
