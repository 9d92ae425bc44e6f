import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// The modal of one region ping test: a progress bar while the games-ping controller measures,
// then "completed" (results can be viewed once the run has ended) or "failed" when the start
// was refused. Only its buttons end it.
Dialog {
    id: pingModal

    property bool hasError: false
    // Why the test did not start, where the controller knows it.
    property string failure: ""
    property bool isPingFinished: false
    property real progress: 0
    property string gameIcon: ""

    readonly property bool _completed: !pingModal.hasError && pingModal.progress === 1

    width: 580
    height: 354
    padding: 0
    anchors.centerIn: parent
    closePolicy: Popup.NoAutoClose

    background: Rectangle {
        radius: 6
        color: "#191D24"
    }

    Connections {
        target: GamesPingController

        function onProgressChanged(progress) {
            if (!pingModal.hasError)
                pingModal.progress = progress / 100;
        }

        function onFinished(result) {
            pingModal.isPingFinished = true;
        }
    }

    header: RowLayout {
        Item {
            Layout.preferredWidth: 70
        }

        Rectangle {
            id: progressBar

            objectName: "pingProgressTrack"
            Layout.fillWidth: true
            Layout.preferredHeight: 12
            Layout.topMargin: 24
            Layout.bottomMargin: 24
            Layout.alignment: Qt.AlignCenter
            radius: height / 2
            color: "#242933"

            Rectangle {
                id: progressFill

                objectName: "pingProgressFill"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                height: progressBar.height
                radius: height / 2
                width: progressBar.width * pingModal.progress
                color: pingModal.hasError ? "#555C68" : "#F52929"

                Behavior on width {
                    NumberAnimation {
                        duration: 200
                    }
                }

                Rectangle {
                    height: progressFill.height * 0.75
                    width: height
                    radius: height / 2
                    color: "#EBECED"
                    anchors.right: parent.right
                    anchors.rightMargin: 1.5
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }

        Item {
            Layout.preferredWidth: 70
        }
    }

    contentItem: ColumnLayout {
        id: columnContent

        spacing: 0

        MenuSeparatorCustom {
            Layout.fillWidth: true
        }

        Text {
            id: emojiPing

            objectName: "pingModalEmoji"
            text: pingModal.hasError ? "\ue36a" : "\uf58c"
            font.family: main.fontAwesome
            font.pixelSize: 34
            color: "#878D97"
            visible: pingModal.progress === 1 || pingModal.hasError
            Layout.topMargin: 32
            Layout.alignment: Qt.AlignHCenter
        }

        AppIcon {
            id: gameImage

            objectName: "pingModalGameIcon"
            iconSource: pingModal.gameIcon
            visible: !emojiPing.visible && !pingModal.hasError
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            Layout.topMargin: 32
            Layout.alignment: Qt.AlignHCenter
        }

        Label {
            id: labelSubText

            objectName: "pingModalTitle"
            text: pingModal.hasError ? qsTr("Region ping test failed")
                                     : pingModal._completed ? qsTr("Region ping test completed")
                                                            : qsTr("Searching ping for selected game regions")
            font.family: "Ubuntu"
            font.pixelSize: 18
            font.weight: 600
            color: "#EBECED"
            Layout.topMargin: 24
            Layout.bottomMargin: 8
            Layout.alignment: Qt.AlignHCenter
        }

        Label {
            objectName: "pingModalSubtitle"
            text: pingModal.hasError ? (pingModal.failure !== "" ? pingModal.failure
                                                                 : qsTr("It could be a network issue or a temporary error."))
                                     : pingModal._completed ? qsTr("View region ping results.")
                                                            : qsTr("This will only take a few seconds...")
            font.family: "Ubuntu"
            font.pixelSize: 16
            font.weight: 400
            color: "#878D97"
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.bottomMargin: 40
            Layout.alignment: Qt.AlignHCenter
        }

        MenuSeparatorCustom {
            Layout.fillWidth: true
        }
    }

    footer: RowLayout {
        id: actionButtonsRow

        spacing: 16
        height: 76

        Item {
            Layout.fillWidth: true
        }

        Button {
            id: cancelButton

            objectName: "pingModalCancel"
            leftPadding: 14
            rightPadding: 14
            Layout.preferredWidth: cancelText.implicitWidth + 28
            Layout.preferredHeight: 44
            Layout.topMargin: 16
            Layout.bottomMargin: 16
            Layout.alignment: Qt.AlignVCenter

            contentItem: Text {
                id: cancelText

                text: pingModal.hasError ? qsTr("Close") : qsTr("Cancel")
                font.family: "Ubuntu"
                font.pixelSize: 16
                font.weight: 600
                color: "#EBECED"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                opacity: cancelButton.enabled ? 1 : 0.4
            }

            background: Rectangle {
                radius: 6
                color: cancelButton.hovered ? "#191D24" : "transparent"
            }

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }

            onClicked: {
                TrackManager.track(TrackReasons.NETWORK_ANALYZER_PING_FOR_GAMES_RESULTS_DISMISS_CLICKED);
                pingModal.close();
                GamesPingController.stop();
            }
        }

        Button {
            id: viewResultsButton

            objectName: "pingModalViewResults"
            visible: !pingModal.hasError
            enabled: pingModal.progress === 1 && pingModal.isPingFinished
            Layout.preferredWidth: viewResultsButtonText.width + 28
            Layout.preferredHeight: 44
            Layout.topMargin: 16
            Layout.bottomMargin: 16
            Layout.rightMargin: 24
            Layout.alignment: Qt.AlignVCenter

            background: Rectangle {
                radius: 4
                color: viewResultsButton.enabled ? "#F52929" : "#242933"

                Text {
                    id: viewResultsButtonText

                    anchors.centerIn: parent
                    text: qsTr("View results")
                    font.family: "Ubuntu"
                    font.pixelSize: 16
                    font.weight: 600
                    color: "#EBECED"
                    opacity: viewResultsButton.enabled ? 1 : 0.4
                }
            }

            contentItem: Item {}

            HoverHandler {
                cursorShape: viewResultsButton.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
            }

            onClicked: {
                TrackManager.track(TrackReasons.NETWORK_ANALYZER_PING_FOR_GAMES_RESULTS_VIEWED);
                pagesLoader.navigate("../content/views/ConnectionDiagnostics/Diagnostics", "Diagnostics", {});
                pingGameModal.active = false;
                main.overlay = false;
                pingModal.close();
            }
        }

        Button {
            id: retryButton

            objectName: "pingModalRetry"
            visible: pingModal.hasError
            Layout.preferredWidth: retryButtonText.width + 28
            Layout.preferredHeight: 44
            Layout.topMargin: 16
            Layout.bottomMargin: 16
            Layout.rightMargin: 24
            Layout.alignment: Qt.AlignVCenter

            background: Rectangle {
                radius: 4
                color: "#F52929"

                Text {
                    id: retryButtonText

                    anchors.centerIn: parent
                    text: qsTr("Retry ping test")
                    font.family: "Ubuntu"
                    font.pixelSize: 16
                    font.weight: 600
                    color: "#EBECED"
                }
            }

            contentItem: Item {}

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }

            onClicked: {
                pingModal.close();
                main.overlay = false;
            }
        }
    }
}
