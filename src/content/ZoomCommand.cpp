#include "content/ZoomCommand.h"

#include "model/KorvantaModel.h"

namespace korvanta {

void applyZoom(KorvantaModel &model, std::optional<ZoomMode> mode) {
    if (!mode) {
        model.resetZoom();
        return;
    }
    model.setActiveZoomMode(mode);
    model.applyZoomMode(*mode);
}

void zoomToRange(KorvantaModel &model, ClosedRange range) {
    if (model.activeZoomMode()) model.setActiveZoomMode(std::nullopt);
    model.setZoomRange(range);
}

} // namespace korvanta
