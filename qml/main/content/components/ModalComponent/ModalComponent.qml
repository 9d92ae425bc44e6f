import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// The standard dialog: a header with a one-line title and an optional close cross, a body of up
// to three texts and a footer of up to two action buttons. The buttons only report; the owner
// closes the dialog. The owner copies `opened` into the main window's dimming flag.
Dialog {
    id: dialog

    property alias asyncChangeHandler: asyncReset.data
    property string bodyText: ""
    property string buttonLeftText: ""
    property string buttonRightIcon: ""
    property string buttonRightText: ""
    property var controller: ZodAvevaController
    property alias dialogSubBodyText: dialogSubBodyText
    property int dialogWidth: 0
    property alias footerRectangle: footerRectangle
    property string headerText: ""
    // Titles that come from the core or the service are shown as written.
    property int headerTextFormat: Text.AutoText
    property bool isCloseButtonVisible: false
    property bool isLeftButtonFocused: false
    // Accepted for the pages that set it; the focused button follows isLeftButtonFocused.
    property bool isRightButtonFocused: false
    property bool isRightButtonLoading: false
    property string middleText: ""
    property bool shouldCloseOnEscape: true
    property string subBodyText: ""

    signal closeButtonClicked()
    signal leftButtonClicked()
    signal rightButtonClicked()

    parent: Overlay.overlay
    anchors.centerIn: parent
    closePolicy: dialog.shouldCloseOnEscape ? Popup.CloseOnEscape : Popup.NoAutoClose
    implicitWidth: dialog.dialogWidth !== 0 ? dialog.dialogWidth
                                            : Math.max(500, leftButton.width + rightButton.width + 50)
    implicitHeight: headerRectangle.height + columnDialogBody.height + footerRectangle.height

    onActiveFocusChanged: {
        if (!dialog.activeFocus)
            return;
        if (dialog.isLeftButtonFocused)
            leftButton.forceActiveFocus();
        else
            rightButton.forceActiveFocus();
    }

    background: Rectangle {
        radius: 6
        color: "#111317"
    }

    header: Rectangle {
        id: headerRectangle

        objectName: "header"
        width: dialog.width
        height: dialogHeaderText.contentHeight + 48
        radius: 6
        color: "#111317"

        Label {
            id: dialogHeaderText

            objectName: "title"
            text: dialog.headerText
            textFormat: dialog.headerTextFormat
            visible: true
            elide: Label.ElideRight
            wrapMode: Text.NoWrap
            color: "#EBECED"
            font.family: "Ubuntu"
            font.pixelSize: 18
            font.weight: 600
            font.styleName: "Bold"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 24
            anchors.verticalCenter: parent.verticalCenter

            HoverHandler {
                id: modalHeaderTextHoverHandler

                cursorShape: dialogHeaderText.truncated ? Qt.PointingHandCursor : Qt.ArrowCursor
            }

            VelquorToolTip {
                objectName: "titleToolTip"
                title: dialogHeaderText.text
                visible: dialogHeaderText.truncated && modalHeaderTextHoverHandler.hovered
            }
        }

        Text {
            id: closeButton

            objectName: "closeButton"
            width: 40
            height: 40
            visible: dialog.isCloseButtonVisible
            text: "\uf00d"
            color: "#EBECED"
            font.family: main.fontAwesome
            font.pixelSize: 20 * resizeAspectRatio
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: parent.height / 4
            anchors.verticalCenter: parent.verticalCenter

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    dialog.closeButtonClicked();
                    dialog.close();
                }
            }
        }

        Rectangle {
            width: dialog.width
            height: 1
            color: "#242933"
            anchors.bottom: parent.bottom
        }
    }

    ColumnLayout {
        id: columnDialogBody

        objectName: "body"
        width: parent.width
        spacing: 16

        Label {
            id: dialogBodyText

            objectName: "bodyText"
            text: dialog.bodyText
            visible: dialog.bodyText !== ""
            color: "#EBECED"
            font.pixelSize: 16
            font.weight: 600
            // Words wrap; a word longer than the line (a URL, a path) breaks where it must.
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            linkColor: dialogBodyText.hoveredLink !== "" ? "#EC4046" : "#EBECED"
            Layout.topMargin: 6
            Layout.bottomMargin: dialogSubBodyText.visible ? 0 : 33
            Layout.leftMargin: 12
            Layout.preferredWidth: 0.95 * columnDialogBody.width
            Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
            onLinkActivated: function(link) {
                dialog._openLink(link);
            }

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                cursorShape: dialogBodyText.hoveredLink !== "" ? Qt.PointingHandCursor
                                                               : Qt.ArrowCursor
            }
        }

        Label {
            id: dialogMiddleText

            objectName: "middleText"
            text: dialog.middleText
            visible: dialog.middleText !== ""
            color: "#EBECED"
            font.pixelSize: 14
            font.weight: 500
            wrapMode: Text.WordWrap
            linkColor: dialogMiddleText.hoveredLink !== "" ? "#EC4046" : "#EBECED"
            Layout.topMargin: 6
            Layout.leftMargin: 12
            Layout.preferredWidth: 0.95 * columnDialogBody.width
            Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
            onLinkActivated: function(link) {
                dialog._openLink(link);
            }

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                cursorShape: dialogMiddleText.hoveredLink !== "" ? Qt.PointingHandCursor
                                                                 : Qt.ArrowCursor
            }
        }

        Label {
            id: dialogSubBodyText

            objectName: "subBodyText"
            text: dialog.subBodyText
            visible: dialog.subBodyText !== ""
            color: "#878D97"
            font.pixelSize: 14
            font.weight: 400
            wrapMode: Text.WordWrap
            linkColor: dialogSubBodyText.hoveredLink !== "" ? "#EC4046" : "#EBECED"
            Layout.topMargin: dialogBodyText.visible ? 0 : 4
            Layout.bottomMargin: dialogBodyText.visible ? 31 : 13
            Layout.leftMargin: 12
            Layout.preferredWidth: 0.95 * columnDialogBody.width
            Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
            onLinkActivated: function(link) {
                dialog._openLink(link);
            }

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                cursorShape: dialogSubBodyText.hoveredLink !== "" ? Qt.PointingHandCursor
                                                                  : Qt.ArrowCursor
            }
        }

        Item {
            visible: !footerRectangle.visible
            Layout.preferredHeight: 4
            Layout.fillWidth: true
        }
    }

    // Only web addresses leave the program; any other link target is ignored.
    function _openLink(link) {
        if (ExternalLinks.isWebLink(link))
            Qt.openUrlExternally(link);
    }

    footer: Rectangle {
        id: footerRectangle

        property alias asyncChangeHandler: asyncReset

        objectName: "footer"
        color: "#111317"
        radius: 6
        width: parent ? parent.width : dialog.width
        visible: dialog.buttonLeftText !== "" || dialog.buttonRightText !== ""
        height: footerRectangle.visible ? 76 : 0

        Rectangle {
            height: 1
            color: "#242933"
            width: dialog.width
            anchors.top: parent.top
        }

        RowLayout {
            id: rowLayoutFooter

            spacing: 16
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.verticalCenter: parent.verticalCenter

            Button {
                id: leftButton

                objectName: "leftButton"
                text: dialog.buttonLeftText
                font.pixelSize: 16
                font.weight: Font.DemiBold
                palette.buttonText: "#EBECED"
                topPadding: 10
                bottomPadding: 10
                leftPadding: 15
                rightPadding: 15
                enabled: true
                focus: dialog.isLeftButtonFocused
                visible: !asyncReset.loading && !!dialog.buttonLeftText
                KeyNavigation.tab: rightButton
                Layout.alignment: Qt.AlignRight
                onClicked: dialog.leftButtonClicked()
                Keys.onEnterPressed: leftButton.clicked()

                background: Rectangle {
                    radius: 4
                    color: dialog.isLeftButtonFocused
                           ? (leftButtonHoverHandler.hovered ? "#EC4046" : "#F52929")
                           : (leftButtonHoverHandler.hovered ? "#191D24" : "transparent")
                }

                HoverHandler {
                    id: leftButtonHoverHandler

                    cursorShape: Qt.PointingHandCursor
                }
            }

            Button {
                id: rightButton

                objectName: "rightButton"
                topPadding: 10
                bottomPadding: 10
                leftPadding: 15
                rightPadding: 15
                enabled: !dialog.isRightButtonLoading
                focus: !dialog.isLeftButtonFocused
                visible: !asyncReset.loading && !!dialog.buttonRightText
                KeyNavigation.tab: leftButton
                Layout.alignment: Qt.AlignCenter
                onClicked: dialog.rightButtonClicked()
                Keys.onEnterPressed: rightButton.clicked()

                background: Rectangle {
                    radius: 4
                    color: dialog.isRightButtonLoading ? "#242933"
                                                       : !dialog.isLeftButtonFocused
                                                         ? (rightButtonHoverHandler.hovered ? "#EC4046" : "#F52929")
                                                         : (rightButtonHoverHandler.hovered ? "#191D24" : "transparent")
                }

                contentItem: RowLayout {
                    spacing: 8

                    Image {
                        id: rightButtonLoadingIcon

                        objectName: "loadingIcon"
                        width: 16
                        height: 16
                        Layout.preferredWidth: 16
                        Layout.preferredHeight: 16
                        sourceSize: Qt.size(16, 16)
                        smooth: true
                        source: "../../assets/images/loading-white-circle.svg"
                        transformOrigin: Item.Center
                        Layout.alignment: Qt.AlignVCenter
                        visible: dialog.isRightButtonLoading

                        RotationAnimation {
                            target: rightButtonLoadingIcon
                            property: "rotation"
                            from: 0
                            to: 360
                            duration: 900
                            loops: Animation.Infinite
                            paused: running && !UserPresence.drawingAllowed
                            running: dialog.isRightButtonLoading
                        }
                    }

                    Text {
                        objectName: "rightLabel"
                        text: dialog.buttonRightText
                        color: dialog.isRightButtonLoading ? "#555C68" : "#EBECED"
                        font.pixelSize: 16
                        font.weight: Font.DemiBold
                        Layout.alignment: Qt.AlignVCenter
                    }

                    Text {
                        objectName: "rightIcon"
                        text: dialog.buttonRightIcon
                        visible: dialog.buttonRightIcon !== ""
                        color: "#EBECED"
                        font.pixelSize: 16
                        font.family: main.fontAwesome
                        Layout.alignment: Qt.AlignVCenter
                    }
                }

                HoverHandler {
                    id: rightButtonHoverHandler

                    cursorShape: Qt.PointingHandCursor
                }
            }
        }

        AsyncChangeHandler {
            id: asyncReset

            propertyVar: ""
            controller: dialog.controller
            anchors.centerIn: footerRectangle
        }
    }
}
