import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// The side sheet of past scans, newest first: each row its date and time and the provider of the
// tested connection; the eye of a row opens that scan on the results page.
Popup {
    id: root

    // Read once: a scan that ends while the sheet is open is listed from the next opening on.
    property var historyData: {
        var stored = ScannerController.getSpeedtestHistory();
        return stored ? stored.slice().reverse() : [];
    }

    signal requestLoadHistory(int index)

    // An entry read as a list of test records: an absent one, an empty list, or a record without
    // a result counts as failed.
    function anyTestFailed(entry) {
        var records = entry === undefined || entry === null ? [] : entry;
        if (records.length === 0)
            return true;
        var count = records.length || 0;
        for (var i = 0; i < count; ++i) {
            var result = records[i] ? records[i].result : undefined;
            if (!result || Object.keys(result).length === 0)
                return true;
        }
        return false;
    }

    width: 609 * resizeAspectRatio
    height: main.height
    x: parent ? parent.width - width : 0
    y: parent ? parent.y - navbarLoader.height : 0

    onClosed: main.overlay = false

    background: Rectangle {
        radius: 20 * resizeAspectRatio
        color: "#111317"
    }

    enter: Transition {
        NumberAnimation {
            properties: "x, opacity"
            from: root.parent ? root.parent.width : 0
            to: root.parent ? root.parent.width - root.width : 0
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }

    exit: Transition {
        NumberAnimation {
            properties: "x, opacity"
            from: root.parent ? root.parent.width - root.width : 0
            to: root.parent ? root.parent.width : 0
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24 * resizeAspectRatio
        spacing: 27 * resizeAspectRatio

        RowLayout {
            spacing: 16 * resizeAspectRatio
            Layout.preferredHeight: 36 * resizeAspectRatio

            Text {
                text: qsTr("History")
                color: "#EBECED"
                font.family: "Ubuntu"
                font.weight: 500
                font.pixelSize: 18 * resizeAspectRatio
                Layout.alignment: Qt.AlignHCenter
            }

            Text {
                text: qsTr("Past scanner results")
                color: "#878D97"
                font.family: "Ubuntu"
                font.pixelSize: 14
                Layout.alignment: Qt.AlignHCenter
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
            }

            Rectangle {
                objectName: "historyCloseButton"
                color: "transparent"
                Layout.preferredWidth: 36
                Layout.preferredHeight: 36
                Layout.alignment: Qt.AlignHCenter

                Label {
                    anchors.centerIn: parent
                    text: "\ue59b"
                    color: "#EBECED"
                    font.family: main.fontAwesome
                    font.pixelSize: 16
                }

                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.close()
                }
            }
        }

        Rectangle {
            id: historyArea

            objectName: "historyArea"
            color: "transparent"
            radius: 6
            border.width: 1
            border.color: "#242933"
            clip: true
            Layout.fillWidth: true
            Layout.preferredHeight: 702 * resizeAspectRatio - 24 * resizeAspectRatio

            ListView {
                id: historyListView

                readonly property real margin: 24 * resizeAspectRatio

                objectName: "historyListView"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: historyListView.margin
                model: root.historyData
                spacing: 20 * resizeAspectRatio
                clip: true
                height: historyListView.contentHeight - 2 * historyListView.margin
                        >= historyArea.height - 2 * historyListView.margin
                        ? historyArea.height - 2 * historyListView.margin : historyListView.contentHeight

                delegate: RowLayout {
                    id: delegateRow

                    required property int index
                    required property var modelData
                    readonly property bool anyTestFailed: root.anyTestFailed(delegateRow.modelData)

                    objectName: "historyRow"
                    width: historyListView.width
                    height: 36 * resizeAspectRatio
                    spacing: 8

                    Text {
                        objectName: "historyDate"
                        text: delegateRow.modelData
                              ? Scripts.formatTimestampWithLocale(delegateRow.modelData.timestamp, AppController.applicationLanguage)
                              : ""
                        textFormat: Text.PlainText
                        color: "#878D97"
                        font.pixelSize: 14 * resizeAspectRatio
                    }

                    Rectangle {
                        color: "#242933"
                        Layout.preferredWidth: 1
                        Layout.preferredHeight: 22
                    }

                    Text {
                        id: ispText

                        objectName: "ispText"
                        text: delegateRow.modelData && delegateRow.modelData.isp ? String(delegateRow.modelData.isp) : ""
                        // The provider's name comes from the network.
                        textFormat: Text.PlainText
                        color: "#EBECED"
                        font.pixelSize: 14 * resizeAspectRatio
                        maximumLineCount: 1
                        horizontalAlignment: Text.AlignLeft
                        elide: Text.ElideRight
                        Layout.fillWidth: true

                        HoverHandler {
                            id: ispHoverHandler

                            cursorShape: ispText.truncated ? Qt.PointingHandCursor : Qt.ArrowCursor
                        }

                        VelquorToolTip {
                            title: Scripts.escapeMarkup(ispText.text)
                            visible: ispText.truncated && ispHoverHandler.hovered
                        }
                    }

                    Row {
                        id: testIconsRow

                        spacing: 8
                        visible: false
                        Layout.preferredWidth: testIconsRow.childrenRect.width

                        Rectangle {
                            visible: delegateRow.anyTestFailed
                            color: "transparent"
                            border.color: "#242933"
                            radius: 4
                            height: 24
                            width: failedText.implicitWidth + 16

                            Text {
                                id: failedText

                                anchors.centerIn: parent
                                text: "Failed"
                                color: "#EBECED"
                                font.family: "Ubuntu"
                                font.pixelSize: 12
                            }
                        }

                        Rectangle {
                            visible: !delegateRow.anyTestFailed
                            color: "#1C1F24"
                            border.color: "#313741"
                            radius: 4
                            height: 24
                            width: iconText.implicitWidth + 16

                            Text {
                                id: iconText

                                anchors.centerIn: parent
                                text: "\uf6ff"
                                color: "#878D97"
                                font.family: main.fontAwesome
                                font.pixelSize: 13
                            }

                            HoverHandler {
                                id: hoverHandler

                                cursorShape: Qt.PointingHandCursor
                            }

                            VelquorToolTip {
                                title: qsTr("Protocol")
                                visible: hoverHandler.hovered
                            }
                        }
                    }

                    Item {
                        id: icon

                        objectName: "historyViewIcon"
                        Layout.preferredWidth: 30
                        Layout.preferredHeight: 24
                        Layout.alignment: Qt.AlignRight

                        Text {
                            id: exportButtonIcon

                            objectName: "historyViewGlyph"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            text: "\uf06e"
                            font.family: main.fontAwesome
                            font.pixelSize: 16
                            horizontalAlignment: Text.AlignRight
                            color: delegateRow.anyTestFailed ? "#313741"
                                                             : mouseAreaIcon.containsMouse ? "#EC4046" : "#EBECED"
                        }

                        MouseArea {
                            id: mouseAreaIcon

                            objectName: "historyViewArea"
                            anchors.fill: parent
                            hoverEnabled: true
                            enabled: !delegateRow.anyTestFailed
                            cursorShape: delegateRow.anyTestFailed ? Qt.ArrowCursor : Qt.PointingHandCursor

                            onClicked: {
                                root.requestLoadHistory(delegateRow.index);
                                main.overlay = false;
                                root.close();
                            }
                        }
                    }
                }
            }
        }
    }
}
