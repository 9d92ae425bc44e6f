import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// The route diagram: the user at the left, a main line across, one row per route with its relays
// and pings, and the destination with the game's tile at the right. The view's rectangle is the
// main line's span; the user column and the destination lie outside its left and right edges.
// No input, no signals. The rows follow `model` in place: a new list of routes updates the rows
// that stay (usually only their pings change) and adds or removes the others.
Item {
    id: diagram

    // The route reads from the user to the game in every language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    property string gameIcon: ""
    property var model

    readonly property int count: diagram.model ? diagram.model.length : 0
    readonly property var fields: ["bsName", "bsRegion", "bsRoute", "bsPing", "bs2Name", "bs2Region", "bs2Route",
                                   "bs2Ping", "fsPing"]

    // The text of a field of a route entry: missing or empty gives "".
    function field(entry, name) {
        const value = entry ? entry[name] : undefined;
        return value === undefined || value === null ? "" : String(value);
    }

    function syncRows() {
        const list = diagram.model || [];
        while (rowsModel.count > list.length)
            rowsModel.remove(rowsModel.count - 1);
        for (let i = 0; i < list.length; ++i) {
            const row = {};
            for (const name of diagram.fields)
                row[name] = diagram.field(list[i], name);
            if (i < rowsModel.count)
                rowsModel.set(i, row);
            else
                rowsModel.append(row);
        }
    }

    onModelChanged: diagram.syncRows()
    Component.onCompleted: diagram.syncRows()

    ListModel {
        id: rowsModel
    }

    Rectangle {
        id: middleLineRect

        objectName: "middleLineRect"
        x: 0
        y: 0.501 * diagram.height
        width: diagram.width
        height: 1
        color: "#313741"
    }

    ServerComponent {
        id: destination

        objectName: "destination"
        width: 144 * resizeAspectRatioDiagram
        height: 78 * resizeAspectRatioDiagram
        anchors.left: middleLineRect.right
        anchors.verticalCenter: parent.verticalCenter
        icon: "\uf233"
        borderColor: "#191D24"
        bsName: GamePageController.routeText !== "" ? GamePageController.routeText
                                                    : GamePageController.automaticFs ? qsTr("Auto") : ""
        bsRegion: GamePageController.routeRegion
        bsRoute: qsTr("Destination")

        Rectangle {
            id: connector

            x: destination.width
            y: 0.501 * destination.height
            width: destination.width / 4
            height: 1
            color: "#313741"

            Rectangle {
                id: endDot

                width: 10 * resizeAspectRatioDiagram
                height: 10 * resizeAspectRatioDiagram
                radius: 40 * resizeAspectRatioDiagram
                color: "#313741"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter

                Rectangle {
                    id: gameTile

                    objectName: "gameTile"
                    width: 70 * resizeAspectRatioDiagram
                    height: 70 * resizeAspectRatioDiagram
                    radius: 4
                    color: "#313741"
                    border.width: 2
                    border.color: "#242933"
                    anchors.left: parent.right
                    anchors.leftMargin: 5
                    anchors.verticalCenter: parent.verticalCenter

                    Rectangle {
                        id: innerTile

                        anchors.fill: parent
                        anchors.margins: 5
                        radius: 4
                        color: "#212630"

                        AppIcon {
                            objectName: "gameIcon"
                            anchors.centerIn: parent
                            width: innerTile.width
                            height: innerTile.height
                            iconSource: diagram.gameIcon
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        id: rectServerCircle

        objectName: "startDot"
        width: 10 * resizeAspectRatioDiagram
        height: 10 * resizeAspectRatioDiagram
        radius: 40 * resizeAspectRatioDiagram
        color: "#313741"
        anchors.left: middleLineRect.left
        anchors.verticalCenter: parent.verticalCenter
    }

    ColumnLayout {
        id: userColumn

        objectName: "userColumn"
        anchors.right: parent.left
        anchors.rightMargin: 10 * resizeAspectRatioDiagram
        y: 0.4 * diagram.height

        Rectangle {
            id: avatar

            Layout.preferredWidth: 70 * resizeAspectRatioDiagram
            Layout.preferredHeight: 70 * resizeAspectRatioDiagram
            radius: 40 * resizeAspectRatioDiagram
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: "#4EEFB5"
                }
                GradientStop {
                    position: 0.8
                    color: "#313741"
                }
            }

            Image {
                anchors.fill: parent
                anchors.margins: 1
                source: "qrc:/qt/qml/velquor/content/assets/images/profile-pic-diagram.png"
                sourceSize.width: width
                sourceSize.height: height
            }
        }

        Label {
            id: locationLabel

            objectName: "locationLabel"
            text: GamePageController.userLocation
            textFormat: Text.PlainText
            color: "#EBECED"
            font.family: "Ubuntu"
            font.pixelSize: Math.max(14 * resizeAspectRatioDiagram, 12)
            font.capitalization: Font.Capitalize
            wrapMode: Text.WordWrap
            Layout.preferredWidth: userColumn.width
        }
    }

    Rectangle {
        id: borderRect

        objectName: "borderRect"
        visible: diagram.count > 1
        width: 0.9 * diagram.width
        height: routesColumnLayout.height * (0.1 * diagram.count + 0.32 + diagram.count / 100)
        anchors.centerIn: parent
        color: "#111317"
        radius: 5
        border.width: 1
        border.color: "#313741"
    }

    // One 110-pixel band per route with the route's line across its middle. A positioner, not a
    // layout: rows go when the routes shrink, and a layout arranging a row that goes can keep
    // the deleted item.
    Column {
        id: routesColumnLayout

        readonly property real band: 110 * resizeAspectRatioDiagram

        objectName: "routesColumnLayout"
        width: 0.9 * diagram.width
        height: diagram.count * routesColumnLayout.band
        anchors.centerIn: parent
        topPadding: (routesColumnLayout.band - 1) / 2
        spacing: routesColumnLayout.band - 1

        Repeater {
            id: repeaterRoutes

            model: rowsModel

            delegate: RouteComponent {
                id: routeComponent

                required property var model
                required property int index

                bsName: routeComponent.model.bsName
                bsPing: routeComponent.model.bsPing
                bsRoute: routeComponent.model.bsRoute
                fsPing: routeComponent.model.fsPing
                bsRegion: routeComponent.model.bsRegion
                bs2Name: routeComponent.model.bs2Name
                bs2Ping: routeComponent.model.bs2Ping
                bs2Region: routeComponent.model.bs2Region
                bs2Route: routeComponent.model.bs2Route
                isMultiBridge: routeComponent.model.bs2Name !== ""
                color: routeComponent.index === 0 || routeComponent.index === diagram.count - 1 ? "transparent" : "#313741"
                width: routesColumnLayout.width
                height: 1
            }
        }
    }
}
