import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velquor.DesignTokens
import velquor

// One of the service's messages over the whole window: icon, title and subtitle, then its error
// state or its body (picture before or after the Markdown text), then paging and its actions.
// The queue writes what it shows and handles every signal; the modal closes itself only on
// Escape. Service texts are plain text; the body comes in the receiver's safe Markdown form.
Dialog {
    id: root

    property int currentIndex: 0
    property int totalCount: 1
    property bool hasError: false
    property string errorReason: ""
    property string notifTitle: ""
    property string notifSubtitle: ""
    property string notifBodyText: ""
    property string notifIcon: ""
    property string notifIconColor: "#878D97"
    property string notifIconSource: ""
    property string notifImageUrl: ""
    property string notifCtaText: ""
    property string notifSecondaryCtaText: ""
    property string notifTemplateSlug: ""
    // Tests and figures read the body's view (its pieces and their layout).
    readonly property alias bodyView: bodyView

    signal closeClicked()
    signal ctaClicked()
    signal dismissClicked()
    signal previousClicked()
    signal nextClicked()
    signal retryClicked()

    QtObject {
        id: impl

        readonly property int headerIconSize: 38
        readonly property int footerButtonPadding: 24
        readonly property int footerButtonMaxWidth: 270
        readonly property int footerButtonHeight: 36
        readonly property real defaultImageAspectRatio: 201 / 640
        readonly property string errorTitleText: root.errorReason === "http_client"
                                                 ? qsTr("This message its no longer available.")
                                                 : root.errorReason === "timeout" ? qsTr("We couldn't load this message right now.")
                                                                                  : qsTr("Oops, something went wrong...")
        readonly property bool isImageLastTemplate: root.notifTemplateSlug === "desktop-rich-message-image-last"
        readonly property string imageSource: root.notifImageUrl !== "" ? "image://cache/" + root.notifImageUrl : ""
    }

    objectName: "fullscreenMessageModal"
    modal: true
    // Opened, it holds the keyboard, so that Escape reaches it.
    focus: true
    padding: 12
    parent: Overlay.overlay
    anchors.centerIn: parent
    implicitWidth: 668 * resizeAspectRatio
    implicitHeight: 681 * resizeAspectRatio
    closePolicy: Popup.CloseOnEscape

    // The busy cover ("Starting Proxy" after the login, say) that opens over it goes with the
    // keyboard: the window's keys then reached nothing and Escape no longer closed it.
    Connections {
        target: main

        function onBlurChanged() {
            if (!main.blur)
                Qt.callLater(() => {
                    if (root.opened && !main.blur)
                        root.forceActiveFocus();
                });
        }
    }

    background: Rectangle {
        radius: 16
        color: "#111317"
    }

    contentItem: ColumnLayout {
        id: modalContent

        spacing: 0

        Rectangle {
            color: "#111317"
            implicitHeight: headerRow.implicitHeight + 24
            Layout.fillWidth: true

            RowLayout {
                id: headerRow

                anchors.fill: parent
                anchors.margins: 12
                spacing: 16

                Item {
                    implicitWidth: impl.headerIconSize
                    implicitHeight: impl.headerIconSize
                    Layout.alignment: Qt.AlignTop

                    Rectangle {
                        anchors.fill: parent
                        radius: 8
                        color: "#111317"
                        visible: root.hasError || root.notifIconSource === ""
                    }

                    Text {
                        objectName: "modalGlyph"
                        anchors.centerIn: parent
                        visible: root.hasError || root.notifIconSource === ""
                        text: root.hasError ? "\uf071" : root.notifIcon
                        color: root.hasError ? "#EBECED" : root.notifIconColor
                        font.family: main.fontAwesome
                        font.pixelSize: root.hasError ? 28 : Math.max(16 * resizeAspectRatio, 14)
                    }

                    Loader {
                        objectName: "modalIconLoader"
                        anchors.fill: parent
                        active: !root.hasError && root.notifIconSource !== ""
                        visible: active

                        sourceComponent: AppIcon {
                            iconSource: root.notifIconSource
                            width: impl.headerIconSize
                            fillMode: Image.PreserveAspectCrop
                        }
                    }
                }

                ColumnLayout {
                    spacing: 8
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter

                    Text {
                        objectName: "modalTitle"
                        text: root.hasError ? impl.errorTitleText : root.notifTitle
                        textFormat: Text.PlainText
                        color: "#EBECED"
                        font.family: "Ubuntu"
                        font.pixelSize: Math.max(16 * resizeAspectRatio, 14)
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }

                    Text {
                        objectName: "modalSubtitle"
                        text: root.notifSubtitle
                        textFormat: Text.PlainText
                        visible: !root.hasError
                        color: "#878D97"
                        font.family: "Ubuntu"
                        font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }
                }

                Item {
                    implicitWidth: 28
                    implicitHeight: 28
                    Layout.alignment: Qt.AlignTop

                    Text {
                        anchors.centerIn: parent
                        text: "\uf00d"
                        color: headerCloseHover.containsMouse ? "#EBECED" : "#878D97"
                        font.family: main.fontAwesome
                        font.pixelSize: 14
                    }

                    MouseArea {
                        id: headerCloseHover

                        objectName: "headerCloseHover"
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.closeClicked()
                    }
                }
            }
        }

        Item {
            id: bodyContainer

            Layout.fillWidth: true
            Layout.fillHeight: true

            NotificationErrorState {
                objectName: "modalErrorState"
                anchors.centerIn: parent
                reason: root.errorReason
                visible: root.hasError
                onRetryClicked: root.retryClicked()
            }

            MessageMarkdownView {
                id: bodyView

                objectName: "bodyFlickable"
                anchors.fill: parent
                anchors.rightMargin: 13
                visible: !root.hasError
                markdown: root.notifBodyText
                textLeftMargin: 12
                textPixelSize: Math.max(14 * resizeAspectRatio, 12)

                header: ColumnLayout {
                    width: bodyView.width
                    spacing: 0

                    MessagePicture {
                        objectName: "modalImageTop"
                        visible: root.notifImageUrl.length > 0 && !impl.isImageLastTemplate
                        source: impl.imageSource
                        aspectRatio: impl.defaultImageAspectRatio
                        placeholder: false
                        Layout.fillWidth: true
                        Layout.leftMargin: 12
                        Layout.rightMargin: 12
                    }

                    Text {
                        objectName: "modalBodyTitle"
                        text: root.notifTitle
                        textFormat: Text.PlainText
                        visible: text !== ""
                        wrapMode: Text.WordWrap
                        color: "#EBECED"
                        font.family: "Ubuntu"
                        font.weight: 700
                        font.pixelSize: Math.max(22 * resizeAspectRatio, 18)
                        Layout.fillWidth: true
                        Layout.leftMargin: 12
                        Layout.topMargin: 24
                    }

                    // The body's distance from the title.
                    Item {
                        visible: root.notifBodyText !== ""
                        Layout.preferredHeight: 16
                    }
                }

                footer: ColumnLayout {
                    width: bodyView.width
                    spacing: 0

                    MessagePicture {
                        objectName: "modalImageBottom"
                        visible: root.notifImageUrl.length > 0 && impl.isImageLastTemplate
                        source: impl.imageSource
                        aspectRatio: impl.defaultImageAspectRatio
                        placeholder: false
                        Layout.fillWidth: true
                        Layout.topMargin: 16
                    }
                }
            }

            CustomScrollBar {
                id: bodyScrollBar

                orientation: Qt.Vertical
                position: bodyView.visibleArea.yPosition
                size: bodyView.visibleArea.heightRatio
                visible: !root.hasError && bodyView.contentHeight > bodyView.height
                anchors.right: bodyContainer.right
                anchors.top: bodyContainer.top
                anchors.bottom: bodyContainer.bottom
                background: null
                onPositionChanged: {
                    if (bodyScrollBar.active)
                        bodyView.contentY = bodyView.originY + bodyScrollBar.position * bodyView.contentHeight;
                }

                contentItem: Rectangle {
                    radius: 20
                    implicitWidth: 8
                    color: bodyScrollBarHover.hovered ? "#878D97" : "#191D24"

                    Behavior on color {
                        ColorAnimation {
                            duration: 150
                        }
                    }

                    HoverHandler {
                        id: bodyScrollBarHover
                    }
                }
            }
        }

        Rectangle {
            color: "#111317"
            implicitHeight: footerRow.implicitHeight + 24
            Layout.fillWidth: true

            RowLayout {
                id: footerRow

                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12

                RowLayout {
                    objectName: "modalNavigation"
                    spacing: 12
                    visible: !root.hasError && root.totalCount > 1

                    Item {
                        implicitWidth: 32
                        implicitHeight: 32

                        Text {
                            anchors.centerIn: parent
                            text: LayoutMirroring.enabled ? "\uf054" : "\uf053"
                            font.family: main.fontAwesome
                            font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
                            color: root.currentIndex <= 0 ? "#2D3240" : prevMouseArea.containsMouse ? "#EBECED" : "#878D97"
                        }

                        MouseArea {
                            id: prevMouseArea

                            objectName: "prevMouseArea"
                            anchors.fill: parent
                            hoverEnabled: true
                            enabled: root.currentIndex > 0
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.previousClicked()
                        }
                    }

                    Text {
                        objectName: "modalPageCounter"
                        text: qsTr("%1 of %2").arg(root.currentIndex + 1).arg(root.totalCount)
                        color: "#EBECED"
                        font.family: "Ubuntu"
                        font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
                    }

                    Item {
                        implicitWidth: 32
                        implicitHeight: 32

                        Text {
                            anchors.centerIn: parent
                            text: LayoutMirroring.enabled ? "\uf053" : "\uf054"
                            font.family: main.fontAwesome
                            font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
                            color: root.currentIndex >= root.totalCount - 1 ? "#2D3240"
                                                                              : nextMouseArea.containsMouse ? "#EBECED" : "#878D97"
                        }

                        MouseArea {
                            id: nextMouseArea

                            objectName: "nextMouseArea"
                            anchors.fill: parent
                            hoverEnabled: true
                            enabled: root.currentIndex < root.totalCount - 1
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.nextClicked()
                        }
                    }
                }

                Item {
                    Layout.fillWidth: true
                }

                RowLayout {
                    spacing: 21
                    layoutDirection: Qt.RightToLeft

                    MessageButton {
                        objectName: "modalCloseButton"
                        visible: root.hasError
                        label: qsTr("Close")
                        outlined: true
                        labelWeight: 600
                        onClicked: root.closeClicked()
                    }

                    MessageButton {
                        objectName: "modalCtaButton"
                        visible: !root.hasError && root.notifCtaText.length > 0
                        label: root.notifCtaText
                        radius: Theme.comp.button.baseDefaultContainerCornerRadius
                        restColor: Theme.comp.button.filledPrimaryContainerColor.adefault
                        hoverColor: Theme.comp.button.filledPrimaryContainerColor.hovered
                        labelColor: Theme.comp.button.filledPrimaryLabelColor.adefault
                        hoverLabelColor: Theme.comp.button.filledPrimaryLabelColor.hovered
                        labelWeight: 600
                        onClicked: root.ctaClicked()
                    }

                    MessageButton {
                        objectName: "modalDismissButton"
                        visible: !root.hasError && root.notifSecondaryCtaText.length > 0
                        label: root.notifSecondaryCtaText
                        outlined: true
                        onClicked: root.dismissClicked()
                    }
                }
            }
        }
    }
}
