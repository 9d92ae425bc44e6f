#include "client/ui/startup_picture_provider.h"

#include <QImageReader>
#include <QMutexLocker>
#include <QtConcurrent>

#include <utility>

#include "client/common/job_waits.h"
#include "client/common/startup_trace.h"

namespace {

// Reads the picture as Qt Quick reads a file for an Image: the whole picture, or scaled to the
// requested size (a zero side keeps the aspect ratio).
QImage read_picture(const QString& path, const QSize& requestedSize) {
  QImageReader reader(path);
  if (requestedSize.width() > 0 || requestedSize.height() > 0) {
    const QSize full = reader.size();
    if (full.isValid()) {
      QSize scaled = requestedSize;
      if (scaled.width() <= 0) {
        scaled.setWidth(qMax(1, full.width() * scaled.height() / full.height()));
      } else if (scaled.height() <= 0) {
        scaled.setHeight(qMax(1, full.height() * scaled.width() / full.width()));
      }
      if (scaled != full) reader.setScaledSize(scaled);
    }
  }
  return reader.read();
}

}  // namespace

StartupPictureProvider::StartupPictureProvider(QString folder)
    : QQuickImageProvider(QQuickImageProvider::Image), folder_(std::move(folder)) {}

StartupPictureProvider::~StartupPictureProvider() {
  // A decode still under way only touches its own copy of the path.
  QMutexLocker lock(&mutex_);
  for (QFuture<QImage>& future : prefetched_) wait_for_job(future);
}

QString StartupPictureProvider::pathOf(const QString& id) const {
  if (id.isEmpty() || id.startsWith(QLatin1Char('/')) || id.contains(QLatin1Char('\\'))) {
    return {};
  }
  for (const QStringView part : QStringView(id).split(QLatin1Char('/'))) {
    if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..")) return {};
  }
  return folder_ + QLatin1Char('/') + id;
}

void StartupPictureProvider::prefetch(const QString& id) {
  const QString path = pathOf(id);
  if (path.isEmpty()) return;
  QMutexLocker lock(&mutex_);
  if (prefetched_.contains(id)) return;
  prefetched_.insert(id, QtConcurrent::run([path] { return read_picture(path, QSize()); }));
}

void StartupPictureProvider::dropPrefetched() {
  // A decode under way ends on its worker, not waited for here, and its picture goes with the
  // worker's copy of the future.
  QMutexLocker lock(&mutex_);
  prefetched_.clear();
}

QImage StartupPictureProvider::requestImage(const QString& id, QSize* size,
                                            const QSize& requestedSize) {
  const QString path = pathOf(id);
  QImage image;
  if (!path.isEmpty()) {
    QFuture<QImage> future;
    {
      QMutexLocker lock(&mutex_);
      future = prefetched_.take(id);
    }
    const bool whole = requestedSize.width() <= 0 && requestedSize.height() <= 0;
    if (future.isValid() && whole) {
      // Runs the decode here if no worker has taken it up yet.
      startup_trace("prefetched picture asked for");
      wait_for_job(future);
      image = future.result();
      startup_trace("prefetched picture handed over");
    } else {
      if (future.isValid()) wait_for_job(future);
      image = read_picture(path, requestedSize);
    }
  }
  if (size) *size = image.size();
  return image;
}
