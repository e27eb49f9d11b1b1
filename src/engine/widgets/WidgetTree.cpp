/*
 * Owns a scene's widgets and decides when they are laid out and freed. A change of height or
 * layout only sets a flag, and the next UpdateLayout resolves the rectangles from the root down.
 * Removed widgets pass through Bury, and BeginFrame, which also sets the frame they are dated
 * with, frees them later.
 */
#include "engine/widgets/WidgetTree.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"

namespace engine::widgets {

WidgetTree::WidgetTree() : _root(std::make_unique<Container>("")) { _root->SetTree(this); }

WidgetTree::~WidgetTree()
{
    // Children first refer to their tree while going; detach them from it up front.
    _root->SetTree(nullptr);
    for (auto& b : _buried) b.widget->SetTree(nullptr);
}

Widget* WidgetTree::Find(std::string_view name) const
{
    if (name.empty()) return nullptr;
    for (const auto& c : _root->children()) {
        if (Widget* w = c->FindInSubtree(name)) return w;
    }
    return nullptr;
}

void WidgetTree::FitTo(const Viewport& view)
{
    if (view.referenceHeight() == _referenceHeight) return;
    _referenceHeight = view.referenceHeight();
    MarkLayoutDirty();
}

void WidgetTree::UpdateLayout()
{
    if (!_layoutDirty) return;
    // Cleared before arranging, so a change marked while Arrange runs is picked up by the next
    // call.
    _layoutDirty = false;
    _root->_rect = {0.0f, 0.0f, REFERENCE_WIDTH, _referenceHeight};
    _root->Arrange();
}

void WidgetTree::Bury(std::unique_ptr<Widget> widget)
{
    if (!widget) return;
    auto destroyObjects = [](auto& self, Widget& w) -> void {
        if (GameObject* o = w.gameObject()) o->Destroy();
        for (const auto& c : w.children()) self(self, *c);
    };
    destroyObjects(destroyObjects, *widget);
    _buried.push_back({std::move(widget), _frame});
}

void WidgetTree::BeginFrame(std::uint64_t frame)
{
    _frame = frame;
    // A widget buried in frame 5 is still held in frame 6 and freed when frame 7 begins.
    std::erase_if(_buried, [frame](const Buried& b) { return frame > b.frame + 1; });
}

SequenceHandle WidgetTree::Track(SequenceHandle motion)
{
    std::erase_if(_motions, [](const SequenceHandle& m) { return !m.Running(); });
    _motions.push_back(motion);
    return motion;
}

std::size_t WidgetTree::moving() const
{
    return static_cast<std::size_t>(
        std::count_if(_motions.begin(), _motions.end(), [](const SequenceHandle& m) { return m.Running(); }));
}

// The limit of eight rounds makes this end even when each stopped motion starts another; motions
// left then stay tracked.
void WidgetTree::SettleMotions()
{
    // Taken out first: a motion's end may start another, which is settled in the next round.
    for (int round = 0; round < 8 && !_motions.empty(); ++round) {
        std::vector<SequenceHandle> motions = std::exchange(_motions, {});
        for (SequenceHandle& m : motions) m.Stop();
    }
}

}  // namespace engine::widgets
