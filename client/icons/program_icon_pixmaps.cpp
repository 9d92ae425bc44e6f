/*
 * Holds the steps shared by the program icon providers: choosing a size, reading an icon file and
 * loading the default icon on first need.
 */
#include "client/icons/program_icon_pixmaps.h"

#include <QImage>
#include <QImageReader>

#include "client/log/log.h"

QSize program_icon_target_size(const QSize& requested) {
  // A request of 0x32 becomes 64x32, since a missing dimension is not derived from the other.
  return QSize(requested.width() >= 1 ? requested.width() : 64,
               requested.height() >= 1 ? requested.height() : 64);
}

QPixmap program_icon_pixmap(const QString& file, const QSize& target) {
  QImageReader reader(file);
  const QByteArray format = reader.format();
  // The size must be set before read(), so that the drawing is rendered at that size and not
  // enlarged afterwards.
  if (format == "svg" || format == "svgz") reader.setScaledSize(target);
  const QImage image = reader.read();
  return image.isNull() ? QPixmap() : QPixmap::fromImage(image, Qt::NoFormatConversion);
}

ProgramIconProvider::ProgramIconProvider(const char* default_icon_failure)
    : QQuickImageProvider(QQuickImageProvider::Pixmap),
      default_icon_failure_(default_icon_failure) {}

ProgramIconProvider::~ProgramIconProvider() = default;

QPixmap ProgramIconProvider::defaultIcon() {
  if (defaultPixmap.isNull()) {
    defaultPixmap.load(default_resource_);
    if (defaultPixmap.isNull() && log_exists()) log_error(default_icon_failure_);
  }
  return defaultPixmap;
}
