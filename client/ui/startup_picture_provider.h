#pragma once

#include <QFuture>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>
#include <QString>

// Pictures of a folder (the program's resources) by their path in it, for the large pictures of
// a window's first frame: `prefetch` starts decoding one on a worker thread before the QML that
// shows it is made, so that the decode runs beside the QML's creation instead of inside it. The
// item still asks synchronously (the first frame shows the picture, as with a plain file), and
// gets the decoded picture once it is ready; a picture nobody prefetched, or one asked for again
// later, is decoded on the asking thread, as a file would be. The same pixels as the file read
// directly.
class StartupPictureProvider : public QQuickImageProvider {
 public:
  explicit StartupPictureProvider(QString folder);
  ~StartupPictureProvider() override;

  // Starts decoding the picture `id` on a worker thread; the next request for it takes the
  // result. Does nothing for a name outside the folder or one already under way.
  void prefetch(const QString& id);

  // Lets go of the pictures prefetched and not asked for yet (once what shows them will not
  // come up); a later request decodes its picture anew.
  void dropPrefetched();

  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

  // The file of `id` in the folder; empty for a name that would lead outside it.
  QString pathOf(const QString& id) const;

 private:
  const QString folder_;
  QMutex mutex_;
  QHash<QString, QFuture<QImage>> prefetched_;
};
