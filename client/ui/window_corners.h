#pragma once

#include <QColor>
#include <QQuickItem>

// The rounded corners of a window that draws its background with its clear colour: the clear
// fills every pixel with that colour at the start of a frame, and at each corner this writes what
// a Rectangle of `color` and `radius` draws over nothing (the colour times the rounded shape's
// anti-aliased coverage, transparent outside it). A Rectangle the size of the window is
// anti-aliased, and so blended: a software renderer draws it over every pixel at each frame,
// where the clear costs next to nothing. The corners are written without blending, from the
// geometry a Rectangle of that colour and radius is drawn with; they stand first in the window,
// under everything else, which is then drawn over them as over that Rectangle. They follow the
// item's size.
class WindowCorners : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
  Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)

 public:
  explicit WindowCorners(QQuickItem* parent = nullptr);

  QColor color() const { return color_; }
  void setColor(const QColor& color);
  qreal radius() const { return radius_; }
  void setRadius(qreal radius);

 signals:
  void colorChanged();
  void radiusChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* old_node, UpdatePaintNodeData*) override;
  void geometryChange(const QRectF& new_geometry, const QRectF& old_geometry) override;

 private:
  QColor color_ = Qt::transparent;
  qreal radius_ = 0;
};
