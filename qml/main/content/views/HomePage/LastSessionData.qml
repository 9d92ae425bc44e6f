import QtQuick
import QtQuick.Layouts
import velquor

// The home card of the last routed session: the game, how long it ran and four measurements of
// its connection; without a recorded session an empty state that leads to the games library.
// Every value is a binding to the program's one last-session object (or the `session` a host
// gives instead).
Item {
    id: lastSession

    property var session: AppController.lastSessionData
    property bool isErrorMode: false

    readonly property bool hasSession: !!lastSession.session && lastSession.session.available === true
    readonly property real ratio: main.resizeAspectRatio

    function captionOf(key) {
        switch (key) {
        case "minPing":
            return qsTr("Lower ping");
        case "avgPing":
            return qsTr("Average ping");
        case "avgJitter":
            return qsTr("Average jitter");
        default:
            return qsTr("Packet loss");
        }
    }

    function valueOf(name, fallback) {
        var value = lastSession.session ? lastSession.session[name] : undefined;
        return value === undefined || value === null ? fallback : value;
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: lastSession.ratio < 1 ? 10 : 24

        Text {
            id: labelTitle

            text: qsTr("Last session data")
            color: "#E0E1E2"
            font.family: "Ubuntu"
            font.pixelSize: 24
            font.weight: 600
            font.styleName: "Bold"
        }

        Rectangle {
            id: fixedRectangle

            objectName: "sessionBody"
            visible: !lastSession.isErrorMode
            // Filled by the rounded fill below, which shows at full opacity: a rounded
            // rectangle's fill is blended over everything under it at every frame.
            color: "transparent"
            Layout.preferredHeight: 250 * lastSession.ratio
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter

            // The card's surface, with the empty state's smaller corners while that shows: the
            // empty state once laid its own fill of the same colour over the card's, and the
            // corners that showed were its own.
            RoundedFill {
                objectName: "sessionFill"
                anchors.fill: parent
                color: "#111317"
                radius: exceptionsRectangle.visible ? 4 : 8
            }

            ColumnLayout {
                id: rowLayout

                objectName: "sessionData"
                anchors.fill: parent
                spacing: 0
                visible: lastSession.hasSession

                RowLayout {
                    spacing: 0
                    Layout.topMargin: 15
                    Layout.leftMargin: 24
                    Layout.preferredHeight: 44
                    Layout.fillWidth: true

                    AppIcon {
                        id: imgGameLastSession

                        iconSource: String(lastSession.valueOf("appIcon", ""))
                        width: 40
                        height: 40
                        fillMode: Image.PreserveAspectFit
                        Layout.preferredWidth: 40
                        Layout.preferredHeight: 40
                        Layout.alignment: Qt.AlignVCenter
                    }

                    Text {
                        objectName: "gameName"
                        text: String(lastSession.valueOf("appName", ""))
                        textFormat: Text.PlainText
                        color: "#F5F5F6"
                        font.family: "Ubuntu"
                        font.pixelSize: 16
                        font.weight: 500
                        font.styleName: "Bold"
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        verticalAlignment: Text.AlignVCenter
                        Layout.leftMargin: 12
                        Layout.rightMargin: 24
                        Layout.fillWidth: true
                        Layout.preferredHeight: 44
                    }
                }

                RowLayout {
                    spacing: 12
                    Layout.topMargin: 0
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    Layout.preferredHeight: 30
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter

                    Text {
                        text: qsTr("Duration")
                        color: "#878D97"
                        font.family: "Ubuntu"
                        font.pixelSize: 16
                        font.weight: 400
                        wrapMode: Text.WordWrap
                    }

                    Text {
                        objectName: "duration"
                        text: String(lastSession.valueOf("duration", ""))
                        textFormat: Text.PlainText
                        color: "#EBECED"
                        font.family: "Ubuntu"
                        font.pixelSize: 16
                        font.weight: 600
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Text.AlignRight
                        Layout.fillWidth: true
                    }
                }

                RowLayout {
                    spacing: 0
                    Layout.topMargin: 10
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    Repeater {
                        // A fixed model: a model that changed (with the language, say) would
                        // remake the columns while the row lays them out.
                        model: ["minPing", "avgPing", "avgJitter", "pktLossPerc"]

                        ColumnLayout {
                            id: metric

                            required property string modelData
                            required property int index
                            readonly property string name: ["lowerPing", "avgPing", "avgJitter", "pktLoss"][metric.index]

                            spacing: lastSession.ratio < 1 ? 8 : 12
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            Layout.alignment: Qt.AlignTop

                            Text {
                                id: caption

                                readonly property alias toolTip: captionToolTip

                                objectName: metric.name + "Label"
                                text: lastSession.captionOf(metric.modelData)
                                color: "#878D97"
                                font.family: "Ubuntu"
                                font.pixelSize: 14
                                font.weight: 600
                                // A language's longer caption ("Pérdida de paquetes") takes a
                                // smaller size before it is cut.
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 11
                                wrapMode: Text.NoWrap
                                elide: Text.ElideRight
                                horizontalAlignment: Text.AlignLeft
                                Layout.fillWidth: true
                                Layout.leftMargin: metric.index === 0 ? 0 : 12

                                HoverHandler {
                                    id: captionHover

                                    objectName: metric.name + "Hover"
                                }

                                VelquorToolTip {
                                    id: captionToolTip

                                    objectName: metric.name + "ToolTip"
                                    title: caption.text
                                    delay: 500
                                    timeout: 3000
                                    visible: captionHover.hovered && caption.truncated
                                }
                            }

                            Rectangle {
                                color: "#313741"
                                Layout.fillWidth: true
                                Layout.preferredHeight: 1
                            }

                            Text {
                                objectName: metric.name + "Value"
                                // A loss that was never measured reads as a dash, not as 0 %.
                                text: metric.modelData !== "pktLossPerc"
                                      ? qsTr("%1 ms").arg(lastSession.valueOf(metric.modelData, 0))
                                      : lastSession.valueOf("pktLossMeasured", true)
                                        ? lastSession.valueOf("pktLossPerc", 0) + " %" : "-"
                                textFormat: Text.PlainText
                                color: "#C6C8CB"
                                font.family: "Ubuntu"
                                font.pixelSize: 14
                                font.weight: 400
                                wrapMode: Text.NoWrap
                                elide: Text.ElideRight
                                horizontalAlignment: Text.AlignLeft
                                Layout.fillWidth: true
                                Layout.leftMargin: metric.index === 0 ? 0 : 12
                            }
                        }
                    }
                }

                Item {
                    Layout.preferredHeight: 24
                }
            }

            Item {
                id: exceptionsRectangle

                objectName: "sessionEmptyState"
                anchors.fill: parent
                visible: !lastSession.hasSession

                EmptyStateComponent {
                    id: emptyState

                    anchors.top: parent.top
                    anchors.topMargin: (fixedRectangle.height / 5) * lastSession.ratio
                    width: parent.width
                    height: parent.height * 0.6
                    iconSource: "\uf8dd"
                    noResultText: qsTr("No connections yet")
                    textNotFound: qsTr("View data from your last session here and rate its quality.")
                    auxTextNotFound: qsTr("Ready to optimize? <a href=\"#\"> Add connection </a>")
                    onLinkActivatedAction: pagesLoader.navigate("../content/views/GamesLibrary/GamesLibrary.qml",
                                                                "GamesLibrary")
                }
            }
        }

        Error {
            objectName: "sessionError"
            visible: lastSession.isErrorMode
            Layout.fillWidth: true
            Layout.preferredHeight: 250 * lastSession.ratio
            Layout.alignment: Qt.AlignVCenter
        }
    }
}
