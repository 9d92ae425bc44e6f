import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velquor.LayeringSystem
import velquor

// The game page's route diagram panel: the title with a refresh button, the choice of the
// internet connection whose routes are shown (while several are in use), the estimated ping of
// the best displayed route, and the diagram itself, fed with the controller's routes or, while the
// first-use tutorial runs, with a fixed two-route example.
Rectangle {
    id: diagramPageRect

    property string gameIcon: ""
    property bool hasOneMiInterfaceActive: MultiInternetController.numActiveInterfaces === 1

    // The interface choices, re-read whenever the model announces a change (its rowCount() and
    // data() are calls, which bindings do not follow by themselves).
    readonly property var interfacesModel: MultiInternetController.gamePageNetworkInterfacesModel
    property int interfaceRows: 0
    property string firstInterfaceName: ""

    readonly property var tutorialRoutes: [
        { bsName: "Dallas95", bsPing: "136 ms", bsRegion: "NA", bsRoute: "IPv4 route",
          bs2Name: "Oregon02", bs2Ping: "36 ms", bs2Region: "NA", bs2Route: "IPv4 route",
          fsPing: "88 ms" },
        { bsName: "Ashburn98", bsPing: "118 ms", bsRegion: "NA", bsRoute: "IPv4 route",
          fsPing: "143 ms" }
    ]

    function refreshInterfaces() {
        const model = diagramPageRect.interfacesModel;
        diagramPageRect.interfaceRows = model ? model.rowCount() : 0;
        diagramPageRect.firstInterfaceName = diagramPageRect.interfaceRows > 1
                ? String(model.data(model.index(1, 0), 257) || "") : "";
    }

    // The refresh is said once the ping has answered (routesPingDone). A click the controller
    // turns away (a ping less than a second ago) waits for the ping under way, if any; one with
    // nothing to measure (automatic mode) says nothing.
    property bool diagramUpdatePending: false

    function refreshDiagram() {
        main.isToastAutoHideVisible = false;
        if (!GamePageController.updateRoutesPing()) {
            diagramPageRect.diagramUpdatePending = false;
            diagramPageRect.showDiagramFailed();
            return;
        }
        diagramPageRect.diagramUpdatePending = GamePageController.routesPingRunning();
    }

    function showDiagramFailed(failure) {
        Snackbar.show("diagram-update-failed", Snackbar.warning, qsTr("Diagram updated failed. Try again"),
                      failure === undefined ? "" : failure);
    }

    color: "#111317"
    radius: 4
    implicitHeight: rowLayoutDiagramHeader.height + diagramRect.height

    onInterfacesModelChanged: diagramPageRect.refreshInterfaces()
    Component.onCompleted: diagramPageRect.refreshInterfaces()

    Connections {
        target: GamePageController

        function onRoutesPingDone(answered, failure) {
            if (!diagramPageRect.diagramUpdatePending)
                return;
            diagramPageRect.diagramUpdatePending = false;
            if (answered)
                Snackbar.show("diagram-updated", Snackbar.success, qsTr("Diagram updated successfully."), "");
            else
                diagramPageRect.showDiagramFailed(failure);
        }
    }

    Connections {
        target: diagramPageRect.interfacesModel

        function onModelReset() { diagramPageRect.refreshInterfaces(); }
        function onRowsInserted() { diagramPageRect.refreshInterfaces(); }
        function onRowsRemoved() { diagramPageRect.refreshInterfaces(); }
        function onDataChanged() { diagramPageRect.refreshInterfaces(); }
    }

    RowLayout {
        id: rowLayoutDiagramHeader

        width: diagramPageRect.width
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 24
        spacing: 0
        implicitHeight: diagramRefreshColumn.height

        ColumnLayout {
            id: diagramRefreshColumn

            spacing: 16
            Layout.preferredWidth: 0.1 * rowLayoutDiagramHeader.width
            // The title row and the selector never shrink below their own width.
            Layout.minimumWidth: diagramRefreshColumn.implicitWidth
            Layout.alignment: Qt.AlignTop

            RowLayout {
                spacing: 16
                Layout.preferredHeight: 44

                Text {
                    text: qsTr("Game route diagram")
                    color: "#FFFFFF"
                    font.family: "Ubuntu"
                    font.pixelSize: 18
                    font.bold: true
                }

                MenuSeparatorCustom {
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 20
                    Layout.alignment: Qt.AlignVCenter
                }

                Button {
                    id: updateDiagramButton

                    objectName: "updateDiagramButton"
                    Layout.preferredWidth: 52
                    Layout.fillHeight: true
                    onClicked: diagramPageRect.refreshDiagram()

                    background: Rectangle {
                        color: updateDiagramButton.enabled && updateDiagramButton.hovered ? "#191D24" : "transparent"
                        radius: 4
                        border.width: 1
                        border.color: "#313741"

                        Behavior on color {
                            ColorAnimation {
                                duration: 100
                            }
                        }

                        Text {
                            id: updateDiagramButtonIcon

                            anchors.centerIn: parent
                            text: "\ue630"
                            color: updateDiagramButton.enabled ? "#EBECED" : "#313741"
                            font.family: main.fontAwesome
                            font.pixelSize: 14
                        }
                    }

                    contentItem: Item {}

                    HoverHandler {
                        id: updateDiagramHoverHandler

                        cursorShape: Qt.PointingHandCursor
                    }

                    VelquorToolTip {
                        objectName: "refreshToolTip"
                        title: qsTr("Refresh diagram")
                        visible: updateDiagramButton.enabled && updateDiagramHoverHandler.hovered
                    }
                }
            }

            RowLayout {
                id: interfaceSelectorRow

                objectName: "interfaceSelectorRow"
                spacing: 16
                visible: MultiInternetController.enableMultiInternet && !GamePageController.automaticFs
                         && diagramPageRect.interfaceRows > 1
                Layout.preferredHeight: 44

                Image {
                    id: multiInternetStatusImage

                    property string multiInternetStatus: diagramPageRect.hasOneMiInterfaceActive ? "inactive" : "active"

                    objectName: "multiInternetStatusImage"
                    source: "qrc:/qt/qml/velquor/content/assets/images/icons/solid-globe-circle-"
                            + multiInternetStatusImage.multiInternetStatus + ".svg"
                    width: 32
                    height: 32
                    sourceSize.width: 32
                    sourceSize.height: 32
                    Layout.preferredWidth: 32
                    Layout.preferredHeight: 32
                    Layout.alignment: Qt.AlignVCenter

                    HoverHandler {
                        id: mouseAreaIconLabelDelegateMultiInternet

                        cursorShape: Qt.PointingHandCursor
                    }

                    VelquorToolTip {
                        objectName: "multiInternetToolTip"
                        title: multiInternetStatusImage.multiInternetStatus === "inactive"
                               ? qsTr("Multi internet inactive") : qsTr("Multi internet enabled")
                        description: multiInternetStatusImage.multiInternetStatus === "inactive"
                                     ? qsTr("Needs attention. Only one interface with active service; Multi internet is currently inactive. You need 2+ interfaces.")
                                     : qsTr("We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.")
                        visible: mouseAreaIconLabelDelegateMultiInternet.hovered
                    }
                }

                Text {
                    id: textMeasurer

                    visible: false
                    text: comboBoxNetworkInterface.currentText
                    textFormat: Text.PlainText
                    font.family: "Ubuntu"
                    font.pixelSize: 14
                }

                ComboBox {
                    id: comboBoxNetworkInterface

                    objectName: "comboBoxNetworkInterface"
                    model: diagramPageRect.interfacesModel
                    textRole: "connectionName"
                    enabled: comboBoxNetworkInterface.count > 2 && MultiInternetController.enableMultiInternet
                    Layout.preferredWidth: Math.max(154, Math.min(textMeasurer.width + indicatorIcon.width + 50, 284))
                    Layout.preferredHeight: 44

                    Behavior on Layout.preferredWidth {
                        NumberAnimation {
                            duration: 100
                        }
                    }

                    onActivated: function (index) {
                        GamePageController.networkInterfaceListIndex = index;
                    }
                    Component.onCompleted: comboBoxNetworkInterface.currentIndex = GamePageController.networkInterfaceListIndex

                    background: Rectangle {
                        width: comboBoxNetworkInterface.width
                        height: comboBoxNetworkInterface.height
                        radius: 4
                        color: comboBoxNetworkInterface.enabled ? "#191D24" : "#242933"
                    }

                    contentItem: Item {
                        Text {
                            id: currentSelectionText

                            objectName: "currentSelectionText"
                            anchors.left: parent.left
                            anchors.leftMargin: 14
                            anchors.right: parent.right
                            anchors.rightMargin: 52
                            anchors.verticalCenter: parent.verticalCenter
                            text: comboBoxNetworkInterface.enabled ? comboBoxNetworkInterface.currentText
                                                                   : diagramPageRect.firstInterfaceName
                            textFormat: Text.PlainText
                            color: "#EBECED"
                            font.family: "Ubuntu"
                            font.pixelSize: 14
                            elide: Text.ElideRight
                            opacity: comboBoxNetworkInterface.enabled ? 1 : 0.4
                        }
                    }

                    indicator: Text {
                        id: indicatorIcon

                        x: comboBoxNetworkInterface.width - width - 15
                        anchors.verticalCenter: parent.verticalCenter
                        text: "\uf078"
                        font.family: main.fontAwesome
                        font.pixelSize: 14
                        color: comboBoxNetworkInterface.enabled ? "#EBECED" : Qt.rgba(235 / 255, 236 / 255, 237 / 255, 0.4)
                    }

                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }

                    delegate: ItemDelegate {
                        id: interfaceDelegate

                        required property int index
                        required property string connectionName

                        width: comboBoxNetworkInterface.width
                        height: 48 * resizeAspectRatioDiagram
                        text: ""

                        background: Rectangle {
                            radius: 4
                            color: interfaceDelegate.index === comboBoxNetworkInterface.currentIndex ? "#242933" : "#191D24"

                            RowLayout {
                                anchors.fill: parent

                                Text {
                                    text: interfaceDelegate.connectionName
                                    textFormat: Text.PlainText
                                    color: "#EBECED"
                                    font.family: "Ubuntu"
                                    font.pixelSize: 14
                                    elide: Text.ElideRight
                                    horizontalAlignment: Text.AlignLeft
                                    Layout.fillWidth: true
                                    Layout.leftMargin: 16
                                    Layout.alignment: Qt.AlignVCenter
                                }

                                Text {
                                    text: "\uf00c"
                                    font.family: main.fontAwesome
                                    font.pixelSize: 12
                                    color: "#EBECED"
                                    visible: interfaceDelegate.index === comboBoxNetworkInterface.currentIndex
                                    Layout.rightMargin: 16
                                }
                            }
                        }

                        contentItem: Item {}

                        HoverHandler {
                            cursorShape: Qt.PointingHandCursor
                        }
                    }

                    popup: Popup {
                        y: comboBoxNetworkInterface.height + 8
                        width: comboBoxNetworkInterface.width
                        height: 48 * comboBoxNetworkInterface.delegateModel.count * resizeAspectRatioDiagram
                        padding: 0

                        enter: Transition {
                            ParallelAnimation {
                                NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 120; easing.type: Easing.OutCubic }
                                NumberAnimation { property: "scale"; from: 0.95; to: 1; duration: 120; easing.type: Easing.OutCubic }
                                NumberAnimation { property: "y"; from: comboBoxNetworkInterface.height - 6; to: comboBoxNetworkInterface.height - 1; duration: 120; easing.type: Easing.OutCubic }
                            }
                        }

                        exit: Transition {
                            ParallelAnimation {
                                NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 80; easing.type: Easing.InCubic }
                                NumberAnimation { property: "scale"; from: 1; to: 0.98; duration: 80; easing.type: Easing.InCubic }
                            }
                        }

                        background: Rectangle {
                            radius: 4
                            color: "#191D24"
                        }

                        contentItem: ListView {
                            clip: true
                            interactive: false
                            model: comboBoxNetworkInterface.delegateModel
                            currentIndex: comboBoxNetworkInterface.highlightedIndex
                            highlight: null
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        objectName: "estimatedPingBox"
        width: 222
        height: 62
        anchors.top: parent.top
        anchors.topMargin: 16
        anchors.right: parent.right
        anchors.rightMargin: 16
        color: "#191D24"
        radius: 4
        visible: GamePageController.lastEstimatedPing !== 0 && !GamePageController.automaticFs

        ColumnLayout {
            id: pingBoxColumn

            width: parent.width
            height: parent.height

            Rectangle {
                Layout.topMargin: 1
                Layout.preferredWidth: 0.99 * pingBoxColumn.width
                Layout.preferredHeight: 0.5 * pingBoxColumn.height
                Layout.alignment: Qt.AlignCenter
                color: "#111317"
                radius: 3

                Label {
                    id: estimatedPingLabel

                    objectName: "estimatedPingLabel"
                    width: parent.width - 48
                    anchors.centerIn: parent
                    text: MultiInternetController.enableMultiInternet && diagramPageRect.interfaceRows > 1
                          ? qsTr("Estimated ping (%1)").arg(comboBoxNetworkInterface.enabled
                                                            ? comboBoxNetworkInterface.currentText
                                                            : diagramPageRect.firstInterfaceName)
                          : qsTr("Estimated ping")
                    textFormat: Text.PlainText
                    color: "#E0E1E2"
                    font.family: "Ubuntu"
                    font.pixelSize: 14
                    font.weight: 400
                    horizontalAlignment: Qt.AlignCenter
                    elide: Text.ElideRight

                    HoverHandler {
                        id: estimatedPingLabelHoverHandler
                    }

                    VelquorToolTip {
                        objectName: "estimatedPingToolTip"
                        title: estimatedPingLabel.text
                        visible: estimatedPingLabelHoverHandler.hovered && estimatedPingLabel.truncated
                    }
                }
            }

            Rectangle {
                Layout.topMargin: 5
                Layout.fillWidth: true
                Layout.preferredHeight: 0.5 * pingBoxColumn.height
                Layout.alignment: Qt.AlignCenter
                color: "transparent"

                Label {
                    objectName: "estimatedPingValue"
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: parent.top
                    text: GamePageController.lastEstimatedPing !== 0
                          ? qsTr("%1 ms").arg(String(GamePageController.lastEstimatedPing)) : "-"
                    color: "#22EBA3"
                    font.family: "Ubuntu"
                    font.pixelSize: 14
                    font.weight: 400
                    wrapMode: Text.WordWrap
                }
            }
        }
    }

    Diagram {
        id: diagramRect

        objectName: "diagramRect"
        model: main.isTutorialRunning ? diagramPageRect.tutorialRoutes : GamePageController.routes
        gameIcon: diagramPageRect.gameIcon
        width: 0.6 * diagramPageRect.width
        height: 150 + 70 * (diagramRect.model ? diagramRect.model.length : 0)
        anchors.left: parent.left
        anchors.leftMargin: 150 * main.resizeAspectRatioDiagram
        anchors.top: parent.top
        anchors.topMargin: 0.85 * rowLayoutDiagramHeader.height
    }
}
