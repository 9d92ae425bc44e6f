import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// The "PC boost" page: a tab bar over the System tweaks, RAM cleaner and DNS Optimizer tabs,
// created together; only the selected one shows. Over the page it hosts the RAM cleaner's error
// modal and the drawer that adds programs to its allow list, each created when the RAM cleaner
// tab activates its loader and destroyed when it closes.
Velquor_Page {
    id: performanceBoost

    // The tab selected at creation (the "Run now" of a failed automatic cleanup asks for 1).
    property int currentTabIndex: 0
    property bool newFeatureAvailable: false

    readonly property var tabModel: [qsTr("System tweaks"), qsTr("RAM cleaner"), qsTr("DNS Optimizer")]
    readonly property real r: main.resizeAspectRatio

    function scrollPageTo(item) {
        if (item === null || item === undefined)
            return;
        const view = performanceBoost.flickable;
        const itemTop = item.mapToItem(view.contentItem, 0, 0).y;
        const itemBottom = itemTop + item.height;
        const flickableHeight = view.height;
        let target;
        if (itemBottom > view.contentY + flickableHeight)
            target = itemBottom - flickableHeight;
        else if (itemTop < view.contentY)
            target = itemTop;
        else
            return;
        view.contentY = Math.max(0, Math.min(view.contentHeight - flickableHeight, target));
    }

    title: qsTr("PC boost")
    headerImage: "PerformanceBoost.png"
    scrollEnabled: containerRoot.height + 44 * performanceBoost.r + 24 + 72 > performanceBoost.height

    Component.onCompleted: performanceBoost.newFeatureAvailable = ZodAvevaController.newFeatureAvailable
    Component.onDestruction: ZodAvevaController.newFeatureAvailable = false

    content: ColumnLayout {
        id: containerRoot

        width: parent ? parent.width : 0
        spacing: 0

        TabBar {
            id: bar

            objectName: "tabBar"
            Layout.fillWidth: true
            Layout.preferredHeight: 44 * performanceBoost.r
            currentIndex: performanceBoost.currentTabIndex

            background: Rectangle {
                color: "transparent"
                radius: 8 * performanceBoost.r
            }

            Repeater {
                model: performanceBoost.tabModel

                delegate: TabButton {
                    id: tabButton

                    required property int index
                    required property string modelData

                    readonly property color tabColor: bar.currentIndex === tabButton.index ? "#111317" : "#0B0C0F"

                    objectName: "tab" + tabButton.index
                    width: tabContent.implicitWidth + 32 * performanceBoost.r
                    height: 44 * performanceBoost.r
                    onPressed: {
                        bar.currentIndex = tabButton.index;
                        ZodAvevaController.markNewFeatureSeen("system_tweaks_tab");
                    }

                    background: Rectangle {
                        radius: 8 * performanceBoost.r
                        color: tabButton.tabColor

                        Rectangle {
                            width: parent.width
                            height: parent.height / 3
                            anchors.bottom: parent.bottom
                            color: tabButton.tabColor
                        }
                    }

                    contentItem: RowLayout {
                        id: tabContent

                        width: implicitWidth

                        Text {
                            objectName: "tabLabel"
                            Layout.alignment: Qt.AlignCenter
                            text: tabButton.modelData
                            color: bar.currentIndex === tabButton.index ? "#EBECED" : "#878D97"
                            font.family: "Ubuntu"
                            font.weight: 600
                            font.pixelSize: Math.max(16 * performanceBoost.r, 14)
                        }

                        Loader {
                            objectName: "newBadge"
                            Layout.alignment: Qt.AlignCenter
                            active: tabButton.index === 0
                                    && ZodAvevaController.seenNewFeatures.indexOf("system_tweaks_tab") < 0
                            visible: active
                            // Implicit size too, so that the row and the tab make room for it.
                            sourceComponent: Rectangle {
                                width: newFeatureText.width + 16
                                height: 20
                                implicitWidth: width
                                implicitHeight: height
                                radius: 8
                                color: "#243c3e"

                                Text {
                                    id: newFeatureText

                                    anchors.centerIn: parent
                                    text: qsTr("New")
                                    color: "#22EBA3"
                                    font.pixelSize: 14
                                    font.bold: true
                                }
                            }
                        }
                    }

                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }
                }
            }
        }

        StackLayout {
            id: stack

            objectName: "tabStack"
            width: parent ? parent.width : 0
            Layout.fillWidth: true
            currentIndex: bar.currentIndex
            Layout.preferredHeight: stack.currentIndex === 0 ? systemTweaksTab.implicitHeight
                                  : stack.currentIndex === 1 ? ramCleanerTab.implicitHeight
                                  : stack.currentIndex === 2 ? dnsOptimizerTab.implicitHeight : 0

            SystemTweaksTab {
                id: systemTweaksTab

                objectName: "systemTweaksTab"
                Layout.fillWidth: true
                newFeatureAvailable: performanceBoost.newFeatureAvailable
            }

            RamCleanerTab {
                id: ramCleanerTab

                objectName: "ramCleanerTab"
                Layout.fillWidth: true
                visible: StackLayout.isCurrentItem
                modalRamCleaner: modalRamCleaner
                addAppDrawer: addAppDrawer
                onNeedScrollPageTo: item => performanceBoost.scrollPageTo(item)
            }

            DNSOptimizerTab {
                id: dnsOptimizerTab

                objectName: "dnsOptimizerTab"
                Layout.fillWidth: true
            }
        }
    }

    Loader {
        id: modalRamCleaner

        objectName: "modalRamCleaner"
        anchors.centerIn: parent
        active: false
        visible: modalRamCleaner.active
        sourceComponent: RamCleanerErrorModal {
            anchors.centerIn: parent
            onClosed: modalRamCleaner.active = false
        }
    }

    Loader {
        id: addAppDrawer

        objectName: "addAppDrawer"
        width: performanceBoost.width
        height: performanceBoost.height
        active: false
        visible: addAppDrawer.active
        sourceComponent: AddAppDrawer {
            onClosed: {
                main.overlay = false;
                addAppDrawer.active = false;
            }
            Component.onCompleted: {
                main.overlay = true;
                open();
            }
        }
    }
}
