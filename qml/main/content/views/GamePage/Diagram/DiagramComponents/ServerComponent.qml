import QtQuick
import QtQuick.Layouts
import velquor

// One server of the route diagram: its name and the first two letters of its region above, the
// route's label and the service's mark (or an icon glyph) in the darker strip below. Passive: it
// reacts to the pointer only to show a cut text whole in a tooltip.
Rectangle {
    id: serverComponent

    property string bsName: ""
    property string bsRegion: ""
    property string bsRoute: ""
    property string icon: ""
    property string borderColor: "#22EBA3"

    implicitWidth: 148 * resizeAspectRatioDiagram
    implicitHeight: 78
    color: "#111317"
    radius: 4
    border.width: 2
    border.color: serverComponent.borderColor

    RowLayout {
        id: upperRow

        x: 0
        y: 0
        width: serverComponent.width
        height: serverComponent.height / 2

        Text {
            id: bsNameText

            objectName: "bsNameText"
            text: serverComponent.bsName
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: "#EBECED"
            font.family: "Ubuntu"
            font.capitalization: Font.Capitalize
            font.pixelSize: Math.max(14 * resizeAspectRatioDiagram, 12)
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter

            HoverHandler {
                id: serverNameHoverHandler

                enabled: bsNameText.truncated
                cursorShape: Qt.PointingHandCursor
            }

            VelquorToolTip {
                objectName: "bsNameToolTip"
                title: bsNameText.text
                visible: serverNameHoverHandler.hovered && bsNameText.truncated
            }
        }

        Text {
            id: bsRegionText

            objectName: "bsRegionText"
            text: serverComponent.bsRegion.slice(0, 2)
            textFormat: Text.PlainText
            color: "#555C68"
            font.family: "Ubuntu"
            font.capitalization: Font.Capitalize
            font.pixelSize: Math.max(12 * resizeAspectRatioDiagram, 10)
            Layout.preferredWidth: upperRow.width / 6
            Layout.rightMargin: 2
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter

            HoverHandler {
                id: bsRegionHoverHandler

                enabled: serverComponent.bsRegion.length > bsRegionText.text.length
                cursorShape: Qt.PointingHandCursor
            }

            VelquorToolTip {
                objectName: "bsRegionToolTip"
                title: serverComponent.bsRegion
                visible: bsRegionHoverHandler.hovered
                         && bsRegionText.text.length < serverComponent.bsRegion.length
            }
        }
    }

    Rectangle {
        id: lowerStrip

        height: serverComponent.height / 2
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 2
        color: "#191d24"
        radius: 0

        RowLayout {
            id: lowerRow

            anchors.fill: parent

            Text {
                id: bsRouteText

                objectName: "bsRouteText"
                text: serverComponent.bsRoute
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: "#878D97"
                font.family: "Ubuntu"
                font.capitalization: Font.Capitalize
                font.pixelSize: Math.max(14 * resizeAspectRatioDiagram, 12)
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter

                HoverHandler {
                    id: bsRouteHoverHandler

                    cursorShape: Qt.PointingHandCursor
                }

                VelquorToolTip {
                    objectName: "bsRouteToolTip"
                    title: bsRouteText.text
                    visible: bsRouteHoverHandler.hovered && bsRouteText.truncated
                }
            }

            Loader {
                objectName: "logoLoader"
                active: !serverComponent.icon
                visible: active
                Layout.preferredWidth: Math.max(15 * resizeAspectRatioDiagram, 13)
                Layout.preferredHeight: Math.max(15 * resizeAspectRatioDiagram, 13)
                Layout.rightMargin: 8 * resizeAspectRatioDiagram
                Layout.alignment: Qt.AlignRight | Qt.AlignVCenter

                sourceComponent: Image {
                    source: "../../../../assets/images/icons/logo.svg"
                    sourceSize.width: width
                    sourceSize.height: height
                }
            }

            Loader {
                objectName: "glyphLoader"
                active: !!serverComponent.icon
                visible: active
                Layout.preferredWidth: lowerRow.width / 6
                Layout.rightMargin: 2
                Layout.alignment: Qt.AlignRight | Qt.AlignVCenter

                sourceComponent: Text {
                    text: serverComponent.icon
                    textFormat: Text.PlainText
                    color: "#EBECED"
                    font.family: main.fontAwesome
                    font.pixelSize: Math.max(14 * resizeAspectRatioDiagram, 10)
                }
            }
        }
    }
}
