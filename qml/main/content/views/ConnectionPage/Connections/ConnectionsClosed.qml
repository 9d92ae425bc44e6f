import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// The routed connections grouped by game: one row per game showing its primary connection, its
// other connections as child rows. A click on a row without children (or on a row's details
// glyph) opens the connection's details page; a click on a game row with children expands it.
// Game, server and interface names come from the service and the system: plain text, escaped
// where a tooltip would read markup.
Rectangle {
    id: root

    readonly property var columnComponents: [col0Component, col1Component, iconTextComponent,
        iconTextComponent, dataComponent, dataComponent, iconTextComponent, col7Component,
        col8Component]
    readonly property var columnWidthsLarge: [211, 211, 211, 120, 140, 140, 120, 68, 24]
    readonly property var columnWidthsSmall: [149, 149, 149, 78, 108, 108, 73, 69, 24]
    readonly property alias tree: treeView

    objectName: "connectionsTree"
    radius: 4
    color: "#111317"
    implicitHeight: columnLayout.implicitHeight + 50

    // Column 0: the game's icon, its name and, on a game row, the number of its further
    // connections.
    Component {
        id: col0Component

        RowLayout {
            property var cellData: parent ? parent.cellData : null

            objectName: "cellApplication"
            spacing: 8

            // Through the icon controller, which sets the game's icon once it is on disk: asked
            // for while it still downloads, the picture was not there yet.
            AppIcon {
                objectName: "gameIcon"
                iconSource: parent.cellData && parent.cellData.appIcon ? parent.cellData.appIcon : ""
                width: 20
                height: 20
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
                Layout.leftMargin: 12
                Layout.alignment: Qt.AlignVCenter
                visible: !!parent.cellData && parent.cellData.isRoot
                smooth: true
            }

            Text {
                id: nameText

                objectName: "gameName"
                text: parent.cellData && parent.cellData.display !== undefined
                      && parent.cellData.display !== null ? String(parent.cellData.display) : ""
                textFormat: Text.PlainText
                color: parent.cellData && parent.cellData.isRoot ? "#F5F5F6" : "#555C68"
                font.family: "Ubuntu"
                font.pixelSize: 14
                font.weight: 400
                elide: Text.ElideRight
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                Layout.leftMargin: parent.cellData && parent.cellData.hasChildren ? 0 : 12

                HoverHandler {
                    id: hoverLabel

                    cursorShape: Qt.PointingHandCursor
                }

                VelquorToolTip {
                    objectName: "gameNameToolTip"
                    title: Scripts.richTextOf(nameText.text)
                    visible: hoverLabel.hovered && nameText.truncated
                }
            }

            Rectangle {
                objectName: "connectionsBadge"
                readonly property int count: parent.cellData && parent.cellData.connections
                                             ? parent.cellData.connections : 0

                Layout.preferredHeight: 22
                Layout.preferredWidth: count > 99 ? 26 : 22
                Layout.rightMargin: 12
                Layout.alignment: Qt.AlignVCenter
                radius: 6
                color: "#111317"
                border.width: 1
                border.color: "#232832"
                visible: !!parent.cellData && parent.cellData.isRoot && count > 0

                Text {
                    anchors.centerIn: parent
                    text: parent.count
                    color: "#E0E1E2"
                    font.family: "Ubuntu"
                    font.pixelSize: 14
                    font.weight: 500
                }
            }
        }
    }

    // Column 1: the final server's flag (large window) and name.
    Component {
        id: col1Component

        RowLayout {
            property var cellData: parent ? parent.cellData : null

            objectName: "cellServer"
            spacing: 8

            Image {
                objectName: "flag"
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
                Layout.alignment: Qt.AlignVCenter
                sourceSize.width: 20
                sourceSize.height: 20
                source: parent.cellData
                        ? "qrc:/qt/qml/velquor/content/assets/images/flags/20x20/"
                          + (parent.cellData.countryCode ? parent.cellData.countryCode : "") + ".png"
                        : ""
                visible: !!parent.cellData && parent.cellData.isRoot && parent.cellData.isLarge
                smooth: true
                cache: true
                asynchronous: true
            }

            Text {
                objectName: "serverName"
                text: parent.cellData && parent.cellData.display !== undefined
                      && parent.cellData.display !== null ? String(parent.cellData.display) : ""
                textFormat: Text.PlainText
                color: parent.cellData && parent.cellData.isRoot ? "#F5F5F6" : "#555C68"
                font.family: "Ubuntu"
                font.pixelSize: 14
                font.weight: 400
                elide: Text.ElideRight
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
            }
        }
    }

    // Columns 2, 3 and 6: a column glyph (large window) and the value; the ping as "%1 ms".
    Component {
        id: iconTextComponent

        RowLayout {
            property var cellData: parent ? parent.cellData : null

            objectName: "cellIconText"
            spacing: 8

            Text {
                objectName: "columnGlyph"
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
                Layout.alignment: Qt.AlignVCenter
                verticalAlignment: Text.AlignVCenter
                color: "#555C68"
                font.family: main.fontAwesome
                font.pixelSize: 16
                visible: !!parent.cellData && parent.cellData.isLarge
                text: {
                    if (!parent.cellData)
                        return "";
                    switch (parent.cellData.col) {
                    case 2:
                        return "\uf233";
                    case 3:
                        return "\uf6ff";
                    case 6:
                        return "\uf201";
                    default:
                        return "";
                    }
                }
            }

            Text {
                objectName: "value"
                text: {
                    const data = parent.cellData;
                    if (!data || data.display === undefined || data.display === null)
                        return "";
                    if (data.col === 6)
                        return data.display === "?" ? "?" : qsTr("%1 ms").arg(data.display);
                    return String(data.display);
                }
                textFormat: Text.PlainText
                color: parent.cellData && parent.cellData.isRoot ? "#F5F5F6" : "#555C68"
                font.family: "Ubuntu"
                font.pixelSize: 14
                font.weight: 400
                elide: Text.ElideRight
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
            }
        }
    }

    // Columns 4 and 5: the direction's icon (a globe while multi-internet is on) and the traffic.
    Component {
        id: dataComponent

        RowLayout {
            property var cellData: parent ? parent.cellData : null

            objectName: "cellData"
            spacing: 8

            Image {
                id: trafficIcon

                objectName: "trafficIcon"
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
                Layout.alignment: Qt.AlignVCenter
                sourceSize.width: 20
                sourceSize.height: 20
                smooth: true
                cache: true
                asynchronous: true
                source: {
                    const data = parent.cellData;
                    if (!data || (data.col !== 4 && data.col !== 5))
                        return "";
                    const base = "qrc:/qt/qml/velquor/content/assets/images/icons/";
                    const direction = data.col === 4 ? "up" : "down";
                    if (data.multiInternet)
                        return base + "solid-globe-circle-arrow-" + direction + "-"
                                + (data.multiInternetActive ? "active" : "inactive") + ".svg";
                    return base + "arrow-" + direction + ".svg";
                }

                HoverHandler {
                    id: dataHover

                    enabled: !!trafficIcon.parent.cellData && trafficIcon.parent.cellData.multiInternet
                    cursorShape: Qt.PointingHandCursor
                }

                VelquorToolTip {
                    objectName: "multiInternetToolTip"
                    readonly property bool active: !!trafficIcon.parent.cellData
                                                   && trafficIcon.parent.cellData.multiInternetActive

                    visible: dataHover.hovered && !!trafficIcon.parent.cellData
                             && trafficIcon.parent.cellData.multiInternet
                    title: active ? qsTr("Multi internet enabled") : qsTr("Multi internet inactive")
                    description: active
                                 ? qsTr("We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.")
                                 : qsTr("Needs attention. Only one interface with active service; Multi internet is currently inactive. You need 2+ interfaces.")
                }
            }

            Text {
                objectName: "traffic"
                text: {
                    const data = parent.cellData;
                    if (!data || !data.display || data.display.length === undefined
                            || data.display.length < 2)
                        return "";
                    return Scripts.formatBytesWithSpeed(data.display[0], data.display[1], false);
                }
                textFormat: Text.PlainText
                color: parent.cellData && parent.cellData.isRoot ? "#F5F5F6" : "#555C68"
                font.family: "Ubuntu"
                font.pixelSize: 14
                font.weight: 400
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
            }
        }
    }

    // Column 7: the eye glyph; the row opens the details page while the pointer is on it.
    Component {
        id: col7Component

        Item {
            property var cellData: parent ? parent.cellData : null

            objectName: "cellDetails"

            Text {
                id: eye

                objectName: "detailsGlyph"
                anchors.left: parent.left
                anchors.leftMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                text: "\uf06e"
                font.family: main.fontAwesome
                font.pixelSize: 16
                color: detailsMouseArea.containsMouse ? "#ED585B" : "#EBECED"

                MouseArea {
                    id: detailsMouseArea

                    objectName: "detailsMouseArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.NoButton
                    cursorShape: detailsMouseArea.containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onContainsMouseChanged: {
                        const data = eye.parent.cellData;
                        if (data)
                            data.setDetails(detailsMouseArea.containsMouse);
                    }
                }

                VelquorToolTip {
                    title: qsTr("Connection details")
                    visible: detailsMouseArea.containsMouse
                }
            }
        }
    }

    // Column 8: the chevron of a game row with further connections.
    Component {
        id: col8Component

        Item {
            property var cellData: parent ? parent.cellData : null

            objectName: "cellChevron"

            Text {
                objectName: "chevron"
                anchors.centerIn: parent
                text: "\uf078"
                font.family: main.fontAwesome
                font.pixelSize: 14
                visible: !!parent.cellData && parent.cellData.hasChildren
                rotation: parent.cellData && parent.cellData.expanded ? 180 : 0
                color: arrowMouseArea.containsMouse ? "#ED585B" : "#EBECED"

                MouseArea {
                    id: arrowMouseArea

                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.NoButton
                    cursorShape: arrowMouseArea.containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
                }
            }
        }
    }

    ColumnLayout {
        id: columnLayout

        spacing: 0
        anchors.top: parent.top
        anchors.topMargin: 31
        anchors.left: parent.left
        anchors.leftMargin: 24
        anchors.right: parent.right
        anchors.rightMargin: 24
        implicitHeight: horizontalHeader.height + 12 + borderBottom.implicitHeight + treeView.implicitHeight

        HorizontalHeaderView {
            id: horizontalHeader

            objectName: "connectionsHeader"
            syncView: treeView
            visible: treeView.visible
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Layout.fillWidth: true
            model: [qsTr("Application"), qsTr("Velquor Server"), qsTr("Game Server"), qsTr("Protocol"),
                qsTr("Sent"), qsTr("Received"), qsTr("Ping"), qsTr("Details"), ""]

            delegate: Text {
                required property var modelData

                text: modelData
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: "#878D97"
                font.family: "Ubuntu"
                font.pixelSize: 14
                font.weight: 700
                font.bold: true
            }
        }

        Rectangle {
            id: borderBottom

            implicitHeight: 1
            color: "#212630"
            Layout.topMargin: 12
            Layout.preferredWidth: columnLayout.width
        }

        TreeView {
            id: treeView

            property int hoveredRow: -1

            objectName: "connectionsTreeView"
            model: connectionsModel
            clip: true
            reuseItems: true
            boundsBehavior: Flickable.StopAtBounds
            implicitHeight: Math.min(treeView.contentHeight, 400)
            Layout.fillWidth: true
            Layout.preferredHeight: treeView.implicitHeight
            Layout.alignment: Qt.AlignTop
            columnWidthProvider: function (column) {
                return main.resizeAspectRatio >= 1 ? root.columnWidthsLarge[column]
                                                   : root.columnWidthsSmall[column];
            }

            // The widths follow the window size.
            Connections {
                target: main

                function onResizeAspectRatioChanged() {
                    treeView.forceLayout();
                }
            }

            ScrollBar.vertical: CustomScrollBar {
                id: verticalScrollBar

                objectName: "treeScrollBar"
                policy: treeView.contentHeight > treeView.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }

            HoverHandler {
                onHoveredChanged: {
                    if (!hovered)
                        treeView.hoveredRow = -1;
                }
            }

            delegate: TreeViewDelegate {
                id: treeViewDelegate

                required property int column

                property bool details: false
                readonly property var cellContext: ({
                    "col": treeViewDelegate.column,
                    "isRoot": treeViewDelegate.depth === 0,
                    "isLarge": main.resizeAspectRatio >= 1,
                    "display": treeViewDelegate.model.display,
                    "appIcon": treeViewDelegate.model.appIcon,
                    "countryCode": treeViewDelegate.model.countryCode,
                    "connections": treeViewDelegate.model.connections || 0,
                    "multiInternet": !!treeViewDelegate.model.usesMultiInternet,
                    "multiInternetActive": (treeViewDelegate.model.networkInterfaces || 0) >= 2,
                    "hasChildren": !!treeViewDelegate.hasChildren,
                    "expanded": treeViewDelegate.expanded,
                    "setDetails": function (val) { treeViewDelegate.details = val; }
                })

                objectName: "connectionCell"
                implicitHeight: 78
                hoverEnabled: true
                indicator: null
                contentItem: null
                padding: 0

                onHoveredChanged: {
                    if (treeViewDelegate.hovered)
                        treeView.hoveredRow = treeViewDelegate.row;
                }
                onClicked: {
                    if (!treeViewDelegate.hasChildren || treeViewDelegate.details) {
                        // Once the click has been delivered: the tree's own tap handler still
                        // holds the press, and the details page takes the tree out of the window
                        // (Qt 6.4's handler then disconnects from the window the tree no longer
                        // has).
                        Qt.callLater(pagesLoader.navigate,
                                     "views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails",
                                     "ConnectionDetails", {
                                         "connectionId": treeViewDelegate.model.id,
                                         "gameName": treeViewDelegate.model.gameName,
                                         "gameIcon": treeViewDelegate.model.appIcon
                                     });
                        return;
                    }
                    treeView.toggleExpanded(treeViewDelegate.row);
                }

                TableView.onReused: treeViewDelegate.details = false

                background: Rectangle {
                    objectName: "cellBackground"
                    color: treeViewDelegate.row === treeView.hoveredRow ? "#212630"
                                                                          : treeViewDelegate.depth > 0 ? "#0B0C0F" : "#111317"

                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }

                    Loader {
                        property var cellData: treeViewDelegate.cellContext

                        objectName: "cellLoader"
                        anchors.fill: parent
                        anchors.rightMargin: 12
                        sourceComponent: root.columnComponents[treeViewDelegate.column]
                    }
                }
            }
        }
    }
}
