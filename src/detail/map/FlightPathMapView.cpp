#include "detail/map/FlightPathMapView.h"

#include "detail/map/MapAnnotations.h"
#include "detail/map/MapTiles.h"
#include "detail/map/WebMercator.h"

#include <QColor>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QWheelEvent>
#include <cmath>

namespace korvanta {
namespace {

QString colorText(const Color &color, double opacity = 1) {
    QColor qtColor(color.red, color.green, color.blue);
    qtColor.setAlphaF(static_cast<float>(opacity));
    return qtColor.name(QColor::HexArgb);
}

// The camera counts as settled after this long without a move.
constexpr int settleMs = 200;
constexpr double scaleBarMargin = 12;
constexpr double scaleBarMaxLength = 120;

QRectF placedAt(const MapSprite &sprite, QPointF at) {
    // Whole points keep the pictures sharp.
    const QPointF topLeft = at - sprite.anchor;
    return {QPointF(std::round(topLeft.x()), std::round(topLeft.y())), sprite.image.deviceIndependentSize()};
}

} // namespace

FlightPathMapView::FlightPathMapView(QQuickItem *parent)
    : QQuickItem(parent)
    , segmentLayer_([this] { redraw(); }) {
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::LeftButton);
    settle_.setSingleShot(true);
    settle_.setInterval(settleMs);
    connect(&settle_, &QTimer::timeout, this, &FlightPathMapView::redraw);
    labelFont_.setPixelSize(11);
    labelFont_.setWeight(QFont::DemiBold);
    smallFont_.setPixelSize(10);
    tileCacheFolder_ =
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/tiles");
}

void FlightPathMapView::setModel(KorvantaModel *model) {
    if (model_ == model) return;
    if (model_) disconnect(model_, nullptr, this, nullptr);
    model_ = model;
    if (model_) {
        connect(model_, &KorvantaModel::visibleMapSegmentsChanged, this, &FlightPathMapView::segmentsChanged);
        connect(model_, &KorvantaModel::visibleTracksChanged, this, &FlightPathMapView::contentChanged);
        connect(model_, &KorvantaModel::tracksChanged, this, &FlightPathMapView::contentChanged);
        connect(model_, &KorvantaModel::visibleMapRegionCacheChanged, this,
                &FlightPathMapView::regionChanged);
        connect(model_, &KorvantaModel::cameraUpdateTriggerChanged, this, &FlightPathMapView::rebuild);
        connect(model_, &KorvantaModel::hoveredPointsChanged, this,
                &FlightPathMapView::updateHoveredAnnotations);
        connect(model_, &KorvantaModel::useMetricChanged, this, &FlightPathMapView::redraw);
    }
    emit modelChanged();
    segmentsChanged();
    contentChanged();
    appearIfReady();
}

void FlightPathMapView::setTileURLTemplate(const QString &urlTemplate) {
    if (tileURLTemplate_ == urlTemplate) return;
    tileURLTemplate_ = urlTemplate;
    makeTileLoader();
}

void FlightPathMapView::setTileAttribution(const QString &attribution) {
    if (tileAttribution_ == attribution) return;
    tileAttribution_ = attribution;
    attributionSprite_ = {};
    emit tilesChanged();
    redraw();
}

void FlightPathMapView::setTileCacheFolder(const QString &folder) {
    if (tileCacheFolder_ == folder) return;
    tileCacheFolder_ = folder;
    makeTileLoader();
}

void FlightPathMapView::makeTileLoader() {
    tiles_.reset();
    if (isAllowedTileTemplate(tileURLTemplate_)) {
        tiles_ =
            std::make_unique<TileLoader>(TileSource{tileURLTemplate_, tileAttribution_}, tileCacheFolder_);
        connect(tiles_.get(), &TileLoader::tileLoaded, this, &FlightPathMapView::redraw);
    } else if (!tileURLTemplate_.isEmpty()) {
        qWarning("Map tiles: the address template is not allowed (HTTPS, file:// or HTTP to 127.0.0.1 with "
                 "{z}, {x} and {y})");
    }
    emit tilesChanged();
    requestTiles();
    redraw();
}

QPointF FlightPathMapView::project(double latitude, double longitude) const {
    const ScreenPoint p = screenPoint(camera(), viewport(), {latitude, longitude});
    return {p.x, p.y};
}

void FlightPathMapView::resetNorth() {
    moveByUser(northUp(camera()));
}

MapCameraState::Frame FlightPathMapView::frame() const {
    if (!model_) return {std::nullopt, viewport()};
    return {contentBounds(model_->visibleMapSegments(), jumpRunLine_), viewport()};
}

