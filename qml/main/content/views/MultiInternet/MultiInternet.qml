import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velquor.LayeringSystem
import velquor

// The multi-internet page: switches the use of several connections at once on and off, shows the
// usable interfaces as cards to choose, sets their priority order and offers to restart the
// connections. Everything shown follows MultiInternetController; the page keeps only its loaders
// and whether a refresh it asked for still waits for the controller's `finished()`.
Velquor_Page {
    id: root

    property int activeInterfaces: MultiInternetController.numActiveInterfaces
    property bool isLoadingConnections: MultiInternetController.interfacesDiscoveryRunning
    property bool isMultiInternetAvailable: AppController.isNfsdkAvailable()
    property bool isNDISActive: AppController.getDivertDriver() === "winpkf"
    property bool multiInternetEnabled: MultiInternetController.enableMultiInternet
    property var multiInternetListModel: MultiInternetController.networkInterfacesModel
    property bool shouldShowRefreshToast: false
    readonly property int listLength: root.multiInternetListModel ? root.multiInternetListModel.length : 0

    function trackEnabledInterfacesCount() {
        if (root.listLength > 1) {
            TrackManager.track(TrackReasons.MULTI_INTERNET_MULTIPLE_INTERFACES_USED, {
                "active_network_count": Math.round(root.activeInterfaces)
            });
        }
    }

    // A card's check box. The controller rebuilds its list, and so every card, inside the call:
    // the count is sent from here, whose context outlives the card that asked.
    function setInterfaceEnabled(ifindex, enable) {
        MultiInternetController.enableNetworkInterface(ifindex, enable);
        root.trackEnabledInterfacesCount();
    }

    function turnOn() {
        MultiInternetController.enableMultiInternet = true;
        const enabled = root.multiInternetEnabled;
        TrackManager.track(TrackReasons.MULTI_INTERNET_TOGGLE_CLICKED, {
            "is_enabled": enabled ? "true" : "false",
            "screen_name": "multi_internet"
        });
        // Refused: the packet redirection in effect cannot carry it; the modal says what to try.
        if (!enabled)
            modalMultiInternet.active = true;
    }

    function turnOff() {
        TrackManager.track(TrackReasons.MULTI_INTERNET_TOGGLE_CLICKED, {
            "is_enabled": "false",
            "screen_name": "multi_internet"
        });
        MultiInternetController.enableMultiInternet = false;
    }

    function refreshNetworks() {
        root.shouldShowRefreshToast = true;
        MultiInternetController.restartInterfacesDiscovery();
    }

    function showPrioritySet() {
        Snackbar.show("multi-internet-network-priority-set", Snackbar.success, qsTr("Network priority set!"),
                      qsTr("Your connections have been prioritized as selected. Multi internet is active."));
    }

    title: qsTr("Multi internet")
    headerImage: "MultiInternet.png"
    scrollEnabled: contentLayout.height + 24 > (root.parent ? root.parent.height : root.height)

    headerButtons: RowLayout {
        spacing: 0
        height: 44
        anchors.left: parent ? parent.left : undefined
        anchors.right: parent ? parent.right : undefined

        VQHelpTooltip {
            objectName: "multiInternetHelp"
            tooltip: qsTr("Use more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.")
            font.pixelSize: 16
            Layout.leftMargin: 10
            Layout.alignment: Qt.AlignVCenter
        }

        TurnOffButton {
            objectName: "turnOffButton"
            visible: root.multiInternetEnabled && !root.isLoadingConnections
            Layout.leftMargin: 24
            onClicked: root.turnOff()
        }

        Item {
            Layout.fillWidth: true
        }

        Button {
            id: buttonRefreshNetwork

            objectName: "buttonRefreshNetwork"
            hoverEnabled: true
            visible: root.multiInternetEnabled && !root.isLoadingConnections
            Layout.rightMargin: 11
            Layout.alignment: Qt.AlignRight

            background: Rectangle {
                id: rectangleRefreshNetwork

                radius: 4
                border.width: 1
                border.color: "#313741"
                implicitHeight: 44
                implicitWidth: rowContent.implicitWidth + 20
                color: buttonRefreshNetwork.hovered ? "#191D24" : "transparent"

                Behavior on color {
                    ColorAnimation {
                        duration: 100
                    }
                }

                RowLayout {
                    id: rowContent

                    anchors.centerIn: parent
                    spacing: 8

                    Label {
                        text: "\ue630"
                        font.family: main.fontAwesome
                        font.pixelSize: 15
                        color: "#EBECED"
                        Layout.leftMargin: 6
                    }

                    Text {
                        id: refreshNetworkText

                        text: qsTr("Refresh networks")
                        padding: 6
                        color: "#EBECED"
                        font.family: "Ubuntu"
                        font.weight: 500
                        font.pixelSize: 16
                    }
                }
            }

            MouseArea {
                id: buttonRefreshNetworkMouseArea

                objectName: "buttonRefreshNetworkMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: root.refreshNetworks()
            }

            VelquorToolTip {
                title: qsTr("See if any new networks are available.")
                visible: buttonRefreshNetworkMouseArea.containsMouse
            }
        }

        // The pointer area lies over the button, not in it: while the button is off (a single
        // network listed) its tooltip still says why.
        Item {
            implicitWidth: 52
            implicitHeight: 44
            visible: root.multiInternetEnabled && !root.isLoadingConnections
            Layout.alignment: Qt.AlignRight

            Button {
                id: buttonAdvSettings

                objectName: "buttonAdvSettings"
                anchors.fill: parent
                hoverEnabled: true
                enabled: root.listLength > 1

                background: Rectangle {
                    id: rectangleAdvSettings

                    radius: 4
                    border.width: 1
                    border.color: "#313741"
                    color: buttonAdvSettingsMouseArea.containsMouse && buttonAdvSettings.enabled ? "#191D24" : "transparent"

                    Behavior on color {
                        ColorAnimation {
                            duration: 100
                        }
                    }

                    Label {
                        objectName: "advSettingsGlyph"
                        anchors.centerIn: parent
                        text: "\uf085"
                        font.family: main.fontAwesome
                        font.pixelSize: 15
                        color: buttonAdvSettings.enabled ? "#EBECED" : "#313741"
                    }
                }
            }

            MouseArea {
                id: buttonAdvSettingsMouseArea

                objectName: "buttonAdvSettingsMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: buttonAdvSettings.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                onClicked: {
                    if (buttonAdvSettings.enabled)
                        interfacesPopupItem.active = true;
                }
            }

            VelquorToolTip {
                objectName: "advSettingsToolTip"
                title: buttonAdvSettings.enabled ? qsTr("Advanced settings")
                                                 : qsTr("Priorities need at least two networks: only one is listed.")
                visible: buttonAdvSettingsMouseArea.containsMouse
            }
        }
    }

    content: ColumnLayout {
        id: contentLayout

        objectName: "multiInternetContent"
        width: parent ? parent.width : 0
        spacing: 24

        Loader {
            id: initialStateContentLoader

            objectName: "initialStateContentLoader"
            active: root.isMultiInternetAvailable
                    && (root.isLoadingConnections || !root.multiInternetEnabled || root.isNDISActive || root.listLength === 0)
            visible: initialStateContentLoader.active
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignCenter
            Layout.preferredHeight: root.height - (root.headerButtons ? root.headerButtons.height : 44) - contentLayout.spacing - 72

            sourceComponent: Rectangle {
                radius: 8
                color: "#111317"

                Loader {
                    id: powerButtonLoader

                    objectName: "powerButtonLoader"
                    anchors.centerIn: parent
                    active: !root.multiInternetEnabled || root.isLoadingConnections
                    visible: powerButtonLoader.active

                    sourceComponent: ColumnLayout {
                        height: 158

                        VQPowerRoundButton {
                            objectName: "multiInternetPowerButton"
                            enabled: !root.isLoadingConnections && !root.isNDISActive
                            loading: root.isLoadingConnections && root.multiInternetEnabled && !root.isNDISActive
                            Layout.alignment: Qt.AlignCenter
                            onClicked: root.turnOn()
                        }

                        Text {
                            objectName: "powerStateTitle"
                            text: root.isNDISActive ? (AppController.windowsSystem ? qsTr("Multi internet is not supported in NDIS mode")
                                                                                   : qsTr("Multi internet is not supported with packet capture"))
                                                    : root.isLoadingConnections && root.multiInternetEnabled
                                                      ? qsTr("Identifying connections")
                                                      : qsTr("Click to turn on Multi internet")
                            color: "#EBECED"
                            font.weight: 600
                            font.pixelSize: 16
                            Layout.topMargin: 10
                            Layout.preferredHeight: 24
                            Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
                        }

                        Text {
                            objectName: "powerStateSubtitle"
                            visible: !root.isNDISActive
                            text: root.isLoadingConnections && root.multiInternetEnabled
                                  ? qsTr("This will only take a few seconds... ")
                                  : qsTr("Use simultaneous connections. Ideal for users with more than one provider.")
                            color: "#878D97"
                            font.weight: 400
                            font.pixelSize: 14
                            Layout.topMargin: 10
                            Layout.preferredHeight: 16
                            Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
                        }

                        Text {
                            id: ndisInfoText

                            objectName: "ndisInfoText"
                            visible: root.isNDISActive
                            // The methods as the settings page names them on the system it runs on.
                            text: AppController.windowsSystem
                                  ? qsTr("Switch to WFP mode in <a href=\"settings\">Packets redirection method</a> in General Settings to use Multi internet.")
                                  : qsTr("Switch to Process routing in <a href=\"settings\">Redirection method</a> in General Settings to use Multi internet.")
                            color: "#878D97"
                            linkColor: ndisInfoText.hoveredLink !== "" ? "#EC4046" : "#ffffff"
                            font.weight: 400
                            font.pixelSize: 14
                            wrapMode: Text.Wrap
                            Layout.topMargin: 10
                            Layout.preferredHeight: 16
                            Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
                            onLinkActivated: function (link) {
                                if (link === "settings")
                                    pagesLoader.navigate("views/GeneralSettings/GeneralSettings", "GeneralSettings",
                                                         { "scrollToPacketsRedirection": true }, null);
                            }

                            MouseArea {
                                anchors.fill: parent
                                hoverEnabled: true
                                acceptedButtons: Qt.NoButton
                                cursorShape: ndisInfoText.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                            }
                        }
                    }
                }
            }
        }

        Loader {
            id: multiInternetContentLoader

            objectName: "multiInternetContentLoader"
            active: root.isMultiInternetAvailable && root.listLength > 0 && root.multiInternetEnabled
                    && !root.isLoadingConnections
            visible: multiInternetContentLoader.active
            Layout.fillWidth: true

            sourceComponent: Flow {
                id: view

                objectName: "interfaceCards"
                // The column's width, not the loader's: the loader takes its size from this
                // item, and a page made with its cards already listed kept them at none.
                width: contentLayout.width
                spacing: 24

                Repeater {
                    model: root.multiInternetListModel

                    delegate: MultiInternetInterfaceCard {
                        required property var modelData

                        record: modelData
                        listLength: root.listLength
                        activeInterfaces: root.activeInterfaces
                        width: root.listLength > 1 ? view.width / 2 - 12 : view.width
                        onInterfaceToggled: function (ifindex, enable) {
                            root.setInterfaceEnabled(ifindex, enable);
                        }
                    }
                }

                // Its own row under the cards, as tall as its texts wrapped at the row's width
                // (set, not left to a layout, which kept the height a page made before its
                // width was known gave them).
                Item {
                    objectName: "warningOneConnection"
                    width: view.width
                    height: warningOneConnectionTexts.height + 32
                    visible: root.activeInterfaces < 2

                    Rectangle {
                        anchors.fill: parent
                        color: "#EB8322"
                        opacity: 0.12
                        radius: 4
                    }

                    Text {
                        id: warningOneConnectionGlyph

                        x: 16
                        y: 16
                        text: "\uf071"
                        color: "#FFA72A"
                        font.family: main.fontAwesome
                        font.pixelSize: 16
                    }

                    Column {
                        id: warningOneConnectionTexts

                        objectName: "warningOneConnectionTexts"
                        x: warningOneConnectionGlyph.x + warningOneConnectionGlyph.width + 10
                        y: 16
                        width: Math.max(0, parent.width - x - 16)
                        spacing: 16

                        Text {
                            width: parent.width
                            text: qsTr("Warning:")
                            color: "#EB8322"
                            font.family: "Ubuntu"
                            font.pixelSize: 14
                            font.weight: 800
                            font.bold: true
                            wrapMode: Text.WordWrap
                        }

                        Text {
                            objectName: "warningOneConnectionMessage"
                            width: parent.width
                            text: qsTr("Multi internet is currently inactive, ") + "<b>"
                                  + qsTr("you need to have at least two network interfaces selected and with an active service.")
                                  + "</b>"
                            color: "#EB8322"
                            font.family: "Ubuntu"
                            font.pixelSize: 14
                            textFormat: Text.StyledText
                            wrapMode: Text.WordWrap
                        }
                    }
                }
            }
        }

        Rectangle {
            objectName: "blockedFeatureState"
            radius: 8
            color: "#111317"
            visible: !root.isMultiInternetAvailable && !root.isLoadingConnections && root.listLength === 0
            Layout.fillWidth: true
            Layout.preferredHeight: main.resizeAspectRatio < 1 ? 410 : 589

            EmptyStateComponent {
                objectName: "blockedFeatureEmptyState"
                anchors.centerIn: parent
                width: parent.width - 48
                iconSource: "\uf05e"
                noResultText: qsTr("This feature is blocked on your system")
                textNotFound: qsTr("Velquor couldn't access the system resources needed to run it.")
                auxTextNotFound: qsTr("Want to know what might be causing this? <a href='#'>See possible solutions</a>")
                onLinkActivatedAction: modalMultiInternet.active = true
            }
        }
    }

    Connections {
        target: MultiInternetController

        function onFinished() {
            if (!root.shouldShowRefreshToast)
                return;
            root.shouldShowRefreshToast = false;
            Snackbar.show("networks-refreshed", Snackbar.success, qsTr("Networks refreshed"),
                          qsTr("All available networks for Multi internet have been listed."));
        }

        // The system's routes table could not be read: nothing was listed, and the system says why.
        function onDiscoveryFailed(reason) {
            if (!root.shouldShowRefreshToast)
                return;
            root.shouldShowRefreshToast = false;
            Snackbar.show("networks-refreshed", Snackbar.warning, qsTr("Networks not refreshed"),
                          qsTr("The system's routes could not be read: %1").arg(reason));
        }

        // Here the order applied before the restart was asked for: the restart only renews the
        // addresses, and says why it did not, or that the networking stays off.
        function onIpRenewFailed(error, networkingOff) {
            if (AppController.windowsSystem) {
                Snackbar.show("multi-internet-renew-failed", Snackbar.warning, qsTr("Connections not restarted"),
                              qsTr("Your network addresses could not be renewed. Reconnect your networks to apply the new priority."));
                return;
            }
            Snackbar.show("multi-internet-renew-failed", Snackbar.warning,
                          networkingOff ? qsTr("Networking is off") : qsTr("Connections not restarted"), error);
        }
    }

    Loader {
        id: modalPrimaryConfirmationLoader

        objectName: "modalPrimaryConfirmationLoader"
        active: false
        visible: modalPrimaryConfirmationLoader.active
        width: root.width
        height: root.height

        sourceComponent: ModalComponent {
            id: primaryChangedConfirmation

            // Here the order applies at once; NetworkManager's profiles keep it across restarts
            // where it manages the networks, and the restart of the connections needs it.
            readonly property bool restartOffered: AppController.windowsSystem
                                                   || MultiInternetController.connectionsRestartMissing === ""
            // Without NetworkManager both the keeping and the restart fail for one reason: it is
            // said once.
            readonly property bool oneReason: !restartOffered
                                              && MultiInternetController.prioritiesNotKept
                                                 === MultiInternetController.connectionsRestartMissing

            objectName: "primaryChangedConfirmation"
            dialogWidth: 545
            headerText: qsTr("Network priorities changed")
            bodyText: AppController.windowsSystem
                      ? qsTr("Your internet will briefly disconnect for the changes to take effect.\nIf you choose not to apply now, the settings will take effect the next time you restart your PC.")
                      : primaryChangedConfirmation.oneReason
                        ? qsTr("The new order applies now. It is not kept when your computer or your connections restart, and your connections cannot be restarted here: %1.").arg(MultiInternetController.connectionsRestartMissing)
                        : (MultiInternetController.prioritiesNotKept === ""
                         ? qsTr("The new order applies now, and NetworkManager keeps it in your connections' settings, also when your computer restarts.")
                         : qsTr("The new order applies now, and is not kept when your computer or your connections restart: %1.").arg(MultiInternetController.prioritiesNotKept))
                        + "\n"
                        + (primaryChangedConfirmation.restartOffered
                           ? qsTr("Restarting your connections also renews their addresses: your internet briefly disconnects.")
                           : qsTr("Your connections cannot be restarted here: %1.").arg(MultiInternetController.connectionsRestartMissing))
            subBodyText: AppController.windowsSystem ? qsTr("Do you want to continue?")
                                                     : primaryChangedConfirmation.restartOffered
                                                       ? qsTr("Do you want to restart your connections now?") : ""
            buttonLeftText: AppController.windowsSystem ? qsTr("I’ll do it later")
                                                        : primaryChangedConfirmation.restartOffered ? qsTr("Not now") : qsTr("OK")
            buttonRightText: primaryChangedConfirmation.restartOffered ? qsTr("Yes, restart connections") : ""
            isLeftButtonFocused: !primaryChangedConfirmation.restartOffered
            focus: true
            shouldCloseOnEscape: false
            Component.onCompleted: {
                main.overlay = true;
                primaryChangedConfirmation.open();
            }
            onLeftButtonClicked: {
                root.showPrioritySet();
                primaryChangedConfirmation.close();
            }
            onRightButtonClicked: {
                MultiInternetController.renewIpAddresses();
                root.showPrioritySet();
                primaryChangedConfirmation.close();
            }
            onClosed: {
                main.overlay = false;
                modalPrimaryConfirmationLoader.active = false;
            }
        }
    }

    Loader {
        id: interfacesPopupItem

        objectName: "interfacesPopupItem"
        active: false
        visible: interfacesPopupItem.active
        width: root.width
        height: root.height

        sourceComponent: InterfacesPopup {
            id: interfacesPopup

            Component.onCompleted: {
                main.overlay = true;
                interfacesPopup.open();
            }
            onRequestPrimaryConfirmation: modalPrimaryConfirmationLoader.active = true
            onClosed: {
                interfacesPopupItem.active = false;
                if (!modalPrimaryConfirmationLoader.active)
                    main.overlay = false;
            }
        }
    }

    Loader {
        id: modalMultiInternet

        objectName: "modalMultiInternet"
        active: false
        visible: modalMultiInternet.active
        anchors.centerIn: parent

        sourceComponent: MultiInternetErrorModal {
            anchors.centerIn: parent
            onClosed: modalMultiInternet.active = false
        }
    }
}
