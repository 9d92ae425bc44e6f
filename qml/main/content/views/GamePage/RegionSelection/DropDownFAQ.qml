import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// One expandable explanation of the help column: a header bar with a title and a chevron and,
// while open, two paragraphs. The entry never opens itself: a click on its header emits
// openInfo(), and its container opens and closes it through `rectTextDropdown.visible`.
Column {
    id: dropdownFAQ

    property string title: ""
    property string primaryText: ""
    property string secondaryText: ""
    property alias iconChevronDown: iconChevronDown
    property alias rectTextDropdown: recTextDropdown

    signal openInfo()

    Rectangle {
        objectName: "faqHeader"
        width: dropdownFAQ.width
        height: 51
        radius: 4
        color: "#191D24"

        RowLayout {
            id: headerRow

            anchors.fill: parent

            Label {
                objectName: "faqTitle"
                text: dropdownFAQ.title
                color: "#EBECED"
                font.family: "Ubuntu"
                font.weight: 500
                font.pixelSize: 14
                Layout.preferredWidth: 0.8 * headerRow.width
                Layout.leftMargin: 15
                Layout.alignment: Qt.AlignLeft
            }

            Text {
                id: iconChevronDown

                objectName: "iconChevronDown"
                text: "\uf078"
                color: "#EBECED"
                font.family: main.fontAwesome
                font.pixelSize: 18
                antialiasing: true
                state: recTextDropdown.visible ? "up" : "down"
                Layout.rightMargin: 45
                Layout.alignment: Qt.AlignRight

                states: [
                    State {
                        name: "up"
                        PropertyChanges {
                            target: iconChevronDown
                            rotation: 180
                        }
                    },
                    State {
                        name: "down"
                        PropertyChanges {
                            target: iconChevronDown
                            rotation: 360
                        }
                    }
                ]
            }
        }

        MouseArea {
            id: rectangleAutoMouseArea

            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            acceptedButtons: Qt.LeftButton
            onClicked: dropdownFAQ.openInfo()
        }
    }

    Rectangle {
        id: recTextDropdown

        objectName: "recTextDropdown"
        width: dropdownFAQ.width
        height: labelAutoInfoFirst.height + labelAutoInfoSecond.height + 15
        color: "transparent"
        visible: false

        Label {
            id: labelAutoInfoFirst

            objectName: "labelAutoInfoFirst"
            width: recTextDropdown.width
            anchors.top: parent.top
            anchors.topMargin: 12
            anchors.left: parent.left
            anchors.leftMargin: 2
            text: dropdownFAQ.primaryText
            color: "#878D97"
            font.family: "Ubuntu"
            font.weight: 400
            font.pixelSize: 15
            wrapMode: Text.WordWrap
        }

        Label {
            id: labelAutoInfoSecond

            objectName: "labelAutoInfoSecond"
            width: recTextDropdown.width
            anchors.top: labelAutoInfoFirst.bottom
            anchors.topMargin: 12
            anchors.left: parent.left
            anchors.leftMargin: 2
            text: dropdownFAQ.secondaryText
            color: "#878D97"
            font.family: "Ubuntu"
            font.weight: 400
            font.pixelSize: 14
            wrapMode: Text.WordWrap
        }
    }
}
