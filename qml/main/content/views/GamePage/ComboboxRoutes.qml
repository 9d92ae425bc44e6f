import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// A stepper of one route count: a caption with its protocol's help, and a box with the count and
// two arrows that move it one step within [minRoutes, maxRoutes]. Its whole output is
// `countRoutes` and that property's change signal; an arrow's assignment ends the host's binding.
ColumnLayout {
    id: comboRoutes

    property int countRoutes: 0
    required property int minRoutes
    required property int maxRoutes
    property bool isTCP: false
    property string routeTypeName: ""
    property string borderColor: ""

    function stepUp() {
        if (comboRoutes.countRoutes < comboRoutes.maxRoutes)
            comboRoutes.countRoutes = comboRoutes.countRoutes + 1;
    }

    function stepDown() {
        if (comboRoutes.countRoutes > comboRoutes.minRoutes)
            comboRoutes.countRoutes = comboRoutes.countRoutes - 1;
    }

    Item {
        Layout.preferredWidth: routesLabel.implicitWidth + 10 + helpIcon.implicitWidth
        Layout.preferredHeight: Math.max(routesLabel.implicitHeight, helpIcon.implicitHeight)

        Label {
            id: routesLabel

            objectName: "routesLabel"
            text: comboRoutes.routeTypeName
            textFormat: Text.PlainText
            color: "#FFFFFF"
            font.pixelSize: 14 * resizeAspectRatio
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
        }

        VQHelpTooltip {
            id: helpIcon

            objectName: "routesHelp"
            tooltip: comboRoutes.isTCP ? qsTr("TCP Protocol") : qsTr("UDP Protocol")
            description: comboRoutes.isTCP
                         ? qsTr("The connection-oriented protocol provides reliable communication with many features.")
                         : qsTr("Connectionless real-time transport protocol offers faster communication process but poor reliability.")
            font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
            anchors.left: routesLabel.right
            anchors.leftMargin: 10
            anchors.verticalCenter: routesLabel.verticalCenter
        }
    }

    Rectangle {
        id: box

        objectName: "box"
        Layout.preferredWidth: 155 * resizeAspectRatio
        Layout.preferredHeight: 45 * resizeAspectRatio
        color: "#111317"
        radius: 6
        border.width: 1
        border.color: comboRoutes.borderColor

        Text {
            id: valueText

            objectName: "valueText"
            text: String(comboRoutes.countRoutes)
            color: "#EBECED"
            font.pixelSize: 14
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
        }

        Item {
            id: arrowsColumn

            anchors.left: parent.right
            anchors.leftMargin: -20
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            width: 20

            Text {
                id: upArrow

                objectName: "upArrow"
                text: "\uf2ec"
                color: "#EBECED"
                font.family: main.fontAwesome
                font.pixelSize: 8 * resizeAspectRatio
                anchors.verticalCenter: parent.verticalCenter

                // A little larger than the 8-pixel glyph, so that it can be hit.
                MouseArea {
                    objectName: "upArea"
                    anchors.fill: parent
                    anchors.margins: -4
                    cursorShape: Qt.PointingHandCursor
                    onClicked: comboRoutes.stepUp()
                }
            }

            Text {
                id: downArrow

                objectName: "downArrow"
                text: "\uf2ec"
                rotation: 180
                color: "#EBECED"
                font.family: main.fontAwesome
                font.pixelSize: Math.max(8 * resizeAspectRatio, 6)
                anchors.top: upArrow.bottom
                anchors.topMargin: 8

                MouseArea {
                    objectName: "downArea"
                    anchors.fill: parent
                    anchors.margins: -4
                    cursorShape: Qt.PointingHandCursor
                    onClicked: comboRoutes.stepDown()
                }
            }
        }
    }
}
