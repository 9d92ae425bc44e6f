#include "client/platform/linux/desktop_entry_programs.h"

#include <QFileInfo>
#include <QStandardPaths>

std::vector<DesktopPrograms::Program> DesktopEntryPrograms::programs() {
  std::vector<Program> programs;
  for (const DesktopEntries::Entry& entry : entries_.all()) {
    // The Exec line's program; TryExec only tells whether it is installed.
    const QString& program = entry.programs.front();
    const QString path =
        program.startsWith(QLatin1Char('/')) ? program : QStandardPaths::findExecutable(program);
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile() || !file.isExecutable()) continue;
    programs.push_back({entry.name, file.absoluteFilePath()});
  }
  return programs;
}
