/*
 * Builds the path afresh from QStandardPaths on each call, caching nothing.
 */
#include "client/settings/data_folder.h"

#include <QStandardPaths>

QDir data_folder() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
              QStringLiteral("/Velquor"));
}
