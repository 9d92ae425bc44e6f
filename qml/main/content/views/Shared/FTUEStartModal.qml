import QtQuick
import QtQuick.Controls
import velquor

// Placeholder of the first-use tutorial's start modal until the tutorial brings its own: opens
// itself over the window; "Start" starts the tutorial, "Skip tutorial" marks the onboarding done
// and rebuilds the home banners, the close glyph resets the onboarding. Closing makes its loader
// (`ftueStartModal` of the home page) inactive.
Popup {
    id: startModal

    function skip() {
        startModal.close();
        OnBoardingController.isOnboardingCompleted = true;
        OnBoardingController.isOnboardingInProgress = false;
        main.isTutorialRunning = false;
        if (!AppController.proxyRunning)
            AppController.startProxy();
        bannerCarousel.updateModel();
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 520
    height: 260
    modal: true
    closePolicy: Popup.NoAutoClose

    background: Rectangle {
        radius: 12
        color: "#111317"
        border.width: 1
        border.color: "#313741"
    }

    Component.onCompleted: startModal.open()
    onClosed: ftueStartModal.active = false

    Text {
        objectName: "closeGlyph"
        anchors.right: parent.right
        anchors.top: parent.top
        text: "\uf00d"
        font.family: main.fontAwesome
        font.pixelSize: 16
        color: "#EBECED"

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                startModal.close();
                OnBoardingController.reset();
            }
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: 24

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Take the guided tour?")
            color: "#EBECED"
            font.pixelSize: 18
            font.weight: 600
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16

            Button {
                objectName: "skipButton"
                text: qsTr("Skip tutorial")
                onClicked: startModal.skip()
            }

            Button {
                objectName: "startButton"
                text: qsTr("Start")
                onClicked: {
                    main.startTutorial();
                    startModal.close();
                }
            }
        }
    }
}
