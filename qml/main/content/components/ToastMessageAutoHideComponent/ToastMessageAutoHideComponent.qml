import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// The toast that leaves by itself: it counts down `autohideTimeoutSec`, then fades out over one
// second while a thin bar along its lower edge fills in the colour of its severity. Its texts
// come by default from the main window's loader `toastMessageAutoHide`.
Rectangle {
    id: rectangleMessage

    property int autohideTimeoutSec: toastMessageAutoHide.autohideTimeoutSec
    property string message: toastMessageAutoHide.message
    property string auxMessage: toastMessageAutoHide.auxMessage
    property string buttonMessage: toastMessageAutoHide.buttonMessage
    property string iconSource: toastMessageAutoHide.iconSource
    property string severity: toastMessageAutoHide.severity
    property string iconColor: "#EBECED"
    property string borderColor: "transparent"

    signal buttonAction()
    signal buttonClose()

    function startStopTimer() {
        if (rectangleMessage.visible && rectangleMessage.autohideTimeoutSec !== 0) {
            timerToast.start();
            timerProgressbar.start();
        } else {
            timerToast.stop();
            timerProgressbar.stop();
            progressBar.value = 0;
        }
    }

    width: (parent ? parent.width - 70 : 0) * resizeAspectRatio
    height: 84 * resizeAspectRatio
    color: "#621010"
    radius: 4
    border.width: 1
    border.color: rectangleMessage.borderColor
    visible: !isTutorialRunning

    Component.onCompleted: rectangleMessage.startStopTimer()
    onAutohideTimeoutSecChanged: rectangleMessage.startStopTimer()

    MouseArea {
        anchors.fill: parent
    }

    NumberAnimation {
        id: fadeOutAnimation

        target: rectangleMessage
        property: "opacity"
        to: 0
        duration: 1000
        easing.type: Easing.InOutQuad
        onFinished: rectangleMessage.visible = false
    }

    Timer {
        id: timerToast

        objectName: "timerToast"
        interval: rectangleMessage.autohideTimeoutSec * 1000
        repeat: false
        triggeredOnStart: false
        onTriggered: {
            main.isToastAutoHideVisible = false;
            timerToast.stop();
            fadeOutAnimation.start();
        }
    }

    Timer {
        id: timerProgressbar

        objectName: "timerProgressbar"
        interval: 20
        repeat: true
        onTriggered: {
            if (progressBar.value >= progressBar.to)
                progressBar.value = 1;
            else
                progressBar.value += 0.18;
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 10 * resizeAspectRatio

        Text {
            objectName: "icon"
            text: rectangleMessage.iconSource
            visible: rectangleMessage.iconSource !== ""
            color: rectangleMessage.iconColor
            font.family: main.fontAwesome
            font.pixelSize: Math.max(18 * resizeAspectRatio, 15)
            Layout.bottomMargin: 5
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 15 * resizeAspectRatio
            Layout.bottomMargin: 5 * resizeAspectRatio
            Layout.alignment: Qt.AlignLeft

            Label {
                id: messageLabel

                objectName: "message"
                text: rectangleMessage.message
                color: "#FFFFFF"
                linkColor: messageLabel.color
                wrapMode: Text.WordWrap
                font.family: "Ubuntu"
                font.pixelSize: Math.max(18 * resizeAspectRatio, 15)
                font.weight: 500
                font.styleName: "Bold"
                Layout.fillWidth: true
                onLinkHovered: function(link) {
                    messageLabel.linkColor = link !== "" ? "#808d82" : messageLabel.color;
                }
                // Only web addresses leave the program; any other link target is ignored.
                onLinkActivated: function(link) {
                    if (ExternalLinks.isWebLink(link))
                        AppController.openUrl(link);
                }

                MouseArea {
                    id: mouseAreaCreateAccount

                    objectName: "linkCursorArea"
                    anchors.fill: parent
                    visible: rectangleMessage.message.indexOf("http") !== -1
                    hoverEnabled: true
                    acceptedButtons: Qt.NoButton
                    cursorShape: messageLabel.hoveredLink !== "" ? Qt.PointingHandCursor
                                                                 : Qt.ArrowCursor
                }
            }

            Label {
                id: auxMessageLabel

                objectName: "auxMessage"
                text: rectangleMessage.auxMessage
                color: "#878D97"
                wrapMode: Text.WordWrap
                font.family: "Ubuntu"
                font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
                Layout.fillWidth: true
            }
        }

        Button {
            objectName: "actionButton"
            text: rectangleMessage.buttonMessage
            visible: rectangleMessage.buttonMessage !== ""
            padding: 10
            font.family: "Ubuntu"
            font.pointSize: Math.max(10 * resizeAspectRatio, 9)
            font.bold: true
            palette.buttonText: "#FFFFFF"
            onClicked: rectangleMessage.buttonAction()

            background: Rectangle {
                radius: 4
                color: rectangleMessage.color
                border.width: 1
                border.color: "#FFFFFF"
            }

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }

        Text {
            objectName: "closeGlyph"
            text: "\uf00d"
            color: "#EBECED"
            font.family: main.fontAwesome
            font.pixelSize: Math.max(22 * resizeAspectRatio, 18)
            Layout.rightMargin: 15
            Layout.bottomMargin: 5

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                enabled: !main.isTutorialRunning
                onClicked: {
                    rectangleMessage.buttonClose();
                    rectangleMessage.visible = false;
                    timerToast.stop();
                    timerProgressbar.stop();
                    progressBar.value = 0;
                }
            }
        }
    }

    ProgressBar {
        id: progressBar

        objectName: "progressBar"
        from: 0
        to: 9 * rectangleMessage.autohideTimeoutSec
        value: 0
        width: rectangleMessage.width
        height: 4
        anchors.bottom: rectangleMessage.bottom
        anchors.left: rectangleMessage.left
        visible: rectangleMessage.autohideTimeoutSec !== 0

        background: Rectangle {
            color: "transparent"
            radius: 6
            implicitWidth: progressBar.width
            implicitHeight: progressBar.height
        }

        contentItem: Rectangle {
            objectName: "progressFill"
            radius: 6
            implicitHeight: progressBar.height
            width: progressBar.visualPosition * progressBar.width
            color: rectangleMessage.severity === "success" ? "#22EBA3"
                                                            : rectangleMessage.severity === "info" ? "#E0E1E2"
                                                                                                   : "#FF243D"
        }
    }
}
