import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import TrafficShaperModel
import velquor

// One application of the traffic shaper's list: icon, name, live speeds with usage bars (or limit
// sliders on a custom-limit row), its priority selector or the "Optimized" badge, a "Not applied"
// tag while the system does not have its class (none while it has no class at all, the routed
// game's too), and on "My priorities" the glyph that sets it
// back to the default. The row changes nothing itself: it
// reports choices to the page, which answers whether the model took them.
Item {
    id: processDelegate

    required property int index
    // The role "id" cannot be a property name: it is read through the row's model object.
    required property var model
    readonly property string appId: processDelegate.model.id === undefined ? "" : String(processDelegate.model.id)
    required property string name
    required property string processName
    required property bool showProcessName
    required property var decoration
    required property int policy
    required property bool optimized
    required property int numProcesses
    required property real downloadSpeed
    required property real uploadSpeed
    required property real downloadLimit
    required property real uploadLimit
    // Shaping is on and the system does not have its class.
    required property bool unapplied

    required property int currentTab
    required property url backgroundImage
    required property real downloadBandwidth
    required property real uploadBandwidth
    required property real downloadLimitCap
    required property real uploadLimitCap
    required property var kbpsToMbps
    required property var safeLimit
    required property var priorityOptions
    // The usage bars' fills, one of each direction for every row.
    required property Gradient downloadUsageGradient
    required property Gradient uploadUsageGradient

    // Space above the row's card inside its place in the list (the list draws a divider there).
    property real topInset: 0

    readonly property bool nameShown: resizeAspectRatio === 1
    // Application names come from programs and windows: plain text wherever markup renders.
    readonly property string escapedName: processDelegate.plain(processDelegate.name)

    signal policyChosen(var row, int value)
    signal limitReleased(var row, int limit, int role)
    signal removeClicked(var row)

    function plain(text) {
        return String(text === undefined || text === null ? "" : text)
            .replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
    }

    objectName: "row_" + processDelegate.name
    height: 64

    Rectangle {
        id: card

        y: processDelegate.topInset
        width: processDelegate.width
        height: processDelegate.height
        radius: 6
        color: "#111317"
        border.width: 1
        border.color: "#242933"
    }

    // The decorated background exists on optimized rows only.
    Loader {
        anchors.fill: card
        anchors.margins: 1
        active: processDelegate.optimized

        sourceComponent: Item {
            Image {
                id: optimizedBgImage

                anchors.fill: parent
                source: processDelegate.backgroundImage
                fillMode: Image.PreserveAspectCrop
                layer.enabled: true
                layer.effect: OpacityMaskComponent {
                    maskSource: optimizedBgMask
                }
            }

            Rectangle {
                id: optimizedBgMask

                anchors.fill: optimizedBgImage
                radius: 6
                visible: false
                layer.enabled: true
                layer.smooth: true
            }
        }
    }

    RowLayout {
        anchors.fill: card
        anchors.margins: 16

        Loader {
            objectName: "optimizedBadge"
            active: processDelegate.optimized
            visible: active
            Layout.preferredWidth: priorityBox.implicitWidth
            Layout.preferredHeight: 36
            Layout.alignment: Qt.AlignVCenter

            sourceComponent: RowLayout {
                spacing: 0

                OptimizedMark {
                    Layout.leftMargin: 10
                }

                // 10 px back from the mark's right edge.
                Text {
                    Layout.leftMargin: -10
                    Layout.rightMargin: 10
                    Layout.fillHeight: true
                    Layout.fillWidth: true
                    verticalAlignment: Text.AlignVCenter
                    text: qsTr("Optimized")
                    color: "#EBECED"
                    font.family: "Ubuntu"
                    font.pixelSize: 14
                }
            }
        }

        PrioritySelector {
            id: priorityBox

            visible: !processDelegate.optimized
            policy: processDelegate.policy
            options: processDelegate.priorityOptions
            onChosen: function (value) {
                processDelegate.policyChosen(processDelegate, value);
            }
        }

        Image {
            id: appIcon

            asynchronous: true
            sourceSize.width: 40
            sourceSize.height: 40
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
            fillMode: Image.PreserveAspectFit
            source: processDelegate.decoration && String(processDelegate.decoration) !== ""
                    ? processDelegate.decoration : "qrc:/qt/qml/velquor/content/assets/images/default-game-icon.png"

            HoverHandler {
                id: hhAppIcon

                enabled: !processDelegate.nameShown
                cursorShape: Qt.PointingHandCursor
            }

            // Made only while hovered: every row of the list exists at once.
            Loader {
                active: hhAppIcon.hovered

                sourceComponent: VelquorToolTip {
                    id: appTip

                    hoverTarget: appIcon
                    visible: true
                    title: processDelegate.escapedName
                    titleSuffix: "(" + processDelegate.plain(processDelegate.processName) + ")"
                }
            }
        }

        Item {
            visible: !processDelegate.nameShown && !processBadge.visible
            Layout.fillWidth: true
        }

        Item {
            id: appTextContainer

            visible: processDelegate.nameShown
            Layout.leftMargin: 3
            Layout.alignment: Qt.AlignVCenter
            Layout.preferredWidth: appText.implicitWidth + (appProcessSuffix.visible ? appProcessSuffix.implicitWidth + 8 : 0)
            Layout.preferredHeight: appText.implicitHeight

            Text {
                id: appText

                objectName: "appText"
                anchors.verticalCenter: parent.verticalCenter
                text: processDelegate.name ? processDelegate.name : ""
                textFormat: Text.PlainText
                color: "#EBECED"
                font.bold: true
                font.pixelSize: 14
            }

            Text {
                id: appProcessSuffix

                objectName: "appProcessSuffix"
                anchors.left: appText.right
                anchors.leftMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                visible: processDelegate.nameShown && processDelegate.showProcessName
                text: " (" + processDelegate.processName + ")"
                textFormat: Text.PlainText
                color: "#878D97"
                font.pixelSize: 14
            }
        }

        Rectangle {
            id: processBadge

            objectName: "processBadge"
            visible: processDelegate.appId === "@winapp"
            Layout.preferredWidth: processNumber.implicitWidth + 16
            Layout.preferredHeight: processNumber.implicitHeight + 8
            Layout.leftMargin: processDelegate.nameShown ? 11 : 0
            Layout.rightMargin: processDelegate.nameShown ? 0 : 24
            Layout.alignment: Qt.AlignVCenter
            radius: 6
            color: "transparent"
            border.width: 1
            border.color: "#242933"

            Text {
                id: processNumber

                objectName: "processNumber"
                anchors.centerIn: parent
                text: processDelegate.numProcesses > 0 ? String(processDelegate.numProcesses) : ""
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 12
            }
        }

        Rectangle {
            id: inactiveTag

            objectName: "inactiveTag"
            visible: processDelegate.policy !== TrafficShaperModel.SecondaryPrio && processDelegate.numProcesses === 0
            Layout.preferredHeight: 22
            Layout.preferredWidth: inactiveText.implicitWidth + 12
            Layout.leftMargin: 8
            Layout.alignment: Qt.AlignVCenter
            radius: 4
            color: "transparent"
            border.width: 1
            border.color: "#242933"

            Text {
                id: inactiveText

                anchors.centerIn: parent
                text: qsTr("Inactive")
                color: "#878D97"
                font.pixelSize: 12
            }
        }

        Rectangle {
            id: unappliedTag

            objectName: "unappliedTag"
            visible: processDelegate.unapplied
            Layout.preferredHeight: 22
            Layout.preferredWidth: unappliedText.implicitWidth + 12
            Layout.leftMargin: 8
            Layout.alignment: Qt.AlignVCenter
            radius: 4
            color: "transparent"
            border.width: 1
            border.color: "#EED80E"

            Text {
                id: unappliedText

                objectName: "unappliedText"
                anchors.centerIn: parent
                text: qsTr("Not applied")
                color: "#EED80E"
                font.pixelSize: 12
            }
        }

        Item {
            visible: processDelegate.nameShown
            Layout.fillWidth: true
        }

        SpeedColumn {
            objectName: "downloadColumn"
            visible: processDelegate.policy !== TrafficShaperModel.Block
            glyph: "\uf063"
            glyphColor: "#555C68"
            type: "download"
            row: processDelegate
        }

        Item {
            visible: !processDelegate.nameShown
            Layout.fillWidth: true
        }

        SpeedColumn {
            objectName: "uploadColumn"
            visible: processDelegate.policy !== TrafficShaperModel.Block
            glyph: "\uf062"
            glyphColor: "#878D97"
            type: "upload"
            row: processDelegate
        }

        Item {
            visible: closeIcon.visible && resizeAspectRatio < 1
            Layout.fillWidth: true
        }

        Text {
            id: closeIcon

            objectName: "closeIcon"
            visible: processDelegate.currentTab === 1
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
            text: "\ue59b"
            color: "#878D97"
            font.family: main.fontAwesome
            font.pixelSize: 14

            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: processDelegate.removeClicked(processDelegate)
            }
        }

        Item {
            visible: !processDelegate.nameShown && !closeIcon.visible
            Layout.fillWidth: true
        }
    }
}
