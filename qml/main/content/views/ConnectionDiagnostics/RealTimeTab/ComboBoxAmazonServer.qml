import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// The cloud region picker: shows the region the diagnostics controller monitors with its flag
// and lets the user pick another. The controller's endpoint is the one source of truth; every
// picker follows its change signal. The placing document binds `currentIndex` to
// `amazonServersCurrentIndex` and gives the picker the id `amazonServersCombobox`.
ComboBox {
    id: picker

    property int amazonServersCurrentIndex: 0
    property bool showActiveHighlight: false
    property string topText: ""
    property bool transparentBackground: false

    readonly property real _scale: main.resizeAspectRatio
    readonly property var _current: impl.amazonServersListModel.get(picker.currentIndex)

    model: impl.amazonServersListModel

    // The region monitored is the one shown: an endpoint that no row forms (none chosen yet, or a
    // region the list no longer holds) gives way to the first row's, which the controller stores
    // and hands to the monitors; its change signal then moves this picker to row 0. An endpoint
    // that a row forms is only shown.
    Component.onCompleted: {
        var index = impl.indexOfEndpoint(DiagnosticsController.awsEndpoint);
        if (index < 0) {
            DiagnosticsController.awsEndpoint = impl.amazonServersListModel.getAWSEndpoint(
                        impl.amazonServersListModel.get(0).region);
            index = 0;
        }
        picker.amazonServersCurrentIndex = index;
    }

    onActivated: {
        var row = impl.amazonServersListModel.get(picker.currentIndex);
        DiagnosticsController.awsEndpoint = impl.amazonServersListModel.getAWSEndpoint(row.region);
        picker.amazonServersCurrentIndex = picker.currentIndex;
        TrackManager.track(TrackReasons.NETWORK_ANALYZER_REAL_TIME_MONITORING_REGION_CHANGE_CONFIG,
                           { selected_region: row.awsServer });
    }

    QtObject {
        id: impl

        readonly property AmazonServersListModel amazonServersListModel: AmazonServersListModel {}

        function indexOfEndpoint(endpoint) {
            if (!endpoint)
                return -1;
            return impl.amazonServersListModel.findIndexByEndpoint(endpoint);
        }

        function listWidth() {
            var language = AppController.applicationLanguage;
            var large = picker._scale === 1;
            if (language === "ru_RU")
                return large ? 290 : 270;
            if (language === "pt_BR" || language === "es_ES")
                return large ? 230 : 215;
            return picker.width;
        }
    }

    Connections {
        target: DiagnosticsController

        function onAwsEndpointChanged(endpoint) {
            var index = impl.indexOfEndpoint(endpoint);
            if (index >= 0)
                picker.amazonServersCurrentIndex = index;
        }
    }

    background: Rectangle {
        y: 0
        radius: 4
        width: picker.width
        height: picker.height
        color: picker.transparentBackground ? "transparent"
                                            : backgroundHover.hovered ? "#242933" : "#191D24"
        border.color: picker.showActiveHighlight ? "#22EBA3" : "transparent"

        HoverHandler {
            id: backgroundHover

            cursorShape: Qt.PointingHandCursor
        }

        Text {
            objectName: "regionPickerCaption"
            text: picker.topText
            visible: picker.topText !== ""
            color: "#EBECED"
            font.family: "Ubuntu"
            font.pixelSize: 14
            anchors.left: parent.left
            anchors.bottom: parent.top
            anchors.bottomMargin: 8
        }
    }

    contentItem: RowLayout {
        spacing: 0

        Image {
            objectName: "regionPickerFlag"
            source: picker._current ? "qrc:/qt/qml/velquor/content/assets/images/flags/"
                                      + picker._current.flag + ".png" : ""
            sourceSize.width: Math.round(20 * picker._scale)
            sourceSize.height: Math.round(20 * picker._scale)
            Layout.preferredWidth: 20 * picker._scale
            Layout.preferredHeight: 20 * picker._scale
            Layout.leftMargin: 10 * picker._scale
            Layout.alignment: Qt.AlignVCenter
        }

        Text {
            objectName: "regionPickerText"
            text: picker._current ? picker._current.awsServer : ""
            textFormat: Text.PlainText
            color: "#EBECED"
            font.family: "Ubuntu"
            font.weight: 700
            font.bold: true
            font.pixelSize: 14 * picker._scale
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            Layout.leftMargin: 8 * picker._scale
            Layout.rightMargin: 44 * picker._scale
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
        }
    }

    indicator: Text {
        text: "\uf078"
        font.family: main.fontAwesome
        font.pixelSize: 16 * picker._scale
        color: "#E0E1E2"
        anchors.right: picker.right
        anchors.rightMargin: 16
        anchors.verticalCenter: picker.verticalCenter
    }

    delegate: ItemDelegate {
        id: entry

        required property int index
        required property string flag
        required property string awsServer

        objectName: "regionPickerEntry"
        width: picker.popup.width
        clip: true

        background: Rectangle {
            radius: 4
            color: picker.highlightedIndex === entry.index ? "#242933" : "#191D24"
        }

        contentItem: RowLayout {
            spacing: 4

            Image {
                source: "qrc:/qt/qml/velquor/content/assets/images/flags/" + entry.flag + ".png"
                sourceSize.width: Math.round(16 * picker._scale)
                sourceSize.height: Math.round(16 * picker._scale)
                Layout.rightMargin: 4
                Layout.alignment: Qt.AlignVCenter
            }

            Text {
                text: entry.awsServer
                textFormat: Text.PlainText
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 14
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignLeft
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }

    popup: Popup {
        objectName: "regionPickerPopup"
        y: picker.y + picker.height + 8
        width: impl.listWidth()
        height: 355
        padding: 0
        clip: true

        background: Rectangle {
            radius: 4
            color: "#191D24"
            clip: true
        }

        contentItem: ListView {
            spacing: 6
            clip: true
            interactive: contentHeight > height
            currentIndex: picker.highlightedIndex
            model: picker.popup.visible ? picker.delegateModel : null

            ScrollIndicator.vertical: ScrollIndicator {}
        }
    }
}
