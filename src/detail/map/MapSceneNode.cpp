#include "detail/map/MapSceneNode.h"

#include "detail/map/MapPainter.h"

#include <QMatrix4x4>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QSGTransformNode>

namespace korvanta {

MapSceneNode::MapSceneNode(QQuickWindow *window)
    : window_(window)
    , background_(window->createRectangleNode())
    , tiles_(new QSGTransformNode)
    , lines_(new QSGTransformNode)
    , sprites_(new QSGNode) {
    background_->setColor(mapBackground());
    for (QSGNode *layer : std::initializer_list<QSGNode *>{background_, tiles_, lines_, sprites_})
        appendChildNode(layer);
}

MapSceneNode::~MapSceneNode() {
    // The image nodes go before the textures they show.
    removeAllChildNodes();
    for (QSGNode *layer : std::initializer_list<QSGNode *>{background_, tiles_, lines_, sprites_})
        delete layer;
}

void MapSceneNode::show(const MapScene &scene) {
    previousTextures_ = std::exchange(textures_, {});
    background_->setRect(QRectF(QPointF(0, 0), scene.size));
    tiles_->setMatrix(QMatrix4x4(scene.tilePlacement));
    place(tiles_, scene.tiles);
    lines_->setMatrix(QMatrix4x4(scene.linePlacement));
    place(lines_, scene.lines);
    place(sprites_, scene.sprites);
    previousTextures_.clear();
}

void MapSceneNode::place(QSGNode *parent, const std::vector<PlacedImage> &images) {
    while (parent->childCount() > static_cast<int>(images.size())) {
        QSGNode *last = parent->lastChild();
        parent->removeChildNode(last);
        delete last;
    }
    for (std::size_t i = 0; i < images.size(); ++i) {
        const PlacedImage &placed = images[i];
        const bool isNew = parent->childCount() <= static_cast<int>(i);
        // The software renderer reads a node's texture as soon as the node is added: it is set first.
        auto *node = isNew ? window_->createImageNode()
                           : static_cast<QSGImageNode *>(parent->childAtIndex(static_cast<int>(i)));
        QSGTexture *texture = this->texture(placed.image);
        if (node->texture() != texture) node->setTexture(texture);
        node->setRect(placed.target);
        node->setSourceRect(placed.source.isNull() ? QRectF(placed.image.rect()) : placed.source);
        if (isNew) {
            node->setFiltering(QSGTexture::Linear);
            node->setFlag(QSGNode::OwnedByParent);
            parent->appendChildNode(node);
        }
    }
}

QSGTexture *MapSceneNode::texture(const QImage &image) {
    const qint64 key = image.cacheKey();
    if (const auto made = textures_.find(key); made != textures_.end()) return made->second.get();
    auto kept = previousTextures_.extract(key);
    std::unique_ptr<QSGTexture> texture =
        kept ? std::move(kept.mapped()) : std::unique_ptr<QSGTexture>(window_->createTextureFromImage(image));
    return textures_.emplace(key, std::move(texture)).first->second.get();
}

} // namespace korvanta
