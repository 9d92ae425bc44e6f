import QtQuick
import QtQuick.Layouts
import velquor

// Static notice inside a page or dialog: a status icon and a wrapped message in the colour of
// its type, on the same colour at 10 % opacity. At a fixed height too small for the message the
// text is cut to the whole lines that fit and ends in an ellipsis.
Item {
    id: root

    enum Type {
        Success = 0,
        Info = 1,
        Alert = 2,
        Error = 3
    }

    property alias text: textItem.text
    property int messageType: InlineMessage.Type.Success
    property int leftPadding: 16
    property int topPadding: root.leftPadding
    property int rightPadding: root.leftPadding
    property int bottomPadding: root.leftPadding
    property int spacing: root.leftPadding
    readonly property int radius: 4

    function colorScheme(messageType) {
        const icons = "qrc:/qt/qml/velquor/content/assets/images/icons/";
        if (messageType === InlineMessage.Type.Success)
            return { iconSource: icons + "circle-check.svg", textColor: "#22EBA3" };
        if (messageType === InlineMessage.Type.Info)
            return { iconSource: icons + "circle-info.svg", textColor: "#4083FF" };
        if (messageType === InlineMessage.Type.Alert)
            return { iconSource: icons + "circle-exclamation.svg", textColor: "#EED80E" };
        if (messageType === InlineMessage.Type.Error)
            return { iconSource: icons + "circle-xmark.svg", textColor: "#EB8322" };
        console.error("unhandled InlineMessage type " + messageType);
        return { iconSource: "", textColor: "red" };
    }

    implicitWidth: 200
    implicitHeight: textItem.implicitHeight + root.topPadding + root.bottomPadding

    QtObject {
        id: impl

        readonly property var scheme: root.colorScheme(root.messageType)
        property bool wasUnlimited: true
        readonly property Connections containerHeightChangeConnection: Connections {
            target: content
            enabled: false

            function onHeightChanged() {
                impl.setDynamicMaxLineCount();
            }
        }

        function evaluateTextMaxLineCount() {
            if (textItem.lineHeight <= 0)
                return 1;
            const fits = content.height >= textItem.implicitHeight;
            if (impl.wasUnlimited && fits)
                return 0;
            impl.wasUnlimited = false;
            return Math.max(1, Math.floor(content.height / textItem.lineHeight));
        }

        function setDynamicMaxLineCount() {
            textItem.lineLimit = impl.evaluateTextMaxLineCount();
        }

        Component.onCompleted: {
            impl.setDynamicMaxLineCount();
            impl.containerHeightChangeConnection.enabled = true;
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        opacity: 0.1

        Rectangle {
            objectName: "tint"
            anchors.fill: parent
            radius: root.radius
            color: impl.scheme.textColor
        }
    }

    RowLayout {
        id: content

        anchors.fill: parent
        anchors.topMargin: root.topPadding
        anchors.rightMargin: root.rightPadding
        anchors.bottomMargin: root.bottomPadding
        anchors.leftMargin: root.leftPadding
        spacing: root.spacing
        clip: true

        Image {
            id: icon

            objectName: "icon"
            source: impl.scheme.iconSource
            visible: icon.status === Image.Ready
            Layout.preferredWidth: icon.implicitWidth
            Layout.preferredHeight: icon.implicitHeight
            Layout.alignment: Qt.AlignTop | Qt.AlignLeft
        }

        Text {
            id: textItem

            objectName: "text"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop | Qt.AlignLeft
            font.family: "Ubuntu"
            font.pixelSize: 14
            font.weight: 400
            color: impl.scheme.textColor
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
            lineHeightMode: Text.FixedHeight
            lineHeight: Math.floor(font.pixelSize * 1.3)
            // 0: no limit (the text's own maximumLineCount is reset then).
            property int lineLimit: 0
            maximumLineCount: textItem.lineLimit > 0 ? textItem.lineLimit : undefined
        }
    }
}
