/*
 * Fills the row's text and bar, skipping a widget that is null.
 */
#include "app/gallery/GalleryRow.h"

namespace app {

void GalleryRow::Setup(const std::string& text, float value)
{
    if (rowLabel) rowLabel->SetText(text);
    if (rowBar) rowBar->SetValue(value);
}

}  // namespace app
