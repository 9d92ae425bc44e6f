#include "client/ui/window_corners.h"

#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qsgadaptationlayer_p.h>
#include <QtQuick/private/qsgcontext_p.h>
#include <QQuickWindow>
#include <QSGClipNode>
#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QSGRendererInterface>
#include <QSGTransformNode>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kCorners = 4;

// The corners' nodes, each owned by its parent: first the four pieces, transparent, then each
// corner's shape clipped to its piece, in front of them.
class CornersNode : public QSGNode {
 public:
  explicit CornersNode(QSGContext& context) {
    auto* pieces = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 6 * kCorners);
    pieces->setDrawingMode(QSGGeometry::DrawTriangles);
    auto* transparent = new QSGFlatColorMaterial;
    transparent->setColor(Qt::transparent);
    // Written, not blended: the piece's pixels are transparent, not the clear's colour.
    transparent->setFlag(QSGMaterial::Blending, false);
    under = new QSGGeometryNode;
    under->setGeometry(pieces);
    under->setMaterial(transparent);
    under->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
    appendChildNode(under);
    for (Corner& corner : corners) {
      corner.clip = new QSGClipNode;
      corner.clip->setIsRectangular(true);
      corner.clip->setGeometry(new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 4));
      corner.clip->setFlag(QSGNode::OwnsGeometry);
      corner.place = new QSGTransformNode;
      corner.shape = context.createInternalRectangleNode();
      corner.shape->setAntialiasing(true);
      corner.place->appendChildNode(corner.shape);
      corner.clip->appendChildNode(corner.place);
      appendChildNode(corner.clip);
    }
  }

  struct Corner {
    QSGClipNode* clip = nullptr;
    QSGTransformNode* place = nullptr;
    QSGInternalRectangleNode* shape = nullptr;
  };

  QSGGeometryNode* under = nullptr;
  std::array<Corner, kCorners> corners;
};

}  // namespace

WindowCorners::WindowCorners(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents, true);
}

void WindowCorners::setColor(const QColor& color) {
  if (color == color_) return;
  color_ = color;
  update();
  emit colorChanged();
}

void WindowCorners::setRadius(qreal radius) {
  if (radius == radius_) return;
  radius_ = radius;
  update();
  emit radiusChanged();
}

void WindowCorners::geometryChange(const QRectF& new_geometry, const QRectF& old_geometry) {
  QQuickItem::geometryChange(new_geometry, old_geometry);
  if (new_geometry.size() != old_geometry.size()) update();
}

QSGNode* WindowCorners::updatePaintNode(QSGNode* old_node, UpdatePaintNodeData*) {
  const qreal w = width();
  const qreal h = height();
  // The rounding as drawn: no more than half the shorter side, as a Rectangle draws it.
  const qreal corner = std::max<qreal>(0, std::min(radius_, std::min(w, h) / 2));
  // A piece: the rounding and its smoothing lie within it; past it the edges are straight, and
  // their outer pixels covered whole.
  const qreal piece = std::ceil(corner);
  // The software renderer (the offscreen platform's, or a system without OpenGL) has neither
  // materials nor unblended writes: its rectangle nodes are not geometry nodes. There the window
  // keeps square corners in its colour.
  const QQuickWindow* shown_in = window();
  const bool software =
      !shown_in || !shown_in->rendererInterface() ||
      shown_in->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
  if (software || piece <= 0 || w <= 0 || h <= 0) {
    delete old_node;
    return nullptr;
  }
  auto* node = static_cast<CornersNode*>(old_node);
  if (!node) node = new CornersNode(*QQuickItemPrivate::get(this)->sceneGraphContext());
  // The same rounded shape, small (where the rounding takes a whole side, as long as it): its
  // corners are the item's, pixel for pixel, and each piece shows one of them.
  const qreal shape_width = std::min(w, 2 * piece + 2);
  const qreal shape_height = std::min(h, 2 * piece + 2);
  QSGGeometry::Point2D* pieces = node->under->geometry()->vertexDataAsPoint2D();
  for (int i = 0; i < kCorners; ++i) {
    const bool at_right = i % 2 == 1;
    const bool at_bottom = i >= 2;
    const QRectF rect(at_right ? w - piece : 0, at_bottom ? h - piece : 0, piece, piece);
    const std::array<QPointF, 6> quad = {rect.topLeft(),  rect.topRight(),    rect.bottomLeft(),
                                         rect.topRight(), rect.bottomRight(), rect.bottomLeft()};
    for (int v = 0; v < 6; ++v) pieces[6 * i + v].set(float(quad[v].x()), float(quad[v].y()));

    CornersNode::Corner& c = node->corners[i];
    c.clip->setClipRect(rect);
    QSGGeometry::updateRectGeometry(c.clip->geometry(), rect);
    c.clip->markDirty(QSGNode::DirtyGeometry);
    QMatrix4x4 place;
    place.translate(float(at_right ? w - shape_width : 0), float(at_bottom ? h - shape_height : 0));
    c.place->setMatrix(place);
    c.shape->setRect(QRectF(0, 0, shape_width, shape_height));
    c.shape->setColor(color_);
    c.shape->setPenWidth(0);
    c.shape->setGradientStops({});
    c.shape->setRadius(corner);
    c.shape->update();
    // Its pixels are those of a Rectangle drawn over nothing: its colour times its coverage,
    // written over the piece instead of blended with it.
    if (QSGMaterial* material = c.shape->material())
      material->setFlag(QSGMaterial::Blending, false);
  }
  node->under->markDirty(QSGNode::DirtyGeometry);
  return node;
}
