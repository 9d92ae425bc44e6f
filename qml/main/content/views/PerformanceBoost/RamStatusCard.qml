import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velquor.Widgets
import velquor

// The "RAM cleaner" card: memory in use as a bar and in GB, the "Needs cleaning" tag, optionally
// when the last cleanup ended, the Clean and Cancel buttons, and while a cleanup waits for the
// administrator's password (to start Velquor's helper) what the system asks and where; Cancel
// calls the cleanup off then too. Everything follows the RAM optimizer; a host may replace
// `abortOptimization()` on its instance (the buttons call the card's functions as members of the
// card), and gives the card `noticeHeight` more room while a notice shows. While Velquor's helper,
// which does the cleanups, is not running, the card says so and why, and Clean says that it starts
// the helper (or, after a start that failed, why that failed); the card looks again whenever it is
// shown, and every 15 s while it is.
Rectangle {
    id: ramStatusCard

    readonly property bool isCleaning: RamOptimizer.optimizationRunning
    property alias lastCleanupTextVisible: lastCleanupTextItem.visible
    readonly property bool helperMissing: RamOptimizer.helperMissing !== ""
    // The room the notices take below the rest, 0 while none shows.
    readonly property real noticeHeight: (passwordNotice.visible ? passwordNotice.implicitHeight + ramStatusColumn.spacing : 0)
                                         + (helperNotice.visible ? helperNotice.implicitHeight + ramStatusColumn.spacing : 0)

    function startOptimization() {
        if (ramStatusCard.isCleaning)
            return;
        TrackManager.track(TrackReasons.PC_BOOST_RAM_CLEANER_CLEANING_USED);
        RamOptimizer.manualOptimizeRam();
    }

    function abortOptimization() {
        if (ramStatusCard.isCleaning)
            RamOptimizer.abortOptimization();
    }

    // Why no helper runs, and what Clean does about it or why its last start failed.
    function helperMissingText() {
        const missing = RamOptimizer.helperMissing;
        const failed = RamOptimizer.startFailure;
        if (failed === "")
            return qsTr("%1 Clean starts it first, and the system asks for an administrator's password.").arg(missing);
        const failure = qsTr("Its last start failed: %1").arg(failed);
        return missing === failed ? failure : missing + " " + failure;
    }

    onVisibleChanged: {
        if (ramStatusCard.visible)
            RamOptimizer.refreshReadiness();
    }
    Component.onCompleted: {
        if (ramStatusCard.visible)
            RamOptimizer.refreshReadiness();
    }

    // A helper that routing started meanwhile, or that ended, shows here too.
    Timer {
        interval: 15000
        repeat: true
        running: ramStatusCard.visible
        onTriggered: RamOptimizer.refreshReadiness()
    }

    // `mib` in GB (1024 MiB each) with `decimals` digits, halfway values rounded up, a point as
    // decimal separator whatever the language.
    function gigabytes(mib, decimals) {
        const factor = Math.pow(10, decimals);
        // The small offset keeps values that are halfway in decimal from falling below it in
        // binary.
        return (Math.floor(mib / 1024 * factor + 0.5 + 1e-9) / factor).toFixed(decimals);
    }

    radius: 8
    color: "#111317"

    ColumnLayout {
        id: ramStatusColumn

        anchors.fill: parent
        anchors.margins: 24
        spacing: 24

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Text {
                text: qsTr("RAM cleaner")
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 18
                font.weight: 700
                font.bold: true
            }

            VQHelpTooltip {
                tooltip: qsTr("Boost system performance by clearing unnecessary memory.<br>Useful after extended use or when multiple apps are running.")
                hoverColor: "#555C68"
                font.pixelSize: 16
            }

            Rectangle {
                objectName: "needsCleaningTag"
                Layout.preferredWidth: statusRow.implicitWidth + 16
                Layout.preferredHeight: 24
                Layout.leftMargin: 8
                radius: 4
                color: "#1AEDD80D"
                visible: RamOptimizer.ramOptimizationNeeded

                RowLayout {
                    id: statusRow

                    anchors.centerIn: parent
                    spacing: 4

                    Text {
                        text: "\uf06a"
                        color: "#EDD80D"
                        font.family: main.fontAwesome
                        font.pixelSize: 12
                    }

                    Text {
                        id: statusText

                        text: qsTr("Needs cleaning")
                        color: "#EDD80D"
                        font.family: "Ubuntu"
                        font.pixelSize: 14
                    }
                }
            }

            Rectangle {
                Layout.preferredWidth: 1
                Layout.preferredHeight: 22
                Layout.alignment: Qt.AlignVCenter
                color: "#242933"
                visible: lastCleanupTextItem.visible
            }

            Text {
                id: lastCleanupTextItem

                objectName: "lastCleanupText"
                Layout.preferredWidth: implicitWidth
                visible: false
                text: qsTr("Last cleanup on %1").arg(
                          Scripts.formatTimestampWithLocale(RamOptimizer.lastRunTstamp,
                                                            AppController.applicationLanguage))
                color: "#878D97"
                font.family: "Ubuntu"
                font.pixelSize: 14
                font.weight: 400
            }

            Item {
                Layout.fillWidth: true
            }

            Button {
                id: cancelButton

                objectName: "cancelButton"
                Layout.preferredWidth: cancelButtonContent.implicitWidth + 28
                Layout.preferredHeight: 44
                visible: ramStatusCard.isCleaning
                onClicked: ramStatusCard.abortOptimization()

                background: Rectangle {
                    radius: 4
                    border.width: 1
                    border.color: "#313741"
                    color: cancelButtonHoverHandler.hovered ? "#191D24" : "transparent"
                }

                contentItem: Text {
                    id: cancelButtonContent

                    text: qsTr("Cancel")
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: "#EBECED"
                    font.family: "Ubuntu"
                    font.pixelSize: 16
                    font.weight: 500
                }

                HoverHandler {
                    id: cancelButtonHoverHandler

                    cursorShape: Qt.PointingHandCursor
                }
            }

            Button {
                id: cleanButton

                objectName: "cleanButton"
                Layout.preferredWidth: cleanButtonContent.implicitWidth + 28
                Layout.preferredHeight: 44
                Layout.leftMargin: 8
                enabled: !ramStatusCard.isCleaning
                onClicked: ramStatusCard.startOptimization()

                background: Rectangle {
                    radius: 4
                    color: !cleanButton.enabled ? "#242933" : cleanButton.hovered ? "#EC4046" : "#F52929"
                }

                contentItem: Item {
                    implicitWidth: cleanButtonContent.implicitWidth
                    implicitHeight: cleanButtonContent.implicitHeight

                    RowLayout {
                        id: cleanButtonContent

                        anchors.centerIn: parent
                        spacing: 8

                        Image {
                            Layout.preferredWidth: 24
                            Layout.preferredHeight: 24
                            Layout.leftMargin: 4
                            source: "qrc:/qt/qml/velquor/content/assets/images/icons/broom-wide-circle-bolt.svg"
                            sourceSize.width: 24
                            sourceSize.height: 24
                            opacity: cleanButton.enabled ? 1 : 0.5
                        }

                        Text {
                            objectName: "cleanButtonText"
                            text: !ramStatusCard.helperMissing ? qsTr("Clean")
                                  : RamOptimizer.startFailure === "" ? qsTr("Start helper and clean")
                                  : qsTr("Try again")
                            color: cleanButton.enabled ? "#EBECED" : "#878D97"
                            font.family: "Ubuntu"
                            font.pixelSize: 16
                            font.weight: 700
                            font.bold: true
                        }
                    }
                }

                HoverHandler {
                    enabled: !ramStatusCard.isCleaning
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }

        Rectangle {
            id: track

            Layout.fillWidth: true
            Layout.preferredHeight: 24
            radius: 4
            color: "#191D24"

            MeterFill {
                id: progressBar

                objectName: "progressBar"
                height: track.height
                fraction: RamOptimizer.ramTotal > 0 ? RamOptimizer.ramUsed / RamOptimizer.ramTotal : 0
                duration: 500
                radius: 4
                clip: true
                gradient: Gradient {
                    orientation: Gradient.Horizontal

                    GradientStop {
                        position: 0
                        color: Qt.rgba(0x40 / 255, 0x83 / 255, 1, 0.25)
                    }
                    GradientStop {
                        position: 1
                        color: Qt.rgba(0x40 / 255, 0x83 / 255, 1, 0.5)
                    }
                }

                Rectangle {
                    id: shimmer

                    height: progressBar.height
                    width: progressBar.width / 3
                    visible: ramStatusCard.isCleaning
                    gradient: Gradient {
                        orientation: Gradient.Horizontal

                        GradientStop {
                            position: 0
                            color: "transparent"
                        }
                        GradientStop {
                            position: 0.5
                            color: Qt.rgba(0x40 / 255, 0x83 / 255, 1, 0.5)
                        }
                        GradientStop {
                            position: 1
                            color: "transparent"
                        }
                    }

                    NumberAnimation on x {
                        running: ramStatusCard.isCleaning
                        from: progressBar.width
                        to: -progressBar.width / 3
                        duration: 1000
                        loops: Animation.Infinite
                        paused: running && !UserPresence.drawingAllowed
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 0

            Rectangle {
                Layout.preferredWidth: 14
                Layout.preferredHeight: 14
                Layout.leftMargin: 5
                Layout.rightMargin: 5
                radius: 4
                color: "#4083FF"
            }

            Text {
                Layout.leftMargin: 4
                text: qsTr("Used")
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 14
                font.weight: 700
                font.bold: true
            }

            Text {
                objectName: "usedFigure"
                Layout.leftMargin: 4
                text: qsTr("%1 GB").arg(ramStatusCard.gigabytes(RamOptimizer.ramUsed, 1))
                color: "#878D97"
                font.family: "Ubuntu"
                font.pixelSize: 14
            }

            Item {
                Layout.preferredWidth: 16
            }

            Rectangle {
                Layout.preferredWidth: 14
                Layout.preferredHeight: 14
                Layout.leftMargin: 5
                Layout.rightMargin: 5
                radius: 4
                color: "#191D24"
                border.width: 1
                border.color: "#313741"
            }

            Text {
                Layout.leftMargin: 4
                text: qsTr("Free")
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 14
                font.weight: 700
                font.bold: true
            }

            Text {
                objectName: "freeFigure"
                Layout.leftMargin: 4
                text: qsTr("%1 GB").arg(ramStatusCard.gigabytes(RamOptimizer.ramTotal - RamOptimizer.ramUsed, 1))
                color: "#878D97"
                font.family: "Ubuntu"
                font.pixelSize: 14
            }

            Item {
                Layout.fillWidth: true
            }

            Text {
                objectName: "totalFigure"
                text: qsTr("%1 GB total").arg(ramStatusCard.gigabytes(RamOptimizer.ramTotal, 0))
                color: "#878D97"
                font.family: "Ubuntu"
                font.pixelSize: 14
            }
        }

        VQInlineMessage {
            id: passwordNotice

            objectName: "passwordNotice"
            Layout.fillWidth: true
            visible: RamOptimizer.waitingFor !== ""
            type: VQInlineMessage.Type.Warning
            title: qsTr("Password needed")
            description: RamOptimizer.waitingFor
        }

        VQInlineMessage {
            id: helperNotice

            objectName: "helperNotice"
            Layout.fillWidth: true
            visible: ramStatusCard.helperMissing && !ramStatusCard.isCleaning
            type: RamOptimizer.startFailure === "" ? VQInlineMessage.Type.Warning : VQInlineMessage.Type.Error
            title: qsTr("Velquor's helper is not running")
            description: ramStatusCard.helperMissingText()
        }
    }
}
