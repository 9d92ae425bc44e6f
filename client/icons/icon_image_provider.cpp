/*
 * Turns a program's path into its icon in two steps, first asking the platform for an icon file
 * and then loading that file. A failure in either step is logged with an error number and ends in
 * the default icon.
 */
#include "client/icons/icon_image_provider.h"

#include <QUrl>

#include <cerrno>

#include "client/log/log.h"
#include "client/platform/program_icons.h"

IconImageProvider::IconImageProvider() : ProgramIconProvider("Could not load default icon") {}

IconImageProvider::~IconImageProvider() = default;

QPixmap IconImageProvider::requestPixmap(const QString& id, QSize* size,
                                         const QSize& requestedSize) {
  const QSize target = program_icon_target_size(requestedSize);
  const QString path = QUrl::fromPercentEncoding(id.toUtf8());
  // This value reaches the log when no platform icons are set; a file that was found but cannot be
  // read reports EILSEQ instead.
  int error = ENOSYS;
  QPixmap icon;
  if (icons_) {
    const QString file = icons_->executable_icon_file(path, target.width(), error);
    if (!file.isEmpty()) {
      icon = program_icon_pixmap(file, target);
      if (icon.isNull()) error = EILSEQ;
    }
  }
  if (!icon.isNull()) {
    if (size) *size = target;
    return icon;
  }
  if (log_exists()) {
    log_warning_format(make_log_format("Loading the %1% icon failed: %2%") % path.toStdString() %
                       error);
  }
  return defaultIcon();
}
