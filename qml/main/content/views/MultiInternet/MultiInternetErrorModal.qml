import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// Why multi-internet cannot run here: the possible causes, what to try and the way to support.
// Opens itself when created; the main window's cover dims the page while it is open. Off Windows
// the routes are set by Velquor's helper, which the system starts once the user allows it: the
// causes and steps name that instead of drivers and administrator rights.
Dialog {
    id: errorModal

    component Bullet: Text {
        width: parent ? parent.width : 0
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        color: "#878D97"
        font.family: "Ubuntu"
        font.pixelSize: 14
        font.weight: 400
    }

    component Heading: Text {
        width: parent ? parent.width : 0
        wrapMode: Text.NoWrap
        color: "#EBECED"
        font.family: "Ubuntu"
        font.pixelSize: 16
        font.weight: 700
        font.bold: true
    }

    objectName: "multiInternetErrorModal"
    width: 581
    height: contentColumn.implicitHeight + 24
    closePolicy: Popup.CloseOnEscape
    padding: 0

    Component.onCompleted: errorModal.open()
    onOpenedChanged: main.overlay = errorModal.opened

    background: Rectangle {
        radius: 8
        color: "#111317"

        Column {
            id: contentColumn

            anchors.fill: parent
            spacing: 0

            RowLayout {
                width: parent.width
                height: 56
                spacing: 10

                Text {
                    text: qsTr("Why is this feature unavailable?")
                    color: "#EBECED"
                    font.family: "Ubuntu"
                    font.pixelSize: 18
                    font.weight: 700
                    font.bold: true
                    Layout.leftMargin: 24
                    Layout.alignment: Qt.AlignVCenter
                }

                Item {
                    Layout.fillWidth: true
                }

                Text {
                    text: "\uf00d"
                    font.family: main.fontAwesome
                    font.pixelSize: 18
                    color: "#EBECED"
                    Layout.rightMargin: 24
                    Layout.alignment: Qt.AlignVCenter

                    MouseArea {
                        objectName: "errorModalCloseArea"
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: errorModal.close()
                    }
                }
            }

            Rectangle {
                width: parent.width
                height: 1
                color: "#232529"
            }

            Rectangle {
                width: parent.width
                height: contentLayout.implicitHeight + 40
                color: "transparent"

                Column {
                    id: contentLayout

                    anchors.fill: parent
                    anchors.leftMargin: 24
                    anchors.rightMargin: 24
                    anchors.topMargin: 20
                    anchors.bottomMargin: 20
                    spacing: 24

                    Text {
                        width: parent.width
                        text: qsTr("Something on your system is preventing Velquor from running it.")
                        color: "#EBECED"
                        font.family: "Ubuntu"
                        font.pixelSize: 16
                        font.weight: 700
                        font.bold: true
                        wrapMode: Text.WordWrap
                    }

                    Column {
                        width: parent.width
                        spacing: 8

                        Heading {
                            text: qsTr("Possible causes:")
                        }

                        Column {
                            width: parent.width
                            spacing: 4

                            Bullet {
                                text: "• " + (AppController.windowsSystem ? qsTr("Missing administrator privilege during installation")
                                                                 : qsTr("Velquor's helper was not allowed to start"))
                            }

                            Bullet {
                                text: "• " + (AppController.windowsSystem ? qsTr("Bad driver installation, needs reinstall")
                                                                 : qsTr("Incomplete Velquor installation, needs reinstall"))
                            }

                            Bullet {
                                text: "• " + (AppController.windowsSystem ? qsTr("Recent Windows update")
                                                                 : qsTr("A recent system update"))
                            }

                            Bullet {
                                text: "• " + (AppController.windowsSystem ? qsTr("Driver not supported")
                                                                 : qsTr("Policy routing not supported by this system's kernel"))
                            }
                        }
                    }

                    Column {
                        width: parent.width
                        spacing: 8

                        Heading {
                            text: qsTr("What you can try:")
                        }

                        Column {
                            width: parent.width
                            spacing: 4

                            Bullet {
                                text: "• " + (AppController.windowsSystem ? qsTr("Run Velquor as administrator and try again")
                                                                 : qsTr("Allow Velquor's helper when the system asks for your password"))
                            }

                            Bullet {
                                text: "• " + (AppController.windowsSystem ? qsTr("Restart your PC and try again")
                                                                 : qsTr("Restart Velquor and try again"))
                            }

                            Bullet {
                                text: "• " + qsTr("Uninstall and do a clean Velquor installation")
                            }

                            Row {
                                width: parent.width
                                spacing: 4

                                Text {
                                    text: "• " + qsTr("If the error persists, please")
                                    textFormat: Text.PlainText
                                    color: "#878D97"
                                    font.family: "Ubuntu"
                                    font.pixelSize: 14
                                }

                                Text {
                                    id: supportLink

                                    objectName: "supportLink"
                                    text: qsTr("contact our support")
                                    textFormat: Text.PlainText
                                    color: linkArea.containsMouse ? "#EC4046" : "#FFFFFF"
                                    font.family: "Ubuntu"
                                    font.pixelSize: 14
                                    font.underline: true

                                    MouseArea {
                                        id: linkArea

                                        objectName: "supportLinkArea"
                                        anchors.fill: parent
                                        hoverEnabled: true
                                        cursorShape: Qt.PointingHandCursor
                                        onClicked: {
                                            pagesLoader.navigate("views/Help/Help", "Help");
                                            main.overlay = false;
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
