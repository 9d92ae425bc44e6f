import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// Announces, once per new partner-provider contract, the reward that comes with it: a teaser
// ("Open and find out") and then the partner badge with the provider's logo and "Claim", which
// clears the controller's flag. The home page binds `controller` to the profile.
Dialog {
    id: ispModal

    property var controller
    property bool showISPDialog: false
    // Its pictures are decoded from just before it shows until it has closed: the home page makes
    // the modal for every session, with an offer or not, and decoded they hold 1.6 MiB.
    property bool picturesWanted: false
    readonly property real s: main.resizeAspectRatio
    // The provider's logo through the image cache, which serves only https (and built-in)
    // addresses; anything else shows no logo.
    readonly property string logoSource: {
        if (!ispModal.controller)
            return "";
        var address = String(ispModal.controller.ispContractImageUrl || "");
        if (!/^https:\/\/[^\s]+$/i.test(address))
            return "";
        return "image://cache/%1".arg(address);
    }

    // One of the modal's pictures, or none while it does not show.
    function picture(name) {
        return ispModal.picturesWanted ? "qrc:/qt/qml/velquor/content/assets/images/isp/" + name : "";
    }

    function reveal() {
        claimButton.visible = true;
        badgeISP.visible = true;
        logoISP.visible = true;
        bodyFirstLine.visible = true;
        findOutButton.visible = false;
        initialBadgeISP.visible = false;
        logoISPAnimation.start();
        claimButtonAnimation.start();
        badgeAnimation.start();
        bodyFirstLineAnimation.start();
    }

    visible: ispModal.showISPDialog
    modal: true
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: parent
    width: rowLayoutContentTitle.implicitWidth + 60 * s
    height: 408 * s

    Component.onCompleted: ispModal.showISPDialog = ispModal.controller ? !!ispModal.controller.ispContractUpdated : false
    onAboutToShow: ispModal.picturesWanted = true
    onClosed: ispModal.picturesWanted = false
    onOpenedChanged: {
        if (ispModal.opened)
            blinkAnimation.start();
        else
            blinkAnimation.stop();
    }

    background: Rectangle {
        radius: 8
        color: "#111317"
        border.width: 1
        border.color: "#191D24"
        clip: true

        Image {
            id: modalBg

            anchors.fill: parent
            source: ispModal.picture("bg-modal-isp.png")
        }
    }

    Overlay.modal: Rectangle {
        color: "#99000000"
        radius: main.radiusWindow
    }

    component RewardButton: Item {
        id: button

        property alias label: buttonText.text
        property alias hovered: buttonArea.containsMouse

        signal clicked()

        implicitWidth: buttonText.implicitWidth + 40 * ispModal.s
        Layout.preferredHeight: 48 * ispModal.s
        Layout.minimumWidth: 82 * ispModal.s
        Layout.preferredWidth: implicitWidth

        Rectangle {
            anchors.fill: parent
            radius: 4
            color: buttonArea.containsMouse ? "#EC4046" : "#C42121"
        }

        Text {
            id: buttonText

            anchors.centerIn: parent
            color: "#FBFBFB"
            font.weight: 600
            font.pixelSize: Math.max(16 * ispModal.s, 14)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        MouseArea {
            id: buttonArea

            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: button.clicked()
        }
    }

    contentItem: ColumnLayout {
        spacing: 0

        RowLayout {
            id: rowLayoutContentTitle

            spacing: 0
            Layout.fillWidth: true
            Layout.topMargin: 0
            Layout.alignment: Qt.AlignHCenter

            Item {
                Layout.fillWidth: true
            }

            Text {
                id: title

                text: qsTr("You have received a ")
                color: "#FFFFFF"
                font.weight: 700
                font.pixelSize: Math.max(30 * ispModal.s, 28)
                horizontalAlignment: Text.AlignHCenter
                Layout.topMargin: 15 * ispModal.s
                Layout.alignment: Qt.AlignCenter
            }

            Text {
                id: paintedTitle

                text: qsTr("Rare item!")
                color: "#22EBA3"
                font.weight: 700
                font.pixelSize: Math.max(30 * ispModal.s, 28)
                horizontalAlignment: Text.AlignHCenter
                Layout.topMargin: 15 * ispModal.s
                Layout.alignment: Qt.AlignCenter
            }

            Item {
                Layout.fillWidth: true
            }
        }

        Item {
            visible: !logoISP.visible
            Layout.preferredHeight: 40 * ispModal.s
        }

        Image {
            id: badgeISP

            objectName: "ispBadge"
            visible: false
            opacity: 0
            source: ispModal.picture("isp-badge.png")
            Layout.preferredWidth: 416 * ispModal.s
            Layout.preferredHeight: 134 * ispModal.s
            Layout.alignment: Qt.AlignHCenter
        }

        Image {
            id: initialBadgeISP

            objectName: "ispInitialBadge"
            source: ispModal.picture("isp-bagde-initial.png")
            Layout.preferredWidth: 150 * ispModal.s
            Layout.preferredHeight: 150 * ispModal.s
            Layout.alignment: Qt.AlignHCenter

            Image {
                id: backgroundInitialBadgeISP

                anchors.centerIn: parent
                source: ispModal.picture("background-initial.png")
            }
        }

        Image {
            id: logoISP

            objectName: "ispLogo"
            visible: false
            opacity: 0
            source: ispModal.logoSource
            fillMode: Image.PreserveAspectFit
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
        }

        Text {
            id: bodyFirstLine

            objectName: "ispBodyLine"
            visible: false
            opacity: 0
            text: qsTr("is with you on the game!")
            color: "#E0E1E2"
            font.pixelSize: Math.max(14 * ispModal.s, 12)
            horizontalAlignment: Text.AlignHCenter
            Layout.bottomMargin: 20 * ispModal.s
            Layout.alignment: Qt.AlignHCenter
        }

        Item {
            visible: !logoISP.visible
            Layout.preferredHeight: 40 * ispModal.s
        }

        RowLayout {
            Layout.preferredWidth: parent.width
            Layout.preferredHeight: 50 * ispModal.s
            Layout.topMargin: 20

            Item {
                Layout.fillWidth: true
            }

            RewardButton {
                id: claimButton

                objectName: "ispClaim"
                visible: false
                opacity: 0
                label: qsTr("Claim")
                onClicked: {
                    if (ispModal.controller)
                        ispModal.controller.ispContractUpdated = false;
                    ispModal.close();
                }
            }

            RewardButton {
                id: findOutButton

                objectName: "ispFindOut"
                label: qsTr("Open and find out")
                onClicked: {
                    if (!findOutButtonAnimation.running && findOutButton.opacity === 1)
                        findOutButtonAnimation.start();
                }
            }

            Item {
                Layout.fillWidth: true
            }
        }

        Item {
            Layout.preferredWidth: parent.width
            Layout.preferredHeight: 16 * ispModal.s
        }
    }

    // The glow blinks, a fade out and back in every two seconds, for as long as it shows and
    // someone is there to see it (UserPresence).
    SequentialAnimation {
        id: blinkAnimation

        objectName: "ispBlink"
        running: backgroundInitialBadgeISP.visible
        loops: Animation.Infinite
        paused: blinkAnimation.running && !UserPresence.drawingAllowed

        NumberAnimation {
            target: backgroundInitialBadgeISP
            property: "opacity"
            from: 1
            to: 0
            duration: 1000
        }

        NumberAnimation {
            target: backgroundInitialBadgeISP
            property: "opacity"
            from: 0
            to: 1
            duration: 1000
        }
    }

    NumberAnimation {
        id: findOutButtonAnimation

        target: findOutButton
        property: "opacity"
        from: 1
        to: 0
        duration: 500
        onFinished: ispModal.reveal()
    }

    NumberAnimation {
        id: logoISPAnimation

        target: logoISP
        property: "opacity"
        from: 0
        to: 1
        duration: 500
    }

    NumberAnimation {
        id: badgeAnimation

        target: badgeISP
        property: "opacity"
        from: 0
        to: 1
        duration: 500
    }

    NumberAnimation {
        id: bodyFirstLineAnimation

        target: bodyFirstLine
        property: "opacity"
        from: 0
        to: 1
        duration: 500
    }

    NumberAnimation {
        id: claimButtonAnimation

        target: claimButton
        property: "opacity"
        from: 0
        to: 1
        duration: 500
    }
}
