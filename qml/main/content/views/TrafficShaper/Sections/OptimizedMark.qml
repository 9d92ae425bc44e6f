import QtQuick
import QtQuick.Layouts

// The product's small mark on a faint red disc, beside optimized applications.
Item {
    implicitWidth: 16
    implicitHeight: 16
    Layout.preferredWidth: 16
    Layout.preferredHeight: 16
    Layout.alignment: Qt.AlignVCenter

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "#F52929"
        opacity: 0.1
    }

    Image {
        anchors.centerIn: parent
        width: 8
        height: 8
        source: "qrc:/qt/qml/velquor/content/assets/images/icons/velquor-mini.png"
        fillMode: Image.PreserveAspectFit
    }
}
