import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velquor.LayeringSystem
import Velquor.Widgets
import TrafficShaperModel
import velquor

// Per-application bandwidth prioritisation: the off state that turns shaping on (through a
// bandwidth measurement when none exists) or explains why it cannot be used, and the working view
// with the bandwidth and health cards and the list of applications, where each one gets its
// priority. Every value comes from the traffic shaper's controller and its models.
Velquor_Page {
    id: root

    property bool hasSpeedtestHistory: TrafficShaperController.limitsSetTimestamp > 0
    // Set while the power button waits for the drawer's measurement to switch shaping on.
    property bool turnOnAfterMeasurement: false
    // The priorities a row's selector offers, in its order; every row's selector shares this list.
    readonly property var priorityOptions: [
        { value: TrafficShaperModel.PrimaryPrio, label: qsTr("Primary"), icon: "\uf0e7", customIcon: false, color: "#22EBDF" },
        { value: TrafficShaperModel.SecondaryPrio, label: qsTr("Secondary"), icon: "\ue012", customIcon: true, color: "#CEF953" },
        { value: TrafficShaperModel.CustomLimit, label: qsTr("Custom"), icon: "\ue00e", customIcon: true, color: "#4083FF" },
        { value: TrafficShaperModel.Block, label: qsTr("Blocked"), icon: "\uf05e", customIcon: false, color: "#EB8322" }
    ]

    // Whole Mbps of a rate in kbps, halves up; a missing or non-numeric rate is 0.
    function kbpsToMbps(kbps) {
        const value = Number(kbps);
        if (kbps === undefined || kbps === null || !isFinite(value))
            return 0;
        return Math.round(value / 1000);
    }

    // A limit that can seed a slider: the given one when above 0, else 1000 kbps.
    function safeLimit(limit) {
        const value = Number(limit);
        if (limit === undefined || limit === null || !isFinite(value) || value <= 0)
            return 1000;
        return value;
    }

    // The limits a new rule gets: 80 % of the global ones for a custom limit, none otherwise.
    function customLimitsFor(newValue, dlLimit, ulLimit) {
        if (newValue !== TrafficShaperModel.CustomLimit)
            return { dl: 0, ul: 0 };
        return {
            dl: root.safeLimit(Math.round(Number(dlLimit) * impl.customLimitFactor)),
            ul: root.safeLimit(Math.round(Number(ulLimit) * impl.customLimitFactor))
        };
    }

    // Gives a row a policy; true when the model took the rule.
    function applyPolicyChange(processDelegate, newValue) {
        const model = TrafficShaperController.model;
        const sourceIndex = model.mapToSource(model.index(processDelegate.index, 0));
        const limits = root.customLimitsFor(newValue, TrafficShaperController.downloadLimit,
                                            TrafficShaperController.uploadLimit);
        if (!model.setRule(sourceIndex, newValue, limits.dl, limits.ul)) {
            Snackbar.show("traffic-priority-refused", Snackbar.warning, qsTr("Priority not changed"),
                          model.ruleRefusal());
            return false;
        }
        // Taken, but the settings did not keep it: it holds until the program ends.
        const unsaved = model.ruleRefusal();
        if (unsaved !== "") {
            Snackbar.show("traffic-priority-unsaved", Snackbar.warning, qsTr("Priority changed, but not saved"),
                          unsaved);
            return true;
        }
        Snackbar.show("traffic-priority-changed", Snackbar.success, qsTr("Priority changed!"),
                      qsTr("Your preferences have been saved."));
        return true;
    }

    function showSwitchOnRefused() {
        Snackbar.show("traffic-shaper-refused", Snackbar.warning, qsTr("Traffic Shaper could not be turned on"),
                      qsTr("Traffic Shaper is not available with the current packet redirection method or software on this computer."));
    }

    function turnOn() {
        TrackManager.track(TrackReasons.TRAFFIC_SHAPER_TURN_ON_CLICKED);
        if (!root.hasSpeedtestHistory) {
            // Shaping starts once the drawer has stored the limits; a cancelled drawer leaves it off.
            root.turnOnAfterMeasurement = true;
            bandwidthDrawer.active = true;
            return;
        }
        TrafficShaperController.enabled = true;
        if (!TrafficShaperController.enabled)
            root.showSwitchOnRefused();
    }

    function onMeasurementApplied() {
        bandwidthDrawer.active = false;
        root.hasSpeedtestHistory = true;
        impl.currentTab = 0;
        TrafficShaperController.model.viewMode = TrafficShaperModel.ModeRunningProcesses;
        if (root.turnOnAfterMeasurement) {
            root.turnOnAfterMeasurement = false;
            TrafficShaperController.enabled = true;
            if (!TrafficShaperController.enabled)
                root.showSwitchOnRefused();
        }
    }

    title: qsTr("Traffic shaper")
    headerImage: "TrafficShaper.png"
    newFeature: TrafficShaperController.newFeatureAvailable
    scrollEnabled: contentLayout.height + 100 > root.height

    Component.onCompleted: {
        root.hasSpeedtestHistory = TrafficShaperController.limitsSetTimestamp > 0;
        TrafficShaperController.startProcessMonitor();
        const model = TrafficShaperController.model;
        model.viewMode = TrafficShaperModel.ModeRunningProcesses;
        model.sortRole = TrafficShaperModel.Policy;
        model.sortAscending = true;
        model.search = "";
    }

    Component.onDestruction: {
        TrafficShaperController.stopProcessMonitor();
        TrafficShaperController.newFeatureAvailable = false;
    }

    QtObject {
        id: impl

        readonly property bool isNDISActive: AppController.getDivertDriver() === "winpkf"
        readonly property bool trafficShaperEnabled: TrafficShaperController.enabled && !impl.isNDISActive
        readonly property bool enabledAndHasTestHistory: impl.trafficShaperEnabled && root.hasSpeedtestHistory
        readonly property int optimizedCount: TrafficShaperController.model.numOptimized
        readonly property int blockedCount: TrafficShaperController.model.numBlockedRules
        readonly property real customLimitFactor: 0.8
        readonly property url backgroundImage: "qrc:/qt/qml/velquor/content/assets/images/bg-opt-app.png"
        property int currentTab: 0
        // The fills of the rows' usage bars: every row's bars share these two.
        readonly property Gradient downloadUsageGradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#261D38" }
            GradientStop { position: 1; color: "#5B2085" }
        }
        readonly property Gradient uploadUsageGradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#2F1D31" }
            GradientStop { position: 1; color: "#D81B60" }
        }
    }

    headerButtons: RowLayout {
        spacing: 0
        height: 44
        anchors.left: parent ? parent.left : undefined
        anchors.right: parent ? parent.right : undefined

        VQHelpTooltip {
            Layout.leftMargin: 10
            Layout.alignment: Qt.AlignVCenter
            font.pixelSize: 16
            tooltip: qsTr("Limits speed for connections outside Velquor")
        }

        TurnOffButton {
            id: turnOffButton

            objectName: "turnOffButton"
            visible: impl.enabledAndHasTestHistory
            Layout.leftMargin: 24
            onClicked: {
                TrafficShaperController.enabled = false;
                TrackManager.track(TrackReasons.TRAFFIC_SHAPER_TURN_OFF_CLICKED);
            }
        }

        Item {
            Layout.fillWidth: true
        }

        RowLayout {
            spacing: 8
            visible: impl.enabledAndHasTestHistory
            Layout.rightMargin: 16
            Layout.fillHeight: true

            ToggleSwitch {
                id: smartModeToggle

                objectName: "smartModeToggle"
                message: qsTr("Smart Mode")
                isChecked: TrafficShaperController.throttleOnSlow
                checked: TrafficShaperController.throttleOnSlow
                onToggled: {
                    TrafficShaperController.throttleOnSlow = smartModeToggle.checked;
                    TrackManager.track(TrackReasons.TRAFFIC_SHAPER_SMART_MODE_CONFIG,
                                       { is_enabled: smartModeToggle.checked ? "true" : "false" });
                    // The snackbar tells what the controller holds afterwards, and why where
                    // the settings did not keep it.
                    if (TrafficShaperController.throttleRefusal() !== "")
                        Snackbar.show("traffic-smart-mode-unsaved", Snackbar.warning, qsTr("Smart mode changed, but not saved"),
                                      TrafficShaperController.throttleRefusal());
                    else if (TrafficShaperController.throttleOnSlow)
                        Snackbar.show("traffic-smart-mode-enabled", Snackbar.success, qsTr("Smart mode enabled!"),
                                      qsTr("Traffic will now dynamically adjust based on your bandwidth conditions."));
                    else
                        Snackbar.show("traffic-smart-mode-disabled", Snackbar.success, qsTr("Smart mode disabled!"),
                                      qsTr("Traffic will no longer dynamically adjust based on your bandwidth conditions."));
                    smartModeToggle.checked = Qt.binding(function () { return TrafficShaperController.throttleOnSlow; });
                }
            }

            VQHelpTooltip {
                font.pixelSize: 14
                hoverColor: "#555C68"
                tooltip: qsTr("Dynamically limits traffic based on your bandwidth usage, activating only when the proxy is slow.")
            }
        }

        Button {
            id: buttonResetToDefault

            objectName: "buttonResetToDefault"
            visible: impl.enabledAndHasTestHistory
            enabled: TrafficShaperController.model.customRulesEnabled
            Layout.rightMargin: 11
            Layout.alignment: Qt.AlignRight

            onClicked: {
                resetDialog.open();
                TrackManager.track(TrackReasons.TRAFFIC_SHAPER_PRIORITIES_RESET);
            }

            HoverHandler {
                id: buttonResetToDefaultHandler

                cursorShape: Qt.PointingHandCursor
            }

            background: Rectangle {
                id: rectangleresetToDefault

                implicitWidth: resetToDefaultText.implicitWidth + 20
                implicitHeight: 44
                radius: 4
                border.width: 1
                border.color: "#313741"
                color: buttonResetToDefault.enabled && buttonResetToDefaultHandler.hovered ? "#191D24" : "transparent"

                Behavior on color {
                    ColorAnimation { duration: 100 }
                }
            }

            contentItem: Text {
                id: resetToDefaultText

                text: qsTr("Reset priorities")
                padding: 6
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: buttonResetToDefault.enabled ? "#EBECED" : "#313741"
                font.family: "Ubuntu"
                font.pixelSize: 16
                font.weight: 500
            }
        }
    }

    content: ColumnLayout {
        id: contentLayout

        width: parent ? parent.width : 0
        spacing: 0

        Loader {
            id: initialStateLoader

            readonly property int bottomMargin: clientGreyBorder.border.width + 36

            objectName: "initialStateLoader"
            active: !impl.enabledAndHasTestHistory
            visible: active
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.alignment: Qt.AlignTop
            Layout.preferredHeight: root.height - root.reservedHeaderHeight - initialStateLoader.bottomMargin

            sourceComponent: Rectangle {
                radius: 8
                color: "#111317"

                ColumnLayout {
                    id: offStateColumn

                    readonly property string actualState: TrafficShaperController.hasDrWebConflict
                                                          ? "drweb" : (impl.isNDISActive ? "ndis" : "default")
                    readonly property var trafficShaperStatesArray: ({
                        drweb: {
                            title: qsTr("Traffic Shaper is not compatible with the “Dr.Web” software."),
                            description: qsTr("To use this feature, you need to uninstall Dr.Web from your computer.") + "<br> "
                                         + qsTr("After removing it, restart your PC to use the Traffic Shaper.")
                        },
                        // The methods as the settings page names them on the system it runs on.
                        ndis: AppController.windowsSystem ? {
                            title: qsTr("Traffic Shaper is not supported in NDIS mode"),
                            description: qsTr("Switch to WFP mode in <a href=\"settings\">Packets redirection method</a> in General Settings to use Traffic Shaper.")
                        } : {
                            title: qsTr("Traffic Shaper is not supported with packet capture"),
                            description: qsTr("Switch to Process routing in <a href=\"settings\">Redirection method</a> in General Settings to use Traffic Shaper.")
                        },
                        default: {
                            title: qsTr("Click to turn on Traffic Shaper"),
                            description: qsTr("Reduce congestion and improve stability.")
                        }
                    })

                    objectName: "offStateColumn"
                    anchors.centerIn: parent
                    width: Math.min(parent.width - 48, 560)
                    spacing: 12

                    VQPowerRoundButton {
                        objectName: "powerButton"
                        Layout.alignment: Qt.AlignHCenter
                        enabled: !impl.isNDISActive && !TrafficShaperController.hasDrWebConflict
                        onClicked: root.turnOn()
                    }

                    Text {
                        objectName: "offStateTitle"
                        Layout.alignment: Qt.AlignHCenter
                        text: offStateColumn.trafficShaperStatesArray[offStateColumn.actualState].title
                        color: "#EBECED"
                        font.pixelSize: 16
                        font.weight: 600
                    }

                    Text {
                        id: offStateDescription

                        objectName: "offStateDescription"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        textFormat: Text.StyledText
                        text: offStateColumn.trafficShaperStatesArray[offStateColumn.actualState].description
                        color: "#878D97"
                        linkColor: offStateLinkHover.hovered && offStateDescription.hoveredLink !== "" ? "#EC4046" : "#ffffff"
                        font.pixelSize: 14
                        onLinkActivated: function (link) {
                            if (link === "settings")
                                pagesLoader.navigate("views/GeneralSettings/GeneralSettings", "GeneralSettings",
                                                     { scrollToPacketsRedirection: true }, false);
                        }

                        HoverHandler {
                            id: offStateLinkHover

                            cursorShape: impl.isNDISActive ? Qt.PointingHandCursor : Qt.ArrowCursor
                        }
                    }
                }
            }
        }

        Loader {
            id: contentLoader

            objectName: "contentLoader"
            active: impl.enabledAndHasTestHistory
            visible: active
            Layout.fillWidth: true
            Layout.minimumHeight: 0

            sourceComponent: ColumnLayout {
                width: contentLoader.width
                spacing: 24

                // Shaping is on and the system does not have the applications' classes (none at
                // all while process routing is off): nothing of the priorities and blocks below
                // applies until it has them.
                VQInlineMessage {
                    objectName: "shapingFailureMessage"
                    visible: TrafficShaperController.shapingFailure !== ""
                    Layout.fillWidth: true
                    type: VQInlineMessage.Type.Error
                    title: qsTr("Priorities and blocks are not applied")
                    description: TrafficShaperController.shapingFailure
                }

                // The cards keep their height and the list card takes any spare space: while the
                // column is still as tall as the list's last height, nothing above the list
                // moves down (its view would follow it off the viewport and let its rows go).
                RowLayout {
                    spacing: 24
                    Layout.fillWidth: true
                    Layout.fillHeight: false

                    BandwidthMonitorCard {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.minimumWidth: 0
                        shaperEnabled: impl.trafficShaperEnabled
                        currentDownload: TrafficShaperController.model.totDownloadSpeed
                        currentUpload: TrafficShaperController.model.totUploadSpeed
                        downloadBandwidth: TrafficShaperController.downloadBandwidth
                        uploadBandwidth: TrafficShaperController.uploadBandwidth
                        limitsFromSpeedtest: TrafficShaperController.limitsFromSpeedtest
                        limitsSetTimestamp: TrafficShaperController.limitsSetTimestamp
                        onRunSpeedTestClicked: bandwidthDrawer.active = true
                    }

                    ConnectionHealthCard {
                        id: healtMonitoring

                        pingSpikes: TrafficShaperController.hasPingSpikes
                        // Spikes are looked for only in smart mode, on a routed game's connection.
                        notMeasuredReason: !impl.trafficShaperEnabled || !TrafficShaperController.throttleOnSlow
                                           ? qsTr("Not measured: ping spikes are looked for only in smart mode.")
                                           : (connectionsModel.connectionsModelEmpty
                                              ? qsTr("Not measured: no game is routed now.") : "")
                    }
                }

                Rectangle {
                    id: listCard

                    objectName: "applicationListCard"
                    readonly property int baseHeight: resizeAspectRatio < 1 ? 212 : 400
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.bottomMargin: 25
                    implicitHeight: processList.count > 0 ? Math.max(listCard.baseHeight, contentCol.implicitHeight)
                                                          : listCard.baseHeight
                    radius: 8
                    color: "#111317"

                    // A tab click shows the whole tab: it always empties the search.
                    function selectTab(tab, mode) {
                        impl.currentTab = tab;
                        TrafficShaperController.model.viewMode = mode;
                        textFieldSearchProcess.text = "";
                        TrafficShaperController.model.search = "";
                    }

                    ColumnLayout {
                        id: contentCol

                        anchors.fill: parent
                        spacing: 0

                        RowLayout {
                            id: tabRow

                            Layout.fillWidth: true
                            Layout.preferredHeight: 60
                            Layout.margins: 24
                            Layout.bottomMargin: 12
                            spacing: 16

                            ShaperTabButton {
                                id: btnRunning

                                objectName: "btnRunning"
                                label: qsTr("Running processes")
                                selected: impl.currentTab === 0
                                onClicked: listCard.selectTab(0, TrafficShaperModel.ModeRunningProcesses)
                            }

                            ShaperTabButton {
                                id: btnPriorities

                                objectName: "btnPriorities"
                                label: impl.blockedCount > 0
                                       ? qsTr("My priorities (%n blocked app(s))", "", impl.blockedCount)
                                       : qsTr("My priorities")
                                selected: impl.currentTab === 1
                                onClicked: listCard.selectTab(1, TrafficShaperModel.ModeMyPriorities)
                            }

                            Item {
                                Layout.fillWidth: true
                            }

                            TextField {
                                id: textFieldSearchProcess

                                objectName: "textFieldSearchProcess"
                                Layout.preferredWidth: 296
                                Layout.preferredHeight: 44
                                leftPadding: 1.5 * searchIconText.width
                                rightPadding: 1.5 * closeIconButton.width
                                verticalAlignment: TextInput.AlignVCenter
                                placeholderText: qsTr("Search")
                                placeholderTextColor: "#555C68"
                                color: "#ffffff"
                                font.family: "Ubuntu"
                                font.pixelSize: 14

                                Behavior on implicitWidth {
                                    NumberAnimation { duration: 130; easing.type: Easing.InOutQuad }
                                }

                                onTextChanged: TrafficShaperController.model.search = textFieldSearchProcess.text
                                onFocusChanged: {
                                    if (textFieldSearchProcess.focus)
                                        TrackManager.track(TrackReasons.TRAFFIC_SHAPER_SEARCH_SUBMIT);
                                }
                                onActiveFocusChanged: {
                                    if (!textFieldSearchProcess.activeFocus && processList.count === 0)
                                        textFieldSearchProcess.clear();
                                }

                                HoverHandler {
                                    id: searchHover
                                }

                                background: Rectangle {
                                    radius: 6
                                    color: searchHover.hovered ? "#242933" : "#191D24"
                                    border.width: 1
                                    border.color: textFieldSearchProcess.activeFocus ? "#555C68" : "#191D24"
                                }

                                Text {
                                    id: searchIconText

                                    width: 24
                                    height: parent.height
                                    anchors.top: parent.top
                                    anchors.topMargin: 13
                                    anchors.left: parent.left
                                    anchors.leftMargin: 12
                                    text: "\uf002"
                                    color: "#EBECED"
                                    font.family: main.fontAwesome
                                    font.pixelSize: 18
                                }

                                Text {
                                    id: closeIconButton

                                    objectName: "closeIconButton"
                                    height: parent.height
                                    anchors.right: parent.right
                                    anchors.rightMargin: 10
                                    visible: textFieldSearchProcess.activeFocus || textFieldSearchProcess.text !== ""
                                    horizontalAlignment: Text.AlignRight
                                    verticalAlignment: Text.AlignVCenter
                                    text: "\uf00d"
                                    color: "#EBECED"
                                    font.family: main.fontAwesome
                                    font.pixelSize: 18

                                    MouseArea {
                                        anchors.fill: parent
                                        cursorShape: Qt.PointingHandCursor
                                        onClicked: {
                                            textFieldSearchProcess.clear();
                                            textFieldSearchProcess.focus = false;
                                        }
                                    }
                                }
                            }

                            ShaperSortButton {
                                id: sortButton

                                objectName: "sortButton"
                                Layout.preferredWidth: 52
                                Layout.preferredHeight: 44
                                maxAvailableHeight: Math.max(resizeAspectRatio < 1 ? processListFrame.implicitHeight + 26
                                                                                  : contentCol.height, 144)
                                onAboutToOpen: textFieldSearchProcess.focus = false
                                onOrderChosen: function (option) {
                                    TrafficShaperController.model.sortRole = option.role;
                                    TrafficShaperController.model.sortAscending = option.asc;
                                    TrackManager.track(TrackReasons.TRAFFIC_SHAPER_ORDER_BY_CLICKED, { sort_by: option.option });
                                }
                            }
                        }

                        Loader {
                            id: emptyStateLoader

                            objectName: "emptyStateLoader"
                            active: impl.currentTab === 1 && processList.count === 0
                            visible: active
                            Layout.fillWidth: true
                            Layout.preferredHeight: active ? 200 : 0

                            sourceComponent: Rectangle {
                                id: emptyStatePriorities

                                radius: 8
                                color: "#111317"

                                EmptyStateComponent {
                                    anchors.centerIn: parent
                                    width: parent.width
                                    iconSource: "\ue00e"
                                    isCustomFont: true
                                    noResultText: qsTr("No apps with changed priorities yet")
                                    textNotFound: qsTr("When you change an app’s priority, the setting remains until the app is removed or set back to default.")
                                }
                            }
                        }

                        Loader {
                            id: emptyStateSearchLoader

                            objectName: "emptyStateSearchLoader"
                            active: impl.currentTab === 0 && textFieldSearchProcess.text !== "" && processList.count === 0
                            visible: active
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            Layout.bottomMargin: 50
                            Layout.alignment: Qt.AlignCenter

                            sourceComponent: Rectangle {
                                id: emptyStateSearch

                                radius: 8
                                color: "#111317"

                                EmptyStateComponent {
                                    anchors.centerIn: parent
                                    width: parent.width
                                    iconSource: "\uf002"
                                    isCustomFont: false
                                    noResultText: qsTr("No results found")
                                    textNotFound: qsTr("We couldn’t find any process matching your search.")
                                    auxTextNotFound: qsTr("Try adjusting your search or check if the process is currently running.")
                                }
                            }
                        }

                        Rectangle {
                            id: optimizedEmptyState

                            objectName: "optimizedEmptyState"
                            visible: impl.currentTab === 0 && impl.optimizedCount === 0
                                     && textFieldSearchProcess.text === "" && !emptyStateSearchLoader.active
                            Layout.fillWidth: true
                            Layout.leftMargin: 24
                            Layout.rightMargin: 24
                            Layout.preferredHeight: visible ? 64 : 0
                            radius: 6
                            color: "#111317"
                            border.width: 1
                            border.color: "#242933"

                            Image {
                                id: emptyStateBackgroundImage

                                anchors.fill: parent
                                anchors.margins: 1
                                source: impl.backgroundImage
                                fillMode: Image.PreserveAspectCrop
                                layer.enabled: optimizedEmptyState.visible
                                layer.effect: OpacityMaskComponent {
                                    maskSource: emptyStateMask
                                }
                            }

                            Rectangle {
                                id: emptyStateMask

                                anchors.fill: emptyStateBackgroundImage
                                radius: 6
                                visible: false
                                layer.enabled: true
                                layer.smooth: true
                            }

                            RowLayout {
                                anchors.fill: parent
                                anchors.margins: 16
                                spacing: 20

                                OptimizedMark {}

                                Text {
                                    text: qsTr("Apps optimized by Velquor will appear here")
                                    color: "#EBECED"
                                    font.family: "Ubuntu"
                                    font.pixelSize: 14
                                    font.weight: Font.Medium
                                    Layout.alignment: Qt.AlignVCenter
                                }

                                Item {
                                    Layout.fillWidth: true
                                }
                            }
                        }

                        // The list takes the height of all its rows in the page, but its rows exist
                        // only where the page's viewport shows them: the view covers the visible
                        // part of that height and its content follows the page's scroll.
                        Item {
                            id: processListFrame

                            // Where the frame starts in the page's scrolling content; reading each
                            // ancestor's position makes it follow every layout change above it.
                            readonly property real topInPage: {
                                const content = root.flickable.contentItem;
                                let top = 0;
                                for (let item = processListFrame; item && item !== content; item = item.parent)
                                    top += item.y;
                                return top;
                            }
                            readonly property real viewTop: Math.max(0, Math.min(root.flickable.contentY - processListFrame.topInPage,
                                                                                 processListFrame.height))
                            readonly property real viewBottom: Math.max(processListFrame.viewTop,
                                                                        Math.min(root.flickable.contentY + root.flickable.height
                                                                                 - processListFrame.topInPage,
                                                                                 processListFrame.height))

                            readonly property int rowHeight: 64
                            readonly property int rowSpacing: 10
                            // The "Other apps" divider above the first row that is not optimized.
                            readonly property int dividerHeight: 36
                            readonly property bool dividerShown: impl.currentTab === 0
                                                                 && (textFieldSearchProcess.text === "" || impl.optimizedCount > 0)
                                                                 && processList.count > impl.optimizedCount
                            readonly property int footerHeight: resizeAspectRatio === 1 ? 32 : 0
                            readonly property int prefetchHeight: 4 * (processListFrame.rowHeight + processListFrame.rowSpacing)
                                                                  + processListFrame.dividerHeight

                            // A view whose rows were all filtered out while it showed them keeps
                            // the place where they were and makes no row above it: then it is
                            // placed on the row it should show first and follows the page again.
                            function placeView() {
                                if (processList.count === 0 || processList.height <= 0)
                                    return;
                                const first = Math.min(processList.count - 1,
                                                       Math.floor(processListFrame.viewTop / (processListFrame.rowHeight
                                                                                               + processListFrame.rowSpacing)));
                                if (processList.itemAtIndex(first) !== null)
                                    return;
                                processList.positionViewAtIndex(first, ListView.Beginning);
                                processList.contentY = Qt.binding(function () { return processListFrame.viewTop; });
                            }

                            objectName: "processListFrame"
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            Layout.leftMargin: 24
                            Layout.rightMargin: 24
                            Layout.bottomMargin: 24
                            Layout.topMargin: impl.optimizedCount === 0 ? 10 : 0
                            // Every row is as tall as the others, so the list's height is known
                            // without making its rows.
                            implicitHeight: processList.count === 0 ? 0
                                            : processList.count * (processListFrame.rowHeight + processListFrame.rowSpacing)
                                              - processListFrame.rowSpacing + processListFrame.footerHeight
                                              + (processListFrame.dividerShown ? processListFrame.dividerHeight : 0)
                            visible: (impl.currentTab === 0 || impl.currentTab === 1) && !emptyStateSearchLoader.active

                            ListView {
                                id: processList

                                objectName: "processList"
                                width: processListFrame.width
                                y: processListFrame.viewTop
                                height: processListFrame.viewBottom - processListFrame.viewTop
                                contentY: processListFrame.viewTop
                                // A few rows above and below the view are made too: they are ready
                                // before a scroll brings them in, and a row below the divider is
                                // drawn lower than its place in the list.
                                displayMarginBeginning: processListFrame.prefetchHeight
                                displayMarginEnd: processListFrame.prefetchHeight
                                // A sort or a search moves other applications into the rows'
                                // places: they take the pooled rows instead of being made anew.
                                reuseItems: true
                                onCountChanged: Qt.callLater(processListFrame.placeView)
                                onHeightChanged: Qt.callLater(processListFrame.placeView)
                                onContentYChanged: Qt.callLater(processListFrame.placeView)
                                spacing: 10
                                interactive: false
                                clip: true
                                currentIndex: -1
                                highlightFollowsCurrentItem: false
                                model: TrafficShaperController.model
                                // The divider moves the rows below it down; the footer keeps their space.
                                footer: Item {
                                    width: 1
                                    height: processListFrame.footerHeight
                                            + (processListFrame.dividerShown ? processListFrame.dividerHeight : 0)
                                }
                                // Sections tell the first row that is not optimized; the divider is
                                // that row's, so that every row keeps one height and the list places
                                // rows it has not made exactly.
                                section.property: "optimized"
                                section.criteria: ViewSection.FullString
                                delegate: ShaperAppRow {
                                    id: appRow

                                    readonly property bool belowDivider: processListFrame.dividerShown && !appRow.optimized

                                    width: processList.width
                                    topInset: appRow.belowDivider ? processListFrame.dividerHeight : 0
                                    currentTab: impl.currentTab
                                    backgroundImage: impl.backgroundImage
                                    downloadBandwidth: TrafficShaperController.downloadBandwidth
                                    uploadBandwidth: TrafficShaperController.uploadBandwidth
                                    downloadLimitCap: TrafficShaperController.downloadLimit
                                    uploadLimitCap: TrafficShaperController.uploadLimit
                                    kbpsToMbps: root.kbpsToMbps
                                    safeLimit: root.safeLimit
                                    priorityOptions: root.priorityOptions
                                    downloadUsageGradient: impl.downloadUsageGradient
                                    uploadUsageGradient: impl.uploadUsageGradient
                                    onPolicyChosen: function (row, value) {
                                        return root.applyPolicyChange(row, value);
                                    }
                                    onLimitReleased: function (row, limit, role) {
                                        const model = TrafficShaperController.model;
                                        return model.setData(model.index(row.index, 0), limit, role);
                                    }
                                    onRemoveClicked: function (row) {
                                        const model = TrafficShaperController.model;
                                        const removed = model.setData(model.index(row.index, 0), TrafficShaperModel.SecondaryPrio,
                                                                      TrafficShaperModel.Policy);
                                        // Refused, or removed for this run only: the reason either way.
                                        if (!removed || model.ruleRefusal() !== "")
                                            Snackbar.show("traffic-rule-not-removed", Snackbar.warning,
                                                          removed ? qsTr("Rule removed, but not saved") : qsTr("Rule not removed"),
                                                          model.ruleRefusal());
                                        if (!removed)
                                            return;
                                        TrackManager.track(TrackReasons.TRAFFIC_SHAPER_RULE_REMOVE);
                                    }

                                    RowLayout {
                                        objectName: "otherAppsRow"
                                        visible: appRow.belowDivider && appRow.ListView.section !== appRow.ListView.previousSection
                                        width: parent.width
                                        y: 3
                                        height: processListFrame.dividerHeight - 15
                                        spacing: 16

                                        Rectangle {
                                            Layout.fillWidth: true
                                            Layout.preferredHeight: 1
                                            color: "#242933"
                                        }
                                        Text {
                                            text: qsTr("Other apps")
                                            color: "#878D97"
                                            font.family: "Ubuntu"
                                            font.pixelSize: 14
                                            font.weight: Font.Medium
                                        }
                                        Rectangle {
                                            Layout.fillWidth: true
                                            Layout.preferredHeight: 1
                                            color: "#242933"
                                        }
                                    }
                                }
                            }
                        }
                    }
                }

                Item {
                    visible: emptyStateLoader.visible && resizeAspectRatio < 1
                    Layout.preferredHeight: 30
                }
            }
        }
    }

    ModalComponent {
        id: resetDialog

        objectName: "resetDialog"
        headerText: qsTr("Reset priorities to default")
        bodyText: qsTr("This will reset the priorities of all applications to the default (secondary priority). Your settings in 'my priorities' will be removed.")
        subBodyText: qsTr("Do you want to continue?")
        buttonLeftText: qsTr("Cancel")
        buttonRightText: qsTr("Yes, reset")
        onLeftButtonClicked: resetDialog.close()
        onRightButtonClicked: {
            const rules = TrafficShaperController.model;
            if (rules.resetRules())
                Snackbar.show("traffic-priorities-reset", Snackbar.success, qsTr("Priorities reset to default!"),
                              qsTr("Your preferences have been removed."));
            else
                Snackbar.show("traffic-priorities-not-reset", Snackbar.warning, qsTr("Priorities not reset"),
                              rules.ruleRefusal());
            resetDialog.close();
        }
        onOpenedChanged: main.overlay = resetDialog.opened
    }

    Loader {
        id: bandwidthDrawer

        objectName: "bandwidthDrawer"
        active: false
        visible: active

        sourceComponent: BandwidthDrawer {
            id: drawer

            parent: root
            modal: true
            hasSpeedtestHistory: root.hasSpeedtestHistory
            headerText: qsTr("Bandwidth measurement")
            introSecondLineText: qsTr("A speed test is required to apply traffic prioritization to your network.")
            secondBtnText: drawer.currentIndex === 0 ? qsTr("Ok, start test") : qsTr("Apply")
            Component.onCompleted: drawer.open()
            onClosed: {
                root.turnOnAfterMeasurement = false;
                bandwidthDrawer.active = false;
            }
            onGoToPrioritizerClicked: root.onMeasurementApplied()
        }
    }
}
