import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// Offers the guided tutorial on the home page: "Start" runs it, "Skip tutorial" records the
// onboarding as completed, the cross clears the onboarding record. Created by the home page's
// loader `ftueStartModal` (and reads its `bannerCarousel`); opens itself and deactivates that
// loader when it closes.
Dialog {
    id: optimizeGameModal

    readonly property real r: main.resizeAspectRatio

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 615 * r
    visible: false
    modal: true
    closePolicy: Popup.NoAutoClose

    Component.onCompleted: optimizeGameModal.open()
    onClosed: ftueStartModal.active = false

    background: Rectangle {
        radius: 8
        color: "#111317"
        border.width: 1
        border.color: "#191D24"
    }

    Overlay.modal: Rectangle {
        radius: 20
        color: "#99000000"
    }

    contentItem: Item {
        implicitHeight: column.implicitHeight + 20

        ColumnLayout {
            id: column

            anchors.fill: parent
            anchors.margins: 10

            RowLayout {
                id: headerIcons

                spacing: 0
                Layout.fillWidth: true
                Layout.topMargin: 0
                Layout.alignment: Qt.AlignHCenter

                Item {
                    Layout.fillWidth: true
                }

                Item {
                    Layout.fillWidth: true
                }

                Text {
                    id: closeButton

                    objectName: "ftueStartClose"
                    text: "\uf00d"
                    font.family: main.fontAwesome
                    font.pixelSize: Math.max(22 * optimizeGameModal.r, 18)
                    color: closeMouseArea.containsMouse ? "#EC4046" : "#EBECED"
                    Layout.alignment: Qt.AlignRight | Qt.AlignVCenter

                    MouseArea {
                        id: closeMouseArea

                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            optimizeGameModal.close();
                            OnBoardingController.reset();
                        }
                    }
                }
            }

            Image {
                id: header

                source: "../../assets/images/start-tutorial-modal.png"
                Layout.fillWidth: true
                Layout.preferredHeight: 215 * optimizeGameModal.r
                Layout.topMargin: 5
                Layout.alignment: Qt.AlignHCenter

                Text {
                    text: qsTr("Learn how to set up a game.")
                    color: "#FFFFFF"
                    font.weight: 700
                    font.pixelSize: Math.max(30 * optimizeGameModal.r, 28)
                    wrapMode: Text.WordWrap
                    width: 230 * optimizeGameModal.r
                    anchors.left: parent.left
                    anchors.leftMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                }
            }

            Warning {
                id: dynamicWarning1

                messageText: qsTr("This is a route configuration simulation. After completing the tutorial, follow the instructions to set up your game.")
                textColor: "#878D97"
                backgroundColor: "transparent"
                borderColor: "#212630"
                borderRadius: 10
                iconSource: "\uf06a"
                iconWidth: 24 * optimizeGameModal.r
                iconHeight: 24 * optimizeGameModal.r
                fontSize: Math.max(14 * optimizeGameModal.r, 12)
                Layout.preferredWidth: column.width
                Layout.preferredHeight: 70 * optimizeGameModal.r
                Layout.topMargin: 15
                Layout.alignment: Qt.AlignHCenter
            }

            RowLayout {
                id: footer

                Layout.preferredWidth: optimizeGameModal.width
                Layout.preferredHeight: 40 * optimizeGameModal.r
                Layout.topMargin: 10 * optimizeGameModal.r
                Layout.bottomMargin: 20 * optimizeGameModal.r

                Button {
                    id: seeLaterButton

                    objectName: "ftueStartSkip"
                    Layout.preferredWidth: seeLaterText.width + 20 * optimizeGameModal.r
                    Layout.preferredHeight: 36 * optimizeGameModal.r

                    background: Rectangle {
                        id: seeLaterRect

                        radius: 4
                        color: "transparent"
                        border.width: 1
                        border.color: "#212630"

                        Text {
                            id: seeLaterText

                            anchors.centerIn: parent
                            text: qsTr("Skip tutorial")
                            color: "#C6C8CB"
                            font.weight: 600
                            font.pixelSize: Math.max(14 * optimizeGameModal.r, 12)
                        }
                    }

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            optimizeGameModal.close();
                            OnBoardingController.isOnboardingCompleted = true;
                            main.isTutorialRunning = false;
                            OnBoardingController.isOnboardingInProgress = false;
                            if (!AppController.proxyRunning)
                                AppController.startProxy();
                            bannerCarousel.updateModel();
                        }
                    }
                }

                Button {
                    id: startButton

                    objectName: "ftueStartStart"
                    Layout.preferredWidth: buttonRow.width + 10 * optimizeGameModal.r
                    Layout.preferredHeight: 36 * optimizeGameModal.r
                    Layout.alignment: Qt.AlignRight

                    background: Rectangle {
                        radius: 4
                        color: startMouseArea.containsMouse ? "#EC4046" : "#C42121"

                        Row {
                            id: buttonRow

                            anchors.centerIn: parent
                            spacing: 0
                            width: startText.width + nextArrow.width

                            Text {
                                id: startText

                                anchors.verticalCenter: parent.verticalCenter
                                leftPadding: 5
                                text: qsTr("Start")
                                color: "#EBECED"
                                font.weight: 600
                                font.pixelSize: Math.max(14 * optimizeGameModal.r, 12)
                            }

                            Text {
                                id: nextArrow

                                anchors.verticalCenter: parent.verticalCenter
                                leftPadding: 10
                                text: LayoutMirroring.enabled ? "\uf060" : "\uf061"
                                color: "#EBECED"
                                font.family: main.fontAwesome
                                font.pixelSize: Math.max(16 * optimizeGameModal.r, 14)
                            }
                        }
                    }

                    MouseArea {
                        id: startMouseArea

                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            main.startTutorial();
                            optimizeGameModal.close();
                        }
                    }
                }
            }
        }
    }
}
