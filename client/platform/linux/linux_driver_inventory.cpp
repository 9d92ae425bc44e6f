/*
 * Takes the text before the first blank of each line as a module's name; an unreadable list gives
 * nullopt, not an empty one.
 */
#include "client/platform/linux/linux_driver_inventory.h"

#include <QFile>

std::optional<std::vector<QString>> LinuxDriverInventory::loaded_driver_names() {
  QFile file(modules_);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  std::vector<QString> names;
  for (const QByteArray& line : file.readAll().split('\n')) {
    const int blank = line.indexOf(' ');
    if (blank > 0) names.push_back(QString::fromUtf8(line.left(blank)));
  }
  return names;
}
