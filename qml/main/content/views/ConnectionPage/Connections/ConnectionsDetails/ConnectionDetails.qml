import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import ConnectionDetailsModel
import velquor

// The live figures of one routed connection: three summary cards and a panel with the ping
// chart and the route table as tabs. The page's model binds itself to the connection once, from
// the navigation's id, and keeps the connection's record after it ended; the tab views read it
// by the id `detailsModel`.
Velquor_Page {
    id: connectionPageItem

    property int connectionId: 0
    property string gameName: ""
    property string gameIcon: ""
    property bool isPingChartSelected: true
    readonly property alias model: detailsModel

    // "%1 ms" for a measured ping, 0 ms included; "-" while the connection has no sample.
    function pingOrDash(value) {
        return detailsModel.pingMeasured ? qsTr("%1 ms").arg(value) : "-";
    }

    function bytesOrDash(total, rate) {
        return total ? Scripts.formatBytesWithSpeed(total, rate, true) : "-";
    }

    objectName: "connectionDetailsPage"
    title: qsTr("%1 connection details").arg(connectionPageItem.gameName)
    subpageGameIcon: connectionPageItem.gameIcon
    isSubpage: true
    headerImage: "Connections.png"
    color: "transparent"
    radius: main.radiusWindow
    scrollEnabled: columnRoot.height > (connectionPageItem.parent ? connectionPageItem.parent.height : 0)

    onBackButtonClicked: pagesLoader.goBack()
    // The page's layouts lay out their items as they complete, the innermost first: a tab made
    // with the page was laid out at the width its panel's buttons ask for before the page's own
    // layouts gave the panel the page's width, and the ping chart laid out its axes and lines at
    // both widths. Made once the page is complete, the tab has its width from the start.
    Component.onCompleted: tabView.active = true

    ConnectionDetailsModel {
        id: detailsModel

        connectionId: connectionPageItem.connectionId
    }

    content: [
        ColumnLayout {
            id: columnRoot

            objectName: "columnRoot"
            width: parent ? parent.width : 0
            spacing: 24

            RowLayout {
                id: statsCards

                spacing: 24
                Layout.preferredHeight: 220
                Layout.fillWidth: true

                ConnectionDetailsCard {
                    id: firstStatisticsCard

                    objectName: "generalStatusCard"
                    iconText: qsTr("General status")
                    icon: "\uf1c0"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    cardDetails: [
                        { "text": qsTr("Velquor server"), "auxText": detailsModel.velquorServer },
                        { "text": qsTr("Game server"), "auxText": detailsModel.gameServer },
                        { "text": qsTr("Duration"), "auxText": detailsModel.duration !== "" ? detailsModel.duration : "-" },
                        {
                            "text": qsTr("Protocol / Port"),
                            "auxText": detailsModel.protocol !== "" && detailsModel.port !== 0
                                       ? detailsModel.protocol + " / " + detailsModel.port : "-"
                        }
                    ]
                }

                ConnectionDetailsCard {
                    id: secondStatisticsCard

                    objectName: "pingCard"
                    iconText: qsTr("Ping")
                    icon: "\uf201"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    cardDetails: [
                        { "text": qsTr("Last ping"), "auxText": connectionPageItem.pingOrDash(detailsModel.lastPing) },
                        { "text": qsTr("Average ping"), "auxText": connectionPageItem.pingOrDash(detailsModel.avgPing) },
                        { "text": qsTr("Higher ping"), "auxText": connectionPageItem.pingOrDash(detailsModel.maxPing) },
                        { "text": qsTr("Lower ping"), "auxText": connectionPageItem.pingOrDash(detailsModel.minPing) }
                    ]
                }

                ConnectionDetailsCard {
                    id: thirdStatisticsCard

                    objectName: "dataCard"
                    iconText: qsTr("Data connection")
                    icon: "\uf0ec"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    cardDetails: [
                        {
                            "text": qsTr("Bytes sent"),
                            "auxText": connectionPageItem.bytesOrDash(detailsModel.bytesSent, detailsModel.bytesSentPerSecond)
                        },
                        {
                            "text": qsTr("Bytes received"),
                            "auxText": connectionPageItem.bytesOrDash(detailsModel.bytesReceived,
                                                                      detailsModel.bytesReceivedPerSecond)
                        },
                        { "text": qsTr("Jitter"), "auxText": qsTr("%1 ms").arg(detailsModel.jitter) },
                        {
                            "text": qsTr("Packet loss"),
                            "auxText": detailsModel.packetLossMeasured ? detailsModel.packetLoss + " %" : "-"
                        }
                    ]
                }
            }

            Rectangle {
                objectName: "tabPanel"
                radius: 8
                color: "#111317"
                Layout.fillWidth: true
                implicitHeight: columnLayout.implicitHeight

                ColumnLayout {
                    id: columnLayout

                    spacing: 0
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top

                    RowLayout {
                        id: rowLayoutButtons

                        spacing: 15
                        Layout.topMargin: 25
                        Layout.leftMargin: 24
                        Layout.fillWidth: true

                        Button {
                            id: pingChartButton

                            readonly property bool selected: connectionPageItem.isPingChartSelected

                            objectName: "pingChartButton"
                            text: qsTr("Ping chart")
                            font.pixelSize: 16
                            font.weight: 600
                            palette.buttonText: "#EBECED"
                            topPadding: 12
                            bottomPadding: 12
                            leftPadding: 16
                            rightPadding: 16
                            onClicked: connectionPageItem.isPingChartSelected = true

                            background: Rectangle {
                                objectName: "pingChartButtonBackground"
                                radius: 6
                                border.width: 1
                                border.color: pingChartButton.selected ? "#22EBA3" : "transparent"
                                color: !pingChartButton.selected && pingChartHoverHandler.hovered ? "#242933" : "#191D24"
                            }

                            HoverHandler {
                                id: pingChartHoverHandler

                                cursorShape: Qt.PointingHandCursor
                            }
                        }

                        Button {
                            id: routeDetailsButton

                            readonly property bool selected: !connectionPageItem.isPingChartSelected

                            objectName: "routeDetailsButton"
                            text: qsTr("Route details")
                            font.pixelSize: 16
                            font.weight: 600
                            palette.buttonText: "#EBECED"
                            topPadding: 12
                            bottomPadding: 12
                            leftPadding: 16
                            rightPadding: 16
                            onClicked: connectionPageItem.isPingChartSelected = false

                            background: Rectangle {
                                objectName: "routeDetailsButtonBackground"
                                radius: 6
                                border.width: 1
                                border.color: routeDetailsButton.selected ? "#22EBA3" : "transparent"
                                color: !routeDetailsButton.selected && routeDetailsHoverHandler.hovered ? "#242933" : "#191D24"
                            }

                            HoverHandler {
                                id: routeDetailsHoverHandler

                                cursorShape: Qt.PointingHandCursor
                            }
                        }

                        Item {
                            Layout.fillWidth: true
                        }
                    }

                    Loader {
                        id: tabView

                        objectName: "tabView"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredHeight: tabView.item ? tabView.item.implicitHeight : 0
                        Layout.bottomMargin: main.resizeAspectRatio < 1 ? 10 : 20
                        // The tab is made once the page is laid out (see the page's onCompleted).
                        active: false
                        source: connectionPageItem.isPingChartSelected ? "PingChart.qml" : "RouteDetails.qml"
                    }
                }
            }
        }
    ]
}
