import QtQuick
import velquor

// One route of the diagram as a one-pixel line: the ping to the first relay, the relay, with a
// second relay the ping between them and that relay, and last the ping to the game server. Every
// ping label of a row has one width, chosen by the length of the last hop's text.
Rectangle {
    id: routeComponent

    property string bsName: ""
    property string bsRegion: ""
    property string bsRoute: ""
    property string bsPing: ""
    property string bs2Name: ""
    property string bs2Region: ""
    property string bs2Route: ""
    property string bs2Ping: ""
    property string fsPing: ""
    property bool isMultiBridge: false

    readonly property real pingWidth: (routeComponent.fsPing.length > 7 ? 70 : 50) * resizeAspectRatioDiagram
    readonly property real gap: routeComponent.isMultiBridge ? 30 * resizeAspectRatioDiagram
                                                             : 0.13 * routeComponent.width

    implicitWidth: parent ? parent.width * 1.5 : 0
    implicitHeight: 1
    color: "#313741"

    PingComponent {
        id: pingLeftSide

        objectName: "pingLeftSide"
        ping: routeComponent.bsPing
        width: routeComponent.pingWidth
        height: 28
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: serverComponent.left
        anchors.rightMargin: routeComponent.gap
    }

    Loader {
        id: pingMiddleBridgeLoader

        objectName: "pingMiddleBridgeLoader"
        active: routeComponent.isMultiBridge
        visible: active
        anchors.centerIn: parent

        sourceComponent: PingComponent {
            id: pingMiddleBridge

            ping: routeComponent.bs2Ping
            width: routeComponent.pingWidth
            height: 28
        }
    }

    ServerComponent {
        id: serverComponent

        objectName: "serverComponent"
        width: 148 * resizeAspectRatioDiagram
        height: 78 * resizeAspectRatioDiagram
        bsName: routeComponent.bsName
        bsRegion: routeComponent.bsRegion
        bsRoute: routeComponent.bsRoute
        anchors.centerIn: routeComponent.isMultiBridge ? undefined : parent
        anchors.verticalCenter: routeComponent.isMultiBridge ? parent.verticalCenter : undefined
        anchors.right: routeComponent.isMultiBridge ? pingMiddleBridgeLoader.left : undefined
        anchors.rightMargin: 30 * resizeAspectRatioDiagram
    }

    Loader {
        id: serverBridgeLoader

        objectName: "serverBridgeLoader"
        active: routeComponent.isMultiBridge
        visible: active
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: pingMiddleBridgeLoader.right
        anchors.leftMargin: 30 * resizeAspectRatioDiagram

        sourceComponent: ServerComponent {
            width: 148 * resizeAspectRatioDiagram
            height: 78 * resizeAspectRatioDiagram
            bsName: routeComponent.bs2Name
            bsRegion: routeComponent.bs2Region
            bsRoute: routeComponent.bs2Route
        }
    }

    PingComponent {
        id: pingRightSide

        objectName: "pingRightSide"
        ping: routeComponent.fsPing
        width: routeComponent.pingWidth
        height: 28
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: routeComponent.isMultiBridge ? serverBridgeLoader.right : serverComponent.right
        anchors.leftMargin: routeComponent.gap
    }
}
