#include "detail/map/FlightPathMapView.h"

#include "detail/map/MapAnnotations.h"
#include "detail/map/MapPainter.h"

#include <QColor>
#include <QMouseEvent>
#include <QPainter>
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

} // namespace

FlightPathMapView::FlightPathMapView(QQuickItem *parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    setAcceptedMouseButtons(Qt::LeftButton);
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
        connect(model_, &KorvantaModel::useMetricChanged, this, [this] { update(); });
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
    emit tilesChanged();
    update();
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
        connect(tiles_.get(), &TileLoader::tileLoaded, this, [this] { update(); });
    } else if (!tileURLTemplate_.isEmpty()) {
        qWarning("Map tiles: the address template is not allowed (HTTPS, file:// or HTTP to 127.0.0.1 with "
                 "{z}, {x} and {y})");
    }
    emit tilesChanged();
    requestTiles();
    update();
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
    QQuickPaintedItem::componentComplete();
    appearIfReady();
}

void FlightPathMapView::appearIfReady() {
    // The view is shown once it has a model and a size.
    if (!isComponentComplete() || !model_ || width() <= 0 || height() <= 0 || cameraState_.hasAppeared())
        return;
    if (cameraState_.appear(model_->visibleMapRegionCache(), frame())) cameraMoved();
}

void FlightPathMapView::segmentsChanged() {
    segmentLayer_.setSegments(model_ ? std::span(model_->visibleMapSegments())
                                     : std::span<const VisibleMapSegment>());
    update();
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
    updateHoveredAnnotations();
    update();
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
    if (cameraState_.moveByUser(camera)) cameraMoved();
}

void FlightPathMapView::cameraMoved() {
    emit cameraChanged();
    updateHoveredAnnotations();
    requestTiles();
    update();
}

void FlightPathMapView::requestTiles() {
    if (!tiles_ || !cameraState_.camera()) return;
    tiles_->setWantedTiles(tileKeys(visibleTileRange(camera(), viewport())));
}

void FlightPathMapView::updateHoveredAnnotations() {
    QVariantList annotations;
    if (model_) {
        const auto points = model_->hoveredPoints();
        const auto visible = model_->visibleTracks();
        for (const HoveredAnnotation &a : korvanta::hoveredAnnotations(points, visible)) {
            const ScreenPoint p = screenPoint(camera(), viewport(), a.coordinate);
            annotations.append(QVariantMap{{QStringLiteral("x"), p.x},
                                           {QStringLiteral("y"), p.y},
                                           {QStringLiteral("name"), QString::fromStdString(a.name)},
                                           {QStringLiteral("color"), colorText(a.color)},
                                           {QStringLiteral("pillColor"), colorText(a.color, 0.85)}});
        }
    }
    if (annotations == hoveredAnnotations_) return;
    hoveredAnnotations_ = annotations;
    emit hoveredAnnotationsChanged();
}

void FlightPathMapView::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() == oldGeometry.size()) return;
    if (!cameraState_.hasAppeared())
        appearIfReady();
    else if (cameraState_.rebuild(frame()))
        cameraMoved();
    else {
        updateHoveredAnnotations();
        requestTiles();
    }
}

void FlightPathMapView::paint(QPainter *painter) {
    ++paintCount_;
    const ViewportSize size = viewport();
    paintBackground(*painter, size);
    if (cameraState_.camera() && model_) {
        const MapCamera shown = camera();
        if (tiles_) paintTiles(*painter, shown, size, *tiles_);
        painter->setRenderHint(QPainter::Antialiasing);
        segmentLayer_.paint(*painter, shown, size, window() ? window()->effectiveDevicePixelRatio() : 1.0);
        if (jumpRunLine_) paintJumpRun(*painter, shown, size, *jumpRunLine_, labelFont_);
        if (exit_) paintExitMarker(*painter, screenPoint(shown, size, *exit_));
        if (landing_) paintLandingMarker(*painter, screenPoint(shown, size, *landing_));
        paintScaleBar(*painter, shown, size, model_->useMetric(), smallFont_);
    }
    if (tiles_) paintAttribution(*painter, size, tileAttribution_, smallFont_);
    emit painted();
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
