/*
 * Answers two questions: which picture file stands for an executable, and which executable a
 * process runs. The icon search asks the application entries first and falls back to the icon
 * themes with the executable's own name, so entries decide where they can. The process lookup
 * reads the proc folder under `proc_`, and its path can then be handed to the icon search. Both
 * report failure through `system_error` as an errno value and leave it untouched on success.
 */
#include "client/platform/linux/desktop_program_icons.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <vector>

DesktopProgramIcons::Places DesktopProgramIcons::Places::of_this_session() {
  Places places;
  places.application_dirs = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
  places.icon_dirs << QDir::homePath() + QStringLiteral("/.icons");
  for (const QString& data :
       QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
    places.icon_dirs << data + QStringLiteral("/icons");
    places.pixmap_dirs << data + QStringLiteral("/pixmaps");
  }
  // Data folders that include /usr/share have already added this one; the check keeps it from
  // being searched twice.
  if (!places.pixmap_dirs.contains(QStringLiteral("/usr/share/pixmaps"))) {
    places.pixmap_dirs << QStringLiteral("/usr/share/pixmaps");
  }
  const QString theme = IconThemes::configured_theme(
      QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation),
      qEnvironmentVariable("XDG_CURRENT_DESKTOP"));
  if (!theme.isEmpty()) places.themes << theme;
  return places;
}

DesktopProgramIcons::DesktopProgramIcons(const Places& places)
    : entries_(places.application_dirs),
      themes_(places.icon_dirs, places.themes, places.pixmap_dirs),
      proc_(places.proc) {}

QString DesktopProgramIcons::executable_icon_file(const QString& path, int size,
                                                  int& system_error) {
  const QFileInfo executable(path);
  if (path.isEmpty() || !executable.isFile()) {
    system_error = ENOENT;
    return {};
  }
  // An entry whose icon is empty, missing on disk or not in the themes does not end the search:
  // the next entry gets its turn.
  for (const DesktopEntries::Entry& entry :
       entries_.for_executable(executable.absoluteFilePath())) {
    if (entry.icon.isEmpty()) continue;
    if (entry.icon.startsWith(QLatin1Char('/'))) {
      if (QFileInfo(entry.icon).isFile()) return entry.icon;
      continue;
    }
    const QString file = themes_.find(entry.icon, size);
    if (!file.isEmpty()) return file;
  }
  // Programs commonly install their icon under their own name.
  const QString own = themes_.find(executable.fileName(), size);
  if (!own.isEmpty()) return own;
  // For "Python3.11" the first try is the full name, the second "python3": last suffix dropped,
  // lower case. For "gimp" both are equal, so no second search is made.
  const QString lower = executable.completeBaseName().toLower();
  if (lower != executable.fileName()) {
    const QString file = themes_.find(lower, size);
    if (!file.isEmpty()) return file;
  }
  system_error = ENOENT;
  return {};
}

ProgramIcons::ProcessLookup DesktopProgramIcons::process_executable(uint32_t pid, QString& path,
                                                                    int& system_error) {
  const QByteArray folder = QFile::encodeName(proc_) + '/' + QByteArray::number(pid);
  struct stat info {};
  if (pid == 0 || ::stat(folder.constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    // A missing folder means the process is gone, hence ESRCH; other errors of stat keep their own
    // code.
    system_error = pid == 0 ? ESRCH : (errno == ENOENT ? ESRCH : errno);
    return ProcessLookup::cannot_open;
  }
  const QByteArray link = folder + "/exe";
  // The link's length is not known beforehand: the buffer doubles until the whole target fits.
  std::vector<char> target(2048);
  for (;;) {
    const ssize_t length = ::readlink(link.constData(), target.data(), target.size());
    if (length < 0) {
      system_error = errno;
      return ProcessLookup::no_path;
    }
    // readlink cuts a long target silently and adds no terminator. A result of 2048 in a 2048-byte
    // buffer may therefore be cut, and is read again with 4096.
    if (static_cast<size_t>(length) < target.size()) {
      path = QFile::decodeName(QByteArray(target.data(), length));
      break;
    }
    target.resize(target.size() * 2);
  }
  // An executable replaced or removed since the process started keeps its old path with a mark.
  const QString deleted = QStringLiteral(" (deleted)");
  if (path.endsWith(deleted)) path.chop(deleted.size());
  return ProcessLookup::found;
}
