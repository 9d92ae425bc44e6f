import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// One tweak of the System tweaks tab: icon, title, description, its switch bound to the
// controller's property, an info glyph (extra information, a restart notice or why the tweak is
// unavailable), the "Beta" pill and new-feature badge of new tweaks and the "Not recommended
// if..." dialog.
//
// The switch only asks the controller; what follows a switch (the tab's mode, the restart
// notices) waits for the controller to report the tweak's new state, so a refused or unchanged
// write leaves the mode and the notices as they were.
Rectangle {
    id: card

    // The catalogue entry of the tab this card shows (the tab binds it by the card's place).
    property var modelData: ({ key: "" })
    // The tab: its functions and its mode.
    required property var tab

    readonly property bool permitted: card.tab.getCheckPermission(card.modelData.key)
    property var confirmation: card.tab.getConfirmationUI(card.modelData.key, toggleSwitch.checked)
    // The state the last accepted click asked for, until the controller reports the tweak or its
    // writes end.
    property var requestedState: undefined

    function infoGlyph() {
        // Where the system has the facility but not what it acts on, the card says what it found.
        const reason = card.permitted ? "" : card.tab.unsupportedReason(card.modelData.key);
        if (reason !== "")
            return { shown: true, color: "#EB8322", title: reason, width: 224 };
        // A switch left on in an earlier run that the system did not take again at this start.
        const refusal = card.permitted && !toggleSwitch.isChecked ? card.tab.startRefusal(card.modelData.key) : "";
        if (refusal !== "")
            return { shown: true, color: "#EB8322", title: refusal, width: 224 };
        // Here a tweak the system does not have says so before anything it would need.
        if (!card.permitted && !AppController.windowsSystem)
            return { shown: true, color: "#EB8322", title: qsTr("Not available on this system"), width: 0 };
        if (card.modelData.infoTooltip !== undefined)
            return { shown: true, color: "#4083FF", title: card.modelData.infoTooltip, width: 224 };
        if (card.modelData.restartComputer === true)
            return { shown: true, color: "#4083FF", title: qsTr("You will need to restart your computer"), width: 0 };
        if (!card.permitted) {
            const reason = card.modelData.notSupportedText ? card.modelData.notSupportedText
                                                          : qsTr("Feature unavailable");
            return { shown: true, color: "#EB8322", title: reason, width: 0 };
        }
        return { shown: false, color: "transparent", title: "", width: 0 };
    }

    function trackSwitch() {
        if (card.modelData.trackEvent === undefined)
            return;
        const requested = !toggleSwitch.isChecked;
        let properties;
        if (card.modelData.trackEvent === TrackReasons.PC_BOOST_SYSTEM_TWEAKS_INPUT_LAG_CONFIG) {
            properties = {
                "is_enabled": toggleSwitch.isChecked ? "off" : "on",
                "was_enabled": card.tab.newFeatureAvailable && card.tab.inputLagCheckCount === 0
                               ? "unknown" : (toggleSwitch.isChecked ? "on" : "off"),
                "user_id": ProfileController.userId
            };
            card.tab.inputLagCheckCount += 1;
        } else if (card.modelData.trackEvent === TrackReasons.PC_BOOST_SYSTEM_TWEAKS_UNREAL_ENGINE_CONFIG_CONFIG
                   || card.modelData.trackEvent === TrackReasons.PC_BOOST_SYSTEM_TWEAKS_GPU_PERFORMANCE_PROFILE_CONFIG) {
            properties = {
                "screen_name": "pc_boost_system_tweaks",
                "is_enabled": requested ? "true" : "false",
                "action_source": "manual_toggle"
            };
        } else {
            properties = { "is_enabled": requested ? "true" : "false" };
        }
        TrackManager.track(card.modelData.trackEvent, properties);
    }

    // The switch's `change`: the click was accepted; `isChecked` still holds the state before it.
    function onSwitchRequested() {
        card.trackSwitch();
        card.requestedState = !toggleSwitch.isChecked;
        if (card.modelData.isNewFeature === true)
            ZodAvevaController.markNewFeatureSeen(card.modelData.key);
    }

    // The controller reported the tweak's state.
    function onTweakReported(value) {
        if (card.requestedState === undefined)
            return;
        const changed = !!value === card.requestedState;
        card.requestedState = undefined;
        card.tab.activeMode = card.tab.computeMode();
        if (!changed)
            return;
        if (card.modelData.restartComputer === true) {
            main.needsRestartToast = true;
            main.recomputeRestartToast();
        }
        if (card.modelData.restartGame === true && value)
            main.showRestartGameToast();
    }

    Layout.fillWidth: true
    Layout.preferredHeight: 218
    visible: card.modelData.visible
    radius: 6
    color: "#111317"

    Component.onCompleted: {
        const signal = ZodAvevaController[card.modelData.key + "Changed"];
        if (signal)
            signal.connect(card.onTweakReported);
    }
    Component.onDestruction: {
        const signal = ZodAvevaController[card.modelData.key + "Changed"];
        if (signal)
            signal.disconnect(card.onTweakReported);
    }

    // A write that ended without the tweak changing reports nothing: the request is over.
    Connections {
        target: ZodAvevaController

        function onPendingWritesChanged() {
            if (ZodAvevaController.pendingWrites === 0 && card.requestedState !== undefined)
                card.requestedState = undefined;
        }
    }

    ColumnLayout {
        id: cardColumn

        anchors.fill: parent

        RowLayout {
            Layout.topMargin: 25
            Layout.leftMargin: 20
            Layout.preferredWidth: cardColumn.width
            Layout.preferredHeight: 0.1 * cardColumn.height
            Layout.alignment: Qt.AlignTop

            Item {
                id: iconBox

                implicitWidth: 32
                implicitHeight: 32
                Layout.alignment: Qt.AlignLeft | Qt.AlignTop

                Text {
                    anchors.fill: parent
                    visible: !card.modelData.iconSource
                    text: card.modelData.icon
                    color: "#878D97"
                    font.family: main.fontAwesome
                    font.pixelSize: 32
                }

                Image {
                    anchors.fill: parent
                    visible: !!card.modelData.iconSource
                    source: card.modelData.iconSource ? card.modelData.iconSource : ""
                    sourceSize.width: 32
                    sourceSize.height: 32
                    fillMode: Image.PreserveAspectFit
                }

                Loader {
                    objectName: "newFeatureBadge"
                    anchors.top: iconBox.top
                    anchors.topMargin: -10
                    anchors.right: iconBox.right
                    anchors.rightMargin: -10
                    active: card.modelData.isNewFeature === true
                            && ZodAvevaController.seenNewFeatures.indexOf(card.modelData.key) < 0
                    visible: active
                    sourceComponent: Image {
                        width: 15
                        height: 15
                        fillMode: Image.PreserveAspectFit
                        source: "qrc:/qt/qml/velquor/content/assets/images/newfeatureicon.png"
                    }
                }
            }

            ToggleSwitch {
                id: toggleSwitch

                objectName: "toggleSwitch"
                Layout.preferredHeight: 20
                Layout.minimumWidth: 36
                Layout.alignment: Qt.AlignRight | Qt.AlignTop
                controller: ZodAvevaController
                propertyAsyncHandler: card.modelData.key
                enabled: card.permitted
                isChecked: card.permitted ? !!ZodAvevaController[card.modelData.key] : false
                message: ""
                confirmationHeaderText: card.confirmation.headerMessage
                confirmationMessage: card.confirmation.bodyMessage
                confirmationRightButtonText: card.confirmation.rightMessage
                confirmationSubMessage: card.confirmation.subMessage
                onChange: card.onSwitchRequested()

                Text {
                    id: settingInfo

                    objectName: "settingInfo"
                    readonly property var glyph: card.infoGlyph()

                    anchors.right: toggleSwitch.left
                    anchors.rightMargin: 20
                    anchors.top: toggleSwitch.top
                    anchors.topMargin: 1
                    visible: settingInfo.glyph.shown
                    text: "\uf06a"
                    color: settingInfo.glyph.color
                    font.family: main.fontAwesome
                    font.pixelSize: 14
                    font.bold: true

                    VelquorToolTip {
                        objectName: "settingInfoTooltip"
                        title: settingInfo.glyph.title
                        description: ""
                        titleMaximumWidth: settingInfo.glyph.width
                        visible: settingInfoHoverHandler.hovered
                    }

                    HoverHandler {
                        id: settingInfoHoverHandler

                        cursorShape: Qt.PointingHandCursor
                    }
                }
            }
        }

        Label {
            id: mainTextLabel

            objectName: "mainTextLabel"
            Layout.leftMargin: 20
            Layout.maximumWidth: 0.9 * cardColumn.width
            Layout.alignment: Qt.AlignLeft | Qt.AlignTop
            text: card.modelData.mainText
            color: "#EBECED"
            font.family: "Ubuntu"
            font.pixelSize: 16
            font.weight: 500
            font.styleName: "Bold"
            wrapMode: Text.WordWrap
            maximumLineCount: 1
            elide: Text.ElideRight

            HoverHandler {
                id: mainTextHoverHandler
            }

            VelquorToolTip {
                title: card.modelData.mainText
                visible: mainTextHoverHandler.hovered && mainTextLabel.truncated
            }

            Loader {
                objectName: "betaPill"
                anchors.left: mainTextLabel.right
                anchors.leftMargin: 8
                anchors.top: mainTextLabel.top
                active: card.modelData.isNewFeature === true
                visible: active
                sourceComponent: Rectangle {
                    width: betaLabel.width + 16
                    height: 24
                    radius: 6
                    color: Qt.rgba(34 / 255, 108 / 255, 235 / 255, 0.1)

                    Text {
                        id: betaLabel

                        anchors.centerIn: parent
                        text: qsTr("Beta")
                        color: "#4083FF"
                        font.family: "Ubuntu"
                        font.pixelSize: 12
                        font.weight: 500
                        font.bold: true
                    }
                }
            }
        }

        Label {
            id: auxTextLabel

            Layout.leftMargin: 20
            Layout.preferredWidth: 0.9 * cardColumn.width
            Layout.alignment: Qt.AlignLeft | Qt.AlignTop
            text: card.modelData.auxText
            color: "#878D97"
            font.family: "Ubuntu"
            font.pixelSize: 14
            font.weight: 400
            font.styleName: "Bold"
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            elide: Text.ElideRight

            MouseArea {
                id: auxTextMouseArea

                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.NoButton
                cursorShape: Qt.ArrowCursor
            }

            VelquorToolTip {
                title: card.modelData.auxText
                visible: auxTextMouseArea.containsMouse && auxTextLabel.truncated
            }
        }

        Text {
            id: warningText

            objectName: "warningText"
            Layout.leftMargin: 20
            Layout.bottomMargin: 20
            Layout.alignment: Qt.AlignLeft | Qt.AlignTop
            text: qsTr("Not recommended if...")
            color: warningTextMouseArea.containsMouse ? "#EC4046" : "#EBECED"
            font.family: "Ubuntu"
            font.pixelSize: 12
            font.weight: Font.Medium
            font.underline: true
            wrapMode: Text.WordWrap

            MouseArea {
                id: warningTextMouseArea

                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: dialog.open()
            }

            ModalComponent {
                id: dialog

                objectName: "notRecommendedDialog"
                width: 580
                headerText: qsTr("Not recommended if...")
                subBodyText: card.modelData.notRecommendedText
                isCloseButtonVisible: true
                buttonLeftText: ""
                buttonRightText: ""
                onOpenedChanged: main.overlay = dialog.opened
            }
        }
    }
}
