import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velquor.LayeringSystem
import velquor

// The account page: the "My data" card (e-mail, provider, country and flag, the affiliate link),
// the account details card, "More Details" (the client area, signed in where the portal allows
// it) and "Log Out" after a confirmation. The account's texts come from the service: tooltip
// titles render markup, so they get the texts escaped.
Velquor_Page {
    id: profileScreen

    property string affiliateId: ProfileController.affiliateId
    property bool isAffiliateLinkActive: ProfileController.affiliateId !== "0"
    // The portal's address without a path: the fallbacks and the affiliate link build on it.
    readonly property string webPortalUrl: AppController.webPortalUrl
    readonly property string affiliateLink: profileScreen.webPortalUrl + "/aff.php?aff=" + profileScreen.affiliateId

    function openClientArea() {
        Scripts.openAuthenticatedUrl("/auth/sso?path=clientarea", profileScreen.webPortalUrl + "/clientarea");
    }

    function activateAffiliate() {
        Scripts.openAuthenticatedUrl("/auth/sso?path=affiliates", profileScreen.webPortalUrl + "/affiliates");
    }

    function copyAffiliateLink() {
        copyTextMemberGetMember.text = referralLinkText.text;
        copyTextMemberGetMember.selectAll();
        copyTextMemberGetMember.copy();
        Snackbar.show("referral-link-copied", Snackbar.success, qsTr("Link copied to clipboard"), "");
    }

    title: qsTr("Profile")
    headerImage: "Profile.png"
    scrollEnabled: false

    headerButtons: RowLayout {
        spacing: 16
        anchors.right: parent ? parent.right : undefined
        height: 44

        Button {
            id: moreDetailsButton

            objectName: "moreDetailsButton"
            hoverEnabled: true
            Layout.preferredWidth: moreDetailsButtonText.contentWidth + moreDetailsButtonIcon.contentWidth + 40 + moreDetailsButton.spacing
            Layout.preferredHeight: 44

            background: Rectangle {
                radius: 4
                color: moreDetailsButton.hovered ? "#191D24" : "transparent"
                opacity: moreDetailsButton.pressed ? 0.6 : 1

                RowLayout {
                    id: moreDetailsButtonRowLayout

                    anchors.fill: parent
                    spacing: 8

                    Text {
                        id: moreDetailsButtonText

                        text: qsTr("More Details")
                        font.family: "Ubuntu"
                        font.weight: 600
                        font.pixelSize: 16
                        color: buttonMoreDetailsMouseArea.containsMouse ? "#EBECED" : "#878D97"
                        Layout.leftMargin: 14
                        Layout.rightMargin: 8
                        Layout.alignment: Qt.AlignCenter
                    }

                    Text {
                        id: moreDetailsButtonIcon

                        text: "\uf08e"
                        font.family: main.fontAwesome
                        font.pixelSize: 18
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: buttonMoreDetailsMouseArea.containsMouse ? "#EBECED" : "#878D97"
                        Layout.rightMargin: 14
                        Layout.alignment: Qt.AlignCenter
                    }
                }
            }

            MouseArea {
                id: buttonMoreDetailsMouseArea

                objectName: "buttonMoreDetailsMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: profileScreen.openClientArea()
            }
        }

        Button {
            id: logoutButton

            objectName: "logoutButton"
            hoverEnabled: true
            Layout.rightMargin: 5
            Layout.fillHeight: true
            Layout.preferredWidth: logoutButtonText.contentWidth + logoutButtonIcon.contentWidth + 40 + logoutButton.spacing

            background: Rectangle {
                radius: 4
                border.color: "#313741"
                color: logoutButton.hovered ? "#191D24" : "transparent"
                opacity: logoutButton.pressed ? 0.6 : 1

                RowLayout {
                    id: logoutButtonRowLayout

                    anchors.fill: parent
                    spacing: 8

                    Text {
                        id: logoutButtonText

                        text: qsTr("Log Out")
                        color: "#EBECED"
                        font.family: "Ubuntu"
                        font.weight: 600
                        font.pixelSize: 16
                        Layout.leftMargin: 14
                        Layout.rightMargin: 8
                        Layout.alignment: Qt.AlignCenter
                    }

                    Text {
                        id: logoutButtonIcon

                        text: "\uf08b"
                        font.family: main.fontAwesome
                        font.pixelSize: 18
                        color: "#EBECED"
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        Layout.rightMargin: 14
                        Layout.alignment: Qt.AlignCenter
                    }
                }
            }

            MouseArea {
                id: buttonLogOutMouseArea

                objectName: "buttonLogOutMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: dialog.open()
            }
        }
    }

    content: RowLayout {
        id: mainRow

        objectName: "profileMainRow"
        width: parent ? parent.width : 0
        spacing: 24

        // The cards are opaque but along their rounded edges: what lies under them is not drawn.
        RoundedFill {
            id: myDataCard

            objectName: "myDataCard"
            radius: 10
            color: "#111317"
            Layout.preferredHeight: 254
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop

            Text {
                id: myDataText

                text: qsTr("My data")
                color: "#FFFFFF"
                font.family: "Ubuntu"
                font.weight: 600
                font.pixelSize: 18
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.leftMargin: 24
                anchors.topMargin: 28
            }

            RowLayout {
                id: myDataRow

                anchors.top: myDataText.bottom
                anchors.topMargin: 24
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 24
                anchors.rightMargin: 24

                ColumnLayout {
                    spacing: 24
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    ColumnLayout {
                        spacing: 0
                        Layout.preferredHeight: 56
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignVCenter

                        Text {
                            text: qsTr("Email")
                            color: "#878D97"
                            font.family: "Ubuntu"
                            font.weight: 400
                            font.pixelSize: 14
                            Layout.alignment: Qt.AlignTop | Qt.AlignLeft
                        }

                        Text {
                            id: emailText

                            objectName: "emailText"
                            readonly property bool isLong: emailText.text.length > 30

                            text: ProfileController.email
                            textFormat: Text.PlainText
                            color: "#EBECED"
                            font.family: "Ubuntu"
                            font.weight: 600
                            font.pixelSize: 14
                            elide: Text.ElideRight
                            Layout.fillWidth: true
                            Layout.alignment: Qt.AlignTop | Qt.AlignLeft

                            MouseArea {
                                id: emailTextMouseArea

                                objectName: "emailTextMouseArea"
                                anchors.fill: parent
                                enabled: true
                                hoverEnabled: true
                                acceptedButtons: Qt.NoButton
                                cursorShape: emailText.isLong ? Qt.PointingHandCursor : Qt.ArrowCursor
                            }

                            VelquorToolTip {
                                objectName: "emailToolTip"
                                title: Scripts.escapeMarkup(emailText.text)
                                visible: emailTextMouseArea.containsMouse && emailText.isLong
                            }
                        }
                    }

                    ColumnLayout {
                        id: providerGroup

                        spacing: 6
                        Layout.preferredHeight: 56
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop

                        Text {
                            text: qsTr("Internet Provider")
                            color: "#878D97"
                            font.family: "Ubuntu"
                            font.weight: 400
                            font.pixelSize: 14
                            wrapMode: Text.WordWrap
                            Layout.preferredWidth: 0.8 * providerGroup.width
                            Layout.alignment: Qt.AlignTop | Qt.AlignLeft
                        }

                        Text {
                            objectName: "providerText"
                            // Read once: the provider does not change while the page exists.
                            text: ProfileController.internetProvider
                            textFormat: Text.PlainText
                            color: "#EBECED"
                            font.family: "Ubuntu"
                            font.weight: 600
                            font.pixelSize: 14
                            wrapMode: Text.WordWrap
                            Layout.preferredWidth: 0.5 * myDataRow.width
                            Layout.alignment: Qt.AlignTop | Qt.AlignLeft
                        }
                    }
                }

                ColumnLayout {
                    spacing: 24
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    ColumnLayout {
                        spacing: 6
                        Layout.preferredHeight: 56
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop

                        Text {
                            text: qsTr("Country")
                            color: "#878D97"
                            font.family: "Ubuntu"
                            font.weight: 400
                            font.pixelSize: 14
                            Layout.alignment: Qt.AlignTop | Qt.AlignLeft
                        }

                        Text {
                            id: countryNameText

                            objectName: "countryNameText"
                            text: ProfileController.countryName
                            textFormat: Text.PlainText
                            color: "#EBECED"
                            font.family: "Ubuntu"
                            font.weight: 600
                            font.pixelSize: 14
                            Layout.leftMargin: 22
                            Layout.alignment: Qt.AlignTop | Qt.AlignLeft

                            Image {
                                id: countryImage

                                objectName: "countryImage"
                                width: 17
                                height: 17
                                anchors.right: parent.left
                                anchors.rightMargin: 5
                                fillMode: Image.PreserveAspectFit
                                smooth: true
                                // The code comes from the service: only a code names a file.
                                source: /^[A-Za-z0-9_-]{2,12}$/.test(ProfileController.country)
                                        ? "qrc:/qt/qml/velquor/content/assets/images/flags/24x24/" + ProfileController.country + ".png" : ""
                            }
                        }
                    }

                    ColumnLayout {
                        spacing: 6
                        Layout.preferredHeight: 72
                        Layout.fillWidth: true

                        Row {
                            spacing: 8
                            Layout.alignment: Qt.AlignTop | Qt.AlignLeft

                            Text {
                                id: referralText

                                text: qsTr("My affiliate link")
                                color: "#878D97"
                                font.family: "Ubuntu"
                                font.weight: 400
                                font.pixelSize: 14
                            }
                        }

                        Button {
                            id: activateButton

                            objectName: "activateButton"
                            visible: !profileScreen.isAffiliateLinkActive
                            Layout.topMargin: 5
                            Layout.preferredHeight: 44
                            Layout.preferredWidth: 244 * resizeAspectRatio

                            background: Rectangle {
                                radius: 5
                                color: "#F52929"
                                border.color: "transparent"

                                RowLayout {
                                    anchors.centerIn: parent
                                    spacing: 8

                                    Text {
                                        text: qsTr("Activate")
                                        color: "#FFFFFF"
                                        font.weight: 600
                                        font.pixelSize: 14
                                        Layout.alignment: Qt.AlignVCenter
                                    }

                                    Text {
                                        text: "\uf35d"
                                        font.family: main.fontAwesome
                                        font.pixelSize: 14
                                        color: "#FFFFFF"
                                        Layout.topMargin: 2
                                        Layout.alignment: Qt.AlignVCenter
                                    }
                                }
                            }

                            MouseArea {
                                objectName: "activateMouseArea"
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: profileScreen.activateAffiliate()
                            }
                        }

                        Rectangle {
                            id: referralLinkButton

                            objectName: "referralLinkButton"
                            visible: profileScreen.isAffiliateLinkActive
                            radius: 4
                            color: referralLinkButtonHover.containsMouse ? "#212630" : "#191D24"
                            Layout.preferredWidth: 220
                            Layout.preferredHeight: 40

                            MouseArea {
                                id: referralLinkButtonHover

                                objectName: "referralLinkButtonHover"
                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onClicked: profileScreen.copyAffiliateLink()
                            }

                            TextEdit {
                                id: copyTextMemberGetMember

                                objectName: "copyTextMemberGetMember"
                                visible: false
                                textFormat: TextEdit.PlainText
                                text: referralLinkText.text
                            }

                            RowLayout {
                                anchors.fill: parent

                                Text {
                                    id: referralLinkText

                                    objectName: "referralLinkText"
                                    text: profileScreen.affiliateLink
                                    textFormat: Text.PlainText
                                    leftPadding: 10
                                    elide: Text.ElideRight
                                    color: "#C6C8CB"
                                    font.family: "Ubuntu"
                                    font.bold: true
                                    font.pixelSize: 14
                                    Layout.fillWidth: true
                                    Layout.alignment: Qt.AlignVCenter

                                    VelquorToolTip {
                                        objectName: "referralLinkToolTip"
                                        title: Scripts.escapeMarkup(referralLinkText.text)
                                        visible: referralLinkButtonHover.containsMouse
                                    }
                                }

                                Rectangle {
                                    id: lineSeparator

                                    color: "#111317"
                                    Layout.preferredWidth: 1
                                    Layout.preferredHeight: parent.height
                                    Layout.alignment: Qt.AlignVCenter
                                }

                                Text {
                                    id: copyIcon

                                    text: "\uf0c5 "
                                    font.family: main.fontAwesome
                                    font.pixelSize: 16
                                    color: "#EBECED"
                                    horizontalAlignment: Text.AlignHCenter
                                    Layout.preferredWidth: 40
                                    Layout.alignment: Qt.AlignVCenter
                                }
                            }
                        }
                    }
                }
            }
        }

        RoundedFill {
            objectName: "accountDetailsCard"
            radius: 10
            color: "#111317"
            Layout.preferredHeight: 254
            Layout.fillWidth: true

            Column {
                anchors.fill: parent
                anchors.margins: 24
                anchors.topMargin: 28
                spacing: 24

                Text {
                    text: qsTr("Account details")
                    color: "#FFFFFF"
                    font.family: "Ubuntu"
                    font.weight: 600
                    font.pixelSize: 18
                }

                // The account's plan as the service names it (a free account's too) and its
                // billing cycle when it has one.
                Repeater {
                    model: [
                        { name: "accountPlan", label: qsTr("Plan"), value: ProfileController.productName !== "" ? ProfileController.productName : ProfileController.plan },
                        { name: "accountBillingCycle", label: qsTr("Billing cycle"), value: ProfileController.billingCycle }
                    ].filter(row => row.value !== "")

                    delegate: Column {
                        required property var modelData

                        objectName: modelData.name
                        spacing: 4

                        Text {
                            text: modelData.label
                            color: "#878D97"
                            font.family: "Ubuntu"
                            font.pixelSize: 14
                        }

                        Text {
                            objectName: "value"
                            text: modelData.value
                            textFormat: Text.PlainText
                            color: "#EBECED"
                            font.family: "Ubuntu"
                            font.weight: 500
                            font.pixelSize: 16
                        }
                    }
                }
            }
        }
    }

    ModalComponent {
        id: dialog

        objectName: "logoutDialog"
        headerText: qsTr("Log out")
        bodyText: qsTr(" Are you sure you want to log out? ")
        buttonLeftText: qsTr("Cancel")
        buttonRightText: qsTr("Confirm")
        controller: LoginController
        onOpenedChanged: main.overlay = dialog.opened
        onLeftButtonClicked: dialog.close()
        onRightButtonClicked: {
            dialog.close();
            LoginController.logout(true);
        }
    }
}
