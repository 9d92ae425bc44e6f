// The floor of the start-up benchmark: a minimal Qt Quick program, a Window with one Text,
// which reports its first frame as the program does (VELQUOR_FIRST_FRAME_FILE).
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include "client/common/first_frame_report.h"

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  QQmlApplicationEngine engine;
  engine.loadData(
      "import QtQuick\n"
      "Window { visible: true; width: 640; height: 480; Text { text: \"Velquor\" } }\n");
  if (engine.rootObjects().isEmpty()) return 1;
  report_first_frame_when_asked(qobject_cast<QQuickWindow*>(engine.rootObjects().front()));
  return application.exec();
}
