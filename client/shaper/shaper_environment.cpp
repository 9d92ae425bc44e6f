#include "client/shaper/shaper_environment.h"

#include <QCoreApplication>

#include "client/platform/process_table.h"

QString ShaperEnvironment::system_class_name() {
  return QCoreApplication::translate("TrafficShaperModel", "Windows Process");
}

QString ShaperEnvironment::system_class_icon_url() {
  return QStringLiteral("qrc:/qt/qml/velquor/content/assets/images/icons/windows.png");
}

bool ShaperEnvironment::is_grouping_boundary(const RunningProcess& process) {
  return is_windows_program_starter(process.exeName);
}
