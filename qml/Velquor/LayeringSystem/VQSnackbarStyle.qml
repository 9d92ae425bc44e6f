import QtQuick
import Velquor.LayeringSystem
import QtQuick.Layouts

// The default snackbar: a dark card with a type icon, title, support text, optional action,
// close cross and a bar that fills up while the auto-hide countdown runs.
VQSnackbarStyleBase {
    id: root

    readonly property int _timeout: {
        const value = getEntryProperty("autoHideTimeout")
        return value === undefined ? -1 : value
    }

    function colorScheme(type) {
        const icons = "qrc:/qt/qml/velquor/content/assets/images/icons/"
        switch (type) {
        case VQSnackbarEntry.Type.Success:
            return { icon: icons + "circle-check.svg", bar: "#22EBA3" }
        case VQSnackbarEntry.Type.Info:
            return { icon: icons + "circle-exlamation-nebula.svg", bar: "#4083FF" }
        case VQSnackbarEntry.Type.Warning:
            return { icon: icons + "circle-exclamation.svg", bar: "#EB8322" }
        default:
            return { icon: "", bar: "transparent" }
        }
    }

    function resetTimer() {
        if (_timeout > 0)
            progressAnim.restart()
        setClosingFlag(false)
    }

    // Fill the cache with every value before anything can depend on it.
    function _primeCache() {
        if (!entry)
            return
        for (const name of ["name", "title", "supportText", "ctaText", "type", "iconVisible",
                            "closeButtonVisible", "progressBarVisible", "autoHideTimeout"])
            getEntryProperty(name)
    }

    implicitWidth: 313
    implicitHeight: content.implicitHeight

    onEntryChanged: _primeCache()
    Component.onCompleted: _primeCache()

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        color: "#191D24"
        radius: 4
    }

    ColumnLayout {
        id: content

        objectName: "content"
        width: root.width

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 12
            Layout.preferredHeight: textColumn.implicitHeight
            spacing: 8

            Item {
                id: iconSlot

                readonly property string source: {
                    const type = root.getEntryProperty("type")
                    return root.colorScheme(type === undefined ? VQSnackbarEntry.Type.Success
                                                               : type).icon
                }
                readonly property bool shown: source !== ""
                                              && root.getEntryProperty("iconVisible") !== false

                objectName: "iconSlot"
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                Layout.alignment: Qt.AlignVCenter | Qt.AlignTop
                visible: shown

                Image {
                    objectName: "icon"
                    anchors.centerIn: parent
                    source: iconSlot.source
                    visible: iconSlot.shown
                }
            }

            ColumnLayout {
                id: textColumn

                objectName: "textColumn"
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
                spacing: 4

                Text {
                    objectName: "title"
                    Layout.fillWidth: true
                    color: "#EBECED"
                    font.family: "Ubuntu"
                    font.pixelSize: 14
                    font.weight: 500
                    // Whole, on as many lines as it takes: a reason cut short is no reason.
                    // A word longer than the line (a path, a language without spaces) breaks
                    // where it must.
                    wrapMode: Text.Wrap
                    verticalAlignment: Text.AlignVCenter
                    // The texts carry the system's, the helper's and the service's reasons:
                    // shown as they are, never laid out as markup.
                    textFormat: Text.PlainText
                    text: root.getEntryProperty("title") ?? ""
                }

                Text {
                    id: supportTextItem

                    objectName: "supportTextItem"
                    Layout.fillWidth: true
                    color: "#878D97"
                    font.family: "Ubuntu"
                    font.pixelSize: 12
                    font.weight: 500
                    wrapMode: Text.Wrap
                    verticalAlignment: Text.AlignVCenter
                    textFormat: Text.PlainText
                    text: root.getEntryProperty("supportText") ?? ""
                }

                Item {
                    readonly property string ctaText: root.getEntryProperty("ctaText") ?? ""

                    objectName: "ctaSlot"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 16
                    visible: ctaText !== ""

                    Text {
                        id: ctaLabel

                        objectName: "ctaText"
                        anchors.fill: parent
                        color: "#EBECED"
                        font.family: "Ubuntu"
                        font.pixelSize: 12
                        font.weight: 500
                        elide: Text.ElideRight
                        verticalAlignment: Text.AlignVCenter
                        text: parent.ctaText
                    }

                    Rectangle {
                        objectName: "ctaUnderline"
                        width: ctaLabel.contentWidth
                        height: 1
                        color: ctaLabel.color
                        anchors.bottom: ctaLabel.bottom
                    }

                    MouseArea {
                        id: ctaTextMs

                        objectName: "ctaTextMs"
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        hoverEnabled: true
                        onClicked: {
                            if (root.entry)
                                root.entry.ctaClickHandler()
                        }
                    }
                }
            }

            Item {
                objectName: "closeSlot"
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                Layout.alignment: Qt.AlignVCenter | Qt.AlignTop
                visible: root.getEntryProperty("closeButtonVisible") !== false

                // Qt Quick's software renderer runs no shaders: there the white mark itself is
                // drawn, translucent, which over the card's colour comes to the tint's.
                Image {
                    id: xmarkMask

                    readonly property bool tinted: xmarkMask.GraphicsInfo.api !== GraphicsInfo.Software

                    objectName: "xmarkMask"
                    anchors.centerIn: parent
                    width: 24
                    height: 24
                    sourceSize: Qt.size(24, 24)
                    source: "qrc:/qt/qml/velquor/content/assets/images/icons/xmark-24x24-white.svg"
                    visible: !xmarkMask.tinted
                    opacity: closeHover.hovered ? 0.92 : 0.5
                }

                // The white mark in its colour, drawn with the layers' own shader: an effects
                // module's colour overlay would load a shader compiler, several MiB resident for
                // the rest of the run, the first time a snack bar shows.
                ShaderEffect {
                    objectName: "xmarkTint"

                    visible: xmarkMask.tinted

                    property var source: xmarkMask
                    property color color: closeHover.hovered ? "#EBECED" : "#878D97"

                    anchors.fill: xmarkMask
                    fragmentShader: "qrc:/qt/qml/Velquor/LayeringSystem/shaders/tint.frag.qsb"
                }

                HoverHandler {
                    id: closeHover

                    objectName: "closeHover"
                }

                MouseArea {
                    objectName: "closeMouseArea"
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        if (root.entry)
                            root.entry.closeButtonClickHandler()
                        else
                            root.close({})
                    }
                }
            }
        }

        Item {
            id: progressSlot

            objectName: "progressSlot"
            Layout.fillWidth: true
            Layout.preferredHeight: 4
            visible: root.getEntryProperty("progressBarVisible") !== false && root._timeout > 0

            // Clipped so that only the bottom-left corner shows the rounding.
            Item {
                objectName: "progressBar"
                height: parent.height
                width: root._timeout > 0 ? progressAnim.value / root._timeout * progressSlot.width
                                         : 0
                clip: true

                Rectangle {
                    objectName: "progressBarFill"
                    y: -12
                    width: parent.width + 12
                    height: parent.height + 12
                    radius: 6
                    color: {
                        const type = root.getEntryProperty("type")
                        return root.colorScheme(type === undefined ? -1 : type).bar
                    }
                }
            }
        }
    }

    NumberAnimation {
        id: progressAnim

        property real value: 0

        objectName: "progressAnim"
        target: progressAnim
        property: "value"
        from: 0
        to: root._timeout
        duration: root._timeout > 0 ? root._timeout : 0
        easing.type: Easing.Linear
        running: root._timeout > 0 && !root.closing
        onFinished: root.close({})
    }

    Connections {
        function onClosingChanged() {
            if (root.closing)
                progressAnim.stop()
        }

        target: root
    }
}
