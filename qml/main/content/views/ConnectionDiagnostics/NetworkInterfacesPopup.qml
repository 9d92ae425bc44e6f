import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// The right-hand drawer in which the user picks the network interface a tool test runs on: one
// card per given record, in the given order; a click hands that record back unchanged. Only the
// close button or the owner closes it.
Popup {
    id: interfacesPopup

    property var interfacesData: []

    signal interfaceSelected(var iface)

    function _value(value) {
        return value ? String(value) : "";
    }

    // The first of the two keys that holds a value, else the fallback.
    function _field(record, first, second, fallback) {
        if (record) {
            if (record[first])
                return String(record[first]);
            if (second !== "" && record[second])
                return String(record[second]);
        }
        return fallback;
    }

    function ipv6Text(iface) {
        var own = iface !== null && iface !== undefined ? interfacesPopup._value(iface.ipv6) : "";
        var seen = iface !== null && iface !== undefined ? interfacesPopup._value(iface.publicIPv6) : "";
        if (own !== "")
            return own;
        if (seen !== "")
            return seen;
        return qsTr("Not available");
    }

    function priorityLabel(priority) {
        if (priority === 1)
            return qsTr("Primary network");
        if (priority === 2)
            return qsTr("Secondary network");
        if (priority === 3)
            return qsTr("Tertiary network");
        if (priority)
            return qsTr("Priority %1").arg(priority);
        return qsTr("Network interface");
    }

    width: 609
    height: main.height
    x: parent.width - width
    y: parent.y - navbarLoader.height
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose

    background: Rectangle {
        radius: 20
        color: "#111317"
    }

    Overlay.modal: Rectangle {
        radius: 20
        color: "#99000000"
    }

    enter: Transition {
        NumberAnimation {
            properties: "x, opacity"
            from: interfacesPopup.parent.width
            to: interfacesPopup.parent.width - interfacesPopup.width
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }

    exit: Transition {
        NumberAnimation {
            properties: "x, opacity"
            from: interfacesPopup.parent.width - interfacesPopup.width
            to: interfacesPopup.parent.width
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }

    contentItem: ColumnLayout {
        spacing: 0

        RowLayout {
            Layout.preferredHeight: 36
            Layout.margins: 24
            Layout.leftMargin: 20

            Text {
                text: qsTr("Select a network interface")
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 18
                font.weight: 600
                Layout.alignment: Qt.AlignVCenter
            }

            Item {
                Layout.fillWidth: true
            }

            Rectangle {
                objectName: "interfacesCloseButton"
                width: 32
                height: 32
                radius: 8
                color: "transparent"
                border.width: 1
                border.color: "#242933"
                Layout.alignment: Qt.AlignVCenter

                Text {
                    anchors.centerIn: parent
                    text: "\uf00d"
                    font.family: main.fontAwesome
                    font.pixelSize: 14
                    color: "#EBECED"
                }

                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: interfacesPopup.close()
                }
            }
        }

        ListView {
            id: listView

            objectName: "interfacesList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 0
            model: interfacesPopup.interfacesData
            spacing: 16
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            delegate: Rectangle {
                id: interfaceCard

                required property var modelData
                required property int index
                readonly property var record: interfaceCard.modelData ? interfaceCard.modelData : ({})
                property bool hovered: false

                objectName: "interfaceCard"
                width: listView.width - 48
                height: 188
                radius: 12
                anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
                color: interfaceCard.hovered ? "#151A21" : "#111317"
                border.width: 1
                border.color: interfaceCard.hovered ? "#2A2F3A" : "#242933"

                Behavior on color {
                    ColorAnimation {
                        duration: 120
                    }
                }

                Behavior on border.color {
                    ColorAnimation {
                        duration: 120
                    }
                }

                component Label14: Text {
                    textFormat: Text.PlainText
                    font.family: "Ubuntu"
                    font.pixelSize: 14
                }

                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: 24
                    spacing: 10

                    RowLayout {
                        spacing: 10

                        Text {
                            objectName: "cardTitle"
                            text: interfacesPopup._field(interfaceCard.modelData, "name", "",
                                                         qsTr("Unnamed interface"))
                            textFormat: Text.PlainText
                            color: "#EBECED"
                            font.family: "Ubuntu"
                            font.pixelSize: 16
                            font.weight: 700
                        }

                        Rectangle {
                            objectName: "priorityTag"
                            radius: 4
                            implicitWidth: priorityText.implicitWidth + 16
                            implicitHeight: 22
                            color: "transparent"
                            border.width: 1
                            border.color: "#313741"
                            visible: interfaceCard.record.priority !== undefined

                            Text {
                                id: priorityText

                                anchors.centerIn: parent
                                text: interfacesPopup.priorityLabel(interfaceCard.record.priority)
                                textFormat: Text.PlainText
                                color: "#878D97"
                                font.family: "Ubuntu"
                                font.pixelSize: 12
                                font.weight: 500
                            }
                        }
                    }

                    Text {
                        objectName: "cardDevice"
                        text: interfacesPopup._field(interfaceCard.modelData, "device", "", "-")
                        textFormat: Text.PlainText
                        color: "#878D97"
                        font.family: "Ubuntu"
                        font.pixelSize: 14
                        font.weight: 600
                        Layout.topMargin: 4
                    }

                    RowLayout {
                        spacing: 6

                        Label14 {
                            text: qsTr("Provider:")
                            color: "#878D97"
                        }

                        Label14 {
                            objectName: "cardProvider"
                            text: interfacesPopup._field(interfaceCard.modelData, "isp", "provider", "-")
                            color: "#EBECED"
                        }
                    }

                    RowLayout {
                        spacing: 18

                        RowLayout {
                            spacing: 6

                            Label14 {
                                text: qsTr("Interface IP:")
                                color: "#878D97"
                            }

                            Label14 {
                                objectName: "cardInterfaceIp"
                                text: interfacesPopup._field(interfaceCard.modelData, "ipv4", "interfaceIp", "-")
                                color: "#EBECED"
                            }
                        }

                        RowLayout {
                            spacing: 6

                            Label14 {
                                text: qsTr("Public IP:")
                                color: "#878D97"
                            }

                            Label14 {
                                objectName: "cardPublicIp"
                                text: interfacesPopup._field(interfaceCard.modelData, "publicIPv4", "publicIp", "-")
                                color: "#EBECED"
                            }
                        }
                    }

                    RowLayout {
                        spacing: 6

                        Label14 {
                            text: qsTr("IPV6 IP:")
                            color: "#878D97"
                        }

                        Label14 {
                            objectName: "cardIpv6"
                            text: interfacesPopup.ipv6Text(interfaceCard.modelData)
                            color: "#EBECED"
                        }
                    }

                    Item {
                        Layout.fillHeight: true
                    }
                }

                HoverHandler {
                    id: hoverHandler

                    cursorShape: Qt.PointingHandCursor
                    onHoveredChanged: interfaceCard.hovered = hoverHandler.hovered
                }

                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: interfacesPopup.interfaceSelected(interfaceCard.modelData)
                }
            }

            ScrollBar.vertical: CustomScrollBar {
                objectName: "interfacesScrollBar"
                policy: listView.contentHeight > listView.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                horizontalPadding: 2
                background: null

                contentItem: Rectangle {
                    implicitWidth: 8
                    radius: 20
                    color: flickableScrollHover.hovered ? "#878D97" : "#191D24"

                    Behavior on color {
                        ColorAnimation {
                            duration: 150
                        }
                    }

                    HoverHandler {
                        id: flickableScrollHover
                    }
                }
            }
        }
    }
}
