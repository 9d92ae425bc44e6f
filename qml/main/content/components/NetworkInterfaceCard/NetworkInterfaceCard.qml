import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// One network interface as a framed card: its name, adapter, provider and addresses, with an
// optional priority combo box on the right or, when clickable, a hover-highlighted button face.
// Pure presentation: the user hands it the record and the options and handles the signals. As
// the delegate of a list view the card reports its model `index` with a picked priority.
Rectangle {
    id: root

    property var interfaceData: ({})
    property bool isClickable: false
    property bool isPriotityComboBoxVisible: false
    property var priorityComboBoxOptions: []
    // The row the card stands for: the model index of the delegate it is, unless its user names
    // the row itself (a delegate with required properties has no index in its context).
    property int indx: root._delegateIndex()

    signal clicked()
    signal interfacePriorityChanged(int indx, int selectedPriority)

    // Back to "Select" without a signal; the record's priority is left as it is.
    function resetPriority() {
        if (comboBoxLoader.item)
            comboBoxLoader.item.resetToUnset();
    }

    function _text(key) {
        var record = root.interfaceData;
        return record && record[key] ? String(record[key]) : "";
    }

    function _hasAddress(key) {
        var record = root.interfaceData;
        return !!(record && record[key]);
    }

    // The model index of the delegate the card is, from the context it was created in.
    function _delegateIndex() {
        return typeof index === "number" ? index : -1;
    }

    height: 188
    radius: 8
    border.width: 1
    color: root.isClickable && cardHoverHandler.containsMouse ? "#191D24" : "transparent"
    border.color: root.isClickable && cardHoverHandler.containsMouse ? "#22EBA3" : "#242933"

    Behavior on color {
        ColorAnimation {
            duration: 150
        }
    }

    Behavior on border.color {
        ColorAnimation {
            duration: 150
        }
    }

    component AddressText: Text {
        required property string key

        readonly property bool present: root._hasAddress(key)

        objectName: key + "Value"
        text: present ? root._text(key) : qsTr("Unavailable")
        textFormat: Text.PlainText
        color: present ? "#EBECED" : "#555C68"
        font.weight: present ? 400 : 300
        font.italic: !present
        font.pixelSize: 14
        maximumLineCount: 1
    }

    component ElidedText: Text {
        id: elided

        textFormat: Text.PlainText
        maximumLineCount: 1
        elide: Text.ElideRight

        MouseArea {
            objectName: elided.objectName + "MouseArea"
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
            cursorShape: elided.truncated ? Qt.PointingHandCursor : Qt.ArrowCursor

            VelquorToolTip {
                title: AnalyzerText.forAutoText(elided.text)
                visible: parent.containsMouse && elided.truncated
            }
        }
    }

    Row {
        id: mainRowLayout

        anchors.fill: parent
        anchors.margins: 24
        spacing: 4

        ColumnLayout {
            width: mainRowLayout.width - 110
            spacing: 8

            ElidedText {
                id: interfaceNameText

                objectName: "interfaceNameText"
                text: root._text("name")
                color: "#EBECED"
                font.pixelSize: 16
                font.bold: true
                Layout.fillWidth: true
                Layout.bottomMargin: 12
            }

            ElidedText {
                id: deviceText

                objectName: "deviceText"
                text: root._text("device")
                color: "#878D97"
                font.pixelSize: 14
                font.weight: Font.DemiBold
                Layout.fillWidth: true
            }

            RowLayout {
                spacing: 4
                Layout.fillWidth: true

                Text {
                    text: qsTr("Provider:")
                    color: "#878D97"
                    font.pixelSize: 14
                }

                ElidedText {
                    id: providerText

                    objectName: "providerText"
                    text: root._text("isp")
                    color: "#EBECED"
                    font.pixelSize: 14
                    Layout.fillWidth: true
                }
            }

            RowLayout {
                spacing: 8
                Layout.fillWidth: true

                Text {
                    text: qsTr("Interface IPv4:")
                    color: "#878D97"
                    font.pixelSize: 14
                }

                AddressText {
                    key: "ipv4"
                }

                Text {
                    text: qsTr("Public IPv4:")
                    color: "#878D97"
                    font.pixelSize: 14
                }

                ElidedText {
                    id: publicIpText

                    readonly property bool present: root._hasAddress("publicIPv4")

                    objectName: "publicIPv4Value"
                    text: present ? root._text("publicIPv4") : qsTr("Unavailable")
                    color: present ? "#EBECED" : "#555C68"
                    font.weight: present ? 400 : 300
                    font.italic: !present
                    font.pixelSize: 14
                    Layout.fillWidth: true
                }
            }

            RowLayout {
                spacing: 4
                Layout.fillWidth: true

                Text {
                    text: qsTr("Public IPv6:")
                    color: "#878D97"
                    font.pixelSize: 14
                }

                AddressText {
                    key: "publicIPv6"
                }
            }
        }

        Loader {
            id: comboBoxLoader

            objectName: "comboBoxLoader"
            active: root.isPriotityComboBoxVisible
            visible: active

            sourceComponent: ComboBoxComponent {
                id: combo

                property bool completed: false
                property bool syncingIndex: false

                function resetToUnset() {
                    combo.syncingIndex = true;
                    combo.currentIndex = -1;
                    combo.syncingIndex = false;
                }

                function tryInitialSync() {
                    var options = root.priorityComboBoxOptions;
                    if (!combo.completed || !options || options.length === 0)
                        return;
                    var priority = root.interfaceData ? root.interfaceData.priority : undefined;
                    var found = -1;
                    if (typeof priority === "number" && priority > 0) {
                        for (var i = 0; i < options.length; ++i) {
                            if (options[i].value === priority) {
                                found = i;
                                break;
                            }
                        }
                    }
                    combo.syncingIndex = true;
                    combo.currentIndex = found;
                    combo.syncingIndex = false;
                }

                objectName: "priorityComboBox"
                width: 120
                checkedColor: "#191D24"
                model: root.priorityComboBoxOptions
                textRole: "label"

                contentItem: Text {
                    objectName: "priorityText"
                    leftPadding: 15
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    color: "#EBECED"
                    font.pixelSize: 14
                    text: {
                        var options = root.priorityComboBoxOptions || [];
                        return combo.currentIndex >= 0 && combo.currentIndex < options.length
                               ? String(options[combo.currentIndex].label) : qsTr("Select");
                    }
                }

                onModelChanged: combo.tryInitialSync()
                onCurrentIndexChanged: {
                    if (combo.syncingIndex || !combo.completed || combo.currentIndex < 0)
                        return;
                    root.interfacePriorityChanged(root.indx,
                                                  root.priorityComboBoxOptions[combo.currentIndex].value);
                }
                Component.onCompleted: {
                    combo.completed = true;
                    combo.tryInitialSync();
                }
            }
        }
    }

    MouseArea {
        id: cardHoverHandler

        objectName: "cardHoverHandler"
        anchors.fill: parent
        enabled: root.isClickable
        hoverEnabled: root.isClickable
        cursorShape: root.isClickable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: root.clicked()
    }
}
