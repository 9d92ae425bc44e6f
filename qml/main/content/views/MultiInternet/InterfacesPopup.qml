import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velquor.LayeringSystem
import Velquor.Widgets
import velquor

// "Set network priority order": the multi-internet interfaces as cards with a priority each.
// The panel edits copies of the controller's records taken when it shows; Save hands the
// priorities over once every interface has its own and the order differs from the one it opened
// with. A taken priority moves: the card that held it goes back to "Select".
Popup {
    id: interfacesPopup

    property var interfacesData: []
    property var orderOptions: []
    // Why the system refused the last Save (its own words); empty when it did not.
    property string refusal: ""
    // Cancel was clicked: the panel goes, and what it leaves is no longer its to tell.
    property bool cancelled: false
    // While a change of the order waits for the user: what the system asks and where; it goes
    // with the wait, whoever started the change.
    readonly property string waitingFor: MultiInternetController.prioritiesWaitingFor
    // Tests read the parts.
    property alias saveButton: saveButton
    property alias listView: listView

    signal requestPrimaryConfirmation()

    function loadInterfacesData() {
        const model = MultiInternetController.networkInterfacesModel;
        const data = [];
        const options = [];
        for (let i = 0; i < model.length; ++i) {
            const copy = Object.assign({}, model[i]);
            copy._originalOrder = copy.priority;
            data.push(copy);
            options.push({ "value": i + 1, "label": Scripts.getLocalizedOrdinalLabel(i + 1) });
        }
        interfacesPopup.orderOptions = options;
        interfacesPopup.interfacesData = data;
    }

    function validateSaveButton() {
        const data = interfacesPopup.interfacesData;
        const all = data.every(entry => entry.priority > 0);
        const distinct = new Set(data.map(entry => entry.priority)).size === data.length;
        const changed = data.some(entry => entry.priority !== entry._originalOrder);
        saveButton.enabled = all && distinct && changed;
    }

    function choosePriority(indx, selectedPriority) {
        const data = interfacesPopup.interfacesData;
        if (indx < 0 || indx >= data.length || data[indx].priority === selectedPriority)
            return;
        data[indx].priority = selectedPriority;
        for (let i = 0; i < data.length; ++i) {
            if (i === indx || data[i].priority !== selectedPriority)
                continue;
            data[i].priority = 0;
            const card = listView.itemAtIndex(i);
            if (card)
                card.resetPriority();
        }
        interfacesPopup.validateSaveButton();
    }

    function save() {
        const priorities = {};
        for (const entry of interfacesPopup.interfacesData) {
            if (typeof entry.macAddress === "string" && entry.macAddress !== "" && entry.priority > 0)
                priorities[entry.macAddress] = entry.priority;
        }
        // The order is applied off the window's thread (the system may ask for a password): its
        // end comes as networkInterfacesPrioritiesSet, and Save waits for it.
        interfacesPopup.refusal = "";
        if (MultiInternetController.setNetworkInterfacesPriorities(priorities)) {
            saveButton.enabled = false;
        } else {
            Snackbar.show("interfaces-network-priority-failed", Snackbar.warning, qsTr("Failed to set network priority!"),
                          MultiInternetController.prioritiesRefusal());
        }
    }

    // Cancel: a change that waits for the user's password is called off (the main window tells
    // its end, what of it the networks keep), and the panel closes.
    function cancel() {
        interfacesPopup.cancelled = true;
        if (MultiInternetController.prioritiesApplying && interfacesPopup.waitingFor !== "")
            MultiInternetController.callOffPrioritiesWait();
        interfacesPopup.close();
    }

    objectName: "interfacesPopup"
    width: 609
    height: main.height
    x: parent ? parent.width - 609 : 0
    y: (parent ? parent.y : 0) - (navbarLoader ? navbarLoader.height : 0)
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    padding: 0

    onVisibleChanged: {
        if (!interfacesPopup.visible)
            return;
        interfacesPopup.refusal = "";
        interfacesPopup.loadInterfacesData();
        interfacesPopup.validateSaveButton();
    }
    onClosed: saveButton.enabled = false

    Overlay.modal: Rectangle {
        radius: 20
        color: "#99000000"
    }

    background: Rectangle {
        radius: 20
        color: "#111317"
    }

    enter: Transition {
        NumberAnimation {
            property: "x"
            from: interfacesPopup.parent ? interfacesPopup.parent.width : 0
            to: interfacesPopup.parent ? interfacesPopup.parent.width - 609 : 0
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }

    exit: Transition {
        NumberAnimation {
            property: "x"
            from: interfacesPopup.parent ? interfacesPopup.parent.width - 609 : 0
            to: interfacesPopup.parent ? interfacesPopup.parent.width : 0
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 0
        spacing: 0

        RowLayout {
            Layout.preferredHeight: 36
            Layout.margins: 24
            Layout.leftMargin: 20

            Text {
                text: qsTr("Set network priority order")
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 18
                font.weight: 600
                Layout.alignment: Qt.AlignVCenter
            }
        }

        ListView {
            id: listView

            objectName: "priorityList"
            model: interfacesPopup.interfacesData
            spacing: 16
            clip: true
            interactive: true
            boundsBehavior: Flickable.StopAtBounds
            Layout.fillWidth: true
            Layout.fillHeight: true

            ScrollBar.vertical: CustomScrollBar {
                policy: listView.contentHeight > listView.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                horizontalPadding: 2
                background: null

                contentItem: Rectangle {
                    implicitWidth: 8
                    radius: 20
                    color: flickableScrollHover.hovered ? "#878D97" : "#191D24"

                    Behavior on color {
                        ColorAnimation {
                            duration: 150
                        }
                    }

                    HoverHandler {
                        id: flickableScrollHover
                    }
                }
            }

            delegate: NetworkInterfaceCard {
                required property int index

                width: listView.width - 24
                anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
                indx: index
                interfaceData: interfacesPopup.interfacesData[index]
                priorityComboBoxOptions: interfacesPopup.orderOptions
                isPriotityComboBoxVisible: true
                onInterfacePriorityChanged: function (row, selectedPriority) {
                    interfacesPopup.choosePriority(row, selectedPriority);
                }
            }
        }

        // What the change waits for (the system asks for a password), or why it was refused.
        VQInlineMessage {
            objectName: "priorityNotice"
            visible: interfacesPopup.waitingFor !== "" || interfacesPopup.refusal !== ""
            type: interfacesPopup.waitingFor !== "" ? VQInlineMessage.Type.Warning : VQInlineMessage.Type.Error
            title: interfacesPopup.waitingFor !== "" ? qsTr("Password needed") : qsTr("Network priority not set")
            description: interfacesPopup.waitingFor !== "" ? interfacesPopup.waitingFor : interfacesPopup.refusal
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 16
        }

        Rectangle {
            id: divider

            color: "#242933"
            Layout.preferredHeight: 1
            Layout.fillWidth: true
            Layout.topMargin: 16
        }

        RowLayout {
            spacing: 16
            Layout.preferredHeight: 78
            Layout.alignment: Qt.AlignRight

            ToolButton {
                id: cancelButton

                objectName: "cancelButton"
                // A change under way ends in this panel, which says how; one that waits for the
                // user's password is called off here.
                enabled: !MultiInternetController.prioritiesApplying || interfacesPopup.waitingFor !== ""
                Layout.preferredHeight: 44
                Layout.alignment: Qt.AlignVCenter
                Layout.preferredWidth: cancelLabel.implicitWidth + 28
                onClicked: interfacesPopup.cancel()

                contentItem: Text {
                    id: cancelLabel

                    text: qsTr("Cancel")
                    color: "#EBECED"
                    font.family: "Ubuntu"
                    font.pixelSize: 14
                    font.weight: 500
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    opacity: cancelButton.enabled ? 1 : 0.4
                }

                background: Rectangle {
                    radius: 6
                    color: "transparent"
                }

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }

            // The pointer area lies over the button, not in it: a disabled button still shows
            // its tooltip, and passes no click.
            Item {
                implicitWidth: saveButtonText.implicitWidth + 38
                implicitHeight: 44
                Layout.rightMargin: 24
                Layout.preferredHeight: 44
                Layout.alignment: Qt.AlignVCenter
                Layout.preferredWidth: saveButtonText.implicitWidth + 38

                ToolButton {
                    id: saveButton

                    objectName: "saveButton"
                    enabled: false
                    anchors.fill: parent

                    contentItem: Text {
                        id: saveButtonText

                        text: qsTr("Save changes")
                        color: "#EBECED"
                        font.family: "Ubuntu"
                        font.pixelSize: 14
                        font.weight: 500
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        opacity: saveButton.enabled ? 1 : 0.4
                    }

                    background: Rectangle {
                        objectName: "saveButtonBackground"
                        radius: 6
                        color: saveButton.enabled ? "#F52929" : "#242933"
                        opacity: saveButtonMouseArea.pressed && saveButton.enabled ? 0.4 : 1

                        Behavior on opacity {
                            NumberAnimation {
                                duration: 100
                            }
                        }
                    }
                }

                MouseArea {
                    id: saveButtonMouseArea

                    objectName: "saveButtonMouseArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        if (saveButton.enabled)
                            interfacesPopup.save();
                    }

                    VelquorToolTip {
                        title: qsTr("Select a priority for each network.")
                        visible: saveButtonMouseArea.containsMouse
                    }
                }
            }
        }
    }

    Connections {
        target: MultiInternetController

        function onIpAddressRenewNeededChanged(needed) {
            if (!needed)
                return;
            interfacesPopup.close();
            interfacesPopup.requestPrimaryConfirmation();
        }

        function onNetworkInterfacesPrioritiesSet(applied, reason, left) {
            // After a Cancel the main window tells a called-off change's end.
            if (interfacesPopup.cancelled && !applied)
                return;
            if (applied) {
                Snackbar.show("interfaces-network-priority-set", Snackbar.success, qsTr("Network priority set!"),
                              qsTr("Your connections have been prioritized as selected. Multi internet is active."));
                interfacesPopup.close();
                return;
            }
            // The panel shows the system's reason in full, and what of the order its undo could
            // not take back; the networks keep their order only where the undo went through.
            interfacesPopup.refusal = left ? reason + "\n" + qsTr("Not undone: %1").arg(left) : reason;
            Snackbar.show("interfaces-network-priority-failed", Snackbar.warning, qsTr("Failed to set network priority!"),
                          reason + "\n" + (left ? qsTr("Part of the new order could not be undone.")
                                                : qsTr("Your networks keep their order.")));
            interfacesPopup.validateSaveButton();
        }
    }
}
