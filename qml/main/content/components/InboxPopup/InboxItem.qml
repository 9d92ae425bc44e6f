import QtQuick
import QtQuick.Layouts
import velquor
import "NotificationIcons.js" as NotificationIcons

// One message of the inbox list: icon, title and summary, and whether it was read. Reports a
// click, and an impression once it has been on screen for half a second while the list shows.
Rectangle {
    id: root

    required property int index
    required property string contentTitle
    required property string contentShortDescription
    required property string icon
    required property string iconSource
    required property bool read
    required property bool drawerVisible
    required property real viewportTop
    required property real viewportBottom
    readonly property bool inView: !pool.pooled && root.drawerVisible
                                   && root.y + root.height > root.viewportTop
                                   && root.y < root.viewportBottom
    // Tests shorten the wait.
    property alias impressionDwellMs: impressionTimer.interval

    signal notificationClicked(int index)
    signal notificationImpression(int index)

    radius: 12
    border.width: 1
    border.color: "#242933"
    color: mouseArea.containsMouse ? "#191D24" : "transparent"
    implicitHeight: Math.max(impl.minItemHeight, contentRow.implicitHeight + impl.verticalInnerPadding)

    QtObject {
        id: impl

        readonly property int verticalInnerPadding: 32
        readonly property int minItemHeight: 72
        readonly property int itemSpacing: 12
        readonly property int impressionDwellMs: 500
        readonly property int iconSize: 36
        readonly property int iconContentSize: 16
        readonly property int horizontalPadding: 20
        readonly property int appIconBackgroundSize: 24
        readonly property string iconGlyph: NotificationIcons.iconForNotification(root.icon)
        readonly property string iconColor: NotificationIcons.iconColor()
    }

    Timer {
        id: impressionTimer

        interval: impl.impressionDwellMs
        running: root.inView
        onTriggered: root.notificationImpression(root.index)
    }

    // The list keeps rows that scroll out for the rows that scroll in: a row put aside is out of
    // view, so it drops its count, and a row taken up again counts from zero like a new one.
    ListView.onPooled: pool.pooled = true
    ListView.onReused: pool.pooled = false

    QtObject {
        id: pool

        property bool pooled: false
    }

    MouseArea {
        id: mouseArea

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.notificationClicked(root.index)
    }

    RowLayout {
        id: contentRow

        spacing: impl.itemSpacing
        anchors.left: parent.left
        anchors.leftMargin: impl.horizontalPadding
        anchors.right: parent.right
        anchors.rightMargin: impl.horizontalPadding
        anchors.verticalCenter: parent.verticalCenter

        Item {
            implicitWidth: impl.iconSize
            implicitHeight: impl.iconSize
            Layout.alignment: Qt.AlignVCenter

            Rectangle {
                width: impl.appIconBackgroundSize
                height: impl.appIconBackgroundSize
                radius: 4
                color: "#191D24"
                anchors.centerIn: parent
                visible: root.iconSource !== ""
            }

            Text {
                objectName: "itemGlyph"
                visible: root.iconSource === ""
                text: impl.iconGlyph
                color: impl.iconColor
                font.family: main.fontAwesome
                font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
                anchors.centerIn: parent
            }

            Loader {
                objectName: "itemAppIcon"
                active: root.iconSource !== ""
                visible: active
                anchors.centerIn: parent
                sourceComponent: AppIcon {
                    width: impl.iconContentSize
                    iconSource: root.iconSource
                    fillMode: Image.PreserveAspectFit
                }
            }
        }

        ColumnLayout {
            spacing: 3
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter

            Text {
                objectName: "itemTitle"
                text: root.contentTitle
                textFormat: Text.PlainText
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                color: root.read ? "#878D97" : "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
                font.weight: root.read ? Font.Normal : 600
            }

            Text {
                objectName: "itemDescription"
                text: root.contentShortDescription
                textFormat: Text.PlainText
                Layout.fillWidth: true
                maximumLineCount: 1
                elide: Text.ElideRight
                color: "#878D97"
                font.family: "Ubuntu"
                font.pixelSize: Math.max(12 * resizeAspectRatio, 11)
            }
        }

        Rectangle {
            radius: 4
            implicitWidth: readLabel.contentWidth + 14
            implicitHeight: 22
            color: "transparent"
            border.width: 1
            border.color: root.read ? "#313741" : "#EB8322"
            Layout.alignment: Qt.AlignVCenter

            Text {
                id: readLabel

                objectName: "readLabel"
                anchors.centerIn: parent
                text: root.read ? qsTr("Read") : qsTr("Unread")
                color: root.read ? "#878D97" : "#EB8322"
                font.family: "Ubuntu"
                font.pixelSize: Math.max(11 * resizeAspectRatio, 10)
            }
        }
    }
}
