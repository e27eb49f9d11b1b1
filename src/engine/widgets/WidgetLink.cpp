#include "engine/widgets/WidgetLink.h"

#include "engine/widgets/Widget.h"

namespace engine::widgets {

void WidgetLink::OnDestroy()
{
    if (!_widget) return;
    _widget->LinkObject(nullptr);
    // A widget already out of its tree is being released from the widget side.
    if (_widget->tree()) _widget->Destroy();
    _widget = nullptr;
}

}  // namespace engine::widgets
