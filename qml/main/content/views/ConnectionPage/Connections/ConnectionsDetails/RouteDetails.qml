import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// The connection's routes as a read-only table under a fixed header: the bridge server with the
// route's protocol and state, the interface (with multi-internet), the route's age, traffic,
// jitter, pings and packet loss. Server and interface names come from the service and the
// system: plain text, escaped for the tooltips.
Rectangle {
    id: root

    property bool enableMultiInternet: detailsModel.usesMultiInternet
    property var headerModel: [qsTr("Velquor server"), "", "", qsTr("Network Interface"), qsTr("Duration"),
        qsTr("Sent"), qsTr("Received"), qsTr("Jitter"), qsTr("Average ping"), qsTr("Lower ping"),
        qsTr("Higher ping"), qsTr("Last ping"), qsTr("Packet loss")]
    property var columnRatios: root.buildColumnRatios()

    function buildColumnRatios() {
        const base = [0.16, 0, 0, 0, 0.09, 0.1, 0.1, 0.08, 0.09, 0.09, 0.09, 0.09, 0.09];
        if (!root.enableMultiInternet)
            return base;
        const ratios = base.map(function (ratio) {
            return ratio === 0 ? 0 : Math.round((ratio - 0.01) * 100) / 100;
        });
        ratios[3] = 0.1;
        return ratios;
    }

    // The text a cell shows for the model's `display` value of its column.
    function cellText(column, text, protocol) {
        switch (column) {
        case 0:
            return text + qsTr(" (%1)").arg(protocol);
        case 5:
        case 6:
            return Scripts.formatBytesWithSpeed(text);
        case 7:
        case 8:
        case 9:
        case 10:
        case 11:
            return qsTr("%1 ms").arg(text);
        case 12:
            // Nothing measures a route's packet loss yet.
            return detailsModel.packetLossMeasured ? text : "-";
        default:
            return text;
        }
    }

    objectName: "routeDetails"
    radius: 4
    color: "#111317"
    implicitHeight: 360
    Layout.fillWidth: true
    Layout.fillHeight: true

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 20
        clip: true
        spacing: 0

        HorizontalHeaderView {
            id: control

            objectName: "routesHeader"
            // Its own widths, the table's: a header over a table without rows still shows.
            columnWidthProvider: function (column) {
                return tableView.width * root.columnRatios[column];
            }
            model: root.headerModel
            boundsBehavior: Flickable.StopAtBounds
            Layout.topMargin: 20
            Layout.preferredHeight: 34
            Layout.preferredWidth: tableView.width

            delegate: Rectangle {
                id: headerCell

                required property var modelData
                required property int column

                // As tall as the header, from its first layout on: the view's own height is
                // still 0 when its first cells are made.
                implicitHeight: control.Layout.preferredHeight
                color: "transparent"

                Rectangle {
                    objectName: "borderBottom"
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: "#212630"
                }

                Text {
                    id: headerText

                    objectName: "headerText"
                    anchors.left: parent.left
                    anchors.leftMargin: headerCell.column === 0 ? 0 : 16
                    width: parent.width * 0.8
                    height: parent.height
                    text: headerCell.modelData
                    textFormat: Text.PlainText
                    color: "#878D97"
                    font.family: "Ubuntu"
                    font.pixelSize: 14
                    font.bold: true
                    elide: Text.ElideRight

                    HoverHandler {
                        id: textHeaderHoverHandler

                        cursorShape: headerText.truncated ? Qt.PointingHandCursor : Qt.ArrowCursor
                    }

                    VelquorToolTip {
                        title: Scripts.richTextOf(headerText.text)
                        visible: textHeaderHoverHandler.hovered && headerText.truncated
                    }
                }
            }
        }

        TableView {
            id: tableView

            function getDataFromColumn(row, column) {
                return tableView.model.data(tableView.model.index(row, column));
            }

            objectName: "routesTable"
            clip: true
            pointerNavigationEnabled: false
            boundsBehavior: Flickable.StopAtBounds
            model: detailsModel.routes
            Layout.fillWidth: true
            Layout.fillHeight: true
            columnWidthProvider: function (column) {
                return tableView.width * root.columnRatios[column];
            }
            onWidthChanged: {
                tableView.forceLayout();
                control.forceLayout();
            }

            Connections {
                target: root

                function onColumnRatiosChanged() {
                    tableView.forceLayout();
                    control.forceLayout();
                }
            }

            ScrollBar.vertical: CustomScrollBar {
                objectName: "routesScrollBar"
                policy: ScrollBar.AlwaysOn
                visible: size < 1
            }

            delegate: ItemDelegate {
                id: itemDelegateTableView

                required property var model
                required property int row
                required property int column
                readonly property bool established: itemDelegateTableView.model.established === true

                objectName: "routeCell"
                // Read-only: no press, hover or focus highlight. Not disabled, so that the hover
                // handlers of its texts still show the tooltips of cut texts.
                hoverEnabled: false
                focusPolicy: Qt.NoFocus
                down: false
                background: null
                text: itemDelegateTableView.model.display !== undefined ? String(itemDelegateTableView.model.display) : ""

                contentItem: RowLayout {
                    spacing: 8

                    Rectangle {
                        id: statusIndicator

                        objectName: "statusIndicator"
                        visible: itemDelegateTableView.column === 0
                        Layout.preferredWidth: 24
                        Layout.preferredHeight: 24
                        Layout.topMargin: 2
                        Layout.leftMargin: -12
                        radius: width / 2
                        color: itemDelegateTableView.established ? "#1A22EBA3" : "#1A878D97"

                        Text {
                            id: statusIndicatorIcon

                            objectName: "statusIcon"
                            anchors.centerIn: parent
                            font.family: main.fontAwesome
                            font.pixelSize: 12
                            text: itemDelegateTableView.established ? "\uf8dd" : "\ue250"
                            color: itemDelegateTableView.established ? "#22EBA3" : "#878D97"
                        }
                    }

                    Text {
                        id: tableItemLabel

                        objectName: "cellText"
                        text: root.cellText(itemDelegateTableView.column, itemDelegateTableView.text,
                                            itemDelegateTableView.column === 0
                                            ? tableView.getDataFromColumn(itemDelegateTableView.row, 2) : "")
                        textFormat: Text.PlainText
                        color: "#EBECED"
                        font.pixelSize: 14
                        elide: Text.ElideRight
                        Layout.preferredWidth: parent.width * 0.95
                        Layout.leftMargin: itemDelegateTableView.column === 0 ? 0 : 8

                        HoverHandler {
                            id: textHoverHandler

                            cursorShape: tableItemLabel.truncated ? Qt.PointingHandCursor : Qt.ArrowCursor
                        }

                        VelquorToolTip {
                            title: Scripts.richTextOf(tableItemLabel.text)
                            visible: textHoverHandler.hovered && tableItemLabel.truncated
                        }
                    }
                }
            }
        }
    }
}
