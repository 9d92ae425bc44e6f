#include "client/shaper/shaper_environment.h"

#include <QCoreApplication>

QString ShaperEnvironment::system_class_name() {
  return QCoreApplication::translate("TrafficShaperModel", "Windows Process");
}

QString ShaperEnvironment::system_class_icon_url() {
  return QStringLiteral("qrc:/qt/qml/velquor/content/assets/images/icons/windows.png");
}
