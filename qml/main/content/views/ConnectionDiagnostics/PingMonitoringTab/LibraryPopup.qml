import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// The game picker's side sheet: slides in from its host page's right edge and holds the picker.
// The host's loader makes it, opens it and unloads it when it closes.
Popup {
    id: libraryPopupRoot

    width: 609
    height: main.height
    x: parent ? parent.width - width : 0
    y: parent ? parent.y - navbarLoader.height : 0

    onClosed: main.overlay = false

    background: Rectangle {
        color: "#111317"
        radius: 20 * resizeAspectRatio
    }

    enter: Transition {
        NumberAnimation {
            property: "x"
            from: libraryPopupRoot.parent ? libraryPopupRoot.parent.width : 0
            to: libraryPopupRoot.parent ? libraryPopupRoot.parent.width - libraryPopupRoot.width : 0
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }

    exit: Transition {
        NumberAnimation {
            property: "x"
            from: libraryPopupRoot.parent ? libraryPopupRoot.parent.width - libraryPopupRoot.width : 0
            to: libraryPopupRoot.parent ? libraryPopupRoot.parent.width : 0
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }

    contentItem: ColumnLayout {
        spacing: 13

        GamesRepeaterComponent {
            id: gamesRepeaterComponentInstance

            objectName: "gamesRepeaterComponentInstance"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 4
            Layout.leftMargin: 12
            Layout.rightMargin: 12
        }
    }
}
