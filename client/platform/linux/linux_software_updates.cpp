/*
 * Reads the system's id, name and version from an os-release text and turns down every installer.
 */
#include "client/platform/linux/linux_software_updates.h"

#include <QFile>

namespace {

// Strips one pair of matching quotes: "Debian" in quotes gives Debian. A lone quote character is
// kept, as the size check stops it from matching itself.
QString unquote(QString value) {
  value = value.trimmed();
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.mid(1, value.size() - 2);
  }
  return value;
}

}  // namespace

LinuxSoftwareUpdates::LinuxSoftwareUpdates(QString os_release_path)
    : os_release_path_(std::move(os_release_path)) {}

OsDescription LinuxSoftwareUpdates::parse_os_release(const QString& text) {
  OsDescription os;
  for (const QString& line : text.split('\n')) {
    const qsizetype equals = line.indexOf('=');
    // Skips lines with no equals sign (-1) or no key before it (0).
    if (equals <= 0 || line.startsWith('#')) continue;
    const QString key = line.left(equals).trimmed();
    const QString value = unquote(line.mid(equals + 1));
    if (key == QLatin1String("ID")) {
      os.id = value;
    } else if (key == QLatin1String("NAME")) {
      os.name = value;
    } else if (key == QLatin1String("VERSION_ID")) {
      os.version = value;
    }
  }
  // Fills in missing and empty values alike. The version has no default and may stay empty.
  if (os.id.isEmpty()) os.id = QStringLiteral("linux");
  if (os.name.isEmpty()) os.name = QStringLiteral("Linux");
  return os;
}

OsDescription LinuxSoftwareUpdates::os_description() {
  QFile file(os_release_path_);
  // An unreadable file is treated as an empty text, so callers get the defaults.
  if (!file.open(QIODevice::ReadOnly)) return parse_os_release(QString());
  return parse_os_release(QString::fromUtf8(file.readAll()));
}

bool LinuxSoftwareUpdates::launch_installer(const QString&, const QStringList&) { return false; }
