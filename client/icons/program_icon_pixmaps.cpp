#include "client/icons/program_icon_pixmaps.h"

#include <QImage>
#include <QImageReader>

#include "client/log/log.h"

QSize program_icon_target_size(const QSize& requested) {
  return QSize(requested.width() >= 1 ? requested.width() : 64,
               requested.height() >= 1 ? requested.height() : 64);
}

QPixmap program_icon_pixmap(const QString& file, const QSize& target) {
  QImageReader reader(file);
  const QByteArray format = reader.format();
  if (format == "svg" || format == "svgz") reader.setScaledSize(target);
  const QImage image = reader.read();
  return image.isNull() ? QPixmap() : QPixmap::fromImage(image, Qt::NoFormatConversion);
}

QPixmap default_program_icon(QPixmap& pixmap, const QString& resource, const char* failure) {
  if (pixmap.isNull()) {
    pixmap.load(resource);
    if (pixmap.isNull() && log_exists()) log_error(failure);
  }
  return pixmap;
}
