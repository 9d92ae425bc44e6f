import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velquor.LayeringSystem
import velquor

// The page of one game: the header card with the chosen server or region, the session timer and
// the disconnect button, the in-game overlay switch, the route selection, launcher login
// redirection, re-optimization and the advanced route settings; in the title row "Reset settings"
// and "Apply routes"; below the card the route diagram, or an empty state that says what to do.
// Everything shown comes from the game page controller; a route choice made on the region page
// waits here (main.resetRouteSettings) until it is applied, reset or given up.
Velquor_Page {
    id: gamePageItem

    property int appId: -1
    property string gameName: ""
    property string gameIcon: ""
    property string category: ""
    property int communityServerId: 0

    property int fakeSessionTime: 4320
    property bool isOptimizeRoutesNetworkMap: false
    property bool preventCsPreselection: false

    // An Apply the controller took and whose routes it is still working out: what the page needs
    // to finish it ({fromTutorial, wasPending, wasContinentSet}); null while none waits. A page
    // left meanwhile hands its end to the page loader, which says it wherever the user is.
    property var applyUnderWay: null

    property bool isConnected: main.isTutorialRunning || GamePageController.appEnabled
    property bool showDisableButton: gamePageItem.isConnected && !main.resetRouteSettings
    property bool movingGradientAnimation: main.resetRouteSettings || !gamePageItem.showDisableButton
    readonly property bool enableApplyButton: main.isTutorialRunning
                                              || (GamePageController.enableApplyRoutes && !GamePageController.routesMeasuring)
    readonly property string routeText: !main.isTutorialRunning && GamePageController.routeText !== ""
                                        ? GamePageController.routeText : qsTr("Choose a region or server")
    readonly property var diagramVisible: GamePageController.diagramVisible

    signal ftueEvent(var event)

    // "Apply routes": hand the choice to the controller; once it has routed the game, go to the
    // connections page. The page stays, with its pending choice, when the controller declines,
    // at once or once it has measured the choice's routes.
    function applyRoutes() {
        const fromTutorial = main.isTutorialRunning;
        if (main.isTutorialRunning)
            gamePageItem.ftueEvent({ type: "applyRoutesClicked" });
        if (main.isTutorialRunning)
            return;
        if (!AppController.proxyRunning) {
            main.pendingFtueCompletionModalAfterApplySuccess = fromTutorial;
            modalProxyDisabled.active = true;
            return;
        }
        // Set before the call: the controller may answer within it.
        gamePageItem.applyUnderWay = { fromTutorial: fromTutorial, wasPending: main.resetRouteSettings,
                                       wasContinentSet: GamePageController.continentSet };
        main.resetRouteSettings = false;
        GamePageController.continentSet = false;
        if (!GamePageController.applyRoutes())
            gamePageItem.finishApply(false, GamePageController.applyRoutesRefusal());
    }

    // The end of the page's Apply, once: `reason` says why it was not applied, or, applied, why
    // games are not routed now (the game keeps the choice, and the page stays).
    function finishApply(applied, reason) {
        const apply = gamePageItem.applyUnderWay;
        if (!apply)
            return;
        gamePageItem.applyUnderWay = null;
        const why = reason === undefined ? "" : reason;
        if (!applied) {
            main.resetRouteSettings = apply.wasPending;
            GamePageController.continentSet = apply.wasContinentSet;
            main.pendingFtueCompletionModalAfterApplySuccess = false;
            Snackbar.show("gamepage-routes-not-applied", Snackbar.warning, qsTr("Routes could not be applied"), why);
            return;
        }
        if (why !== "") {
            main.pendingFtueCompletionModalAfterApplySuccess = false;
            Snackbar.show("gamepage-routes-not-routed", Snackbar.warning,
                          qsTr("Routes saved, but games are not routed now"), why);
        } else {
            if (apply.fromTutorial)
                main.shouldShowFtueCompletionModal = true;
            pagesLoader.navigate("views/ConnectionPage/ConnectionPage", "ConnectionPage");
            if (!apply.fromTutorial)
                Snackbar.show("gamepage-routes-applied", Snackbar.success, qsTr("Routes applied successfully!"),
                              qsTr("Start the game and enjoy a stable connection."));
            main.pendingFtueCompletionModalAfterApplySuccess = false;
        }
        if (GamePageController.automaticFs) {
            const region = GamePageController.autoFsContinent;
            TrackManager.trackApp(TrackReasons.OPTIMIZATION_AUTO_ROUTES_CONFIG, gamePageItem.appId,
                                  { "selected_region": region === "" ? "World" : region });
        } else {
            TrackManager.trackApp(TrackReasons.OPTIMIZATION_MANUAL_ROUTES_CONFIG, gamePageItem.appId,
                                  { "final_service_id": String(main.finalServerId),
                                    "final_service_name": GamePageController.fsName });
        }
    }

    // The reset dialog's "Yes, reset".
    function resetSettings() {
        modalConfirmation.close();
        // The reload inside resetSettings() reports fsInfoLoaded: no preselection on that one.
        gamePageItem.preventCsPreselection = true;
        // Each answers why the store did not keep its change: the reset holds until the end.
        const resetRefused = GamePageController.resetSettings();
        GamePageController.continentSet = false;
        main.resetRouteSettings = false;
        const stopRefused = GamePageController.toggleApp(false);
        gamePageItem.showDisableButton = false;
        popupAdvConfigs.resetComboBoxValues();
        const refused = resetRefused || stopRefused;
        if (refused)
            Snackbar.show("gamepage-settings-reset", Snackbar.warning, qsTr("Settings reset until Velquor ends"), refused);
        else
            Snackbar.show("gamepage-settings-reset", Snackbar.success, qsTr("Settings reset successfully."), "");
        TrackManager.trackApp(TrackReasons.OPTIMIZATION_RESET_CONFIG_CLICKED, gamePageItem.appId,
                              { "screen_name": Scripts.getCurrentPage() });
        GamePageController.overlayEnabled = false;
        overlayToggleSwitch.checked = false;
    }

    // The disconnect button: routing of the game goes off, after a warning while it has a
    // connection open.
    function disconnect() {
        if (!backgroundDisableRectangle.enabled || main.isTutorialRunning)
            return;
        const disableRoutes = function () {
            // Why the store did not keep the switch-off, if it did not: it holds until the end.
            const refused = GamePageController.toggleApp(false);
            gamePageItem.showDisableButton = false;
            if (refused)
                Snackbar.show("routes-disabled", Snackbar.warning, qsTr("Routes disabled until Velquor ends"), refused);
            else
                Snackbar.show("routes-disabled", Snackbar.success, qsTr("Routes disabled successfully."), "");
        };
        if (main.isAppActive(gamePageItem.gameName)) {
            modalDisconnectionWarningDialog.active = true;
            modalDisconnectionWarningDialog.item.appName = gamePageItem.gameName;
            modalDisconnectionWarningDialog.item.acceptCb = disableRoutes;
            return;
        }
        disableRoutes();
    }

    function overlayToggled() {
        const checked = overlayToggleSwitch.checked;
        TrackManager.track(TrackReasons.OPTIMIZATION_OVERLAY_CLICKED, { "is_enabled": checked ? "true" : "false" });
        if (!checked) {
            GamePageController.overlayEnabled = false;
            return;
        }
        if (SysMonController.enabled) {
            GamePageController.overlayEnabled = true;
            return;
        }
        overlayToggleSwitch.checked = false;
        modalOverlayConfirm.active = true;
    }

    function openRegionSelection(data) {
        pagesLoader.navigate("views/GamePage/RegionSelection", "RegionSelection", data);
    }

    title: gamePageItem.gameName
    subpageGameIcon: gamePageItem.gameIcon
    isSubpage: true
    headerImage: "Connections.png"
    scrollEnabled: containerRoot.height + 40 > (gamePageItem.parent ? gamePageItem.parent.height : 0)

    onBackButtonClicked: {
        if (main.resetRouteSettings)
            dialogConfirmation.open();
        else
            pagesLoader.goBack();
    }

    Component.onCompleted: GamePageController.recheckIPv6Availability()

    headerButtons: RowLayout {
        id: headerRowLayout

        anchors.right: parent ? parent.right : undefined
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined

        Button {
            id: buttonResetConfigs

            objectName: "buttonResetConfigs"
            hoverEnabled: true
            padding: 0
            Layout.preferredWidth: resetConfigsText.width + 30
            Layout.preferredHeight: 44
            Layout.topMargin: 5
            Layout.rightMargin: 11
            Layout.alignment: Qt.AlignRight
            onClicked: modalConfirmation.open()

            background: Rectangle {
                id: rectangleResetConfigs

                radius: 4
                border.width: 1
                border.color: "#313741"
                color: buttonResetConfigs.hovered ? "#191D24" : "transparent"

                Behavior on color {
                    ColorAnimation {
                        duration: 100
                    }
                }
            }

            contentItem: Item {
                Text {
                    id: resetConfigsText

                    anchors.centerIn: parent
                    text: qsTr("Reset settings")
                    color: "#EBECED"
                    font.family: "Ubuntu"
                    font.pixelSize: 14
                    font.weight: 500
                }
            }

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }

        // Holds the apply button's hover detection, which also works while the button is
        // disabled (a disabled item gets no hover events itself).
        Item {
            id: applyRoutesHolder

            Layout.preferredWidth: applyRoutesButton.implicitWidth
            Layout.preferredHeight: 44
            Layout.topMargin: 5
            Layout.alignment: Qt.AlignRight

            HoverHandler {
                id: applyRoutesButtonHoverHandler

                cursorShape: Qt.PointingHandCursor
            }

            Button {
                id: applyRoutesButton

                objectName: "step6"
                anchors.fill: parent
                implicitWidth: applyRouteIconButton.width + applyRouteToolButtonText.width + 36
                padding: 0
                enabled: gamePageItem.enableApplyButton
                onClicked: gamePageItem.applyRoutes()

                background: Rectangle {
                    id: gradientBorder

                    objectName: "gradientBorder"
                    radius: 4

                    gradient: Gradient {
                        orientation: Gradient.Horizontal

                        GradientStop {
                            id: stop1

                            position: 0
                            color: applyRoutesButton.enabled ? "#A10A0B" : "#242933"
                        }
                        GradientStop {
                            id: stop2

                            position: 0.5
                            color: applyRoutesButton.enabled ? "#EEBACD" : "#242933"
                        }
                        GradientStop {
                            id: stop3

                            position: 1
                            color: applyRoutesButton.enabled ? "#A10A0B" : "#242933"
                        }
                    }

                    // The sweep calls for attention for as long as there is something to apply
                    // and the button can show it: enabled (disabled, all stops share one colour
                    // and the sweep would draw nothing new) and shown. Outside that it stops, and
                    // the page draws nothing for it.
                    ParallelAnimation {
                        id: applySweep

                        readonly property bool wanted: gamePageItem.movingGradientAnimation && applyRoutesButton.enabled
                                                       && applyRoutesButton.visible

                        objectName: "applySweep"
                        loops: Animation.Infinite
                        // Rests where it stands while nobody is there to see it (UserPresence).
                        paused: applySweep.running && !UserPresence.drawingAllowed
                        running: applySweep.wanted

                        NumberAnimation {
                            target: stop1
                            property: "position"
                            from: -0.5
                            to: 1
                            duration: 1000
                        }
                        NumberAnimation {
                            target: stop2
                            property: "position"
                            from: -0.5
                            to: 1.5
                            duration: 1000
                        }
                        NumberAnimation {
                            target: stop3
                            property: "position"
                            from: 0
                            to: 2
                            duration: 1000
                        }
                    }

                    Rectangle {
                        id: innerRectGradient

                        objectName: "innerRectGradient"
                        anchors.centerIn: parent
                        width: gamePageItem.movingGradientAnimation ? gradientBorder.width - 4 * innerRectGradient.border.width
                                                                    : gradientBorder.width
                        height: gamePageItem.movingGradientAnimation ? gradientBorder.height - 4 * innerRectGradient.border.width
                                                                     : gradientBorder.height
                        radius: gradientBorder.radius - innerRectGradient.border.width
                        border.width: 1
                        border.color: "transparent"
                        color: !applyRoutesButton.enabled ? "#242933"
                                                          : applyRoutesButtonHoverHandler.hovered ? "#EC4046" : "#F52929"

                        Behavior on color {
                            ColorAnimation {
                                duration: 100
                            }
                        }
                    }
                }

                contentItem: Item {
                    Text {
                        id: applyRouteIconButton

                        anchors.left: parent.left
                        anchors.leftMargin: 15
                        anchors.verticalCenter: parent.verticalCenter
                        text: "\uf04b"
                        font.family: main.fontAwesome
                        font.pixelSize: 14
                        font.weight: 500
                        color: Qt.rgba(235 / 255, 236 / 255, 237 / 255, applyRoutesButton.enabled ? 1 : 0.4)

                        HoverHandler {
                            cursorShape: Qt.PointingHandCursor
                        }
                    }

                    Text {
                        id: applyRouteToolButtonText

                        objectName: "applyRoutesLabel"
                        anchors.left: applyRouteIconButton.right
                        anchors.leftMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        text: GamePageController.routesMeasuring ? qsTr("Measuring routes…") : qsTr("Apply routes")
                        font.family: "Ubuntu"
                        font.pixelSize: 14
                        font.weight: 500
                        color: Qt.rgba(235 / 255, 236 / 255, 237 / 255, applyRoutesButton.enabled ? 1 : 0.4)
                    }
                }
            }

            VelquorToolTip {
                objectName: "applyToolTip"
                title: GamePageController.routesMeasuring
                       ? qsTr("The routes of your choice are being measured: the game is routed once one is found.")
                       : qsTr("Choose a region or server first.")
                visible: applyRoutesButtonHoverHandler.hovered && !applyRoutesButton.enabled
            }
        }
    }

    content: ColumnLayout {
        id: containerRoot

        width: parent ? parent.width : 0
        spacing: 0

        Rectangle {
            objectName: "headerCard"
            color: "#111317"
            radius: 4
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 5
            Layout.bottomMargin: 24
            Layout.preferredWidth: containerRoot.width
            Layout.preferredHeight: 160

            ColumnLayout {
                id: columnHeader

                anchors.fill: parent
                anchors.margins: 24
                spacing: 0

                RowLayout {
                    id: firstLineHeader

                    spacing: 8
                    Layout.fillWidth: true
                    Layout.preferredHeight: 44

                    Label {
                        text: qsTr("Server")
                        color: "#EBECED"
                        font.family: "Ubuntu"
                        font.pixelSize: 18
                        font.bold: true
                        Layout.alignment: Qt.AlignVCenter
                    }

                    VQHelpTooltip {
                        tooltip: qsTr("Choose the continent or region closest to the game server for best performance.")
                        font.pixelSize: 16
                        Layout.alignment: Qt.AlignVCenter
                    }

                    Item {
                        Layout.fillWidth: true
                    }

                    ToggleSwitch {
                        id: overlayToggleSwitch

                        objectName: "overlayToggleSwitch"
                        visible: GamePageController.supportsOverlay
                        isChecked: GamePageController.overlayEnabled && SysMonController.available
                        Layout.preferredWidth: 40 * resizeAspectRatio
                        Layout.preferredHeight: 20 * resizeAspectRatio
                        Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                        onChange: gamePageItem.overlayToggled()
                        Component.onCompleted: Qt.callLater(function () {
                            overlayToggleSwitch.checked = GamePageController.overlayEnabled;
                        })
                    }

                    Text {
                        objectName: "overlayLabel"
                        visible: GamePageController.supportsOverlay
                        text: "Overlay"
                        color: "#F5F5F6"
                        font.family: "Ubuntu"
                        font.weight: 700
                        font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
                        Layout.leftMargin: 8
                        Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                    }

                    Rectangle {
                        objectName: "betaBadge"
                        visible: GamePageController.supportsOverlay
                        color: Qt.rgba(34 / 255, 108 / 255, 235 / 255, 0.1)
                        radius: height / 2
                        Layout.preferredWidth: betaLabel.width + 20 * resizeAspectRatio
                        Layout.preferredHeight: 24 * resizeAspectRatio
                        Layout.leftMargin: 4
                        Layout.alignment: Qt.AlignVCenter

                        Text {
                            id: betaLabel

                            anchors.centerIn: parent
                            text: "Beta"
                            color: "#4083FF"
                            font.family: "Ubuntu"
                            font.weight: 700
                            font.bold: true
                            font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
                        }
                    }

                    VQHelpTooltip {
                        objectName: "overlayHelp"
                        visible: GamePageController.supportsOverlay
                        tooltip: qsTr("Show connection and hardware performance data")
                        description: qsTr("Activate the Game overlay to display real-time ping and hardware performance stats directly on your screen while gaming. Keep track of your connection speed and system usage without leaving the game.")
                        font.pixelSize: Math.max(18 * main.resizeAspectRatio, 16)
                        Layout.leftMargin: 4
                        Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                    }

                    Rectangle {
                        id: timerButton

                        objectName: "timerButton"
                        visible: GamePageController.appSessionTime !== "" || GamePageController.serverUnavailable
                        color: "#191D24"
                        radius: 4
                        Layout.preferredWidth: 95
                        Layout.preferredHeight: 44
                        Layout.leftMargin: 24
                        Layout.rightMargin: -7
                        Layout.alignment: Qt.AlignRight | Qt.AlignTop

                        // Square right corners: the pill and the disconnect button read as one.
                        Rectangle {
                            width: 4
                            height: parent.height
                            anchors.right: parent.right
                            color: parent.color
                        }

                        Text {
                            id: indicatorDot

                            objectName: "indicatorDot"
                            anchors.left: parent.left
                            anchors.leftMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            text: "\uf111"
                            font.family: main.fontAwesome
                            font.pixelSize: 10
                            color: GamePageController.serverUnavailable ? "#EB8322" : "#22EBA3"
                        }

                        Text {
                            id: textTimer

                            objectName: "textTimer"
                            anchors.left: indicatorDot.right
                            anchors.leftMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            text: main.isTutorialRunning ? Qt.formatTime(new Date(gamePageItem.fakeSessionTime * 1000), "mm:ss")
                                                         : GamePageController.serverUnavailable ? qsTr("Paused")
                                                                                                : GamePageController.appSessionTime
                            textFormat: Text.PlainText
                            color: "#EBECED"
                            font.family: "Ubuntu"
                            font.weight: 500
                            font.pixelSize: 14
                        }

                        HoverHandler {
                            cursorShape: Qt.ArrowCursor
                        }
                    }

                    Rectangle {
                        id: backgroundDisableRectangle

                        // The button's own flag: it never blocks the pointer, so hover, cursor
                        // and tooltip keep working while it is false.
                        property bool enabled: !GamePageController.serverUnavailable

                        objectName: "backgroundDisableRectangle"
                        visible: main.isTutorialRunning || gamePageItem.showDisableButton
                        radius: 4
                        color: !backgroundDisableRectangle.enabled ? "#242933"
                                                                   : disableButtonMouseArea.containsMouse ? "#212630" : "#191D24"
                        Layout.preferredWidth: 40
                        Layout.preferredHeight: 44
                        Layout.alignment: Qt.AlignRight | Qt.AlignTop

                        // Square left corners while the timer stands beside the button.
                        Rectangle {
                            visible: timerButton.visible
                            width: 4
                            height: parent.height
                            anchors.left: parent.left
                            color: parent.color
                        }

                        Text {
                            id: disableButton

                            anchors.centerIn: parent
                            text: "\uf011"
                            font.family: main.fontAwesome
                            font.pixelSize: 14
                            color: backgroundDisableRectangle.enabled ? "#EBECED" : "#555C68"
                        }

                        MouseArea {
                            id: disableButtonMouseArea

                            objectName: "disableButtonMouseArea"
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: backgroundDisableRectangle.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                            onClicked: gamePageItem.disconnect()
                        }

                        VelquorToolTip {
                            objectName: "disableToolTip"
                            title: backgroundDisableRectangle.enabled
                                   ? qsTr("Disables the optimization setting. May cause disconnection.")
                                   : qsTr("Server unavailable")
                            visible: disableButtonMouseArea.containsMouse
                        }
                    }
                }

                RowLayout {
                    id: secondLineHeader

                    spacing: 16
                    Layout.fillWidth: true
                    Layout.preferredHeight: 44

                    Button {
                        id: routeSelection

                        objectName: "step2"
                        hoverEnabled: true
                        padding: 0
                        Layout.preferredHeight: 44
                        Layout.alignment: Qt.AlignVCenter
                        // Where the options beside it are wide (a longer language, the small
                        // window), the button narrows and its label elides rather than push the
                        // options out of the card.
                        Layout.fillWidth: true
                        Layout.minimumWidth: routeSelectionIcon.width
                                             + (automaticRectangleLabel.visible ? automaticRectangleLabel.width : 0)
                                             + (serverUnavailableImage.visible ? serverUnavailableImage.width : 0) + 48 + 24
                        Layout.preferredWidth: routeSelectionIcon.width + routesConfigLabelText.shownWidth
                                               + (automaticRectangleLabel.visible ? automaticRectangleLabel.width : 0)
                                               + (serverUnavailableImage.visible ? serverUnavailableImage.width : 0) + 48
                        Layout.maximumWidth: Layout.preferredWidth
                        onClicked: {
                            if (main.isTutorialRunning)
                                gamePageItem.ftueEvent({ type: "routeSelectionClicked" });
                            gamePageItem.openRegionSelection({ appId: gamePageItem.appId, gameName: gamePageItem.gameName,
                                                               gameIcon: gamePageItem.gameIcon, category: gamePageItem.category });
                        }

                        background: Rectangle {
                            radius: 4
                            color: routeSelection.hovered ? "#212630" : "#191D24"
                        }

                        contentItem: Item {
                            RowLayout {
                                id: routeSelectionContent

                                anchors.fill: parent
                                anchors.leftMargin: 14
                                anchors.rightMargin: 14
                                spacing: 8

                                Text {
                                    id: routeSelectionIcon

                                    text: "\uf0ac"
                                    font.family: main.fontAwesome
                                    font.pixelSize: 14
                                    color: "#EBECED"
                                    Layout.alignment: Qt.AlignVCenter
                                }

                                Text {
                                    id: routesConfigLabelText

                                    property var secondLineElemSum: redirectLoginText.width + optimizeroutesButton.width
                                                                    + advancedConfigurationsButton.width
                                    readonly property real maxWidth: resizeAspectRatio < 1 && secondLineElemSum > 530
                                                                     ? (automaticRectangleLabel.visible ? 77 : 150)
                                                                     : Number.POSITIVE_INFINITY
                                    readonly property real shownWidth: Math.min(routesConfigLabelText.implicitWidth,
                                                                                routesConfigLabelText.maxWidth)

                                    objectName: "routesConfigLabelText"
                                    text: gamePageItem.routeText
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    color: "#EBECED"
                                    font.family: "Ubuntu"
                                    font.pixelSize: 14
                                    font.bold: true
                                    Layout.fillWidth: true
                                    Layout.minimumWidth: 24
                                    Layout.preferredWidth: routesConfigLabelText.shownWidth
                                    Layout.maximumWidth: routesConfigLabelText.shownWidth
                                    Layout.alignment: Qt.AlignVCenter
                                }

                                Rectangle {
                                    id: automaticRectangleLabel

                                    objectName: "automaticRectangleLabel"
                                    visible: !main.isTutorialRunning && gamePageItem.diagramVisible
                                             && (GamePageController.automaticFs || GamePageController.communityServerId > 0)
                                    radius: 5
                                    color: "#0B0C0F"
                                    width: automaticRectangleLabel.visible ? automaticLabel.implicitWidth + 12 : 0
                                    Layout.preferredHeight: 26
                                    Layout.preferredWidth: automaticRectangleLabel.visible ? automaticLabel.implicitWidth + 12 : 0
                                    Layout.alignment: Qt.AlignVCenter

                                    Label {
                                        id: automaticLabel

                                        objectName: "automaticLabel"
                                        anchors.centerIn: parent
                                        text: GamePageController.communityServerId > 0 ? qsTr("Community") : qsTr("Automatic")
                                        color: "#EBECED"
                                        font.family: "Ubuntu"
                                        font.pixelSize: 12
                                        font.bold: true
                                    }
                                }

                                Image {
                                    id: serverUnavailableImage

                                    objectName: "serverUnavailableImage"
                                    visible: GamePageController.serverUnavailable
                                    source: "qrc:/qt/qml/velquor/content/assets/images/serverUnavailableIcon.svg"
                                    width: serverUnavailableImage.visible ? 20 : 0
                                    height: 20
                                    sourceSize.width: 20
                                    sourceSize.height: 20
                                    Layout.preferredHeight: 20
                                    Layout.preferredWidth: serverUnavailableImage.visible ? 20 : 0
                                    Layout.alignment: Qt.AlignVCenter
                                }
                            }
                        }

                        HoverHandler {
                            id: routeSelectionHoverHandler

                            cursorShape: Qt.PointingHandCursor
                        }

                        VelquorToolTip {
                            objectName: "routeToolTip"
                            title: GamePageController.serverUnavailable ? qsTr("Choose another server")
                                                                        : routesConfigLabelText.text
                            visible: routeSelectionHoverHandler.hovered
                                     && (routesConfigLabelText.truncated || GamePageController.serverUnavailable)
                        }
                    }

                    Item {
                        Layout.fillWidth: true
                    }

                    RowLayout {
                        id: optionsGroup

                        objectName: "step5"
                        spacing: 16
                        Layout.fillHeight: true

                        HoverHandler {
                            id: tooltipHoverHandler

                            enabled: main.isTutorialRunning
                            cursorShape: Qt.ForbiddenCursor
                        }

                        VelquorToolTip {
                            objectName: "tourToolTip"
                            title: qsTr("Feel free to check out these options later. Click next to proceed.")
                            visible: main.isTutorialRunning && tooltipHoverHandler.hovered
                        }

                        ToggleSwitch {
                            id: toggleButton

                            objectName: "redirectLoginSwitch"
                            visible: GamePageController.proxifyLauncherAvailable || main.isTutorialRunning
                            enabled: !main.isTutorialRunning
                            isChecked: GamePageController.proxifyLauncher
                            Layout.preferredWidth: 40
                            Layout.preferredHeight: 20
                            Layout.rightMargin: -6
                            Layout.alignment: Qt.AlignVCenter
                            onCheckedChanged: GamePageController.proxifyLauncher = toggleButton.checked
                        }

                        Text {
                            id: redirectLoginText

                            objectName: "redirectLoginText"
                            visible: toggleButton.visible
                            text: qsTr("Redirect login")
                            color: "#EBECED"
                            font.family: "Ubuntu"
                            font.pixelSize: 14
                            font.bold: true
                            Layout.alignment: Qt.AlignVCenter
                        }

                        MenuSeparatorCustom {
                            visible: toggleButton.visible
                            Layout.preferredWidth: 1
                            Layout.preferredHeight: 20
                            Layout.alignment: Qt.AlignVCenter
                        }

                        Button {
                            id: optimizeroutesButton

                            objectName: "optimizeroutesButton"
                            hoverEnabled: true
                            // A re-optimization under way (its run, then the route question)
                            // is waited for.
                            enabled: !main.isTutorialRunning && !!gamePageItem.diagramVisible
                                     && !GamePageController.routesOptimizing
                            opacity: optimizeroutesButton.enabled ? 1 : 0.5
                            padding: 0
                            Layout.preferredWidth: optimizeContent.implicitWidth + 28
                            Layout.preferredHeight: 44
                            Layout.alignment: Qt.AlignVCenter
                            onClicked: dialogOptimize.open()

                            background: Rectangle {
                                radius: 4
                                border.width: 1
                                border.color: "#313741"
                                color: optimizeroutesButton.enabled && optimizeroutesButton.hovered ? "#313741" : "transparent"

                                Behavior on color {
                                    ColorAnimation {
                                        duration: 100
                                    }
                                }
                            }

                            contentItem: Item {
                                Row {
                                    id: optimizeContent

                                    anchors.centerIn: parent
                                    spacing: 8

                                    Image {
                                        id: toolButtonOptimize

                                        width: 24
                                        height: 24
                                        sourceSize.width: 24
                                        sourceSize.height: 24
                                        anchors.verticalCenter: parent.verticalCenter
                                        source: "qrc:/qt/qml/velquor/content/assets/images/icons/arrows-rotate-gear.svg"
                                        opacity: optimizeroutesButton.enabled ? 1 : 0.4
                                    }

                                    Text {
                                        objectName: "optimizeRoutesText"
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: GamePageController.routesOptimizing ? qsTr("Re-optimizing…") : qsTr("Re-optimize")
                                        color: optimizeroutesButton.enabled ? "#EBECED" : "#313741"
                                        font.family: "Ubuntu"
                                        font.pixelSize: 14
                                        font.weight: 600
                                        font.bold: true
                                    }
                                }
                            }

                            HoverHandler {
                                cursorShape: Qt.PointingHandCursor
                            }
                        }

                        Rectangle {
                            id: advancedConfigurationsButton

                            // The button's own flag: disabling reads it, not the item's enabled.
                            property bool enabled: !main.isTutorialRunning

                            objectName: "advancedConfigurationsButton"
                            radius: 4
                            border.width: 1
                            border.color: "#313741"
                            opacity: advancedConfigurationsButton.enabled ? 1 : 0.5
                            color: advancedConfigurationsButton.enabled && mouseAreaAdvConfig.containsMouse ? "#313741" : "transparent"
                            implicitWidth: rowAdvancedCongigurations.implicitWidth + 28
                            Layout.preferredWidth: advancedConfigurationsButton.implicitWidth
                            Layout.preferredHeight: 44
                            Layout.alignment: Qt.AlignRight | Qt.AlignTop

                            Behavior on color {
                                ColorAnimation {
                                    duration: 100
                                }
                            }

                            MouseArea {
                                id: mouseAreaAdvConfig

                                objectName: "mouseAreaAdvConfig"
                                anchors.fill: parent
                                hoverEnabled: true
                                enabled: advancedConfigurationsButton.enabled
                                cursorShape: advancedConfigurationsButton.enabled ? Qt.PointingHandCursor : Qt.ForbiddenCursor
                                onClicked: {
                                    if (advancedConfigurationsButton.enabled)
                                        popupAdvConfigs.openClosePopUp();
                                }
                            }

                            Row {
                                id: rowAdvancedCongigurations

                                anchors.fill: parent
                                anchors.leftMargin: 14
                                anchors.rightMargin: 14
                                anchors.topMargin: 12
                                anchors.bottomMargin: 12
                                spacing: 16

                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: "\uf085"
                                    font.family: main.fontAwesome
                                    font.pixelSize: 14
                                    color: advancedConfigurationsButton.enabled ? "#EBECED" : "#313741"
                                }

                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: qsTr("Advanced settings")
                                    font.family: "Ubuntu"
                                    font.pixelSize: 14
                                    font.bold: true
                                    color: advancedConfigurationsButton.enabled ? "#EBECED" : "#313741"
                                }
                            }

                            AdvancedConfigurationPopUp {
                                id: popupAdvConfigs

                                objectName: "popupAdvConfigs"
                                x: advancedConfigurationsButton.width - popupAdvConfigs.width
                                y: advancedConfigurationsButton.height + 5 * resizeAspectRatio

                                Timer {
                                    id: resetPreventionTimer

                                    interval: 50
                                    repeat: false
                                    onTriggered: {
                                        mouseAreaAdvConfig.enabled = Qt.binding(function () {
                                            return advancedConfigurationsButton.enabled;
                                        });
                                        resetPreventionTimer.stop();
                                    }
                                }
                            }
                        }
                    }

                    ModalComponent {
                        id: dialogOptimize

                        objectName: "dialogOptimize"
                        width: 500
                        headerText: qsTr("Re-optimize all routes")
                        bodyText: qsTr("Do you really want to optimize all routes again? This action may take a few seconds.")
                        buttonLeftText: qsTr("Cancel")
                        buttonRightText: qsTr("Yes, re-optimize")
                        onLeftButtonClicked: dialogOptimize.close()
                        onRightButtonClicked: {
                            gamePageItem.isOptimizeRoutesNetworkMap = true;
                            GamePageController.optimizeRoutes();
                            dialogOptimize.close();
                        }
                        onOpenedChanged: {
                            main.overlay = dialogOptimize.opened;
                            if (!main.blur)
                                main.isToastAutoHideVisible = false;
                        }
                    }
                }
            }
        }

        Item {
            id: mainlyRect

            objectName: "mainlyRect"
            Layout.preferredWidth: containerRoot.width
            Layout.preferredHeight: gamePageItem.diagramVisible ? diagram.implicitHeight
                                                                : emptyRectangle.preferredHeight
            Layout.bottomMargin: 40

            ColumnLayout {
                id: columnLayoutGamePage

                width: parent.width
                height: parent.height
                spacing: 0

                DiagramPage {
                    id: diagram

                    objectName: "diagram"
                    gameIcon: gamePageItem.gameIcon
                    visible: !!gamePageItem.diagramVisible && !GamePageController.serverUnavailable
                    Layout.fillWidth: true
                    Layout.preferredHeight: diagram.implicitHeight
                    Layout.alignment: Qt.AlignTop
                }

                Rectangle {
                    id: emptyRectangle

                    property bool isNoRouteSelected: !gamePageItem.showDisableButton
                    property real resizeAspectRatioEmptyState: resizeAspectRatio < 1 ? 0.535 : 1
                    readonly property real preferredHeight: 402 * emptyRectangle.resizeAspectRatioEmptyState

                    objectName: "emptyRectangle"
                    visible: !diagram.visible && (GamePageController.showEmptyState || emptyRectangle.isNoRouteSelected
                                                  || GamePageController.serverUnavailable)
                    color: "#111317"
                    Layout.preferredWidth: containerRoot.width
                    Layout.preferredHeight: emptyRectangle.preferredHeight

                    EmptyStateComponent {
                        id: emptyStateServerUnavailable

                        // Where this machine keeps the pings from going out, that is the cause,
                        // and no other server would do better.
                        readonly property string reason: GamePageController.serverUnavailableReason

                        objectName: "emptyStateServerUnavailable"
                        width: emptyRectangle.width
                        anchors.centerIn: parent
                        visible: GamePageController.serverUnavailable
                        imageSource: "qrc:/qt/qml/velquor/content/assets/images/serverUnavailableIcon.png"
                        noResultText: emptyStateServerUnavailable.reason !== "" ? qsTr("Routes cannot be measured")
                                                                                : qsTr("Server unavailable")
                        textNotFound: emptyStateServerUnavailable.reason !== "" ? emptyStateServerUnavailable.reason
                                                                                : qsTr("Looks like this selected server is taking a break.")
                        auxTextNotFound: emptyStateServerUnavailable.reason !== "" ? "" : qsTr("Pick another one to keep gaming smooth.? <a href=\"#\"> Change server </a>")
                        onLinkActivatedAction: gamePageItem.openRegionSelection({ appId: gamePageItem.appId,
                                                                                  gameName: gamePageItem.gameName,
                                                                                  category: gamePageItem.category })
                    }

                    EmptyStateComponent {
                        id: emptyStateNoRouteSelected

                        objectName: "emptyStateNoRouteSelected"
                        width: emptyRectangle.width
                        anchors.centerIn: parent
                        visible: emptyRectangle.isNoRouteSelected && !emptyStateServerUnavailable.visible
                        iconSource: "\uf0ac"
                        noResultText: qsTr("No game route yet")
                        textNotFound: qsTr("Select route to improve gameplay. Diagram will appear.")
                        auxTextNotFound: qsTr("Need guidance? <a href=\"#\"> Tutorial </a>")
                        onLinkActivatedAction: main.startTutorial("game_page_empty_state")
                    }
                }
            }
        }
    }

    Loader {
        id: modalOverlayConfirm

        objectName: "modalOverlayConfirm"
        active: false
        visible: modalOverlayConfirm.active

        sourceComponent: ModalComponent {
            id: overlayConfirmDialog

            headerText: qsTr("Activate in-game overlay")
            bodyText: qsTr("To enable this feature, we will need to change some settings for you.")
            // The counters' tweak as the tweaks tab names it, where the system has it at all.
            subBodyText: AppController.windowsSystem
                         ? qsTr("This can include:<br> • Turning on \"Hardware data monitoring\" in <i>General Settings</i>; and/or<br> • Turn off the \"Turn off Windows Performance Counters\" setting in <i>System Tweaks</i>.<br><br> Otherwise the overlay won't work.")
                         : ZodAvevaController.isTweakAvailable("disableWinPerfCounters")
                           ? qsTr("This can include:<br> • Turning on \"Hardware data monitoring\" in <i>General Settings</i>; and/or<br> • Turn off the \"Turn off performance counters\" setting in <i>System Tweaks</i>.<br><br> Otherwise the overlay won't work.")
                           : qsTr("This turns on \"Hardware data monitoring\" in <i>General Settings</i>.<br><br> Otherwise the overlay won't work.")
            dialogSubBodyText.textFormat: Text.RichText
            buttonLeftText: qsTr("Cancel")
            buttonRightText: ZodAvevaController.disableWinPerfCounters ? qsTr("Restart PC to apply changes")
                                                                       : qsTr("Apply changes")
            isLeftButtonFocused: false
            focus: true
            dialogWidth: 581
            closePolicy: Popup.NoAutoClose
            Component.onCompleted: overlayConfirmDialog.open()
            onOpenedChanged: main.overlay = overlayConfirmDialog.opened
            onLeftButtonClicked: {
                modalOverlayConfirm.active = false;
                main.overlay = false;
            }
            onRightButtonClicked: {
                SysMonController.enabled = true;
                if (!SysMonController.enabled) {
                    // The setting refused the write: the overlay, which shows that monitoring's
                    // data, stays off.
                    Snackbar.show("overlay-enabled", Snackbar.warning, qsTr("Overlay not enabled"),
                                  qsTr("Velquor's settings could not be written: the hardware data monitoring stays off."));
                    overlayToggleSwitch.checked = false;
                    modalOverlayConfirm.active = false;
                    main.overlay = false;
                    return;
                }
                if (ZodAvevaController.disableWinPerfCounters) {
                    ZodAvevaController.disableWinPerfCounters = false;
                    ZodAvevaController.restartComputer();
                } else {
                    Snackbar.show("overlay-enabled", Snackbar.success, qsTr("Overlay enabled!"),
                                  qsTr("Open the game and view the data."));
                }
                GamePageController.overlayEnabled = true;
                overlayToggleSwitch.checked = true;
                modalOverlayConfirm.active = false;
                main.overlay = false;
            }
        }
    }

    Loader {
        id: modalProxyDisabled

        objectName: "modalProxyDisabled"
        active: false
        visible: modalProxyDisabled.active

        sourceComponent: ModalProxyDisabled {
            id: proxyDisabledDialog

            openFtueCompletionModalAfterSuccess: main.pendingFtueCompletionModalAfterApplySuccess
            Component.onCompleted: proxyDisabledDialog.open()
            onOpenedChanged: main.overlay = proxyDisabledDialog.opened
            onClosed: modalProxyDisabled.active = false
        }
    }

    ModalComponent {
        id: modalConfirmation

        objectName: "modalConfirmation"
        width: 500
        headerText: qsTr("Reset app settings")
        bodyText: qsTr("This will reset the route settings for this application, clearing any applied routes and advanced configurations.")
        subBodyText: qsTr("Do you want to continue? ")
        buttonLeftText: qsTr("Cancel")
        buttonRightText: qsTr("Yes, reset")
        onLeftButtonClicked: modalConfirmation.close()
        onRightButtonClicked: gamePageItem.resetSettings()
        onOpenedChanged: main.overlay = modalConfirmation.opened
    }

    ModalComponentSetRoutesConfirmation {
        id: dialogConfirmation

        objectName: "dialogConfirmation"
        onLeftButtonClicked: dialogConfirmation.close()
        onRightButtonSetRoutesClicked: {
            GamePageController.continentSet = false;
            main.resetRouteSettings = false;
            dialogConfirmation.close();
            pagesLoader.goBack();
        }
    }

    // A re-optimization ends with its own run's end, which the page's controller reports: whether
    // it found a route to the game's server, or that the run failed.
    Connections {
        target: GamePageController

        function onRoutesOptimizationFailed(reason) {
            if (!gamePageItem.isOptimizeRoutesNetworkMap)
                return;
            gamePageItem.isOptimizeRoutesNetworkMap = false;
            Snackbar.show("routes-optimization-failed", Snackbar.warning, qsTr("Routes not re-optimized"), reason);
        }

        function onRoutesOptimized(found) {
            if (!gamePageItem.isOptimizeRoutesNetworkMap)
                return;
            gamePageItem.isOptimizeRoutesNetworkMap = false;
            if (found)
                Snackbar.show("routes-optimized", Snackbar.success, qsTr("Successfully optimized routes."), "");
            else
                Snackbar.show("routes-not-found", Snackbar.warning, qsTr("No route found"),
                              qsTr("No relay reaches this game's server right now. Try again later or choose another region."));
        }
    }

    Connections {
        target: GamePageController

        function onRoutesApplyFinished(applied, reason) {
            gamePageItem.finishApply(applied, reason);
        }
    }

    Connections {
        id: preSelectCommunityServer

        target: GamePageController

        function onFsInfoLoaded() {
            if (gamePageItem.communityServerId > 0 && !gamePageItem.preventCsPreselection) {
                if (GamePageController.communityServerId !== gamePageItem.communityServerId) {
                    GamePageController.communityServerId = gamePageItem.communityServerId;
                    main.resetRouteSettings = true;
                }
                preSelectCommunityServer.enabled = false;
            }
            gamePageItem.preventCsPreselection = false;
        }
    }
}
