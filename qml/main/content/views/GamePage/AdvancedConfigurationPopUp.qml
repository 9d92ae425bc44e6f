import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// The game page's advanced route settings under its "Advanced settings" button: the route
// preferences, the content-network download, a specific game server and the route counts per
// traffic kind. Every control writes the game page controller at once; there is no Apply. The two
// counts of a traffic kind add up to at most 4: raising one past that lowers the other first.
Popup {
    id: popupAdvConfigs

    readonly property bool areRoutesForTcpConfigurable: GamePageController.supportsTcp && GamePageController.routesConfigurable
    readonly property bool areRoutesForUdpConfigurable: GamePageController.supportsUdp && GamePageController.routesConfigurable
    readonly property bool singleTcpRoute: GamePageController.numUdpRoutesForTcp + GamePageController.numTcpRoutesForTcp === 1
    readonly property bool singleUdpRoute: GamePageController.numUdpRoutesForUdp + GamePageController.numTcpRoutesForUdp === 1
    readonly property int routesLimit: 4
    // resetComboBoxValues() is assigning the controller's counts.
    property bool resettingCounts: false

    readonly property var options: [
        { title: qsTr("Use local routes first"),
          auxText: qsTr("Velquor will give preference to routes from your location"),
          propName: "preferLocalRoutes" },
        { title: qsTr("Prefer IPv6 routes"),
          auxText: qsTr("Velquor will give preference to IPv6 routes"),
          propName: "preferIPv6Routes", visibleProp: "ipv6RoutesAvailable" }
    ]

    function openClosePopUp() {
        if (popupAdvConfigs.opened)
            popupAdvConfigs.close();
        else
            popupAdvConfigs.open();
    }

    function resetComboBoxValues() {
        popupAdvConfigs.resettingCounts = true;
        try {
            udpRoutesForUdp.countRoutes = GamePageController.numUdpRoutesForUdp;
            udpRoutesForTcp.countRoutes = GamePageController.numUdpRoutesForTcp;
            tcpRoutesForUdp.countRoutes = GamePageController.numTcpRoutesForUdp;
            tcpRoutesForTcp.countRoutes = GamePageController.numTcpRoutesForTcp;
        } finally {
            popupAdvConfigs.resettingCounts = false;
        }
    }

    // A selector's count changed: keep its pair within the limit (the other count goes first),
    // then hand the new count to the controller. A count its controller property already holds
    // came from the controller, through the selector's binding: the controller shows another
    // game's counts one at a time as it loads the game, and the limit taken over the pair half
    // way (one count the new game's, the other the old game's) would write a count into the new
    // game that it never had. Only the arrows, the rule itself and the reset apply it.
    function countChanged(selector, other, propName) {
        if (!popupAdvConfigs.resettingCounts && selector.countRoutes === GamePageController[propName])
            return;
        if (selector.countRoutes + other.countRoutes > popupAdvConfigs.routesLimit)
            other.countRoutes = popupAdvConfigs.routesLimit - selector.countRoutes;
        GamePageController[propName] = selector.countRoutes;
    }

    width: 360 * resizeAspectRatio
    height: contentLayout.height + 30 * resizeAspectRatio
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    modal: false
    dim: false

    onOpened: popupAdvConfigs.forceActiveFocus()
    onClosed: {
        // The press that closes the popup may land on the host's button: it must not reopen it.
        if (typeof mouseAreaAdvConfig !== "undefined" && mouseAreaAdvConfig)
            mouseAreaAdvConfig.enabled = false;
        if (typeof resetPreventionTimer !== "undefined" && resetPreventionTimer)
            resetPreventionTimer.start();
    }

    background: Rectangle {
        radius: 6
        color: "#191D24"
    }

    ColumnLayout {
        id: contentLayout

        objectName: "contentLayout"
        anchors.top: parent.top
        width: parent.width
        spacing: 5 * resizeAspectRatio

        // A count, not the options: they are made anew with the language, and a new list would
        // remake the rows while the column lays them out (Qt 6.4's layouts then read a deleted
        // row). Each row reads its option in place.
        Repeater {
            model: popupAdvConfigs.options.length

            delegate: RowLayout {
                id: sectionRow

                required property int index
                readonly property var modelData: popupAdvConfigs.options[index]

                objectName: "option_" + sectionRow.modelData.propName
                visible: !sectionRow.modelData.visibleProp || !!GamePageController[sectionRow.modelData.visibleProp]
                spacing: 5 * resizeAspectRatio
                Layout.fillWidth: true
                Layout.preferredHeight: 45 * resizeAspectRatio

                ToggleSwitch {
                    id: sectionCheckBox

                    objectName: "switch"
                    isChecked: !!GamePageController[sectionRow.modelData.propName]
                    Layout.alignment: Qt.AlignLeft | Qt.AlignTop
                    onCheckedChanged: {
                        if (GamePageController[sectionRow.modelData.propName] !== sectionCheckBox.checked)
                            GamePageController[sectionRow.modelData.propName] = sectionCheckBox.checked;
                    }
                }

                ColumnLayout {
                    spacing: 0
                    Layout.preferredWidth: sectionRow.width - sectionCheckBox.width - 5 * resizeAspectRatio
                    Layout.alignment: Qt.AlignTop

                    ElidedLabel {
                        id: titleOpt

                        text: sectionRow.modelData.title
                        color: "#FFFFFF"
                        font.pixelSize: Math.max(16 * resizeAspectRatio, 12)
                        font.weight: 600 * resizeAspectRatio
                        Layout.fillWidth: true
                    }

                    ElidedLabel {
                        id: auxOpt

                        text: sectionRow.modelData.auxText
                        color: "#555C68"
                        font.pixelSize: Math.max(16 * resizeAspectRatio, 12)
                        Layout.fillWidth: true
                    }
                }
            }
        }

        RowLayout {
            objectName: "cdnRow"
            visible: GamePageController.downloadFromVelquorCDNisAvailable
            spacing: 10
            Layout.fillWidth: true
            Layout.preferredHeight: visible ? 40 * resizeAspectRatio : 0

            ToggleSwitch {
                id: toggleCheckBoxDNS

                objectName: "cdnSwitch"
                isChecked: GamePageController.downloadFromVelquorCDN
                Layout.alignment: Qt.AlignLeft | Qt.AlignTop
                onCheckedChanged: {
                    if (GamePageController.downloadFromVelquorCDN !== toggleCheckBoxDNS.checked)
                        GamePageController.downloadFromVelquorCDN = toggleCheckBoxDNS.checked;
                }
            }

            ColumnLayout {
                spacing: 5 * resizeAspectRatio
                Layout.preferredWidth: contentLayout.width - toggleCheckBoxDNS.width - 20 * resizeAspectRatio
                Layout.fillHeight: true

                ElidedLabel {
                    id: titleDNS

                    text: qsTr("Download from Velquor CDN")
                    color: "#FFFFFF"
                    font.weight: 600
                    font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
                    Layout.fillWidth: true
                }

                ElidedLabel {
                    text: qsTr("Download from Velquor CDN")
                    color: "#555C68"
                    font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
                    Layout.fillWidth: true
                }
            }
        }

        RowLayout {
            id: specificServerRow

            objectName: "specificServerRow"
            visible: GamePageController.gameServers.length > 0
            spacing: 5 * resizeAspectRatio
            Layout.fillWidth: true
            Layout.preferredHeight: visible ? 40 * resizeAspectRatio : 0

            ToggleSwitch {
                id: specificServerToggle

                objectName: "specificServerToggle"
                isChecked: GamePageController.useSpecificGameServer
                Layout.alignment: Qt.AlignVCenter
                onCheckedChanged: {
                    if (GamePageController.useSpecificGameServer !== specificServerToggle.checked)
                        GamePageController.useSpecificGameServer = specificServerToggle.checked;
                }
            }

            ElidedLabel {
                id: specificServerTitleOpt

                text: qsTr("Use specific game server")
                color: "#FFFFFF"
                font.pixelSize: Math.max(16 * resizeAspectRatio, 12)
                font.weight: 600 * resizeAspectRatio
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
            }
        }

        ComboBoxComponent {
            id: comboboxSpecificServer

            objectName: "comboboxSpecificServer"
            visible: GamePageController.gameServers.length > 0
            model: GamePageController.gameServers
            currentIndex: GamePageController.selectedGameServerIndex
            enabled: specificServerToggle.checked
            checkedColor: "#111317"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignHCenter
            onCurrentIndexChanged: {
                if (GamePageController.selectedGameServerIndex !== comboboxSpecificServer.currentIndex)
                    GamePageController.selectedGameServerIndex = comboboxSpecificServer.currentIndex;
            }
        }

        Text {
            objectName: "udpSectionTitle"
            visible: popupAdvConfigs.areRoutesForUdpConfigurable
            text: qsTr("Routes through bridges")
            color: "#ffffff"
            font.family: "Ubuntu"
            font.styleName: "normal"
            font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
            Layout.topMargin: 8 * resizeAspectRatio
            Layout.leftMargin: 7 * resizeAspectRatio
            Layout.bottomMargin: 8 * resizeAspectRatio
            Layout.fillWidth: true
        }

        RowLayout {
            id: comboboxesUDP

            objectName: "comboboxesUDP"
            visible: popupAdvConfigs.areRoutesForUdpConfigurable
            spacing: 10
            Layout.leftMargin: 7 * resizeAspectRatio
            Layout.fillWidth: true
            Layout.fillHeight: true

            ComboboxRoutes {
                id: tcpRoutesForUdp

                objectName: "tcpRoutesForUdp"
                routeTypeName: qsTr("TCP Routes")
                isTCP: true
                countRoutes: GamePageController.numTcpRoutesForUdp
                minRoutes: GamePageController.minTcpRoutesForUdp
                maxRoutes: GamePageController.maxTcpRoutesForUdp
                borderColor: popupAdvConfigs.singleUdpRoute ? "#946B18" : "transparent"
                onCountRoutesChanged: popupAdvConfigs.countChanged(tcpRoutesForUdp, udpRoutesForUdp, "numTcpRoutesForUdp")
            }

            ComboboxRoutes {
                id: udpRoutesForUdp

                objectName: "udpRoutesForUdp"
                routeTypeName: qsTr("UDP Routes")
                isTCP: false
                countRoutes: GamePageController.numUdpRoutesForUdp
                minRoutes: GamePageController.minUdpRoutesForUdp
                maxRoutes: GamePageController.maxUdpRoutesForUdp
                borderColor: popupAdvConfigs.singleUdpRoute ? "#946B18" : "transparent"
                onCountRoutesChanged: popupAdvConfigs.countChanged(udpRoutesForUdp, tcpRoutesForUdp, "numUdpRoutesForUdp")
            }
        }

        WarningRoute {
            id: rectangleWarningOneUDPRoute

            objectName: "rectangleWarningOneUDPRoute"
            visible: comboboxesUDP.visible && popupAdvConfigs.singleUdpRoute
            Layout.preferredWidth: comboboxesUDP.width
            Layout.leftMargin: 7
        }

        Text {
            objectName: "tcpSectionTitle"
            visible: popupAdvConfigs.areRoutesForTcpConfigurable
            text: qsTr("Routes through bridges")
            color: "#ffffff"
            font.family: "Ubuntu"
            font.styleName: "normal"
            font.pixelSize: 14
            Layout.topMargin: 20 * resizeAspectRatio
            Layout.leftMargin: 20 * resizeAspectRatio
            Layout.fillWidth: true
        }

        RowLayout {
            id: comboboxesTCP

            objectName: "comboboxesTCP"
            visible: popupAdvConfigs.areRoutesForTcpConfigurable
            spacing: 10
            Layout.topMargin: 10 * resizeAspectRatio
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: true
            Layout.fillHeight: true

            ComboboxRoutes {
                id: tcpRoutesForTcp

                objectName: "tcpRoutesForTcp"
                routeTypeName: qsTr("TCP Routes")
                isTCP: true
                countRoutes: GamePageController.numTcpRoutesForTcp
                minRoutes: GamePageController.minTcpRoutesForTcp
                maxRoutes: GamePageController.maxTcpRoutesForTcp
                borderColor: popupAdvConfigs.singleTcpRoute ? "#946B18" : "transparent"
                onCountRoutesChanged: popupAdvConfigs.countChanged(tcpRoutesForTcp, udpRoutesForTcp, "numTcpRoutesForTcp")
            }

            ComboboxRoutes {
                id: udpRoutesForTcp

                objectName: "udpRoutesForTcp"
                routeTypeName: qsTr("UDP Routes")
                isTCP: false
                countRoutes: GamePageController.numUdpRoutesForTcp
                minRoutes: GamePageController.minUdpRoutesForTcp
                maxRoutes: GamePageController.maxUdpRoutesForTcp
                borderColor: popupAdvConfigs.singleTcpRoute ? "#946B18" : "transparent"
                onCountRoutesChanged: popupAdvConfigs.countChanged(udpRoutesForTcp, tcpRoutesForTcp, "numUdpRoutesForTcp")
            }
        }

        WarningRoute {
            id: rectangleWarningOneTCPRoute

            objectName: "rectangleWarningOneTCPRoute"
            visible: comboboxesTCP.visible && popupAdvConfigs.singleTcpRoute
            Layout.fillWidth: true
        }
    }

    // One line of the popup, cut at its end when too long; hovering shows the whole text.
    component ElidedLabel: Label {
        id: elidedLabel

        textFormat: Text.PlainText
        font.family: "Ubuntu"
        elide: Text.ElideRight
        wrapMode: Text.NoWrap

        MouseArea {
            id: labelArea

            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
        }

        VelquorToolTip {
            title: elidedLabel.text
            visible: labelArea.containsMouse
        }
    }
}
