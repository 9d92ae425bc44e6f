import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import velquor

// The sheet along the window's right edge in which the user asks the service for a missing game
// or application: an official game or a private server of one, its names, website and regional
// block, and the running processes that identify it. Every opening is a new popup with an empty
// form; it closes on the service's answer to its own request, after 5 s, or on Cancel.
Popup {
    id: popupRequestGame

    // 0: "I don't have it installed on my device"; 1: "Pick a running process (.exe)".
    property int identifyOption: 0
    property bool isPrivateServer: false
    property bool isRequestLoading: false
    property bool nameValid: false
    property bool privateServerNameValid: false
    property bool websiteValid: false
    property bool processOk: popupRequestGame.identifyOption === 0
                             || (popupRequestGame.identifyOption === 1 && GameRequestController.numSelected > 0)
    property bool requestEnabled: popupRequestGame.nameValid && popupRequestGame.websiteValid
                                  && (!popupRequestGame.isPrivateServer || popupRequestGame.privateServerNameValid)
                                  && popupRequestGame.processOk
    // The number of the request this popup sent and still waits for; 0 while it waits for none.
    // Answers to other requests (an earlier popup's, say) are not this popup's business.
    property int pendingRequestId: 0
    // Open, between its opening and its closing.
    property bool shown: false

    // Programs here are not ".exe" files.
    function pickProcessText() {
        return AppController.windowsSystem ? qsTr("Pick a running process (.exe)") : qsTr("Pick a running process");
    }

    function isValidRequestNow() {
        tfOfficialName.validateNow();
        tfWebsite.validateNow();
        if (popupRequestGame.isPrivateServer)
            tfPrivateServerName.validateNow();
        return popupRequestGame.nameValid && popupRequestGame.websiteValid
                && (!popupRequestGame.isPrivateServer || popupRequestGame.privateServerNameValid);
    }

    // Why "Request" is disabled, for its tooltip: no running process picked while every required
    // field is valid, otherwise a required field left empty or invalid (the field's own line says
    // which and why).
    function blockedRequestReason() {
        const fieldsOk = popupRequestGame.nameValid && popupRequestGame.websiteValid
                && (!popupRequestGame.isPrivateServer || popupRequestGame.privateServerNameValid);
        if (fieldsOk && !popupRequestGame.processOk)
            return qsTr("Pick a running process to continue.");
        return qsTr("Fill in all required fields to continue");
    }

    function setIdentifyOption(mode) {
        popupRequestGame.identifyOption = mode;
        if (mode === 1) {
            tfSearch.text = "";
            GameRequestController.filter = "";
        }
    }

    // The regional-block value of the request: the details, "true" without details, or nothing.
    function regionalBlockValue() {
        if (!regionBlockCheckbox.checked)
            return "";
        return tfAdditionalInfo.text.length > 0 ? tfAdditionalInfo.text : "true";
    }

    function sendRequest() {
        if (!popupRequestGame.isValidRequestNow() || popupRequestGame.isRequestLoading)
            return;
        toastTimer.start();
        popupRequestGame.isRequestLoading = true;
        const name = tfOfficialName.text;
        const website = tfWebsite.text;
        const regionalBlock = popupRequestGame.regionalBlockValue();
        const sent = popupRequestGame.isPrivateServer
                ? GameRequestController.requestPrivateServer(name, tfPrivateServerName.text, website, regionalBlock)
                : GameRequestController.requestOfficialGame(name, website, regionalBlock);
        if (!sent) {
            // Nothing went out, so no answer comes: the form is the user's again at once.
            toastTimer.stop();
            popupRequestGame.isRequestLoading = false;
            return;
        }
        popupRequestGame.pendingRequestId = GameRequestController.lastRequestId;
    }

    component IdentifyRadioButton: Item {
        id: radioButton

        property string text
        property int value
        property bool selected: false
        property bool loading: false

        signal chosen(int value)

        Layout.preferredHeight: 24
        Layout.fillWidth: true

        Row {
            anchors.fill: parent
            spacing: 10

            Rectangle {
                objectName: "radioCircle"
                width: 16
                height: 16
                radius: 11
                anchors.verticalCenter: parent.verticalCenter
                color: radioButton.selected ? (radioButton.loading ? "#313741" : "#38F3B3") : "transparent"
                border.width: radioButton.selected ? 0 : 1
                border.color: radioButton.loading ? "#555C68" : mouseArea.containsMouse ? "#C7CED8" : "#9AA3AF"

                Behavior on color {
                    ColorAnimation {
                        duration: 120
                    }
                }

                Behavior on border.color {
                    ColorAnimation {
                        duration: 120
                    }
                }

                Rectangle {
                    width: 8
                    height: 8
                    radius: 5
                    anchors.centerIn: parent
                    color: radioButton.selected ? "#111317" : "transparent"
                }
            }

            Text {
                text: radioButton.text
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 14
                anchors.verticalCenter: parent.verticalCenter
            }
        }

        MouseArea {
            id: mouseArea

            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            enabled: !radioButton.loading
            onClicked: radioButton.chosen(radioButton.value)
        }
    }

    objectName: "popupRequestGame"
    width: 609
    height: main.height
    x: parent ? parent.width - popupRequestGame.width : 0
    y: parent ? parent.y - navbarLoader.height : 0
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose

    background: Rectangle {
        radius: 20
        color: "#111317"
    }

    T.Overlay.modal: Rectangle {
        radius: 20
        color: "#99000000"
    }

    enter: Transition {
        NumberAnimation {
            properties: "x, opacity"
            from: popupRequestGame.parent ? popupRequestGame.parent.width : 0
            to: popupRequestGame.parent ? popupRequestGame.parent.width - popupRequestGame.width : 0
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }

    exit: Transition {
        NumberAnimation {
            properties: "x, opacity"
            from: popupRequestGame.parent ? popupRequestGame.parent.width - popupRequestGame.width : 0
            to: popupRequestGame.parent ? popupRequestGame.parent.width : 0
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }

    // Leaving the page while the form is open takes the form along without closing it: the
    // shell's cover and the process monitor go with it then.
    Component.onDestruction: {
        if (!popupRequestGame.shown)
            return;
        main.overlay = false;
        GameRequestController.stopMonitor();
        GameRequestController.clear();
    }

    onOpened: {
        popupRequestGame.shown = true;
        popupRequestGame.identifyOption = 0;
        tfSearch.text = "";
        GameRequestController.filter = "";
        GameRequestController.startMonitor();
    }

    onClosed: {
        popupRequestGame.shown = false;
        main.overlay = false;
        GameRequestController.stopMonitor();
        tfSearch.text = "";
        GameRequestController.filter = "";
        GameRequestController.clear();
    }

    ColumnLayout {
        anchors.fill: parent
        enabled: !popupRequestGame.isRequestLoading

        Flickable {
            id: bodyFlick

            objectName: "bodyFlick"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: bodyFlick.width
            contentHeight: bodyColumn.implicitHeight
            boundsBehavior: Flickable.StopAtBounds

            ScrollBar.vertical: CustomScrollBar {
                objectName: "bodyScrollBar"
                policy: ScrollBar.AsNeeded
            }

            ColumnLayout {
                id: bodyColumn

                spacing: 0
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 16
                anchors.rightMargin: 16

                Text {
                    text: qsTr("Request a new game/app")
                    color: "#EBECED"
                    font.family: "Ubuntu"
                    font.weight: 600
                    font.pixelSize: 18
                    padding: 18
                    topPadding: 10
                    leftPadding: 0
                }

                RowLayout {
                    spacing: 16
                    Layout.fillWidth: true
                    Layout.topMargin: 16
                    Layout.bottomMargin: 8

                    Button {
                        id: officialButton

                        objectName: "officialButton"
                        checkable: true
                        checked: !popupRequestGame.isPrivateServer
                        enabled: !popupRequestGame.isRequestLoading
                        padding: 14
                        Layout.preferredWidth: officialText.contentWidth + 28
                        Layout.preferredHeight: 44
                        onClicked: popupRequestGame.isPrivateServer = false
                        // A click toggles a checkable button by itself: the kind decides again.
                        onToggled: officialButton.checked = Qt.binding(function () { return !popupRequestGame.isPrivateServer; })

                        contentItem: Text {
                            id: officialText

                            text: qsTr("Official")
                            font.family: "Ubuntu"
                            font.weight: 600
                            font.pixelSize: 14
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            opacity: officialButton.enabled ? 1 : 0.4
                            color: officialButton.checked ? "#EBECED" : popupRequestGame.isRequestLoading ? "#313741" : "#EBECED"
                        }

                        background: Rectangle {
                            radius: 6
                            color: officialButton.checked ? "#1A1F26" : "#191D24"
                            border.color: officialButton.checked ? "#38F3B3"
                                                                 : popupRequestGame.isRequestLoading ? "transparent"
                                                                                                    : officialHover.hovered ? "#38F3B3" : "transparent"
                        }

                        HoverHandler {
                            id: officialHover

                            cursorShape: Qt.PointingHandCursor
                        }
                    }

                    Button {
                        id: privateButton

                        objectName: "privateButton"
                        checkable: true
                        checked: popupRequestGame.isPrivateServer
                        enabled: !popupRequestGame.isRequestLoading
                        leftPadding: 14
                        rightPadding: 14
                        Layout.preferredWidth: privateText.contentWidth + 28
                        Layout.preferredHeight: 44
                        onClicked: {
                            popupRequestGame.isPrivateServer = true;
                            popupRequestGame.setIdentifyOption(1);
                        }
                        onToggled: privateButton.checked = Qt.binding(function () { return popupRequestGame.isPrivateServer; })

                        contentItem: Text {
                            id: privateText

                            text: qsTr("Private server")
                            font.family: "Ubuntu"
                            font.weight: 600
                            font.pixelSize: 14
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            opacity: privateButton.enabled ? 1 : 0.4
                            color: privateButton.checked ? "#EBECED" : popupRequestGame.isRequestLoading ? "#313741" : "#EBECED"
                        }

                        background: Rectangle {
                            radius: 6
                            color: privateButton.checked ? "#1A1F26" : "#191D24"
                            border.color: privateButton.checked ? "#38F3B3"
                                                                : popupRequestGame.isRequestLoading ? "transparent"
                                                                                                   : privateHover.hovered ? "#38F3B3" : "transparent"
                        }

                        HoverHandler {
                            id: privateHover

                            cursorShape: Qt.PointingHandCursor
                        }
                    }

                    Item {
                        Layout.fillWidth: true
                    }
                }

                Rectangle {
                    id: insertInfoBox

                    objectName: "insertInfoBox"
                    color: "transparent"
                    radius: 6
                    border.width: 1
                    border.color: "#262B37"
                    Layout.fillWidth: true
                    Layout.topMargin: 16
                    Layout.preferredHeight: insertInfoContent.implicitHeight + 48

                    ColumnLayout {
                        id: insertInfoContent

                        anchors.fill: parent
                        anchors.margins: 24
                        spacing: 0

                        Text {
                            text: qsTr("Insert info")
                            color: "#EBECED"
                            font.family: "Ubuntu"
                            font.pixelSize: 16
                            font.weight: Font.DemiBold
                        }

                        // Placed in order, hidden fields taking no cell: the official name and the
                        // website side by side, or the two names with the website below them.
                        GridLayout {
                            objectName: "fieldGrid"
                            columns: 2
                            columnSpacing: 16
                            rowSpacing: tfOfficialName.error || tfPrivateServerName.error ? 24 : 16
                            Layout.fillWidth: true
                            Layout.topMargin: 24

                            VelquorTextField {
                                id: tfOfficialName

                                objectName: "tfOfficialName"
                                labelText: qsTr("Official name *")
                                errorMessage: qsTr("Please enter a valid official name")
                                required: true
                                enabled: !popupRequestGame.isRequestLoading
                                Layout.fillWidth: true
                                onValidationChanged: function (valid) {
                                    popupRequestGame.nameValid = tfOfficialName.valid;
                                }
                            }

                            VelquorTextField {
                                id: tfPrivateServerName

                                objectName: "tfPrivateServerName"
                                labelText: qsTr("Private server name *")
                                errorMessage: qsTr("Please enter a valid server name")
                                required: true
                                visible: popupRequestGame.isPrivateServer
                                enabled: !popupRequestGame.isRequestLoading
                                Layout.fillWidth: true
                                onValidationChanged: function (valid) {
                                    popupRequestGame.privateServerNameValid = tfPrivateServerName.valid;
                                }
                            }

                            VelquorTextField {
                                id: tfWebsite

                                objectName: "tfWebsite"
                                labelText: popupRequestGame.isPrivateServer ? qsTr("Private server website *") : qsTr("Official website *")
                                errorMessage: qsTr("Please enter the complete URL, including http:// or https://")
                                required: popupRequestGame.isPrivateServer
                                validatorRegex: /^https?:\/\/([a-zA-Z0-9\-_]{2,}\.)+[a-zA-Z]{2,}(\/[^\s]*)?$/i
                                enabled: !popupRequestGame.isRequestLoading
                                Layout.fillWidth: true
                                Layout.columnSpan: popupRequestGame.isPrivateServer ? 2 : 1
                                onValidationChanged: function (valid) {
                                    popupRequestGame.websiteValid = tfWebsite.valid;
                                }
                            }
                        }

                        RowLayout {
                            spacing: 8
                            Layout.fillWidth: true
                            Layout.topMargin: !popupRequestGame.isPrivateServer && (tfOfficialName.error || tfPrivateServerName.error) ? 48 : 24

                            CheckBoxComponent {
                                id: regionBlockCheckbox

                                objectName: "regionBlockCheckbox"
                                checked: false
                                Layout.preferredWidth: 16
                                Layout.preferredHeight: 16
                                onCheckedChanged: {
                                    if (!regionBlockCheckbox.checked)
                                        tfAdditionalInfo.text = "";
                                }

                                indicator: Rectangle {
                                    width: 16
                                    height: 16
                                    radius: 4
                                    border.width: 1
                                    anchors.centerIn: parent
                                    color: regionBlockCheckbox.checked ? (popupRequestGame.isRequestLoading ? "#313741" : "#4EEFB5") : "transparent"
                                    border.color: regionBlockCheckbox.checked && !popupRequestGame.isRequestLoading ? "#4EEFB5" : "#555C68"

                                    Text {
                                        anchors.centerIn: parent
                                        text: "\uf00c"
                                        font.family: main.fontAwesome
                                        font.pixelSize: 12
                                        visible: regionBlockCheckbox.checked
                                        color: popupRequestGame.isRequestLoading || !regionBlockCheckbox.enabled ? "#555C68" : "#111317"
                                    }
                                }
                            }

                            Text {
                                objectName: "regionBlockText"
                                text: qsTr("Regional block")
                                color: "#EBECED"
                                font.pixelSize: 14
                                font.weight: 600
                                wrapMode: Text.WordWrap

                                MouseArea {
                                    anchors.fill: parent
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: {
                                        regionBlockCheckbox.checked = !regionBlockCheckbox.checked;
                                        regionBlockCheckbox.clickedImpl(regionBlockCheckbox.checked);
                                    }
                                }
                            }

                            VQHelpTooltip {
                                font.pixelSize: 16
                                tooltip: qsTr(" Can\u2019t access the game because of your location? That\u2019s a regional block.<br>Check this if access is restricted by region.<br>You can add more info below (e.g. Japan only)")
                            }

                            Item {
                                Layout.fillWidth: true
                            }
                        }

                        VelquorTextField {
                            id: tfAdditionalInfo

                            objectName: "tfAdditionalInfo"
                            labelText: qsTr("Enter additional info (Optional)")
                            visible: regionBlockCheckbox.checked
                            enabled: !popupRequestGame.isRequestLoading
                            Layout.fillWidth: true
                            Layout.topMargin: 16
                        }
                    }
                }

                Rectangle {
                    id: pickProcessSection

                    objectName: "pickProcessSection"
                    color: "transparent"
                    border.width: 1
                    border.color: "#262B37"
                    radius: 6
                    clip: true
                    Layout.fillWidth: true
                    Layout.topMargin: 24
                    Layout.bottomMargin: 24
                    Layout.preferredHeight: Math.max(142, pickProcessContent.implicitHeight + 40)

                    ColumnLayout {
                        id: pickProcessContent

                        anchors.fill: parent
                        anchors.margins: 20
                        spacing: 14

                        Text {
                            objectName: "pickHeading"
                            text: popupRequestGame.isPrivateServer || popupRequestGame.identifyOption === 1
                                  ? popupRequestGame.pickProcessText() : qsTr("Help us identify the game/app")
                            color: "#EBECED"
                            font.family: "Ubuntu"
                            font.pixelSize: 16
                            font.weight: Font.DemiBold
                        }

                        Text {
                            objectName: "pickHint"
                            text: qsTr("Keep the game/app open so that it appears in the selection list.")
                            color: "#878D97"
                            font.family: "Ubuntu"
                            font.pixelSize: 14
                            visible: popupRequestGame.isPrivateServer
                                     && GameRequestController.processesUnavailableReason.length === 0
                            wrapMode: Text.WordWrap
                            Layout.fillWidth: true
                        }

                        // Where the list of running processes cannot fill, why, instead of the hint.
                        Text {
                            objectName: "processesUnavailable"
                            text: GameRequestController.processesUnavailableReason
                            textFormat: Text.PlainText
                            color: "#EED80E"
                            font.family: "Ubuntu"
                            font.pixelSize: 14
                            visible: popupRequestGame.identifyOption === 1
                                     && GameRequestController.processesUnavailableReason.length > 0
                            wrapMode: Text.WordWrap
                            Layout.fillWidth: true
                        }

                        IdentifyRadioButton {
                            objectName: "identifyNotInstalled"
                            value: 0
                            text: qsTr("I don't have it installed on my device")
                            visible: !popupRequestGame.isPrivateServer
                            selected: popupRequestGame.identifyOption === 0
                            loading: popupRequestGame.isRequestLoading
                            onChosen: function (value) {
                                popupRequestGame.setIdentifyOption(value);
                            }
                        }

                        IdentifyRadioButton {
                            objectName: "identifyRunningProcess"
                            value: 1
                            text: popupRequestGame.pickProcessText()
                            visible: !popupRequestGame.isPrivateServer
                            selected: popupRequestGame.identifyOption === 1
                            loading: popupRequestGame.isRequestLoading
                            onChosen: function (value) {
                                popupRequestGame.setIdentifyOption(value);
                            }
                        }

                        // The connections of the picked processes go with the request where this
                        // system lets the program watch them; where it does not, the user is told.
                        Text {
                            objectName: "connectionsUnavailable"
                            text: qsTr("The connections of the processes you pick cannot be watched here, so the request goes without them: %1").arg(GameRequestController.connectionsUnavailableReason)
                            textFormat: Text.PlainText
                            color: "#878D97"
                            font.family: "Ubuntu"
                            font.pixelSize: 14
                            visible: popupRequestGame.identifyOption === 1
                                     && GameRequestController.connectionsUnavailableReason.length > 0
                            wrapMode: Text.WordWrap
                            Layout.fillWidth: true
                        }

                        Rectangle {
                            objectName: "processBox"
                            color: "transparent"
                            border.width: 1
                            border.color: "#212630"
                            radius: 6
                            clip: true
                            visible: popupRequestGame.identifyOption === 1
                            Layout.fillWidth: true
                            Layout.topMargin: 5
                            Layout.preferredHeight: innerBox.implicitHeight + 24

                            ColumnLayout {
                                id: innerBox

                                anchors.fill: parent
                                anchors.margins: 16
                                spacing: 24

                                TextField {
                                    id: tfSearch

                                    objectName: "tfSearch"
                                    implicitWidth: 0
                                    Layout.fillWidth: true
                                    Layout.preferredHeight: 44
                                    color: "#EBECED"
                                    font.family: "Ubuntu"
                                    font.pixelSize: 14
                                    verticalAlignment: TextInput.AlignVCenter
                                    leftPadding: 2 * processSearchIcon.width
                                    placeholderText: ""
                                    enabled: !popupRequestGame.isRequestLoading
                                    onTextChanged: GameRequestController.filter = tfSearch.text

                                    HoverHandler {
                                        id: hhSearch

                                        cursorShape: Qt.IBeamCursor
                                    }

                                    background: Rectangle {
                                        radius: 6
                                        color: !tfSearch.enabled ? "#313741"
                                                                 : tfSearch.activeFocus ? "#191D24" : hhSearch.hovered ? "#242933" : "#191D24"
                                        border.width: tfSearch.activeFocus ? 1 : 0
                                        border.color: tfSearch.activeFocus ? "#555C68" : "transparent"

                                        Behavior on color {
                                            ColorAnimation {
                                                duration: 120
                                            }
                                        }

                                        Behavior on border.color {
                                            ColorAnimation {
                                                duration: 120
                                            }
                                        }

                                        Text {
                                            objectName: "searchPlaceholder"
                                            text: qsTr("Search")
                                            font.family: "Ubuntu"
                                            font.pixelSize: 14
                                            x: 34
                                            anchors.verticalCenter: parent.verticalCenter
                                            visible: tfSearch.text.length === 0
                                            color: !tfSearch.enabled ? "#6B7280" : tfSearch.activeFocus ? "#9AA3AF" : "#555C68"
                                        }

                                        Text {
                                            id: processSearchIcon

                                            text: "\uf002"
                                            font.family: main.fontAwesome
                                            font.pixelSize: 18
                                            color: "#EBECED"
                                            x: 10
                                            anchors.verticalCenter: parent.verticalCenter
                                        }
                                    }
                                }

                                ListView {
                                    id: processListView

                                    property int delegateHeight: 18

                                    objectName: "processListView"
                                    model: GameRequestController.model
                                    spacing: 16
                                    clip: true
                                    interactive: false
                                    Layout.fillWidth: true
                                    implicitHeight: processListView.contentHeight
                                    Layout.preferredHeight: processListView.implicitHeight

                                    delegate: Item {
                                        id: processDelegate

                                        required property int index
                                        required property bool checkState
                                        required property string decoration
                                        required property string name
                                        required property string process

                                        objectName: "processRow_" + processDelegate.index
                                        width: processListView.width
                                        height: processListView.delegateHeight

                                        RowLayout {
                                            anchors.fill: parent
                                            spacing: 3

                                            CheckBox {
                                                id: checkbox

                                                checked: processDelegate.checkState
                                                enabled: !popupRequestGame.isRequestLoading
                                                contentItem: null
                                                Layout.preferredWidth: 16
                                                Layout.preferredHeight: 16

                                                indicator: Rectangle {
                                                    width: 16
                                                    height: 16
                                                    radius: 4
                                                    border.width: 1
                                                    anchors.centerIn: parent
                                                    color: checkbox.checked ? (popupRequestGame.isRequestLoading ? "#313741" : "#4EEFB5") : "transparent"
                                                    border.color: checkbox.checked && !popupRequestGame.isRequestLoading ? "#4EEFB5" : "#555C68"

                                                    HoverHandler {
                                                        cursorShape: Qt.PointingHandCursor
                                                    }

                                                    Text {
                                                        anchors.centerIn: parent
                                                        text: "\uf00c"
                                                        font.family: main.fontAwesome
                                                        font.pixelSize: 12
                                                        visible: checkbox.checked
                                                        color: !checkbox.enabled || popupRequestGame.isRequestLoading ? "#555C68" : "#111317"
                                                    }
                                                }
                                            }

                                            Item {
                                                Layout.preferredWidth: 8
                                                Layout.preferredHeight: 1
                                            }

                                            Image {
                                                source: processDelegate.decoration
                                                sourceSize.width: 16
                                                sourceSize.height: 16
                                                Layout.preferredWidth: 16
                                                Layout.preferredHeight: 16
                                            }

                                            Text {
                                                objectName: "processName"
                                                text: processDelegate.name
                                                textFormat: Text.PlainText
                                                color: "#EBECED"
                                                font.family: "Ubuntu"
                                                font.pixelSize: 14
                                                font.weight: 500
                                            }

                                            Text {
                                                objectName: "processFile"
                                                text: "(" + processDelegate.process + ")"
                                                textFormat: Text.PlainText
                                                color: "#878D97"
                                                font.family: "Ubuntu"
                                                font.pixelSize: 14
                                                horizontalAlignment: Text.AlignLeft
                                                elide: Text.ElideRight
                                                Layout.fillWidth: true
                                                Layout.rightMargin: 16
                                            }
                                        }

                                        MouseArea {
                                            anchors.fill: parent
                                            cursorShape: Qt.PointingHandCursor
                                            enabled: !popupRequestGame.isRequestLoading
                                            onClicked: {
                                                const model = GameRequestController.model;
                                                model.setData(model.index(processDelegate.index, 0), !processDelegate.checkState, Qt.CheckStateRole);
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

        MenuSeparatorCustom {
            Layout.fillWidth: true
        }

        RowLayout {
            spacing: 16
            Layout.preferredHeight: 78
            Layout.alignment: Qt.AlignRight

            Button {
                id: cancelButton

                objectName: "cancelButton"
                enabled: !popupRequestGame.isRequestLoading
                Layout.preferredHeight: 44
                Layout.preferredWidth: cancelText.contentWidth + 28
                Layout.alignment: Qt.AlignVCenter
                onClicked: popupRequestGame.close()

                background: Rectangle {
                    radius: 6
                    color: "transparent"
                }

                contentItem: Text {
                    id: cancelText

                    text: qsTr("Cancel")
                    color: "#EBECED"
                    font.family: "Ubuntu"
                    font.pixelSize: 16
                    font.weight: 600
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    opacity: cancelButton.enabled ? 1 : 0.4
                }

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }

            // Holds the Request button's hover: a disabled button takes no hover of its own, and
            // its tooltip tells why it is disabled.
            Item {
                objectName: "requestButtonArea"
                Layout.preferredHeight: 44
                Layout.preferredWidth: requestButton.width
                Layout.rightMargin: 24
                Layout.alignment: Qt.AlignVCenter

                HoverHandler {
                    id: hhRequestBtn

                    cursorShape: Qt.PointingHandCursor
                }

                Button {
                    id: requestButton

                    objectName: "requestButton"
                    enabled: popupRequestGame.requestEnabled && !popupRequestGame.isRequestLoading
                    height: 44
                    width: popupRequestGame.isRequestLoading ? 38 + loadingRowTexts.implicitWidth : 38 + requestButtonText.contentWidth
                    onClicked: popupRequestGame.sendRequest()

                    contentItem: Item {}

                    background: Rectangle {
                        id: requestButtonBackground

                        radius: 6
                        color: popupRequestGame.isRequestLoading ? "#242933"
                                                                 : !requestButton.enabled ? "#191D24" : hhRequestBtn.hovered ? "#EC4046" : "#F52929"
                        opacity: requestButton.pressed ? 0.7 : 1

                        Behavior on color {
                            ColorAnimation {
                                duration: 120
                            }
                        }

                        Behavior on opacity {
                            NumberAnimation {
                                duration: 100
                            }
                        }

                        RowLayout {
                            id: loadingRowTexts

                            objectName: "loadingRowTexts"
                            anchors.centerIn: parent
                            spacing: 8
                            visible: popupRequestGame.isRequestLoading

                            Image {
                                id: loadingLogo

                                source: "../../assets/images/loading-white-circle.svg"
                                sourceSize.width: 16
                                sourceSize.height: 16
                                smooth: true
                                Layout.preferredWidth: 16
                                Layout.preferredHeight: 16
                                Layout.alignment: Qt.AlignVCenter

                                RotationAnimation on rotation {
                                    from: 0
                                    to: 360
                                    duration: 900
                                    loops: Animation.Infinite
                                    paused: running && !UserPresence.drawingAllowed
                                    running: popupRequestGame.isRequestLoading
                                }
                            }

                            Text {
                                text: qsTr("Processing request")
                                color: "#555C68"
                                font.family: "Ubuntu"
                                font.pixelSize: 16
                                font.weight: 600
                            }
                        }

                        Text {
                            id: requestButtonText

                            objectName: "requestButtonText"
                            anchors.centerIn: parent
                            text: qsTr("Request")
                            color: "#EBECED"
                            font.family: "Ubuntu"
                            font.pixelSize: 16
                            font.weight: 600
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            visible: !popupRequestGame.isRequestLoading
                            opacity: requestButton.enabled ? 1 : 0.4
                        }
                    }
                }

                VelquorToolTip {
                    objectName: "requestToolTip"
                    // Shown and hidden by this binding alone: a press in the form while it shows
                    // closed it otherwise, which ended the binding, and it never showed again.
                    closePolicy: Popup.NoAutoClose
                    visible: hhRequestBtn.hovered && !requestButton.enabled && !popupRequestGame.isRequestLoading
                    title: popupRequestGame.blockedRequestReason()
                }
            }
        }
    }

    Timer {
        id: toastTimer

        objectName: "toastTimer"
        interval: 5000
        repeat: false
        onTriggered: popupRequestGame.close()
    }

    Connections {
        target: GameRequestController

        function onRequestCompleted(status, errorString) {
            if (popupRequestGame.pendingRequestId === 0
                    || GameRequestController.completedRequestId !== popupRequestGame.pendingRequestId)
                return;
            popupRequestGame.pendingRequestId = 0;
            popupRequestGame.isRequestLoading = false;
            toastTimer.stop();
            popupRequestGame.close();
        }
    }
}
