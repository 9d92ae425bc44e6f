import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// The standard frame of a page: a dark rounded background, the hero picture and title row while
// a title is set, and the page's `content` in one vertically scrolling area. Objects written
// directly inside a page (not in `content`) stay above the scrolling area and do not scroll.
// Reads `main` and `resizeAspectRatio` of the main window through its context.
Rectangle {
    id: root

    property string title: ""
    property string headerImage: ""
    property bool isSubpage: false
    property string subpageGameIcon: ""
    property bool newFeature: false
    property var headerButtons: null
    property bool scrollEnabled: true
    property bool isTransparent: false
    // Set by the page loader while it slides the page in from the side.
    property bool slidingIn: false
    // A page that changes under a cover (a live chart) is drawn live there: drawn into the
    // texture it would be drawn anew, all of it, with each change.
    property bool liveUnderCover: false
    property alias content: contentItem.data
    property alias flickable: flickable
    property alias reservedHeaderHeight: columnLayout.reservedHeaderHeight

    signal backButtonClicked()

    color: root.isTransparent ? "transparent" : Qt.rgba(11 / 255, 12 / 255, 15 / 255, 1)
    radius: main.radiusWindow
    clip: true
    // Under the window's dimming cover (a modal, a drawer, a side panel) the page can neither be
    // used nor more than dimly seen, and it stands still: it is drawn once into a texture that
    // every frame of the cover reuses (what changes on it draws the texture anew), instead of
    // its pictures, texts and cards at each frame. Where the page stands on whole pixels each
    // texel of that picture falls on one pixel: the nearest texel is the very picture that
    // filtering gives, for a fraction of what filtering costs a software renderer at each frame.
    // The blurred cover draws the page once into its own snapshot, so it needs no texture here.
    // Sliding in, the page moves but does not change: each frame of the slide draws its picture
    // instead of all it holds, moved by whole pixels, which in motion looks the same.
    layer.enabled: (main.overlay === true && !root.liveUnderCover) || root.slidingIn
    layer.smooth: !(root.slidingIn || (main.overlay === true && pageImpl.onWholePixels()))

    onScrollEnabledChanged: flickable.contentY = 0

    QtObject {
        id: pageImpl

        // Read as the cover comes: the page does not move under it, and what moves the page in
        // the window (the scale, the side bar, a banner above it) also changes its size.
        function onWholePixels() {
            var ratio = Screen.devicePixelRatio;
            var origin = root.mapToItem(null, 0, 0);
            return [origin.x, origin.y, root.width, root.height].every(function (value) {
                return Number.isInteger(value * ratio);
            });
        }
    }

    Flickable {
        id: flickable

        anchors.fill: parent
        clip: true
        interactive: root.scrollEnabled
        contentWidth: root.width
        contentHeight: columnLayout.height

        ScrollBar.vertical: CustomScrollBar {
            id: flickableScroll

            anchors.right: parent.right
            anchors.rightMargin: 8
            policy: root.scrollEnabled ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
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

        Loader {
            id: heroLoader

            anchors.top: parent.top
            width: flickable.width
            height: heroLoader.active ? 195 : 0
            active: root.title !== ""
            visible: heroLoader.active

            sourceComponent: Image {
                id: heroImage

                source: "qrc:/qt/qml/velquor/content/assets/images/pageHeros/"
                        + (resizeAspectRatio < 1 ? "1080x608" : "1440x810") + "/" + root.headerImage
                sourceSize.width: root.width
                sourceSize.height: 195
            }
        }

        ColumnLayout {
            id: columnLayout

            readonly property int preferredTitleHeight: 44
            readonly property int reservedHeaderHeight: heroLoader.active
                                                        ? columnLayout.anchors.topMargin + columnLayout.spacing
                                                          + columnLayout.preferredTitleHeight
                                                        : 0

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.leftMargin: 36
            anchors.rightMargin: 36
            anchors.topMargin: heroLoader.active ? 36 : 0
            spacing: 32

            Loader {
                active: heroLoader.active
                visible: active
                Layout.fillWidth: true
                Layout.preferredHeight: columnLayout.preferredTitleHeight

                sourceComponent: RowLayout {
                    spacing: 0

                    Loader {
                        active: root.isSubpage
                        visible: active
                        Layout.rightMargin: 16
                        Layout.alignment: Qt.AlignVCenter

                        sourceComponent: Text {
                            objectName: "backArrow"
                            text: LayoutMirroring.enabled ? "\uf061" : "\uf060"
                            font.family: main.fontAwesome
                            font.pixelSize: 16
                            color: "#EBECED"

                            MouseArea {
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: root.backButtonClicked()
                            }
                        }
                    }

                    Loader {
                        active: root.subpageGameIcon !== ""
                        visible: active
                        Layout.leftMargin: 24
                        Layout.rightMargin: 16
                        Layout.alignment: Qt.AlignVCenter

                        sourceComponent: AppIcon {
                            width: 40
                            height: 40
                            iconSource: root.subpageGameIcon
                        }
                    }

                    Text {
                        id: titleText

                        text: root.title
                        color: "#EBECED"
                        font.family: "Ubuntu"
                        font.pixelSize: 24
                        font.bold: true
                        textFormat: Text.PlainText
                        Layout.alignment: Qt.AlignVCenter
                    }

                    Loader {
                        objectName: "newFeatureTag"
                        active: root.newFeature
                        visible: active
                        Layout.preferredWidth: item ? item.implicitWidth : 0
                        Layout.preferredHeight: 18
                        Layout.leftMargin: 16
                        Layout.alignment: Qt.AlignVCenter

                        sourceComponent: Rectangle {
                            radius: 8
                            color: "#243c3e"
                            implicitWidth: newFeatureText.implicitWidth + 16
                            implicitHeight: 18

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

                    Item {
                        id: headerButtonsItem

                        data: root.headerButtons ? [root.headerButtons] : []
                        Layout.fillWidth: true
                        Layout.preferredHeight: columnLayout.preferredTitleHeight
                        Layout.alignment: Qt.AlignVCenter
                    }
                }
            }

            Item {
                id: contentItem

                implicitHeight: contentItem.childrenRect.height + columnLayout.anchors.topMargin
                Layout.fillWidth: true
                Layout.preferredHeight: contentItem.implicitHeight
            }
        }
    }
}
