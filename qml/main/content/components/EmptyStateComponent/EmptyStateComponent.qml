import QtQuick
import QtQuick.Layouts
import velquor

// What a list, search or test shows where its content is missing: a glyph in a thin circle (or
// a small image), a title, a wrapped text and a second line that usually carries a link.
ColumnLayout {
    id: emptyStateComponent

    required property string noResultText
    required property string textNotFound
    property string auxTextNotFound: ""
    property string iconSource: ""
    property string imageSource: ""
    property bool isCustomFont: false

    signal linkActivatedAction()

    spacing: 0
    implicitWidth: parent ? parent.width : 0

    Rectangle {
        objectName: "iconCircle"
        Layout.preferredWidth: 40
        Layout.preferredHeight: 40
        Layout.topMargin: 15 * resizeAspectRatio
        Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
        color: "transparent"
        border.width: 1
        border.color: "#313741"
        radius: 32
        visible: emptyStateComponent.iconSource !== ""

        Text {
            objectName: "glyph"
            anchors.centerIn: parent
            text: emptyStateComponent.iconSource
            color: "#EBECED"
            font.family: emptyStateComponent.isCustomFont ? main.fontAwesomeCustomVelquor
                                                          : main.fontAwesome
            font.pixelSize: 13 * resizeAspectRatio
        }
    }

    Image {
        objectName: "image"
        Layout.preferredWidth: 40
        Layout.preferredHeight: 40
        Layout.topMargin: 15 * resizeAspectRatio
        Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
        source: emptyStateComponent.imageSource !== "" ? emptyStateComponent.imageSource : ""
        visible: emptyStateComponent.imageSource !== ""
    }

    Text {
        objectName: "title"
        Layout.topMargin: 10
        Layout.preferredHeight: 16
        Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
        text: emptyStateComponent.noResultText
        color: "#EBECED"
        font.weight: 600
        font.pixelSize: Math.max(16 * resizeAspectRatio, 14)
    }

    RowLayout {
        Layout.topMargin: 5
        Layout.preferredWidth: emptyStateComponent.width
        Layout.alignment: Qt.AlignTop

        Text {
            id: bodyText

            objectName: "body"
            Layout.fillWidth: true
            Layout.rightMargin: 10
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            text: emptyStateComponent.textNotFound
            color: "#878D97"
            linkColor: bodyText.hoveredLink !== "" ? "#EC4046" : "#ffffff"
            font.weight: 400
            font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
            onLinkActivated: emptyStateComponent.linkActivatedAction()

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                cursorShape: bodyText.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
            }
        }
    }

    Text {
        id: auxText

        objectName: "aux"
        Layout.topMargin: 9
        Layout.bottomMargin: 3
        Layout.preferredHeight: 26
        Layout.alignment: Qt.AlignHCenter
        horizontalAlignment: Text.AlignHCenter
        text: emptyStateComponent.auxTextNotFound
        color: "#878D97"
        linkColor: auxText.hoveredLink !== "" ? "#EC4046" : "#ffffff"
        font.weight: 400
        font.pixelSize: Math.max(12 * resizeAspectRatio, 11)
        onLinkActivated: emptyStateComponent.linkActivatedAction()

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            cursorShape: auxText.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
        }
    }
}
