import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import DiagnosticsLogModel
import velquor

// The monitoring log of one target of one interface: a side panel with the session's figures
// and the target's log lines, filtered by kind of event and by minute. The filter lives in the
// monitored server and lasts for one viewing: closing the panel clears it. New lines are
// appended as they come; the list is rebuilt only when the filter changes.
Popup {
    id: logsPopupRoot

    required property var diagnosticsSever
    required property var interfaceData
    required property string serverName

    readonly property real _r: main.resizeAspectRatio
    // Read once for every row: each read of the setting goes to the settings store, and a full
    // log formats a time for each row it lays out.
    readonly property string _language: AppController.applicationLanguage

    width: 688
    height: main.height
    x: parent ? parent.width - 688 : 0
    y: parent ? parent.y - navbarLoader.height : 0
    padding: 0

    onClosed: impl.closingCleanup()

    background: Rectangle {
        id: panelSurface

        radius: 20 * logsPopupRoot._r
        color: "#111317"

        // Drawn opaque inside its rounded corners: the panel slides over the page.
        OpaqueInside {
            objectName: "panelSurfaceCore"
            radius: panelSurface.radius
            color: panelSurface.color
        }
    }

    enter: Transition {
        NumberAnimation {
            property: "x"
            from: logsPopupRoot.parent ? logsPopupRoot.parent.width : 0
            to: logsPopupRoot.parent ? logsPopupRoot.parent.width - 688 : 0
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }

    exit: Transition {
        NumberAnimation {
            property: "x"
            from: logsPopupRoot.parent ? logsPopupRoot.parent.width - 688 : 0
            to: logsPopupRoot.parent ? logsPopupRoot.parent.width : 0
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }

    // The rows and the filter's minute choices, kept by the model as the server's log and filter
    // change: the panel asks only for the rows it shows.
    DiagnosticsLogModel {
        id: logModel

        objectName: "logModel"
        server: logsPopupRoot.diagnosticsSever ? logsPopupRoot.diagnosticsSever : null

        onRebuilt: statisticsListView.positionViewAtEnd()
        onLineAppended: statisticsListView.positionViewAtEnd()
    }

    QtObject {
        id: impl

        // The session's two boxes of key and value rows.
        readonly property var sessionBoxes: [
            logsPopupRoot.interfaceData && logsPopupRoot.diagnosticsSever ? [
                { label: qsTr("Network interface"), val: logsPopupRoot.interfaceData.name },
                { label: qsTr("Protocol"),
                  val: impl.getProtocolStringFromEnum(logsPopupRoot.diagnosticsSever.pingProtocol) },
                { label: qsTr("IP address"), val: logsPopupRoot.interfaceData.publicIpAddress }
            ] : [],
            logsPopupRoot.diagnosticsSever ? [
                { label: qsTr("Highest ping"), val: logsPopupRoot.diagnosticsSever.maxPing },
                { label: qsTr("Lowest ping"), val: logsPopupRoot.diagnosticsSever.minPing },
                { label: qsTr("Average ping"), val: logsPopupRoot.diagnosticsSever.avgPing }
            ] : []
        ]
        readonly property bool noFilters: !logsPopupRoot.diagnosticsSever
                                          || logsPopupRoot.diagnosticsSever.filterNumber === 0
        readonly property bool rangeIsValid: impl.selectedFromTimestamp === 0 || impl.selectedToTimestamp === 0
                                             || impl.selectedFromTimestamp <= impl.selectedToTimestamp
        property int selectedFromTimestamp: 0
        property int selectedToTimestamp: 0

        function getProtocolStringFromEnum(enumValue) {
            if (enumValue === DiagnosticsController.Protocol.Icmp)
                return "ICMP";
            if (enumValue === DiagnosticsController.Protocol.Tcp)
                return "TCP";
            if (enumValue === DiagnosticsController.Protocol.Udp)
                return "UDP";
            return undefined;
        }

        function closingCleanup() {
            main.overlay = false;
            filterPopup.clear();
            var server = logsPopupRoot.diagnosticsSever;
            if (!server)
                return;
            // The filter is cleared below: the closing panel lists nothing more.
            logModel.followsFilter = false;
            server.logFromTimestamp = 0;
            server.logToTimestamp = 0;
            server.onlyPacketLoss = false;
            server.onlyPingSuccessful = false;
        }
    }

    component KeyLabel: Label {
        color: "#878D97"
        font.family: "Ubuntu"
        font.pixelSize: 14
        elide: Text.ElideRight
    }

    component ValueLabel: Label {
        id: valueLabel

        textFormat: Text.PlainText
        color: "#EBECED"
        font.family: "Ubuntu"
        font.pixelSize: 14
        elide: Text.ElideRight

        HoverHandler {
            id: valueHover
        }

        VelquorToolTip {
            title: AnalyzerText.forAutoText(valueLabel.text)
            visible: valueHover.hovered && valueLabel.truncated
        }
    }

    component DataRow: RowLayout {
        property alias key: keyLabel.text
        property alias value: valueLabel.text

        width: parent ? parent.width : 0
        height: 36 * logsPopupRoot._r
        Layout.fillWidth: true
        Layout.preferredHeight: 36 * logsPopupRoot._r
        spacing: 8

        KeyLabel {
            id: keyLabel

            Layout.maximumHeight: 150 * logsPopupRoot._r
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        ValueLabel {
            id: valueLabel

            objectName: "dataRowValue"
            horizontalAlignment: Text.AlignRight
            Layout.fillWidth: true
        }
    }

    contentItem: ColumnLayout {
        spacing: 24 * logsPopupRoot._r

        RowLayout {
            objectName: "logsHeader"
            spacing: 16 * logsPopupRoot._r
            Layout.preferredHeight: 24
            Layout.minimumHeight: 24
            Layout.fillWidth: true
            // The same margin above the title as beside it at both sizes: the panel's content
            // fills its height, so no free space is left to set the title off the top edge.
            Layout.margins: 24 * logsPopupRoot._r
            Layout.bottomMargin: 0

            Text {
                text: qsTr("Registered Logs")
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 18
                font.weight: 500
                Layout.alignment: Qt.AlignVCenter
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
            }

            Rectangle {
                objectName: "logsCloseButton"
                color: "transparent"
                width: 24 * logsPopupRoot._r
                height: 24 * logsPopupRoot._r
                Layout.alignment: Qt.AlignVCenter

                Text {
                    anchors.centerIn: parent
                    text: "\ue59b"
                    font.family: main.fontAwesome
                    font.pixelSize: 16
                    color: "#EBECED"
                }

                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: logsPopupRoot.close()
                }
            }
        }

        Rectangle {
            id: sessionBlock

            // What its title, its start row and its two boxes take with the margins around them
            // (about 304 at the large size, 245 at the small one): the block never draws them
            // over its own border, and the events frame below gives up the difference.
            readonly property real contentHeight: sessionColumn.implicitHeight + 2 * sessionColumn.spacing

            objectName: "sessionBlock"
            color: "transparent"
            radius: 6
            border.width: 1
            border.color: "#242933"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(logsPopupRoot._r < 1 ? 220 : 250, sessionBlock.contentHeight)
            Layout.minimumHeight: sessionBlock.contentHeight
            Layout.leftMargin: 24 * logsPopupRoot._r
            Layout.rightMargin: 24 * logsPopupRoot._r

            ColumnLayout {
                id: sessionColumn

                anchors.fill: parent
                anchors.margins: sessionColumn.spacing
                spacing: 24 * logsPopupRoot._r

                Text {
                    text: qsTr("Session data")
                    color: "#E1E1E7"
                    font.family: "Ubuntu"
                    font.pixelSize: 16
                    font.bold: true
                    verticalAlignment: Text.AlignVCenter
                }

                RowLayout {
                    spacing: 8 * logsPopupRoot._r
                    Layout.fillWidth: true

                    KeyLabel {
                        text: qsTr("Started")
                    }

                    ValueLabel {
                        id: sessionStartedLabel

                        objectName: "sessionStartedLabel"
                        text: logsPopupRoot.interfaceData
                              ? Scripts.formatTimestampWithLocale(logsPopupRoot.interfaceData.sessionTimestamp,
                                                                  logsPopupRoot._language, true)
                              : ""
                    }

                    Item {
                        implicitWidth: 8
                        implicitHeight: 1
                    }

                    KeyLabel {
                        text: qsTr("Server")
                    }

                    ValueLabel {
                        id: sessionServerLabel

                        objectName: "sessionServerLabel"
                        text: logsPopupRoot.serverName
                        Layout.fillWidth: true
                    }
                }

                // A positioner, not a layout, holds the repeated boxes and rows: a layout that
                // loses a repeated item while it arranges can read it after it is gone.
                Row {
                    id: sessionBoxesRow

                    spacing: 24 * logsPopupRoot._r
                    Layout.fillWidth: true

                    Repeater {
                        // The number of boxes, not the boxes: the figures change every second,
                        // and each box follows its figures in place.
                        model: impl.sessionBoxes.length

                        delegate: Rectangle {
                            id: box

                            required property int index
                            readonly property var modelData: impl.sessionBoxes[box.index]

                            objectName: box.index === 0 ? "sessionLeftBox" : "sessionRightBox"
                            color: "transparent"
                            radius: 6
                            border.width: 1
                            border.color: "#242933"
                            width: (sessionBoxesRow.width - sessionBoxesRow.spacing
                                    * Math.max(0, impl.sessionBoxes.length - 1))
                                   / Math.max(1, impl.sessionBoxes.length)
                            height: boxColumn.childrenRect.height + 32

                            Column {
                                id: boxColumn

                                anchors.top: parent.top
                                anchors.left: parent.left
                                anchors.margins: 16 * logsPopupRoot._r
                                width: box.width - 2 * boxColumn.spacing
                                spacing: 16 * logsPopupRoot._r

                                Repeater {
                                    model: box.modelData.length

                                    delegate: DataRow {
                                        required property int index
                                        readonly property var modelData: box.modelData[index]

                                        key: modelData.label
                                        value: modelData.val === undefined || modelData.val === null
                                               ? "" : String(modelData.val)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        Rectangle {
            id: logsArea

            objectName: "logsArea"
            color: "transparent"
            radius: 6
            border.width: 1
            border.color: "#242933"
            clip: true
            Layout.fillWidth: true
            // Takes what the window's height leaves below the session block, at most this.
            Layout.fillHeight: true
            Layout.maximumHeight: 445 * logsPopupRoot._r - 24
            Layout.preferredHeight: 445 * logsPopupRoot._r - 24
            Layout.leftMargin: 24 * logsPopupRoot._r
            Layout.rightMargin: 24 * logsPopupRoot._r
            Layout.bottomMargin: 24 * logsPopupRoot._r

            Component.onCompleted: statisticsListView.positionViewAtEnd()

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 24 * logsPopupRoot._r
                spacing: 24 * logsPopupRoot._r

                RowLayout {
                    Layout.fillWidth: true
                    Layout.maximumHeight: 44

                    Text {
                        text: qsTr("Events")
                        color: "#E1E1E7"
                        font.family: "Ubuntu"
                        font.pixelSize: 16
                        font.bold: true
                        Layout.alignment: Qt.AlignVCenter
                    }

                    Item {
                        Layout.fillWidth: true
                    }

                    Button {
                        id: filterButton

                        objectName: "filterButton"
                        leftPadding: 16
                        Layout.preferredWidth: 96
                        Layout.preferredHeight: 44

                        background: Rectangle {
                            radius: 4
                            color: filterButton.hovered ? "#242933" : "#191D24"
                        }

                        contentItem: RowLayout {
                            spacing: 8

                            Text {
                                text: "\ue17c"
                                font.family: main.fontAwesome
                                font.pixelSize: 16
                                font.weight: 500
                                color: "#EBECED"
                                Layout.alignment: Qt.AlignVCenter
                            }

                            Text {
                                text: qsTr("Filter")
                                font.pixelSize: 14
                                color: "#EBECED"
                                Layout.alignment: Qt.AlignVCenter
                            }
                        }

                        onClicked: {
                            if (filterPopup.visible)
                                filterPopup.close();
                            else
                                filterPopup.open();
                        }

                        Item {
                            objectName: "filterBadge"
                            width: 16
                            height: 16
                            x: filterButton.width + 8 - width
                            y: 0
                            visible: !impl.noFilters

                            Rectangle {
                                anchors.fill: parent
                                radius: 8
                                color: "#F52929"
                            }

                            Text {
                                objectName: "filterBadgeText"
                                anchors.centerIn: parent
                                anchors.horizontalCenterOffset: -1
                                text: logsPopupRoot.diagnosticsSever ? logsPopupRoot.diagnosticsSever.filterNumber : 0
                                color: "#FFF"
                                font.pixelSize: 14
                                font.bold: true
                            }
                        }
                    }
                }

                Rectangle {
                    id: listFrame

                    color: "transparent"
                    radius: 6
                    border.width: 1
                    border.color: "#242933"
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    ListView {
                        id: statisticsListView

                        objectName: "statisticsListView"
                        anchors.top: parent.top
                        anchors.left: parent.left
                        anchors.topMargin: 8 * logsPopupRoot._r
                        anchors.leftMargin: 8 * logsPopupRoot._r
                        width: listFrame.width
                        height: listFrame.height - 2 * 8 * logsPopupRoot._r
                        clip: true
                        spacing: 16 * logsPopupRoot._r
                        model: logModel

                        displaced: Transition {
                            NumberAnimation {
                                properties: "x,y"
                                duration: 1000
                            }
                        }

                        delegate: Row {
                            required property var time
                            required property string message

                            objectName: "logRow"
                            height: 28 * logsPopupRoot._r
                            width: statisticsListView.width
                            spacing: 16 * logsPopupRoot._r

                            Text {
                                objectName: "logTime"
                                padding: 5
                                text: Scripts.formatTimestampWithLocale(parent.time, logsPopupRoot._language, true)
                                color: "#6F7C8A"
                                font.family: "Ubuntu"
                                font.pixelSize: Math.max(14 * logsPopupRoot._r, 12)
                            }

                            Text {
                                objectName: "logMessage"
                                padding: 5
                                text: parent.message
                                textFormat: Text.PlainText
                                color: "#DADBDD"
                                font.family: "Ubuntu"
                                font.pixelSize: Math.max(14 * logsPopupRoot._r, 12)
                            }
                        }

                        ScrollBar.vertical: CustomScrollBar {
                            id: verticalScrollBar

                            objectName: "logsScrollBar"
                            width: 10
                            anchors.right: parent.right
                            anchors.rightMargin: 8
                            height: statisticsListView.contentHeight > 0
                                    ? statisticsListView.height * statisticsListView.height / statisticsListView.contentHeight
                                    : 0
                            policy: statisticsListView.contentHeight > statisticsListView.height
                                    ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff

                            background: Rectangle {
                                color: "transparent"
                                radius: width / 2
                            }

                            contentItem: Rectangle {
                                implicitWidth: 10
                                color: "#191D24"
                                radius: width / 2
                            }
                        }
                    }
                }
            }

            Popup {
                id: filterPopup

                // The controls are made the first time the filter opens and kept for the rest of
                // the viewing: the panel's first frame does not wait for them.
                property bool made: false

                function clear() {
                    if (filterControls.item)
                        filterControls.item.clear();
                    impl.selectedFromTimestamp = 0;
                    impl.selectedToTimestamp = 0;
                }

                function apply() {
                    var server = logsPopupRoot.diagnosticsSever;
                    if (!server || !filterControls.item)
                        return;
                    server.logFromTimestamp = impl.selectedFromTimestamp;
                    server.logToTimestamp = impl.selectedToTimestamp;
                    server.onlyPacketLoss = filterControls.item.onlyPacketLoss;
                    server.onlyPingSuccessful = filterControls.item.onlyPingSuccessful;
                    TrackManager.track(TrackReasons.NETWORK_ANALYZER_REAL_TIME_MONITORING_FILTER_LOGS_CLICKED);
                    filterPopup.close();
                }

                objectName: "filterPopup"
                width: 360
                padding: 0
                modal: false
                closePolicy: Popup.NoAutoClose
                x: logsArea.width - 24 * logsPopupRoot._r - 464
                y: Math.min(24 * logsPopupRoot._r, logsArea.height - 8 - filterPopup.height)
                height: filterBg.implicitHeight

                onAboutToShow: filterPopup.made = true

                background: Rectangle {
                    id: filterBg

                    radius: 8
                    color: "#191D24"
                    implicitHeight: filterControls.implicitHeight

                    Loader {
                        id: filterControls

                        active: filterPopup.made
                        sourceComponent: filterLayoutComponent
                    }
                }
            }

            Component {
                id: filterLayoutComponent

                ColumnLayout {
                    id: filterLayout

                    readonly property bool onlyPacketLoss: _packetLossToggle.isSelected
                    readonly property bool onlyPingSuccessful: _pingToggle.isSelected

                    function clear() {
                        _packetLossToggle.isSelected = false;
                        _pingToggle.isSelected = false;
                        _timeFrom.displayText = "";
                        _timeTo.displayText = "";
                    }

                    width: filterPopup.width
                    spacing: 0

                    Item {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 56

                        Text {
                            anchors.left: parent.left
                            anchors.leftMargin: 24
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Filter by")
                            color: "#EBECED"
                            font.family: "Ubuntu"
                            font.pixelSize: 18
                            font.weight: 600
                        }
                    }

                    Rectangle {
                        color: "#242933"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 1
                    }

                    ColumnLayout {
                        spacing: 16
                        Layout.fillWidth: true
                        Layout.topMargin: 20
                        Layout.bottomMargin: 20
                        Layout.leftMargin: 24
                        Layout.rightMargin: 24

                        Text {
                            text: qsTr("And/or")
                            color: "#EBECED"
                            font.family: "Ubuntu"
                            font.pixelSize: 14
                            font.weight: 500
                        }

                        Row {
                            spacing: 8

                            ChipComponent {
                                id: _packetLossToggle

                                objectName: "packetLossChip"
                                height: 34
                                text: qsTr("Packet loss")
                                isSelected: logsPopupRoot.diagnosticsSever
                                            ? logsPopupRoot.diagnosticsSever.onlyPacketLoss : false
                                onClicked: _packetLossToggle.isSelected = !_packetLossToggle.isSelected
                            }

                            ChipComponent {
                                id: _pingToggle

                                objectName: "pingSuccessfulChip"
                                height: 34
                                visible: false
                                text: qsTr("Ping successful")
                                isSelected: logsPopupRoot.diagnosticsSever
                                            ? logsPopupRoot.diagnosticsSever.onlyPingSuccessful : false
                                onClicked: _pingToggle.isSelected = !_pingToggle.isSelected
                            }
                        }

                        Text {
                            text: qsTr("Date/time")
                            color: "#EBECED"
                            font.family: "Ubuntu"
                            font.pixelSize: 14
                            font.weight: 500
                        }

                        RowLayout {
                            spacing: 16
                            Layout.fillWidth: true

                            component MinuteBox: VQComboBoxWide {
                                topTextColor: "#878D97"
                                topTextMargin: -16
                                implicitHeight: 48
                                backgroundColor: "#242933"
                                model: logModel.minutes
                                textRole: "time"
                                indicateCurrentIndex: false
                                displayText: ""
                                popup.height: Math.min(100, popup.implicitHeight)
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                Layout.preferredHeight: 48
                            }

                            MinuteBox {
                                id: _timeFrom

                                objectName: "timeFromBox"
                                topText: qsTr("From")
                                currentIndex: 0

                                onActivated: function (index) {
                                    _timeFrom.displayText = _timeFrom.currentText;
                                    var entry = logModel.minuteAt(index);
                                    impl.selectedFromTimestamp = entry && entry.fromTime ? entry.fromTime : 0;
                                }
                            }

                            MinuteBox {
                                id: _timeTo

                                objectName: "timeToBox"
                                topText: qsTr("To")
                                currentIndex: logModel.minuteCount - 1

                                onActivated: function (index) {
                                    _timeTo.displayText = _timeTo.currentText;
                                    var entry = logModel.minuteAt(index);
                                    impl.selectedToTimestamp = entry && entry.toTime ? entry.toTime : 0;
                                }
                            }
                        }

                        InlineMessage {
                            objectName: "rangeMessage"
                            messageType: InlineMessage.Type.Error
                            spacing: 8
                            text: qsTr("\"To\" must be after \"from\".")
                            visible: !impl.rangeIsValid
                            Layout.fillWidth: true
                            Layout.preferredHeight: implicitHeight
                        }
                    }

                    Rectangle {
                        color: "#242933"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 1
                    }

                    RowLayout {
                        spacing: 16
                        Layout.fillWidth: true
                        Layout.preferredHeight: 72
                        Layout.leftMargin: 24
                        Layout.rightMargin: 24

                        Item {
                            Layout.fillWidth: true
                        }

                        Button {
                            id: clearButton

                            objectName: "clearFilterButton"
                            text: qsTr("Clear all")
                            topPadding: 10
                            bottomPadding: 10
                            leftPadding: 15
                            rightPadding: 15
                            font.weight: Font.DemiBold
                            font.pixelSize: 16
                            palette.buttonText: "#EBECED"

                            background: Rectangle {
                                radius: 4
                                color: clearButton.hovered ? "#242933" : "transparent"
                            }

                            HoverHandler {
                                cursorShape: Qt.PointingHandCursor
                            }

                            onClicked: filterPopup.clear()
                        }

                        Button {
                            id: doneButton

                            objectName: "doneFilterButton"
                            topPadding: 10
                            bottomPadding: 10
                            leftPadding: 15
                            rightPadding: 15
                            enabled: impl.rangeIsValid

                            contentItem: Text {
                                text: qsTr("Done")
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                font.family: "Ubuntu"
                                font.weight: Font.DemiBold
                                font.pixelSize: 16
                                color: doneButton.enabled ? "#EBECED" : "#555C68"
                            }

                            background: Rectangle {
                                radius: 4
                                color: !doneButton.enabled ? "#242933" : doneButton.hovered ? "#EC4046" : "#F52929"
                            }

                            HoverHandler {
                                cursorShape: doneButton.enabled ? Qt.PointingHandCursor : Qt.ForbiddenCursor
                            }

                            onClicked: filterPopup.apply()
                        }
                    }
                }
            }
        }
    }
}
