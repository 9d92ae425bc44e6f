import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// Tells the user that the final server chosen for a game is gone, and offers its region and
// server selection or dismissal. Created by the main window, which resolves `main` and
// `pagesLoader` for it.
Dialog {
    id: dialog

    property int appId: 0
    property string appName: ""
    property string category: ""
    property string countryCode: ""
    property string server: ""

    // Declared for the main window's handler; neither action emits it.
    signal buttonClose()

    implicitWidth: 500
    implicitHeight: 278
    parent: Overlay.overlay
    anchors.centerIn: parent
    closePolicy: Popup.NoAutoClose

    background: Rectangle {
        radius: 8
        color: "#111317"
    }

    header: Item {
        width: dialog.width
        height: 56

        Label {
            objectName: "title"
            text: qsTr("Server unavailable at the moment")
            color: "#EBECED"
            font.family: "Ubuntu"
            font.pixelSize: 18
            font.weight: 700
            anchors.left: parent.left
            anchors.leftMargin: 24
            anchors.verticalCenter: parent.verticalCenter
        }

        Rectangle {
            height: 1
            color: "#242933"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
        }
    }

    contentItem: Item {
        width: parent ? parent.width : 0

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 16
            spacing: 24

            Label {
                objectName: "body"
                text: qsTr("Select a different one to keep your connection running.")
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 16
                font.weight: 700
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
            }

            Rectangle {
                objectName: "card"
                Layout.fillWidth: true
                Layout.preferredHeight: 56
                radius: 4
                color: "transparent"
                border.width: 1
                border.color: "#242933"

                RowLayout {
                    anchors.fill: parent
                    anchors.margins: 16
                    spacing: 8

                    Loader {
                        id: gameIcon

                        objectName: "gameIcon"
                        Layout.preferredWidth: 24
                        Layout.preferredHeight: 24
                        visible: !!dialog.appId
                        active: gameIcon.visible
                        sourceComponent: AppIcon {
                            iconSource: "image://appicon/" + dialog.appId
                        }
                    }

                    Label {
                        objectName: "appName"
                        text: dialog.appName
                        color: "#EBECED"
                        font.family: "Ubuntu"
                        font.pixelSize: 14
                        font.weight: 500
                        elide: Text.ElideRight
                        Layout.preferredWidth: implicitWidth
                    }

                    Loader {
                        id: flag

                        objectName: "flag"
                        Layout.preferredWidth: 24
                        Layout.preferredHeight: 24
                        Layout.leftMargin: 8
                        visible: !!dialog.countryCode
                        active: flag.visible
                        sourceComponent: AppIcon {
                            iconSource: dialog.countryCode !== ""
                                        ? "qrc:/qt/qml/velquor/content/assets/images/flags/"
                                          + dialog.countryCode + ".png"
                                        : ""
                        }
                    }

                    Label {
                        objectName: "server"
                        text: dialog.server
                        color: "#EBECED"
                        font.family: "Ubuntu"
                        font.pixelSize: 14
                        font.weight: 500
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }
                }
            }
        }
    }

    footer: Item {
        id: footerRectangle

        width: parent ? parent.width : dialog.width
        height: 76

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            anchors.topMargin: 16
            anchors.bottomMargin: 16
            spacing: 16

            Item {
                Layout.fillWidth: true
            }

            Rectangle {
                objectName: "doItLater"
                color: "transparent"
                implicitWidth: doItLaterLabel.implicitWidth + 28
                Layout.preferredWidth: implicitWidth
                Layout.fillHeight: true

                Label {
                    id: doItLaterLabel

                    anchors.centerIn: parent
                    text: qsTr("Do it later")
                    color: "#EBECED"
                    font.family: "Ubuntu"
                    font.pixelSize: 16
                    font.weight: 500
                }

                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        main.isAnyServerUnavailable = false;
                        dialog.close();
                    }
                }
            }

            Rectangle {
                objectName: "changeServer"
                radius: 4
                color: "#F52929"
                implicitWidth: changeServerLabel.implicitWidth + 28
                Layout.preferredWidth: implicitWidth
                Layout.fillHeight: true

                Label {
                    id: changeServerLabel

                    anchors.centerIn: parent
                    text: qsTr("Change server")
                    color: "#EBECED"
                    font.family: "Ubuntu"
                    font.pixelSize: 16
                    font.weight: 500
                }

                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        GamePageController.appId = dialog.appId;
                        pagesLoader.navigate("views/GamePage/RegionSelection.qml", "RegionSelection",
                                             { appId: dialog.appId, gameName: dialog.appName,
                                               category: dialog.category });
                        dialog.close();
                    }
                }
            }
        }

        Rectangle {
            height: 1
            color: "#242933"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
        }
    }
}
