import QtQuick
import QtQuick.Layouts
import velquor

// The card the login screen shows in place of its form while something runs before the user
// can go on (the update check, a login, a change of password): the logo, the turning ring with
// the login's progress and its status line. It holds no state: the login controller supplies the
// figures and the screen decides when the card shows and where it stands.
Rectangle {
    id: formRectangle

    radius: 6
    color: "#0B0C0F"

    ColumnLayout {
        id: animRoot

        anchors.fill: parent
        anchors.margins: 35 * resizeAspectRatio

        Image {
            id: imageLogo

            source: "qrc:/qt/qml/velquor/content/assets/images/logo-velquor.png"
            fillMode: Image.PreserveAspectCrop
            sourceSize.width: 134 * resizeAspectRatio
            sourceSize.height: 28 * resizeAspectRatio
            Layout.alignment: Qt.AlignHCenter
        }

        Item {
            Layout.fillHeight: true
        }

        LoginProgress {
            objectName: "loadingProgress"
            progress: LoginController.loginProgress
            status: LoginController.loginStatus
            needsUpdate: loginScreen.needsUpdate
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 10
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