void FlightPathMapView::componentComplete() {
    QQuickItem::componentComplete();
    appearIfReady();
}

void FlightPathMapView::appearIfReady() {
    // The view is shown once it has a model and a size.
    if (!isComponentComplete() || !model_ || width() <= 0 || height() <= 0 || cameraState_.hasAppeared())
        return;
    if (cameraState_.appear(model_->visibleMapRegionCache(), frame())) cameraMoved();
}

void FlightPathMapView::segmentsChanged() {
    // Projected once for the next frame, however many of the model's changes led to it.
    isContentStale_ = true;
    redraw();
}

void FlightPathMapView::contentChanged() {
    jumpRunLine_ = model_ ? model_->jumpRunLine() : std::nullopt;
    exit_.reset();
    landing_.reset();
    if (model_) {
        const auto visible = model_->visibleTracks();
        if (!visible.empty()) {
            exit_ = exitMarkerCoordinate(*visible.front());
            landing_ = landingMarkerCoordinate(*visible.front());
        }
    }
    segmentsChanged();
    updateHoveredAnnotations();
}

void FlightPathMapView::regionChanged() {
    if (!model_) return;
    if (cameraState_.setVisibleRegion(model_->visibleMapRegionCache(), frame())) cameraMoved();
}

void FlightPathMapView::rebuild() {
    if (!cameraState_.hasAppeared())
        appearIfReady();
    else if (cameraState_.rebuild(frame()))
        cameraMoved();
}

void FlightPathMapView::moveByUser(const MapCamera &camera) {
    if (!cameraState_.moveByUser(camera)) return;
    cameraMoved();
    // A gesture goes on: the lines are sharpened once it rests, not on each of its steps.
    settle_.start();
}

void FlightPathMapView::cameraMoved() {
    settle_.stop();
    emit cameraChanged();
    updateHoveredAnnotations();
    requestTiles();
    redraw();
}

void FlightPathMapView::requestTiles() {
    if (!tiles_ || !cameraState_.camera()) return;
    tiles_->setWantedTiles(tileKeys(visibleTileRange(camera(), viewport())));
}

void FlightPathMapView::updateHoveredAnnotations() {
    std::vector<HoveredPinRow> pins;
    if (model_) {
        const auto points = model_->hoveredPoints();
        pins.resize(points.size());
        for (const HoveredAnnotation &a : korvanta::hoveredAnnotations(points, model_->visibleTracks())) {
            const ScreenPoint p = screenPoint(camera(), viewport(), a.coordinate);
            pins[a.index] = {true,
                             p.x,
                             p.y,
                             QString::fromStdString(a.name),
                             colorText(a.color),
                             colorText(a.color, 0.85),
                             needsDarkText(a.color) ? QStringLiteral("black") : QStringLiteral("white")};
        }
    }
    hoveredAnnotations_.setRows(std::move(pins));
}

void FlightPathMapView::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() == oldGeometry.size()) return;
    redraw();
    if (!cameraState_.hasAppeared())
        appearIfReady();
    else if (cameraState_.rebuild(frame()))
        cameraMoved();
    else {
        updateHoveredAnnotations();
        requestTiles();
    }
}

void FlightPathMapView::itemChange(ItemChange change, const ItemChangeData &value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemDevicePixelRatioHasChanged || change == ItemSceneChange) redraw();
}

void FlightPathMapView::redraw() {
    polish();
    update();
}

double FlightPathMapView::devicePixelRatio() const {
    return window() ? window()->effectiveDevicePixelRatio() : 1.0;
}

void FlightPathMapView::updatePolish() {
    ++sceneCount_;
    const ViewportSize size = viewport();
    scene_ = MapScene{QSizeF(size.width, size.height), {}, {}, {}, {}, {}};
    if (isContentStale_) {
        isContentStale_ = false;
        segmentLayer_.setContent(model_ ? std::span(model_->visibleMapSegments())
                                        : std::span<const VisibleMapSegment>(),
                                 jumpRunLine_);
    }
    if (cameraState_.camera() && model_) {
        const MapCamera shown = camera();
        if (tiles_) {
            TileLayout layout = tileLayout(shown, size, *tiles_);
            scene_.tilePlacement = layout.placement;
            scene_.tiles = std::move(layout.tiles);
        }
        const double ratio = devicePixelRatio();
        if (segmentLayer_.needsRender(shown, size, ratio, !settle_.isActive()))
            segmentLayer_.render(shown, size, ratio);
        scene_.linePlacement = segmentLayer_.placement(shown, size);
        for (const QImage &lines : segmentLayer_.images())
            scene_.lines.push_back({lines, {}, QRectF(QPointF(0, 0), lines.deviceIndependentSize())});
        addSprites(shown);
    }
    emit sceneMade();
}

