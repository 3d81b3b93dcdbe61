#pragma once

#include "detail/map/FlightPathMapView.h"
#include "fakes/CountingFolderAccess.h"
#include "fakes/InMemorySettingsStore.h"
#include "fakes/ManualExecutor.h"
#include "model/KorvantaModel.h"

#include <QQuickWindow>
#include <QTemporaryDir>
#include <memory>

namespace korvanta::testing {

// A loaded jump of two synthetic tracks, the companion's flown 0.03° further east, and a map of it in a
// window of 600 × 400.
class MapViewFixture {
public:
    MapViewFixture();
    ~MapViewFixture();

    KorvantaModel &model() { return *model_; }
    FlightPathMapView &map() { return *map_; }
    QQuickWindow &window() { return window_; }
    const JumpTrack &companion() const { return model_->tracks().at(1); }

    InMemorySettingsStore settings;
    CountingFolderAccess access;
    ManualExecutor executor;

private:
    QTemporaryDir root_;
    std::unique_ptr<KorvantaModel> model_;
    QQuickWindow window_;
    FlightPathMapView *map_ = nullptr;
};

} // namespace korvanta::testing
