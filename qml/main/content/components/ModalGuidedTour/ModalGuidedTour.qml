import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// The guided tour's modal. Welcome variant: "Start" plays the quick-setup animation for a few
// seconds, then closes (with `tourWillStart`) and asks the main window to start the tutorial;
// the left button emits primaryAction and closes. Finish variant: either button reports the
// choice to the host and closes. The host opens it when complete and destroys it on `closed`.
Popup {
    id: root

    property string titleText: qsTr("Welcome to Velquor")
    property string descriptionText: qsTr("Get the lowest ping and zero packet loss in under 60 seconds.\nPick your game and we handle the rest.")
    property string headerPrimaryText: qsTr("QUICK")
    property string headerSecondaryText: qsTr("SETUP")
    property string primaryButtonText: qsTr("Explore on my own")
    property string secondaryButtonText: qsTr("Start")
    property bool isFinishVariant: false
    property bool startTutorialOnSecondaryAction: !isFinishVariant
    property bool showAnimation: false
    property bool tourWillStart: false
    property int minModalWidth: 360
    property int maxModalWidth: 520
    property int minModalHeight: 483
    property int maxModalHeight: 530
    property int horizontalMargin: 24
    property int verticalMargin: 24
    // How long the animation plays before the tour starts.
    property int startDelayInterval: 5000

    signal primaryAction()
    signal secondaryAction()

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape
    width: {
        var available = root.parent ? root.parent.width - 2 * root.horizontalMargin : root.maxModalWidth;
        return Math.max(root.minModalWidth, Math.min(root.maxModalWidth, available));
    }
    height: {
        var available = root.parent ? root.parent.height - 2 * root.verticalMargin : root.maxModalHeight;
        return Math.max(Math.min(root.minModalHeight, available), Math.min(root.maxModalHeight, available));
    }

    Overlay.modal: Rectangle {
        color: "#D90B0C0F"
    }

    Timer {
        id: startDelay

        interval: root.startDelayInterval
        repeat: false
        running: false
        onTriggered: {
            root.tourWillStart = true;
            root.close();
            main.startTutorial("guided_tour_modal");
        }
    }

    background: Rectangle {
        radius: 16
        color: "#0E1116"
    }

    // The view takes the clicks of its buttons, so it lies in the content item over the
    // background rather than inside it.
    contentItem: Item {
        clip: true

        Loader {
            objectName: "guidedTourView"
            anchors.fill: parent
            sourceComponent: root.showAnimation ? animationComponent : initialContent
        }
    }

    Component {
        id: initialContent

        RoundedPicture {
            id: imgBg

            source: "qrc:/qt/qml/velquor/content/assets/images/guidedTour/bg-guided-modal.png"
            fillMode: Image.PreserveAspectCrop
            radius: 16

            ColumnLayout {
                anchors.fill: parent
                spacing: 0

                Item {
                    objectName: "guidedTourHeader"
                    Layout.fillWidth: true
                    Layout.preferredHeight: root.height * 0.55

                    Column {
                        spacing: 4
                        anchors.left: parent.left
                        anchors.leftMargin: 24
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 14

                        Text {
                            text: root.headerPrimaryText
                            color: "#C7CDD6"
                            font.family: "Organetto Light Ext"
                            font.pixelSize: 32
                            font.weight: 200
                        }

                        Text {
                            text: root.headerSecondaryText
                            color: "#FFFFFF"
                            font.family: "Organetto Bold Ext"
                            font.pixelSize: 32
                            font.weight: 200
                        }
                    }
                }

                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 2
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: "#FB2C36" }
                        GradientStop { position: 0.6; color: "#FB2C36" }
                        GradientStop { position: 1; color: "#000000" }
                    }
                }

                // Down to the modal's rounded bottom corners, which it rounds as the picture
                // rounds the top ones; square under the line.
                Rectangle {
                    id: lowerPart

                    color: "#13161C"
                    radius: imgBg.radius
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    Rectangle {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        height: lowerPart.radius
                        color: lowerPart.color
                    }

                    ColumnLayout {
                        anchors.fill: parent
                        anchors.margins: 28
                        spacing: 16

                        Row {
                            spacing: 10

                            Rectangle {
                                width: 4
                                height: 18
                                radius: 2
                                color: "#FF3B30"
                                anchors.verticalCenter: parent.verticalCenter
                            }

                            Text {
                                objectName: "guidedTourTitle"
                                text: root.titleText
                                color: "#FFFFFF"
                                font.pixelSize: 18
                                font.weight: Font.DemiBold
                                wrapMode: Text.WordWrap
                            }
                        }

                        Text {
                            text: root.descriptionText
                            color: "#8B919D"
                            font.pixelSize: 16
                            wrapMode: Text.WordWrap
                            Layout.fillWidth: true
                            Layout.leftMargin: 18
                        }

                        Item {
                            Layout.fillHeight: true
                        }

                        Rectangle {
                            Layout.fillWidth: true
                            Layout.preferredHeight: 1
                            gradient: Gradient {
                                orientation: Gradient.Horizontal
                                GradientStop { position: 0; color: "#0FFFFFFF" }
                                GradientStop { position: 0.5; color: "#0AFFFFFF" }
                                GradientStop { position: 1; color: "#00000000" }
                            }
                        }

                        RowLayout {
                            spacing: 16
                            Layout.fillWidth: true

                            Button {
                                id: exploreButton

                                objectName: "guidedTourExplore"
                                implicitWidth: exploreText.implicitWidth + 28
                                implicitHeight: 44
                                onClicked: {
                                    root.primaryAction();
                                    root.close();
                                }

                                HoverHandler {
                                    id: hhExplore

                                    cursorShape: Qt.PointingHandCursor
                                }

                                background: Rectangle {
                                    radius: 4
                                    border.width: 1
                                    border.color: "#39424E"
                                    color: exploreButton.enabled && hhExplore.hovered ? "#242933" : "transparent"

                                    Behavior on opacity {
                                        NumberAnimation { duration: 100 }
                                    }
                                }

                                contentItem: Text {
                                    id: exploreText

                                    text: root.primaryButtonText
                                    font.family: "Ubuntu"
                                    font.pixelSize: 14
                                    font.weight: 600
                                    color: "#EBECED"
                                    wrapMode: Text.WordWrap
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                }
                            }

                            Item {
                                Layout.fillWidth: true
                            }

                            Button {
                                id: startButton

                                objectName: "guidedTourStart"
                                implicitWidth: startRow.implicitWidth + 38
                                implicitHeight: 44
                                enabled: !root.startTutorialOnSecondaryAction || AppController.hasInternetConnection
                                onClicked: {
                                    if (root.startTutorialOnSecondaryAction) {
                                        root.showAnimation = true;
                                        startDelay.start();
                                    } else {
                                        root.secondaryAction();
                                        root.close();
                                    }
                                }

                                HoverHandler {
                                    id: hhStart

                                    cursorShape: Qt.PointingHandCursor
                                }

                                background: Rectangle {
                                    objectName: "guidedTourStartBackground"
                                    height: 44
                                    radius: 4
                                    color: !startButton.enabled ? "#242933" : hhStart.hovered ? "#EC4046" : "#F52929"
                                    opacity: startButton.pressed ? 0.7 : 1
                                }

                                contentItem: Item {
                                    Row {
                                        id: startRow

                                        anchors.centerIn: parent
                                        spacing: 8

                                        Text {
                                            text: root.secondaryButtonText
                                            font.family: "Ubuntu"
                                            font.pixelSize: 14
                                            font.weight: 600
                                            color: "#EBECED"
                                            wrapMode: Text.WordWrap
                                        }

                                        Text {
                                            objectName: "guidedTourStartIcon"
                                            text: "\ue027"
                                            visible: root.startTutorialOnSecondaryAction
                                            font.family: main.fontAwesome
                                            font.pixelSize: 16
                                            color: "#EBECED"
                                            anchors.verticalCenter: parent.verticalCenter
                                        }
                                    }
                                }

                                Behavior on opacity {
                                    NumberAnimation { duration: 100 }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: animationComponent

        Rectangle {
            radius: 16
            color: "#0E1116"

            Item {
                anchors.fill: parent

                LoadStateQuickSetup {
                    objectName: "guidedTourQuickSetup"
                    width: 260
                    height: 120
                    anchors.centerIn: parent
                }
            }
        }
    }
}
