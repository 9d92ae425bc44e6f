#include "client/platform/private_runtime_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>

bool is_private_folder(const QString& path) {
  struct stat info {};
  if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &info) != 0) return false;
  return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

QString private_runtime_folder(QString* error) {
  // The session's folder where the session names one. Without XDG_RUNTIME_DIR, Qt would make a
  // "runtime-<user>" folder of its own in the temporary folder and leave it there; the program's
  // own folder below serves instead.
  if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    const QString session = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (is_private_folder(session)) return QDir(session).absolutePath();
  }

  const QString own =
      QDir(QDir::tempPath()).filePath(QStringLiteral("velquor-%1").arg(::geteuid()));
  const QByteArray native = QFile::encodeName(own);
  if (::mkdir(native.constData(), S_IRWXU) != 0 && errno != EEXIST) {
    if (error) {
      *error = QStringLiteral("Cannot create %1: %2")
                   .arg(own, QString::fromLocal8Bit(std::strerror(errno)));
    }
    return QString();
  }
  if (!is_private_folder(own)) {
    if (error) {
      *error =
          QStringLiteral("%1 is not a folder of this user alone (a permission problem)").arg(own);
    }
    return QString();
  }
  return own;
}
