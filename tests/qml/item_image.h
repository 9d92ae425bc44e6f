#pragma once

#include <QEventLoop>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QSharedPointer>
#include <QString>
#include <QTimer>

// Renders `item` alone into a PNG at `path`; waits for the render loop to deliver the picture.
// Shared by the Quick Test suites' support objects.
inline bool save_item_image(QQuickItem* item, const QString& path) {
  if (!item) return false;
  QSharedPointer<QQuickItemGrabResult> result = item->grabToImage();
  if (!result) return false;
  QEventLoop loop;
  QObject::connect(result.data(), &QQuickItemGrabResult::ready, &loop, &QEventLoop::quit);
  QTimer::singleShot(5000, &loop, &QEventLoop::quit);
  if (result->image().isNull()) loop.exec();
  return !result->image().isNull() && result->saveToFile(path);
}
