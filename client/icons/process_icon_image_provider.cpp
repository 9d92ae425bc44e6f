/*
 * Resolves a process id to its executable and then to that executable's icon. A malformed id gives
 * a null pixmap, while a process or icon that cannot be resolved gives the default icon.
 */
#include "client/icons/process_icon_image_provider.h"

#include <cerrno>

#include "client/log/log.h"
#include "client/platform/program_icons.h"

ProcessIconImageProvider::ProcessIconImageProvider()
    : ProgramIconProvider("[ProcessIcon] Could not load default process icon") {}

ProcessIconImageProvider::~ProcessIconImageProvider() = default;

QPixmap ProcessIconImageProvider::requestPixmap(const QString& id, QSize* size,
                                                const QSize& requestedSize) {
  const qsizetype slash = id.indexOf(QLatin1Char('/'));
  // Covers both a missing slash (-1) and an empty id part (0). For "1234/x" the slash is at 4 and
  // the pid is 1234.
  if (slash <= 0) {
    if (log_exists()) {
      log_error_format(make_log_format("[ProcessIcon] Invalid id: %1%") % id.toStdString());
    }
    return QPixmap();
  }
  bool ok = false;
  const uint pid = id.left(slash).toUInt(&ok, 10);
  // Text that is not a decimal number, or one too large for uint, ends here.
  if (!ok) return QPixmap();
  const QSize target = program_icon_target_size(requestedSize);

  QString path;
  int error = ENOSYS;
  // Without platform icons the lookup counts as cannot_open with ENOSYS. That branch returns, so
  // icons_ is non-null at its later use.
  const auto lookup = icons_ ? icons_->process_executable(pid, path, error)
                             : ProgramIcons::ProcessLookup::cannot_open;
  if (lookup == ProgramIcons::ProcessLookup::cannot_open) {
    if (log_exists()) {
      log_error_format(make_log_format("[ProcessIcon] Cannot open process %1%: error %2%") % pid %
                       error);
    }
    return defaultIcon();
  }
  if (lookup == ProgramIcons::ProcessLookup::no_path) {
    if (log_exists()) {
      log_error_format(
          make_log_format("[ProcessIcon] Cannot get full name of process %1%: error %2%") % pid %
          error);
    }
    return defaultIcon();
  }
  const QString file = icons_->executable_icon_file(path, target.width(), error);
  const QPixmap icon = file.isEmpty() ? QPixmap() : program_icon_pixmap(file, target);
  if (icon.isNull()) return defaultIcon();
  if (size) *size = target;
  return icon;
}
