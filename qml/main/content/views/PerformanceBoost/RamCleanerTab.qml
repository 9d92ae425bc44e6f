import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velquor.LayeringSystem
import Velquor.Widgets
import velquor

// The "RAM cleaner" tab: where the system does not allow cleanups, why; otherwise the memory
// card, the automatic cleanup routine and the allow list. While a cleanup runs and the tab is
// shown, a copy of the memory card stays lit above the dimmed window; it goes when the cleanup
// ends, when it is cancelled, or when the tab is hidden or destroyed (it comes back when the tab
// shows again during the cleanup).
Item {
    id: root

    // The page's loaders of the error modal and of the add-app drawer.
    property var modalRamCleaner: null
    property var addAppDrawer: null

    signal needScrollPageTo(var item)

    implicitHeight: mainColumnLayout.implicitHeight + impl.pageContentBottomMargin

    component RamCleanerRadioButton: RadioButton {
        id: radioControl

        spacing: 12

        indicator: Item {
            implicitWidth: 16
            implicitHeight: 16
            x: radioControl.leftPadding
            y: (radioControl.height - height) / 2

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: radioControl.checked ? "#22EBA3" : "transparent"
                border.width: radioControl.checked ? 0 : 1
                border.color: radioControl.checked ? "transparent" : "#878D97"
            }

            Rectangle {
                width: 6
                height: 6
                radius: 3
                anchors.centerIn: parent
                color: "#191D24"
                visible: radioControl.checked
            }
        }

        contentItem: Text {
            text: radioControl.text
            leftPadding: radioControl.indicator.width + radioControl.spacing
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: radioControl.enabled ? "#EBECED" : "#878D97"
            font.family: "Ubuntu"
            font.pixelSize: 14
            font.weight: 500
        }
    }

    QtObject {
        id: impl

        readonly property int allowListCardHeaderHeight: 44
        readonly property int allowListLeftColumnWidth: 183
        readonly property int contentMinHeight: 492 * resizeAspectRatio
        readonly property int innerMargin: 24
        property bool isComplete: false
        readonly property color mainMenuBackgroundColor: "#111317"
        readonly property int mainMenuCornersRadius: 8
        readonly property int pageContentBottomMargin: 52
        readonly property int trashIconColumnWidth: 66
        readonly property var cycleHours: [1, 6, 12, 24]

        function cycleIndexFor(hours) {
            if (hours <= 1)
                return 0;
            if (hours <= 6)
                return 1;
            if (hours <= 12)
                return 2;
            return 3;
        }

        function setRamCleanupRoutineFromUI() {
            if (!impl.isComplete)
                return;
            const storedType = RamOptimizer.routineType;
            const storedCycle = RamOptimizer.routineCycle;
            const type = !routineEnablerSwitch.checked ? RamOptimizer.NotSet
                       : radioOptionTwo.checked ? RamOptimizer.NeedsCleaningDetection
                       : RamOptimizer.AppSessionStarted;
            const index = routineCycleCombo.currentIndex;
            const cycle = index >= 0 && index < impl.cycleHours.length ? impl.cycleHours[index] : 12;
            let written = false;
            if (type !== storedType || cycle !== storedCycle) {
                RamOptimizer.routineType = type;
                RamOptimizer.routineCycle = cycle;
                written = true;
            }
            scrollPageConnection.enabled = inlineInfoMessage.visible;
            // A routine the settings refused is none: the controls show the stored one again.
            if (RamOptimizer.routineType !== type || RamOptimizer.routineCycle !== cycle) {
                Snackbar.show("ram-routine-updated", Snackbar.warning, qsTr("Routine not saved"),
                              RamOptimizer.writeRefusal());
                impl.showStoredRoutine();
                return;
            }
            if (storedType === RamOptimizer.NotSet && type !== RamOptimizer.NotSet) {
                Snackbar.show("ram-routine-on", Snackbar.success, qsTr("Automatic cleanup turned on!"),
                              qsTr("Your device will now be cleaned automatically."));
            } else if (storedType !== RamOptimizer.NotSet && type === RamOptimizer.NotSet) {
                Snackbar.show("ram-routine-off", Snackbar.success, qsTr("Automatic cleanup turned off!"),
                              qsTr("Automatic cleanups will no longer run."));
            } else if (storedType !== RamOptimizer.NotSet && written) {
                Snackbar.show("ram-routine-updated", Snackbar.success, qsTr("Routine updated!"),
                              qsTr("The automatic cleanup settings have been updated."));
            }
        }

        // Removes one allow-list entry; the message names it only when it was on the list.
        function removeAllowListEntry(entry) {
            TrackManager.track(TrackReasons.PC_BOOST_RAM_CLEANER_ALLOWLIST_APP_REMOVE);
            if (RamOptimizer.removeExceptions([entry.path]))
                Snackbar.show("ram-allow-list-updated", Snackbar.success, qsTr("Allow list updated!"),
                              qsTr("%1 was removed.").arg(entry.name));
            else if (RamOptimizer.writeRefusal())
                Snackbar.show("ram-allow-list-updated", Snackbar.warning, qsTr("Allow list not updated"),
                              RamOptimizer.writeRefusal());
        }

        function openAddAppDrawer() {
            if (root.addAppDrawer)
                root.addAppDrawer.active = true;
        }

        // The controls show the stored routine; the changes they make meanwhile are no user's.
        function showStoredRoutine() {
            impl.isComplete = false;
            routineEnablerSwitch.checked = RamOptimizer.routineType !== RamOptimizer.NotSet;
            if (RamOptimizer.routineType === RamOptimizer.NeedsCleaningDetection)
                radioOptionTwo.checked = true;
            else
                radioOptionOne.checked = true;
            routineCycleCombo.currentIndex = impl.cycleIndexFor(RamOptimizer.routineCycle);
            impl.isComplete = true;
        }

        Component.onCompleted: impl.showStoredRoutine()
    }

    Component.onCompleted: {
        if (!RamOptimizer.isAvailable())
            TrackManager.track(TrackReasons.PC_BOOST_RAM_CLEANER_MODAL_ERROR_VIEWED);
    }
    // A destroyed tab leaves no cover behind.
    Component.onDestruction: ramCleanerPopup.handleOptimizationRunningChanged(false)

    Popup {
        id: ramCleanerPopup

        objectName: "ramCleanerPopup"
        property bool effectivePopupVisible: false

        function handleOptimizationRunningChanged(running) {
            if (ramCleanerPopup.effectivePopupVisible === running)
                return;
            console.debug("RamCleanerTab handleOptimizationRunningChanged", running);
            main.overlay = running;
            ramCleanerPopup.effectivePopupVisible = running;
        }

        function tryShowCleanupPopup() {
            if (RamOptimizer.optimizationRunning && root.visible)
                ramCleanerPopup.handleOptimizationRunningChanged(true);
        }

        x: ramStatusCard.x
        y: ramStatusCard.y
        width: ramStatusCard.width
        height: ramStatusCard.height
        padding: 0
        visible: ramCleanerPopup.effectivePopupVisible
        closePolicy: Popup.NoAutoClose
        modal: false
        dim: false

        background: RamStatusCard {
            objectName: "popupStatusCard"

            function abortOptimization() {
                if (!RamOptimizer.optimizationRunning)
                    return;
                ramCleanerPopup.handleOptimizationRunningChanged(false);
                RamOptimizer.abortOptimization();
            }
        }

        Connections {
            target: RamOptimizer
            enabled: root.visible

            function onOptimizationRunningChanged(running) {
                ramCleanerPopup.handleOptimizationRunningChanged(running);
            }
        }

        Connections {
            target: root

            function onVisibleChanged() {
                if (root.visible)
                    ramCleanerPopup.tryShowCleanupPopup();
                else
                    ramCleanerPopup.handleOptimizationRunningChanged(false);
            }
        }

        Component.onCompleted: ramCleanerPopup.tryShowCleanupPopup()
    }

    ColumnLayout {
        id: mainColumnLayout

        width: root.width
        spacing: 0

        Loader {
            id: emptyState

            objectName: "ramUnavailableState"
            Layout.preferredWidth: mainColumnLayout.width
            Layout.preferredHeight: impl.contentMinHeight
            Layout.alignment: Qt.AlignHCenter
            active: !RamOptimizer.isAvailable()
            visible: emptyState.active

            sourceComponent: Rectangle {
                radius: impl.mainMenuCornersRadius
                color: impl.mainMenuBackgroundColor

                EmptyStateComponent {
                    anchors.centerIn: parent
                    width: parent.width - 48
                    iconSource: "\uf05e"
                    noResultText: qsTr("This feature is blocked on your system")
                    textNotFound: qsTr("Velquor couldn't access the system resources needed to run it.")
                    auxTextNotFound: qsTr("Want to know what might be causing this? <a href='#'>See possible solutions</a>")
                    onLinkActivatedAction: {
                        TrackManager.track(TrackReasons.PC_BOOST_RAM_CLEANER_ERROR_CLICKED);
                        if (root.modalRamCleaner)
                            root.modalRamCleaner.active = true;
                    }
                }
            }
        }

        ColumnLayout {
            id: availableStateColumn

            objectName: "ramAvailableState"
            Layout.preferredWidth: mainColumnLayout.width
            Layout.preferredHeight: implicitHeight
            spacing: impl.innerMargin
            visible: RamOptimizer.isAvailable()

            RamStatusCard {
                id: ramStatusCard

                objectName: "ramStatusCard"
                Layout.fillWidth: true
                Layout.preferredHeight: 188 + ramStatusCard.noticeHeight
                lastCleanupTextVisible: RamOptimizer.lastRunTstamp > 0
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(settingsContainer.height, allowListCardContainer.height)
                spacing: impl.innerMargin

                Rectangle {
                    id: settingsContainer

                    objectName: "settingsContainer"
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredHeight: settingsColumn.implicitHeight + impl.innerMargin
                    radius: impl.mainMenuCornersRadius
                    color: impl.mainMenuBackgroundColor
                    clip: true

                    Behavior on Layout.preferredHeight {
                        NumberAnimation {
                            duration: 400
                            easing.type: Easing.InOutQuad
                        }
                    }

                    Connections {
                        id: scrollPageConnection

                        enabled: false

                        function onHeightChanged() {
                            Qt.callLater(() => root.needScrollPageTo(settingsContainer));
                        }
                    }

                    ColumnLayout {
                        id: settingsColumn

                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.leftMargin: impl.innerMargin
                        anchors.rightMargin: impl.innerMargin
                        anchors.top: parent.top
                        spacing: impl.innerMargin

                        RowLayout {
                            Layout.fillWidth: true
                            Layout.preferredHeight: impl.allowListCardHeaderHeight
                            Layout.topMargin: impl.innerMargin
                            spacing: 16

                            Text {
                                Layout.preferredWidth: implicitWidth
                                Layout.alignment: Qt.AlignVCenter
                                text: qsTr("Routine")
                                color: "#EBECED"
                                font.family: "Ubuntu"
                                font.pixelSize: 16
                                font.weight: 700
                                font.bold: true
                            }

                            Rectangle {
                                Layout.preferredWidth: 1
                                Layout.minimumWidth: 1
                                Layout.preferredHeight: 22
                                Layout.alignment: Qt.AlignVCenter
                                color: "#232529"
                            }

                            ToggleSwitch {
                                id: routineEnablerSwitch

                                objectName: "routineEnablerSwitch"
                                Layout.preferredWidth: 36
                                Layout.preferredHeight: 20
                                Layout.alignment: Qt.AlignVCenter
                                message: ""
                                onCheckedChanged: {
                                    if (impl.isComplete)
                                        TrackManager.track(TrackReasons.PC_BOOST_RAM_CLEANER_ROUTINE_ENABLE_CONFIG,
                                                           { "is_enabled": routineEnablerSwitch.checked ? "true" : "false" });
                                    impl.setRamCleanupRoutineFromUI();
                                }
                            }

                            Text {
                                Layout.preferredWidth: implicitWidth
                                Layout.alignment: Qt.AlignVCenter
                                text: qsTr("Automate cleanups")
                                elide: Text.ElideRight
                                color: "#EBECED"
                                font.family: "Ubuntu"
                                font.pixelSize: 14
                                font.weight: 500
                            }

                            VQHelpTooltip {
                                Layout.alignment: Qt.AlignVCenter
                                tooltip: qsTr("Automatically runs RAM cleanup based on the selected trigger and frequency.")
                            }

                            Item {
                                Layout.fillWidth: true
                            }
                        }

                        ColumnLayout {
                            id: enableCleanupColumn

                            Layout.fillWidth: true
                            Layout.preferredHeight: implicitHeight
                            spacing: 12

                            ButtonGroup {
                                id: routineButtonsGroup

                                exclusive: true
                                onClicked: button => {
                                    TrackManager.track(TrackReasons.PC_BOOST_RAM_CLEANER_ROUTINE_TRIGGER_SELECT_CONFIG,
                                                       { "trigger_type": button.text });
                                    impl.setRamCleanupRoutineFromUI();
                                }
                            }

                            Text {
                                Layout.fillWidth: true
                                text: qsTr("Run when:")
                                color: "#878D97"
                                font.family: "Ubuntu"
                                font.pixelSize: 14
                                font.weight: 400
                            }

                            RamCleanerRadioButton {
                                id: radioOptionOne

                                objectName: "radioOptionOne"
                                Layout.fillWidth: true
                                Layout.preferredHeight: 18
                                text: qsTr("a game connection starts")
                                checkable: true
                                checked: true
                                ButtonGroup.group: routineButtonsGroup
                            }

                            RowLayout {
                                Layout.fillWidth: true
                                Layout.preferredHeight: impl.allowListCardHeaderHeight

                                RamCleanerRadioButton {
                                    id: radioOptionTwo

                                    objectName: "radioOptionTwo"
                                    Layout.fillWidth: true
                                    Layout.preferredHeight: implicitHeight
                                    Layout.alignment: Qt.AlignVCenter
                                    text: qsTr("status changes to \"Needs cleaning\"")
                                    checkable: true
                                    checked: false
                                    ButtonGroup.group: routineButtonsGroup
                                }

                                VQComboBoxWide {
                                    id: routineCycleCombo

                                    objectName: "routineCycleCombo"
                                    Layout.minimumWidth: 223
                                    Layout.preferredWidth: 223
                                    Layout.fillWidth: true
                                    Layout.fillHeight: true
                                    model: [qsTr("Once per hour"), qsTr("Once every 6 hours"),
                                        qsTr("Once every 12 hours"), qsTr("Once every 24 hours")]
                                    currentIndex: 2
                                    onActivated: index => TrackManager.track(
                                                     TrackReasons.PC_BOOST_RAM_CLEANER_ROUTINE_FREQUENCY_CHANGE_CONFIG,
                                                     { "routine_frequency": routineCycleCombo.model[index] })
                                    onCurrentIndexChanged: impl.setRamCleanupRoutineFromUI()
                                }
                            }
                        }

                        InlineMessage {
                            id: inlineInfoMessage

                            objectName: "routineInfoMessage"
                            Layout.fillWidth: true
                            Layout.preferredHeight: implicitHeight
                            messageType: InlineMessage.Type.Info
                            text: qsTr("The cleanup process is quick, but <b>your system may briefly slow down</b> while it runs.")
                            visible: RamOptimizer.routineType !== RamOptimizer.NotSet
                        }
                    }
                }

                Rectangle {
                    id: allowListCardContainer

                    objectName: "allowListCard"
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredHeight: allowListColumn.implicitHeight + impl.innerMargin
                    radius: impl.mainMenuCornersRadius
                    color: impl.mainMenuBackgroundColor

                    ColumnLayout {
                        id: allowListColumn

                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.leftMargin: impl.innerMargin
                        anchors.rightMargin: impl.innerMargin
                        anchors.top: parent.top
                        spacing: impl.innerMargin

                        RowLayout {
                            id: allowListHeader

                            Layout.fillWidth: true
                            Layout.topMargin: impl.innerMargin
                            Layout.preferredHeight: impl.allowListCardHeaderHeight
                            spacing: 16

                            Text {
                                Layout.minimumWidth: implicitWidth
                                Layout.maximumWidth: implicitWidth
                                Layout.alignment: Qt.AlignVCenter
                                text: qsTr("Allow list")
                                color: "#EBECED"
                                font.family: "Ubuntu"
                                font.pixelSize: 16
                                font.weight: 500
                                font.bold: true
                            }

                            VQHelpTooltip {
                                Layout.preferredWidth: implicitWidth
                                Layout.preferredHeight: implicitHeight
                                Layout.alignment: Qt.AlignVCenter
                                tooltip: qsTr("Don't clean these apps")
                            }

                            Item {
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                            }

                            Button {
                                id: addAppButton

                                objectName: "addAppButton"
                                implicitWidth: addAppButtonContent.implicitWidth + 28
                                Layout.minimumWidth: Math.min(implicitWidth, 150)
                                Layout.maximumWidth: Math.min(implicitWidth, 150)
                                Layout.fillHeight: true
                                text: ""
                                onClicked: impl.openAddAppDrawer()

                                background: Rectangle {
                                    radius: 4
                                    border.width: 1
                                    border.color: "#313741"
                                    color: addAppButtonHoverHandler.hovered ? "#191D24" : "transparent"

                                    RowLayout {
                                        id: addAppButtonContent

                                        anchors.fill: parent
                                        anchors.leftMargin: 14
                                        anchors.rightMargin: 14
                                        spacing: 8

                                        Text {
                                            Layout.alignment: Qt.AlignVCenter
                                            text: "\uf067"
                                            color: "#EBECED"
                                            font.family: main.fontAwesome
                                            font.pixelSize: 16
                                        }

                                        Text {
                                            id: addAppText

                                            Layout.fillWidth: true
                                            Layout.alignment: Qt.AlignVCenter
                                            text: qsTr("Add App")
                                            horizontalAlignment: Text.AlignHCenter
                                            elide: Text.ElideRight
                                            color: "#EBECED"
                                            font.family: "Ubuntu"
                                            font.pixelSize: 14
                                            font.weight: 500
                                            font.bold: true

                                            HoverHandler {
                                                id: addAppTextHoverHandler

                                                enabled: addAppText.truncated
                                                cursorShape: Qt.PointingHandCursor
                                            }

                                            VelquorToolTip {
                                                title: addAppText.text
                                                visible: addAppTextHoverHandler.hovered && addAppText.truncated
                                            }
                                        }
                                    }
                                }

                                contentItem: Item {}

                                HoverHandler {
                                    id: addAppButtonHoverHandler

                                    cursorShape: Qt.PointingHandCursor
                                }
                            }
                        }

                        EmptyStateComponent {
                            objectName: "allowListEmptyState"
                            Layout.fillWidth: true
                            Layout.preferredHeight: 194
                            visible: RamOptimizer.exceptions.length === 0
                            iconSource: "\uf129"
                            noResultText: qsTr("No exceptions added")
                            textNotFound: qsTr("Keep your essential apps untouched")
                            auxTextNotFound: qsTr("Prefer not to clean a specific app? <a href='#'>Add app</a>")
                            onLinkActivatedAction: impl.openAddAppDrawer()
                        }

                        ColumnLayout {
                            id: tableHeader

                            objectName: "allowListTable"
                            Layout.fillWidth: true
                            Layout.preferredHeight: implicitHeight
                            spacing: 0
                            visible: RamOptimizer.exceptions.length > 0

                            RowLayout {
                                Layout.fillWidth: true
                                Layout.preferredHeight: 48
                                spacing: 0

                                Item {
                                    Layout.minimumWidth: impl.allowListLeftColumnWidth
                                    Layout.maximumWidth: impl.allowListLeftColumnWidth
                                    Layout.fillHeight: true

                                    Text {
                                        anchors.left: parent.left
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: qsTr("Application")
                                        color: "#878D97"
                                        font.family: "Ubuntu"
                                        font.pixelSize: 14
                                        font.weight: 500
                                    }
                                }

                                Item {
                                    Layout.fillWidth: true
                                    Layout.fillHeight: true

                                    Text {
                                        anchors.left: parent.left
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: qsTr("Local")
                                        color: "#878D97"
                                        font.family: "Ubuntu"
                                        font.pixelSize: 14
                                        font.weight: 500
                                    }
                                }

                                Item {
                                    Layout.minimumWidth: impl.trashIconColumnWidth
                                    Layout.maximumWidth: impl.trashIconColumnWidth
                                    Layout.fillHeight: true
                                }
                            }

                            // The rows stand in a column of their own, one cell of the table's layout:
                            // Qt 6.4's layouts read a row that the repeater has just deleted when the
                            // list changes while they lay themselves out, which ended the program.
                            Column {
                                id: allowListRows

                                objectName: "allowListRows"
                                Layout.fillWidth: true

                                Repeater {
                                    model: RamOptimizer.exceptions

                                    delegate: RowLayout {
                                        id: allowListRow

                                        required property var modelData
                                        property var itemData: allowListRow.modelData

                                        objectName: "allowListRow"
                                        width: allowListRows.width
                                        height: 40
                                        spacing: 0

                                        RowLayout {
                                            Layout.minimumWidth: impl.allowListLeftColumnWidth
                                            Layout.maximumWidth: impl.allowListLeftColumnWidth
                                            Layout.fillHeight: true
                                            spacing: 8

                                            Image {
                                                id: appIcon

                                                Layout.preferredWidth: 20
                                                Layout.preferredHeight: 20
                                                Layout.alignment: Qt.AlignVCenter
                                                source: allowListRow.itemData.icon
                                                sourceSize.width: 20
                                                sourceSize.height: 20
                                                fillMode: Image.PreserveAspectFit
                                                visible: appIcon.status === Image.Ready
                                            }

                                            Text {
                                                id: appName

                                                objectName: "allowListName"
                                                Layout.fillWidth: true
                                                Layout.fillHeight: true
                                                Layout.rightMargin: 12
                                                text: allowListRow.itemData.name
                                                textFormat: Text.PlainText
                                                verticalAlignment: Text.AlignVCenter
                                                elide: Text.ElideRight
                                                color: "#EBECED"
                                                font.family: "Ubuntu"
                                                font.pixelSize: 12

                                                HoverHandler {
                                                    id: appNameHover

                                                    cursorShape: appName.truncated ? Qt.PointingHandCursor : Qt.ArrowCursor
                                                }

                                                VelquorToolTip {
                                                    title: Scripts.literalRichText(allowListRow.itemData.name)
                                                    visible: appName.truncated && appNameHover.hovered
                                                }
                                            }
                                        }

                                        Text {
                                            id: appPath

                                            objectName: "allowListPath"
                                            Layout.fillWidth: true
                                            Layout.fillHeight: true
                                            text: allowListRow.itemData.path
                                            textFormat: Text.PlainText
                                            horizontalAlignment: Text.AlignLeft
                                            verticalAlignment: Text.AlignVCenter
                                            elide: Text.ElideRight
                                            color: "#EBECED"
                                            font.family: "Ubuntu"
                                            font.pixelSize: 12

                                            HoverHandler {
                                                id: appPathHover

                                                cursorShape: Qt.PointingHandCursor
                                            }

                                            VelquorToolTip {
                                                title: Scripts.literalRichText(allowListRow.itemData.path)
                                                visible: appPath.truncated && appPathHover.hovered
                                            }
                                        }

                                        Item {
                                            Layout.minimumWidth: impl.trashIconColumnWidth
                                            Layout.maximumWidth: impl.trashIconColumnWidth
                                            Layout.fillHeight: true

                                            Button {
                                                id: deleteButton

                                                objectName: "deleteButton"
                                                anchors.centerIn: parent
                                                width: 30
                                                height: 30
                                                background: null
                                                text: ""
                                                icon.source: "qrc:/qt/qml/velquor/content/assets/images/icons/trash.svg"
                                                icon.width: 16
                                                icon.height: 16
                                                icon.color: deleteButtonHoverHandler.hovered ? "#EBECED" : "#878D97"
                                                onClicked: impl.removeAllowListEntry(allowListRow.itemData)

                                                HoverHandler {
                                                    id: deleteButtonHoverHandler

                                                    cursorShape: Qt.PointingHandCursor
                                                }
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
