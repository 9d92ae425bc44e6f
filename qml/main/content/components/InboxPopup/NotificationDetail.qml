import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// One message in full inside the inbox drawer: back and close controls, the message's icon,
// title and summary, then its loading blocks, its error state or its body (picture and Markdown
// text), and its action buttons. Shows what the host gives it and reports every choice.
Item {
    id: root

    property var notification: null
    property bool loading: false
    property bool hasError: false
    property string errorReason: ""

    signal backClicked()
    signal closeClicked()
    signal ctaClicked()
    signal retryClicked()
    signal secondaryClicked()

    QtObject {
        id: impl

        readonly property int navBarHeight: 52
        readonly property int headerHeight: 56
        readonly property int horizontalPadding: 20
        readonly property int footerButtonPadding: 24
        readonly property int footerButtonMaxWidth: 270
        readonly property int footerButtonHeight: 36
        readonly property real defaultImageAspectRatio: 201 / 640
        readonly property bool isImageLastTemplate: root.notification !== null
                                                    && root.notification.notifTemplateSlug === "desktop-rich-message-image-last"
        readonly property bool hasPicture: root.notification !== null && root.notification.notifContentType === "image"
                                           && !!root.notification.notifImageUrl
        readonly property string imageSource: root.notification !== null && !!root.notification.notifImageUrl
                                              ? "image://cache/" + root.notification.notifImageUrl : ""
        readonly property bool hasIconPicture: root.notification !== null && !!root.notification.notifIconSource
        readonly property color iconColor: root.notification !== null ? root.notification.notifIconColor : "#878D97"

        function text(key) {
            return root.notification !== null && typeof root.notification[key] === "string" ? root.notification[key] : "";
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: impl.navBarHeight
            color: "transparent"

            Text {
                objectName: "detailBack"
                anchors.left: parent.left
                anchors.leftMargin: impl.horizontalPadding
                anchors.verticalCenter: parent.verticalCenter
                text: LayoutMirroring.enabled ? "\uf061" : "\uf060"
                font.family: main.fontAwesome
                font.pixelSize: 16
                color: backHover.hovered ? "#EBECED" : "#878D97"

                HoverHandler {
                    id: backHover

                    cursorShape: Qt.PointingHandCursor
                }

                MouseArea {
                    objectName: "detailBackArea"
                    anchors.fill: parent
                    anchors.margins: -8
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.backClicked()
                }
            }

            Text {
                objectName: "detailClose"
                anchors.right: parent.right
                anchors.rightMargin: impl.horizontalPadding
                anchors.verticalCenter: parent.verticalCenter
                text: "\uf00d"
                font.family: main.fontAwesome
                font.pixelSize: 16
                color: closeHover.hovered ? "#EBECED" : "#878D97"

                HoverHandler {
                    id: closeHover

                    cursorShape: Qt.PointingHandCursor
                }

                MouseArea {
                    objectName: "detailCloseArea"
                    anchors.fill: parent
                    anchors.margins: -8
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.closeClicked()
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(impl.headerHeight, headerRow.implicitHeight + 24)
            color: "#111317"

            RowLayout {
                id: headerRow

                anchors.fill: parent
                anchors.leftMargin: impl.horizontalPadding
                anchors.rightMargin: impl.horizontalPadding
                anchors.topMargin: 12
                anchors.bottomMargin: 12
                spacing: 12

                Item {
                    implicitWidth: 32
                    implicitHeight: 32
                    Layout.alignment: Qt.AlignVCenter

                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: 2
                        radius: width / 2
                        opacity: 0.12
                        color: impl.iconColor
                        visible: !impl.hasIconPicture
                    }

                    Text {
                        objectName: "detailGlyph"
                        anchors.centerIn: parent
                        visible: !impl.hasIconPicture
                        text: impl.text("notifIcon")
                        color: impl.iconColor
                        font.family: main.fontAwesome
                        font.pixelSize: 12
                    }

                    Loader {
                        objectName: "detailIconPicture"
                        anchors.fill: parent
                        active: impl.hasIconPicture
                        visible: active
                        sourceComponent: AppIcon {
                            width: 32
                            iconSource: impl.text("notifIconSource")
                            fillMode: Image.PreserveAspectFit
                        }
                    }
                }

                ColumnLayout {
                    spacing: 8
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter

                    Text {
                        objectName: "detailTitle"
                        Layout.fillWidth: true
                        text: impl.text("notifTitle")
                        textFormat: Text.PlainText
                        color: "#EBECED"
                        font.family: "Ubuntu"
                        font.weight: 600
                        font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
                        elide: Text.ElideRight
                    }

                    Text {
                        objectName: "detailDescription"
                        Layout.fillWidth: true
                        text: impl.text("notifDescription")
                        textFormat: Text.PlainText
                        color: "#878D97"
                        font.family: "Ubuntu"
                        font.pixelSize: Math.max(12 * resizeAspectRatio, 11)
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                }
            }
        }

        Item {
            id: contentArea

            Layout.fillWidth: true
            Layout.fillHeight: true

            Column {
                id: placeholder

                objectName: "detailPlaceholder"
                visible: root.loading
                spacing: 12
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 16

                Repeater {
                    model: [{ "h": 140, "w": 1, "a": 0.8, "b": 0.3, "d": 800 },
                            { "h": 52, "w": 1, "a": 0.7, "b": 0.25, "d": 1000 },
                            { "h": 52, "w": 0.7, "a": 0.6, "b": 0.2, "d": 1200 }]

                    Rectangle {
                        required property var modelData

                        width: placeholder.width * modelData.w
                        height: modelData.h
                        radius: 8
                        color: "#1A1F27"

                        SequentialAnimation on opacity {
                            running: root.loading
                            loops: Animation.Infinite
                            paused: running && !UserPresence.drawingAllowed

                            NumberAnimation {
                                to: modelData.a
                                duration: modelData.d
                                easing.type: Easing.InOutSine
                            }

                            NumberAnimation {
                                to: modelData.b
                                duration: modelData.d
                                easing.type: Easing.InOutSine
                            }
                        }
                    }
                }
            }

            NotificationErrorState {
                objectName: "detailErrorState"
                anchors.centerIn: parent
                reason: root.errorReason
                visible: !root.loading && root.hasError
                onRetryClicked: root.retryClicked()
            }

            MessageMarkdownView {
                id: bodyView

                objectName: "detailBody"
                anchors.fill: parent
                anchors.topMargin: 12
                visible: !root.loading && !root.hasError
                markdown: impl.text("notifBodyText")
                textLeftMargin: impl.horizontalPadding
                textRightMargin: impl.horizontalPadding
                textPixelSize: Math.max(13 * resizeAspectRatio, 11)

                ScrollBar.vertical: CustomScrollBar {
                    policy: bodyView.contentHeight > bodyView.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                }

                // The picture above the body, 12 apart from what follows it.
                header: ColumnLayout {
                    width: bodyView.width
                    spacing: 12

                    MessagePicture {
                        id: topPicture

                        objectName: "detailImageTop"
                        visible: impl.hasPicture && !impl.isImageLastTemplate
                        source: impl.imageSource
                        aspectRatio: impl.defaultImageAspectRatio
                        Layout.fillWidth: true
                        Layout.leftMargin: impl.horizontalPadding
                        Layout.rightMargin: impl.horizontalPadding
                    }

                    Item {
                        visible: topPicture.visible
                    }
                }

                // 12 below the body, the picture below it and the end space.
                footer: ColumnLayout {
                    width: bodyView.width
                    spacing: 12

                    Item {
                        visible: bodyView.pieceCount > 0
                    }

                    MessagePicture {
                        objectName: "detailImageBottom"
                        visible: impl.hasPicture && impl.isImageLastTemplate
                        source: impl.imageSource
                        aspectRatio: impl.defaultImageAspectRatio
                        Layout.fillWidth: true
                        Layout.leftMargin: impl.horizontalPadding
                        Layout.rightMargin: impl.horizontalPadding
                    }

                    Item {
                        Layout.preferredHeight: 16
                    }
                }
            }
        }

        RowLayout {
            objectName: "detailFooter"
            visible: !root.loading && !root.hasError
            spacing: 21
            Layout.fillWidth: true
            Layout.topMargin: 16
            Layout.bottomMargin: 16
            Layout.leftMargin: 16
            Layout.rightMargin: impl.horizontalPadding

            Item {
                Layout.fillWidth: true
            }

            MessageButton {
                objectName: "detailSecondary"
                label: impl.text("notifSecondaryCtaText")
                restColor: "transparent"
                hoverColor: "#191D24"
                outlined: true
                labelColor: "#EBECED"
                labelWeight: Font.Normal
                padding: impl.footerButtonPadding
                maximumWidth: impl.footerButtonMaxWidth
                minimumHeight: impl.footerButtonHeight
                onClicked: root.secondaryClicked()
            }

            MessageButton {
                objectName: "detailCta"
                label: impl.text("notifCtaText")
                restColor: "#D4232A"
                hoverColor: "#EC4046"
                labelColor: "#FFFFFF"
                labelWeight: 600
                padding: impl.footerButtonPadding
                maximumWidth: impl.footerButtonMaxWidth
                minimumHeight: impl.footerButtonHeight
                onClicked: root.ctaClicked()
            }
        }
    }
}
