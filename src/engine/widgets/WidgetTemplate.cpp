/*
 * Passes a template to its builder, which makes the copy under the parent.
 */
#include "engine/widgets/WidgetTemplate.h"

#include "engine/widgets/SceneBuilder.h"

namespace engine::widgets {

Widget* WidgetTemplate::Instantiate(Widget& parent) const { return _builder.Instantiate(*this, parent); }

}  // namespace engine::widgets