void FlightPathMapView::makeSprites() {
    const double ratio = devicePixelRatio();
    if (ratio == spriteRatio_) return;
    spriteRatio_ = ratio;
    exitSprite_ = exitMarkerSprite(ratio);
    landingSprite_ = landingMarkerSprite(ratio);
    const QFontMetricsF metrics(labelFont_);
    labelSprite_ = jumpRunLabelSprite(
        QSizeF(metrics.horizontalAdvance(QStringLiteral("Jump Run")) + 8, metrics.height() + 4), labelFont_,
        ratio);
    attributionSprite_ = {};
    scaleBar_ = {};
}

void FlightPathMapView::addSprites(const MapCamera &camera) {
    makeSprites();
    const ViewportSize size = viewport();
    auto place = [this](const MapSprite &sprite, QPointF at) {
        scene_.sprites.push_back({sprite.image, {}, placedAt(sprite, at)});
    };
    if (jumpRunLine_) {
        const QSizeF labelSize = labelSprite_.image.deviceIndependentSize();
        // The label's text box, less its padding.
        if (const auto rect = jumpRunLabelRect(screenPoint(camera, size, jumpRunLine_->start),
                                               screenPoint(camera, size, jumpRunLine_->end),
                                               labelSize.width() - 8, labelSize.height() - 4, size))
            place(labelSprite_, {rect->x, rect->y});
    }
    for (const auto &[coordinate, sprite] :
         {std::pair{exit_, &exitSprite_}, std::pair{landing_, &landingSprite_}})
        if (coordinate) {
            const ScreenPoint p = screenPoint(camera, size, *coordinate);
            place(*sprite, {p.x, p.y});
        }
    const ScaleBar bar =
        scaleBar(metresPerPoint(camera.center.latitude, camera.zoom), scaleBarMaxLength, model_->useMetric());
    if (!bar.label.empty()) {
        if (bar != scaleBar_) {
            scaleBar_ = bar;
            scaleBarSprite_ = scaleBarSprite(bar, smallFont_, spriteRatio_);
        }
        place(scaleBarSprite_, {scaleBarMargin, size.height - scaleBarMargin});
    }
    if (tiles_ && !tileAttribution_.isEmpty()) {
        if (attributionSprite_.image.isNull())
            attributionSprite_ = attributionSprite(tileAttribution_, smallFont_, spriteRatio_);
        place(attributionSprite_, {size.width, size.height});
    }
}

QSGNode *FlightPathMapView::updatePaintNode(QSGNode *node, UpdatePaintNodeData *) {
    auto *map = static_cast<MapSceneNode *>(node);
    if (!map) map = new MapSceneNode(window());
    map->show(scene_);
    return map;
}

void FlightPathMapView::mousePressEvent(QMouseEvent *event) {
    pressPoint_ = event->position();
    isRotating_ = event->modifiers().testFlag(Qt::ControlModifier);
    event->accept();
}

void FlightPathMapView::mouseMoveEvent(QMouseEvent *event) {
    if (!cameraState_.camera()) return;
    const QPointF now = event->position();
    if (isRotating_) {
        moveByUser(
            rotatedByDrag(camera(), viewport(), {pressPoint_.x(), pressPoint_.y()}, {now.x(), now.y()}));
    } else {
        moveByUser(panned(camera(), viewport(), now.x() - pressPoint_.x(), now.y() - pressPoint_.y()));
    }
    pressPoint_ = now;
    event->accept();
}

void FlightPathMapView::mouseReleaseEvent(QMouseEvent *event) {
    isRotating_ = false;
    event->accept();
}

void FlightPathMapView::mouseDoubleClickEvent(QMouseEvent *event) {
    if (!cameraState_.camera()) return;
    const QPointF at = event->position();
    moveByUser(zoomedAt(camera(), viewport(), {at.x(), at.y()}, zoomPerDoubleClick));
    event->accept();
}

void FlightPathMapView::wheelEvent(QWheelEvent *event) {
    if (!cameraState_.camera()) return;
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0) return;
    const QPointF at = event->position();
    moveByUser(zoomedAt(camera(), viewport(), {at.x(), at.y()}, notches * zoomPerWheelNotch));
    event->accept();
}

} // namespace korvanta
