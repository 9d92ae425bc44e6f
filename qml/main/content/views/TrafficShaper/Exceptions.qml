import QtCore
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Qt.labs.platform as Platform
import Qt.labs.qmlmodels
import velquor

// The programs that bypass the traffic shaper's limits, as a table (program, kind, location,
// remove glyph): a program is added by picking its file, removed by its row's trash glyph, and
// the whole list is cleared after a confirmation. The list lives in the shaper's controller.
Rectangle {
    id: exceptionsPanel

    readonly property var exceptions: TrafficShaperController.exceptions

    // The part of a path after its last "/", the whole text when it has none.
    function getFileName(path) {
        const text = String(path);
        const slash = text.lastIndexOf("/");
        return slash < 0 ? text : text.substring(slash + 1);
    }

    // A file the user picked: the controller takes the local path, never the URL text.
    function fileChosen(url) {
        TrackManager.track(TrackReasons.TRAFFIC_SHAPER_EXE_FILE_ADD);
        return TrafficShaperController.addException(exceptionsPanel.localPath(url));
    }

    // file:///C:/x.exe or file:///home/u/x to a local path; anything that is not a file URL gives
    // an empty path, which the controller refuses.
    function localPath(url) {
        const text = String(url);
        if (!text.startsWith("file://"))
            return "";
        let path = decodeURIComponent(text.substring("file://".length));
        if (/^\/[A-Za-z]:\//.test(path))
            path = path.substring(1);
        return path;
    }

    implicitHeight: 390 * resizeAspectRatio
    radius: 6
    color: "#111317"

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.maximumHeight: 44
            spacing: 0

            Text {
                Layout.alignment: Qt.AlignVCenter
                text: qsTr("Add exception")
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 16
                font.weight: 600
            }

            Rectangle {
                Layout.leftMargin: 16
                Layout.preferredWidth: 1
                Layout.preferredHeight: 22
                Layout.alignment: Qt.AlignVCenter
                color: "#242933"
            }

            Text {
                id: subtitle

                Layout.leftMargin: 16
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                text: qsTr("Choose apps to bypass speed limits")
                color: "#878D97"
                font.family: "Ubuntu"
                font.pixelSize: 16
                font.weight: 600
                elide: Text.ElideRight

                HoverHandler {
                    id: subtitleHover

                    enabled: subtitle.truncated
                    cursorShape: Qt.PointingHandCursor
                }

                VelquorToolTip {
                    visible: subtitle.truncated && subtitleHover.hovered
                    title: subtitle.text
                }
            }

            Button {
                id: buttonClearConfigs

                objectName: "buttonClearConfigs"
                Layout.leftMargin: 16
                Layout.fillHeight: true
                Layout.preferredWidth: clearLabel.implicitWidth + 28
                onClicked: clearDialog.open()

                HoverHandler {
                    id: clearHover

                    cursorShape: Qt.PointingHandCursor
                }

                background: Rectangle {
                    radius: 4
                    border.width: 1
                    border.color: "#212630"
                    color: clearHover.hovered ? "#191D24" : "transparent"
                }

                contentItem: Text {
                    id: clearLabel

                    text: qsTr("Clear")
                    color: "#EBECED"
                    font.family: "Ubuntu"
                    font.pixelSize: 16
                    font.weight: 600
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }

            Button {
                id: addExceptionButton

                objectName: "addExceptionButton"
                Layout.leftMargin: 16
                Layout.fillHeight: true
                Layout.preferredWidth: plusGlyph.implicitWidth + addLabel.implicitWidth + 40
                onClicked: fileDialog.open()

                HoverHandler {
                    id: addHover

                    cursorShape: Qt.PointingHandCursor
                }

                background: Rectangle {
                    radius: 4
                    color: addHover.hovered ? "#212630" : "#191D24"
                }

                contentItem: Item {
                    Row {
                        anchors.centerIn: parent
                        spacing: 8

                        Text {
                            id: plusGlyph

                            anchors.verticalCenter: parent.verticalCenter
                            text: "\uf067"
                            font.family: main.fontAwesome
                            font.pixelSize: 18
                            color: "#EBECED"
                        }
                        Text {
                            id: addLabel

                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Add App.exe")
                            font.family: "Ubuntu"
                            font.pixelSize: 16
                            font.weight: 600
                            color: "#EBECED"
                        }
                    }
                }
            }
        }

        Rectangle {
            id: exceptionsRectangle

            objectName: "exceptionsRectangle"
            Layout.fillWidth: true
            Layout.preferredHeight: 250 * resizeAspectRatio
            radius: 4
            color: "#111317"

            EmptyStateComponent {
                objectName: "exceptionsEmptyState"
                visible: tableModel.rowCount === 0
                width: exceptionsRectangle.width
                height: exceptionsRectangle.height * 0.6
                y: (exceptionsRectangle.height / 5) * resizeAspectRatio
                iconSource: "\uf12a"
                noResultText: qsTr("No exceptions added")
                textNotFound: qsTr("Add apps to bypass speed restrictions. Data will appear.")
                auxTextNotFound: qsTr("Unrestricted downloads?") + " <a href=\"#\"> " + qsTr("Add App") + " </a>"
                onLinkActivatedAction: fileDialog.open()
            }

            ColumnLayout {
                id: tableBlock

                objectName: "tableBlock"
                visible: tableModel.rowCount > 0
                anchors.fill: parent
                anchors.topMargin: 20
                anchors.leftMargin: 20
                anchors.rightMargin: 20

                HorizontalHeaderView {
                    id: control

                    syncView: tableView
                    boundsBehavior: Flickable.StopAtBounds
                    Layout.preferredHeight: 30
                    Layout.fillWidth: true
                    model: [qsTr("Application"), qsTr("Type"), qsTr("Local"), ""]

                    delegate: Rectangle {
                        required property var modelData

                        implicitWidth: headerLabel.implicitWidth + 16
                        implicitHeight: Math.max(control.height, headerLabel.implicitHeight + 16)
                        color: "transparent"

                        Rectangle {
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: 1
                            color: "#242933"
                        }

                        Label {
                            id: headerLabel

                            x: 13
                            width: parent.width - 13
                            height: parent.height
                            verticalAlignment: Text.AlignVCenter
                            text: modelData
                            color: "#555C68"
                            font.family: "Ubuntu"
                            font.pixelSize: 14
                            font.bold: true
                            wrapMode: Text.WordWrap
                        }
                    }
                }

                TableView {
                    id: tableView

                    objectName: "exceptionsTable"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    pointerNavigationEnabled: false
                    boundsBehavior: Flickable.StopAtBounds
                    columnWidthProvider: function (column) {
                        const width = tableBlock.width;
                        return column === 3 ? 48 : Math.max(0, (width - 48 - tableBlock.spacing) / 3);
                    }
                    ScrollBar.vertical: CustomScrollBar {
                        policy: tableView.contentHeight > tableView.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                    }
                    onWidthChanged: tableView.forceLayout()

                    model: TableModel {
                        id: tableModel

                        TableModelColumn { display: "name" }
                        TableModelColumn { display: "type" }
                        TableModelColumn { display: "path" }
                        TableModelColumn { display: "dummy" }

                        rows: exceptionsPanel.exceptions.map(function (record) {
                            return { name: String(record.name), type: String(record.type), path: String(record.path), dummy: "" };
                        })
                    }

                    delegate: DelegateChooser {
                        DelegateChoice {
                            column: 3

                            Rectangle {
                                required property int row

                                implicitHeight: 36
                                color: "transparent"

                                Text {
                                    objectName: "removeGlyph_" + parent.row
                                    x: 0
                                    y: 10
                                    text: "\uf1f8"
                                    font.family: main.fontAwesome
                                    font.pixelSize: 20 * resizeAspectRatio
                                    color: "#EBECED"

                                    MouseArea {
                                        anchors.fill: parent
                                        hoverEnabled: true
                                        cursorShape: Qt.PointingHandCursor
                                        onClicked: {
                                            const record = exceptionsPanel.exceptions[parent.parent.row];
                                            if (record)
                                                TrafficShaperController.removeException(record.path);
                                        }
                                    }
                                }
                            }
                        }

                        DelegateChoice {
                            // Display only: no hover, press or focus feedback.
                            Item {
                                required property var display

                                implicitHeight: cellText.implicitHeight + 16
                                implicitWidth: cellText.implicitWidth + 16

                                Text {
                                    id: cellText

                                    anchors.fill: parent
                                    anchors.margins: 8
                                    text: String(parent.display)
                                    textFormat: Text.PlainText
                                    color: "#C6C8CB"
                                    font.family: "Ubuntu"
                                    font.pixelSize: 12
                                    elide: Text.ElideRight
                                    verticalAlignment: Text.AlignVCenter
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    ModalComponent {
        id: clearDialog

        objectName: "clearDialog"
        headerText: qsTr("Clear Exceptions")
        bodyText: qsTr("Are you sure you want to clear all exceptions?")
        buttonLeftText: qsTr("Cancel")
        buttonRightText: qsTr("Confirm")
        onLeftButtonClicked: clearDialog.close()
        onRightButtonClicked: {
            TrafficShaperController.clearExceptions();
            clearDialog.close();
        }
        onOpenedChanged: main.overlay = clearDialog.opened
    }

    // The platform's dialog: the system's own, else the toolkit's widget dialog.
    Platform.FileDialog {
        id: fileDialog

        objectName: "fileDialog"
        fileMode: Platform.FileDialog.OpenFile
        folder: {
            const desktop = StandardPaths.standardLocations(StandardPaths.DesktopLocation);
            return desktop.length > 0 ? desktop[0] : "";
        }
        onAccepted: exceptionsPanel.fileChosen(fileDialog.file)
    }
}
