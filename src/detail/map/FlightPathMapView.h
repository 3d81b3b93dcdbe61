#pragma once

#include "detail/map/HoveredPinList.h"
#include "detail/map/MapCamera.h"
#include "detail/map/MapCameraState.h"
#include "detail/map/MapSceneNode.h"
#include "detail/map/MapSprites.h"
#include "detail/map/SegmentLayer.h"
#include "detail/map/TileLoader.h"
#include "model/KorvantaModel.h"

#include <QFont>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace korvanta {

// The flight-path map: tiles, the visible tracks' segments, the jump run and the lead track's exit and
// landing, read from the model, as scene-graph nodes. The tiles and the layer of lines are textures under
// transforms, so that moving the camera mostly changes matrices; the markers, the "Jump Run" label and the
// scale bar are small pictures placed on the view. Hovering changes nothing here and only moves the pins,
// which QML places at `hoveredAnnotations`. Drag pans, the wheel and a double click zoom, Ctrl+drag turns
// the map.
class FlightPathMapView : public QQuickItem {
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
    // The pins at the hovered time (HoveredPinList), one per visible track, placed in this item.
    Q_PROPERTY(QAbstractItemModel *hoveredAnnotations READ hoveredAnnotations CONSTANT)
    // How many times the map's frame was worked out, and its lines drawn, for tests.
    Q_PROPERTY(int sceneCount READ sceneCount NOTIFY sceneMade)
    Q_PROPERTY(int lineRenderCount READ lineRenderCount NOTIFY sceneMade)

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
    HoveredPinList *hoveredAnnotations() { return &hoveredAnnotations_; }
    int sceneCount() const { return sceneCount_; }
    int lineRenderCount() const { return segmentLayer_.renderCount(); }

    const MapCameraState &cameraState() const { return cameraState_; }
    Q_INVOKABLE QPointF project(double latitude, double longitude) const;
    Q_INVOKABLE void resetNorth();

signals:
    void modelChanged();
    void tilesChanged();
    void cameraChanged();
    void sceneMade();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *) override;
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
    // Works out the next frame (in updatePolish) and has it drawn.
    void redraw();
    double devicePixelRatio() const;
    void makeSprites();
    void addSprites(const MapCamera &camera);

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
    HoveredPinList hoveredAnnotations_;
    QFont labelFont_;
    QFont smallFont_;
    QPointF pressPoint_;
    bool isRotating_ = false;
    // The segments or the jump run changed since the lines' content was last made.
    bool isContentStale_ = true;
    // Runs while the user moves the map and a moment after: the lines are then drawn sharp again. Other
    // camera moves are single steps, drawn sharp at once.
    QTimer settle_;
    // For the device pixel ratio they were drawn at.
    double spriteRatio_ = 0;
    MapSprite exitSprite_;
    MapSprite landingSprite_;
    MapSprite labelSprite_;
    MapSprite attributionSprite_;
    ScaleBar scaleBar_;
    MapSprite scaleBarSprite_;
    MapScene scene_;
    int sceneCount_ = 0;
};

} // namespace korvanta
