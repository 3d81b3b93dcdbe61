#pragma once

#include "detail/map/MapTiles.h"

#include <QColor>
#include <QSGNode>
#include <QSGTexture>
#include <QSizeF>
#include <QTransform>
#include <memory>
#include <unordered_map>
#include <vector>

class QQuickWindow;
class QSGRectangleNode;
class QSGTransformNode;

namespace korvanta {

// What the map shows in one frame: the background, the tiles and the line layer each under a transform
// of its own, and the sprites in view points.
struct MapScene {
    QSizeF size;
    QTransform tilePlacement;
    std::vector<PlacedImage> tiles;
    QTransform linePlacement;
    std::vector<PlacedImage> lines;
    std::vector<PlacedImage> sprites;
};

// The map's scene-graph nodes. An image is uploaded once as a texture and kept while a frame shows it,
// so that a frame that only moves the camera uploads nothing and changes only transforms and rectangles.
class MapSceneNode : public QSGNode {
public:
    explicit MapSceneNode(QQuickWindow *window);
    ~MapSceneNode() override;

    void show(const MapScene &scene);

private:
    void place(QSGNode *parent, const std::vector<PlacedImage> &images);
    QSGTexture *texture(const QImage &image);

    QQuickWindow *window_;
    QSGRectangleNode *background_;
    QSGTransformNode *tiles_;
    QSGTransformNode *lines_;
    QSGNode *sprites_;
    // By the image's cache key: those shown by the frame being made, and those of the frame before.
    std::unordered_map<qint64, std::unique_ptr<QSGTexture>> textures_;
    std::unordered_map<qint64, std::unique_ptr<QSGTexture>> previousTextures_;
};

} // namespace korvanta
