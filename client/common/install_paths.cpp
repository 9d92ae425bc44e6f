#include "client/common/install_paths.h"

#include <QDir>
#include <QFileInfo>

QString shipped_file_path(const QString& executable_folder, const QString& name) {
  const QDir folder(executable_folder);
  const QString beside = folder.absoluteFilePath(name);
  if (QFileInfo::exists(beside)) return beside;
  const QString installed =
      QDir::cleanPath(folder.absoluteFilePath(QStringLiteral("../lib/velquor/") + name));
  return QFileInfo::exists(installed) ? installed : beside;
}
