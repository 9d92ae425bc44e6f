import QtQuick
import velquor

// A round sign-in button of one single-sign-on provider with its caption hanging below it. The
// white look shows a shaded disc while hovered, the blue look lightens. It only reports clicks;
// the login form starts the sign-on.
Rectangle {
    id: root

    property url backgroundHover: "qrc:/qt/qml/velquor/content/assets/images/login/button-bg-hover.png"
    property bool isDiscordAuth: false
    property alias iconSource: icon.source
    property alias text: label.text
    // Only the button's square counts, not the caption below it.
    readonly property bool hovered: buttonMouseArea.containsMouse

    signal clicked()

    width: 44 * resizeAspectRatio
    height: root.width
    radius: root.width / 2
    color: root.isDiscordAuth ? (root.hovered ? "#717CF4" : "#5865F2") : "#FFFFFF"
    border.width: 0

    Image {
        id: backgroundHoverOverlay

        objectName: "backgroundHoverOverlay"
        anchors.centerIn: parent
        width: root.width
        height: root.width
        source: root.backgroundHover
        fillMode: Image.PreserveAspectFit
        smooth: true
        visible: !root.isDiscordAuth && root.hovered
    }

    Image {
        id: icon

        objectName: "icon"
        anchors.centerIn: parent
        sourceSize.width: 24 * resizeAspectRatio
        sourceSize.height: 24 * resizeAspectRatio
    }

    Text {
        id: label

        objectName: "label"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.bottom
        anchors.topMargin: 4
        textFormat: Text.PlainText
        color: root.hovered ? "#EBECED" : "#878D97"
        font.pixelSize: 16
        font.weight: 600
    }

    MouseArea {
        id: buttonMouseArea

        objectName: "buttonMouseArea"
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
