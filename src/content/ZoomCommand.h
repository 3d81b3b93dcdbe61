#pragma once

#include "core/DisplayWindow.h"
#include "core/ZoomMode.h"

#include <optional>

namespace korvanta {

class KorvantaModel;

// Zooms the loaded jump as a zoom button or menu command does: sets the named zoom (telling observers only
// of a real change) and applies it, or, with none, shows the whole jump.
void applyZoom(KorvantaModel &model, std::optional<ZoomMode> mode);
// Zooms to `range` as a drag across the charts does: the named zoom, if any, is cleared.
void zoomToRange(KorvantaModel &model, ClosedRange range);

} // namespace korvanta
