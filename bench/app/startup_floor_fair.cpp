// The fair floor of the start-up and memory benchmarks: what the program's first frame needs and
// nothing of its own. Qt Quick with Controls (Basic) and Layouts, a window of the program's size
// (1440x810) with a picture and a few texts, reporting its first frame as the program does
// (VELQUOR_FIRST_FRAME_FILE).
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QUrl>

#include "client/common/first_frame_report.h"

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  QQmlApplicationEngine engine;
  const QByteArray picture = QUrl::fromLocalFile(QStringLiteral(VQ_FLOOR_PICTURE)).toEncoded();
  engine.loadData(
      "import QtQuick\n"
      "import QtQuick.Controls.Basic\n"
      "import QtQuick.Layouts\n"
      "ApplicationWindow {\n"
      "  visible: true; width: 1440; height: 810; color: \"#101218\"\n"
      "  ColumnLayout {\n"
      "    anchors.centerIn: parent; spacing: 12\n"
      "    Image { source: \"" +
      picture +
      "\"; Layout.alignment: Qt.AlignHCenter }\n"
      "    Label { text: \"Velquor\"; font.pixelSize: 32; color: \"white\" }\n"
      "    Label { text: \"Log in to your account\"; color: \"white\" }\n"
      "    TextField { placeholderText: \"Email\"; Layout.preferredWidth: 320 }\n"
      "    TextField { placeholderText: \"Password\"; echoMode: TextInput.Password;\n"
      "                Layout.preferredWidth: 320 }\n"
      "    Button { text: \"Log in\"; Layout.fillWidth: true }\n"
      "  }\n"
      "}\n");
  if (engine.rootObjects().isEmpty()) return 1;
  report_first_frame_when_asked(qobject_cast<QQuickWindow*>(engine.rootObjects().front()));
  return application.exec();
}
