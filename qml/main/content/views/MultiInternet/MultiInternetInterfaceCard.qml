import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// One usable interface of the multi-internet page: its names, provider and addresses, the check
// box that chooses it and, with more than one interface, its priority as an ordinal. The texts
// come from the system and the network: plain text, and escaped for the tooltips' titles.
Rectangle {
    id: card

    required property var record
    required property int listLength
    required property int activeInterfaces

    signal interfaceToggled(int ifindex, bool enable)

    function textOf(value) {
        return typeof value === "string" ? value : "";
    }

    implicitHeight: rowLayout.implicitHeight + 48
    radius: 8
    color: "#111317"
    border.color: "#242933"

    component AddressText: Text {
        required property string value

        text: value !== "" ? value : qsTr("Unavailable")
        textFormat: Text.PlainText
        color: value !== "" ? "#EBECED" : "#555C68"
        font.weight: value !== "" ? 400 : 300
        font.italic: value === ""
        font.pixelSize: 14
        wrapMode: Text.NoWrap
    }

    component TruncatedHover: MouseArea {
        required property Text target

        anchors.fill: parent
        hoverEnabled: true
        enabled: true
        acceptedButtons: Qt.NoButton
        cursorShape: target.truncated ? Qt.PointingHandCursor : Qt.ArrowCursor

        VelquorToolTip {
            title: Scripts.escapeMarkup(parent.target.text)
            visible: parent.containsMouse && parent.target.truncated
        }
    }

    component LabelText: Text {
        color: "#878D97"
        font.pixelSize: 14
    }

    RowLayout {
        id: rowLayout

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.margins: 24
        width: card.listLength > 1 ? card.width - 48 : card.width
        spacing: 16

        CheckBoxComponent {
            id: checkboxComp

            objectName: "interfaceCheckBox"
            rectWidth: 24
            rectHeight: 24
            checked: card.record.miEnabled === true
            enabled: (card.listLength > 1 && !(checkboxComp.checked && card.activeInterfaces < 2))
                     || card.record.miActive !== true
            Layout.rightMargin: 12
            Layout.alignment: Qt.AlignTop
            onClickedImpl: function (value) {
                card.interfaceToggled(card.record.index, value);
            }

            indicator: Rectangle {
                implicitWidth: 24
                implicitHeight: 24
                radius: 4
                border.width: 1
                color: !checkboxComp.enabled ? "#191D24" : checkboxComp.checked ? "#22EBA3" : "transparent"
                border.color: !checkboxComp.enabled ? "#313741" : checkboxComp.checked ? "#22EBA3" : "#878D97"

                Text {
                    anchors.centerIn: parent
                    visible: checkboxComp.checked
                    text: "\uf00c"
                    font.family: main.fontAwesome
                    font.pixelSize: 15 * resizeAspectRatio
                    color: checkboxComp.enabled ? "#000000" : "#313741"
                }
            }
        }

        ColumnLayout {
            spacing: 8
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop

            Text {
                id: interfaceNameText

                objectName: "interfaceNameText"
                text: card.textOf(card.record.name)
                textFormat: Text.PlainText
                color: "#EBECED"
                font.pixelSize: 16
                font.weight: 600
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                Layout.fillWidth: true
                Layout.bottomMargin: 12
                // Clear of the priority tag over the row's right end.
                Layout.rightMargin: card.listLength > 1 ? 41 : 0

                TruncatedHover {
                    objectName: "interfaceNameTextMouseArea"
                    target: interfaceNameText
                }
            }

            Text {
                id: deviceText

                text: card.textOf(card.record.device)
                textFormat: Text.PlainText
                color: "#878D97"
                font.pixelSize: 14
                font.weight: 600
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                Layout.fillWidth: true

                TruncatedHover {
                    target: deviceText
                }
            }

            RowLayout {
                spacing: 4
                Layout.fillWidth: true

                LabelText {
                    text: qsTr("Provider:")
                }

                Text {
                    id: providerText

                    text: card.textOf(card.record.isp)
                    textFormat: Text.PlainText
                    color: "#EBECED"
                    font.pixelSize: 14
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                    Layout.fillWidth: true

                    TruncatedHover {
                        target: providerText
                    }
                }
            }

            RowLayout {
                spacing: 8
                Layout.fillWidth: true

                LabelText {
                    text: qsTr("Interface IPv4:")
                }

                AddressText {
                    objectName: "ipv4Text"
                    value: card.textOf(card.record.ipv4)
                }
            }

            RowLayout {
                spacing: 8
                Layout.fillWidth: true

                LabelText {
                    text: qsTr("Public IPv4:")
                }

                AddressText {
                    id: publicIpText

                    objectName: "publicIpText"
                    value: card.textOf(card.record.publicIPv4)
                    elide: Text.ElideRight
                    Layout.fillWidth: true

                    TruncatedHover {
                        target: publicIpText
                    }
                }
            }

            RowLayout {
                spacing: 4

                LabelText {
                    text: qsTr("Public IPv6:")
                }

                AddressText {
                    objectName: "publicIpv6Text"
                    value: card.textOf(card.record.publicIPv6)
                }
            }
        }
    }

    Rectangle {
        id: priorityTag

        objectName: "priorityTag"
        width: 33
        height: 22
        radius: 4
        color: "transparent"
        border.width: 1
        border.color: "#313741"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 24
        anchors.rightMargin: 24
        visible: card.listLength > 1

        Text {
            id: textPriority

            objectName: "textPriority"
            anchors.centerIn: parent
            text: Scripts.getLocalizedOrdinalLabel(card.record.priority)
            color: "#878D97"
            font.pixelSize: 12
            font.weight: 400
        }
    }
}
