import QtQuick
import QtQuick.Controls.Basic
import velquor

// The turning ring of the login's loading views with the progress in per cent at its centre and
// the status line under it. The ring turns while the item is visible and starts from the top
// each time it shows again.
Item {
    id: root

    required property int progress
    required property string status
    // While the update check runs the status line says so, whatever the status.
    required property bool needsUpdate

    Image {
        id: loadingLogo

        objectName: "loadingLogo"
        anchors.centerIn: parent
        source: "qrc:/qt/qml/velquor/content/assets/images/loading-red-circle.png"
        smooth: true
        transformOrigin: Item.Center

        RotationAnimation on rotation {
            id: rotationAnimation

            from: 0
            to: 360
            duration: 4500
            loops: Animation.Infinite
            paused: running && !UserPresence.drawingAllowed
            running: root.visible
        }
    }

    Label {
        id: percentageLabel

        objectName: "percentageLabel"
        anchors.centerIn: parent
        text: root.progress + "%"
        textFormat: Text.PlainText
        color: "#FFFFFF"
        font.weight: 600
        font.pixelSize: 14
    }

    Label {
        id: textLoading

        objectName: "textLoading"
        anchors.top: loadingLogo.bottom
        anchors.topMargin: 15 * resizeAspectRatio
        anchors.horizontalCenter: loadingLogo.horizontalCenter
        text: root.needsUpdate ? qsTr("Looking for updates... ") : root.status + "..."
        textFormat: Text.PlainText
        wrapMode: Text.NoWrap
        color: "#F5F5F6"
        font.weight: 600
        font.pixelSize: 18 * resizeAspectRatio
    }
}
