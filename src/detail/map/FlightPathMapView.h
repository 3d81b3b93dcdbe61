#pragma once

#include "detail/map/MapCamera.h"
#include "detail/map/MapCameraState.h"
#include "detail/map/SegmentLayer.h"
#include "detail/map/TileLoader.h"
#include "model/KorvantaModel.h"

#include <QFont>
#include <QPointF>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace korvanta {

// The flight-path map: tiles, the visible tracks' segments, the jump run and the lead track's exit and
// landing, read from the model. The segments are projected once per change and drawn into a layer that a
// pan only moves; hovering repaints nothing and only moves the pins, which QML places at
// `hoveredAnnotations`. Drag pans, the wheel and a double click zoom, Ctrl+drag turns the map.
class FlightPathMapView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(korvanta::KorvantaModel *model READ model WRITE setModel NOTIFY modelChanged)
    // The imagery: an address template with {z}, {x} and {y}; empty, or not allowed, for none.
    Q_PROPERTY(QString tileURLTemplate READ tileURLTemplate WRITE setTileURLTemplate NOTIFY tilesChanged)
    Q_PROPERTY(QString tileAttribution READ tileAttribution WRITE setTileAttribution NOTIFY tilesChanged)
    // Where the tiles are kept on disk; the user's cache folder unless set.
    Q_PROPERTY(QString tileCacheFolder READ tileCacheFolder WRITE setTileCacheFolder NOTIFY tilesChanged)
    // Degrees the map is turned clockwise; 0 with north up.
    Q_PROPERTY(double mapRotation READ mapRotation NOTIFY cameraChanged)
    Q_PROPERTY(double zoom READ zoom NOTIFY cameraChanged)
    // Per hovered sample: {x, y, name, color, pillColor}, x and y in this item, colours as #AARRGGBB.
    Q_PROPERTY(QVariantList hoveredAnnotations READ hoveredAnnotations NOTIFY hoveredAnnotationsChanged)
    // How many times the map was painted, and its lines drawn, for tests.
    Q_PROPERTY(int paintCount READ paintCount NOTIFY painted)
    Q_PROPERTY(int lineRenderCount READ lineRenderCount NOTIFY painted)

public:
    explicit FlightPathMapView(QQuickItem *parent = nullptr);

    KorvantaModel *model() const { return model_; }
    void setModel(KorvantaModel *model);
    QString tileURLTemplate() const { return tileURLTemplate_; }
    void setTileURLTemplate(const QString &urlTemplate);
    QString tileAttribution() const { return tileAttribution_; }
    void setTileAttribution(const QString &attribution);
    QString tileCacheFolder() const { return tileCacheFolder_; }
    void setTileCacheFolder(const QString &folder);
    double mapRotation() const { return camera().rotation; }
    double zoom() const { return camera().zoom; }
    QVariantList hoveredAnnotations() const { return hoveredAnnotations_; }
    int paintCount() const { return paintCount_; }
    int lineRenderCount() const { return segmentLayer_.renderCount(); }

    const MapCameraState &cameraState() const { return cameraState_; }
    Q_INVOKABLE QPointF project(double latitude, double longitude) const;
    Q_INVOKABLE void resetNorth();

    void paint(QPainter *painter) override;

signals:
    void modelChanged();
    void tilesChanged();
    void cameraChanged();
    void hoveredAnnotationsChanged();
    void painted();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    MapCamera camera() const { return cameraState_.camera().value_or(MapCamera{}); }
    ViewportSize viewport() const { return {width(), height()}; }
    MapCameraState::Frame frame() const;
    void appearIfReady();
    void segmentsChanged();
    void contentChanged();
    void regionChanged();
    void rebuild();
    void moveByUser(const MapCamera &camera);
    void cameraMoved();
    void updateHoveredAnnotations();
    void makeTileLoader();
    void requestTiles();

    QPointer<KorvantaModel> model_;
    QString tileURLTemplate_;
    QString tileAttribution_;
    QString tileCacheFolder_;
    std::unique_ptr<TileLoader> tiles_;
    MapCameraState cameraState_;
    SegmentLayer segmentLayer_;
    std::optional<MapLine> jumpRunLine_;
    std::optional<Coordinate> exit_;
    std::optional<Coordinate> landing_;
    QVariantList hoveredAnnotations_;
    QFont labelFont_;
    QFont smallFont_;
    QPointF pressPoint_;
    bool isRotating_ = false;
    int paintCount_ = 0;
};

} // namespace korvanta
