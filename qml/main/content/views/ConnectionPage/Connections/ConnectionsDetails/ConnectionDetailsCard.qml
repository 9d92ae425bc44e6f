import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// A summary card of the connection details page: an icon and a title, then rows of a label and
// its value; a value cut at its right end shows whole in a tooltip while the pointer is on it.
// Values such as server names come from the service: plain text, escaped for the tooltip.
Rectangle {
    id: connectionDetailsCard

    property var cardDetails: []
    property string icon: ""
    property string iconText: ""

    objectName: "connectionDetailsCard"
    radius: 8
    color: "#111317"

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            spacing: 10
            Layout.margins: 24
            Layout.fillWidth: true
            Layout.fillHeight: true

            Text {
                id: iconConnectionDetails

                objectName: "cardIcon"
                text: connectionDetailsCard.icon
                color: "#555C68"
                font.family: main.fontAwesome
                font.pixelSize: Math.max(20 * resizeAspectRatio, 16)
                Layout.leftMargin: 5
                Layout.alignment: Qt.AlignLeft
            }

            Text {
                id: textConnectionDetails

                objectName: "cardTitle"
                text: connectionDetailsCard.iconText
                textFormat: Text.PlainText
                color: "#E0E1E2"
                font.family: "Ubuntu"
                font.pixelSize: 16
                font.weight: 600
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignLeft
            }
        }

        // A positioner, not a layout, holds the rows: a layout that loses a Repeater's item in the
        // middle of arranging can read it after it is gone.
        Column {
            id: cardRows

            spacing: 12
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.bottomMargin: 24
            Layout.topMargin: 0
            Layout.preferredWidth: parent.width
            Layout.fillWidth: true

            Repeater {
                id: repeaterModel

                // The live figures give the card new rows every second: the Repeater counts
                // them, so its rows stay made and only their texts change, where a new model would
                // make every row again (with its labels, pointer area and tooltip's loader) each
                // second.
                model: connectionDetailsCard.cardDetails.length

                delegate: RowLayout {
                    required property int index
                    readonly property var modelData: connectionDetailsCard.cardDetails[index] ?? ({
                            "text": "",
                            "auxText": ""
                        })

                    objectName: "cardRow"
                    spacing: 16
                    width: cardRows.width
                    height: 18

                    Label {
                        id: modelRowText

                        objectName: "rowLabel"
                        text: modelData.text
                        textFormat: Text.PlainText
                        color: "#878D97"
                        font.family: "Ubuntu"
                        font.pixelSize: 14
                        font.weight: Font.Normal
                        Layout.preferredHeight: 18
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignLeft
                    }

                    Label {
                        id: modelRowAuxText

                        objectName: "rowValue"
                        text: modelData.auxText
                        textFormat: Text.PlainText
                        color: "#EBECED"
                        font.family: "Ubuntu"
                        font.pixelSize: 14
                        font.weight: 600
                        horizontalAlignment: Text.AlignRight
                        elide: Text.ElideRight
                        Layout.preferredHeight: 18
                        Layout.leftMargin: 16
                        Layout.fillWidth: true

                        MouseArea {
                            id: mouseAreaAuxText

                            objectName: "valueMouseArea"
                            anchors.fill: parent
                            enabled: true
                            hoverEnabled: true
                            cursorShape: modelRowAuxText.truncated ? Qt.PointingHandCursor : Qt.ArrowCursor
                        }

                        // Made the first time a cut value is pointed at: most values fit, and
                        // a tooltip for each of the page's twelve rows would be made for nothing.
                        Loader {
                            active: (modelRowAuxText.truncated && mouseAreaAuxText.containsMouse)
                                    || status === Loader.Ready

                            sourceComponent: VelquorToolTip {
                                objectName: "valueToolTip"
                                parent: modelRowAuxText
                                title: Scripts.richTextOf(modelData.auxText)
                                visible: modelRowAuxText.truncated && mouseAreaAuxText.containsMouse
                            }
                        }
                    }
                }
            }
        }
    }
}
