import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// The modal in which the user solves the service's captcha: it dims the window and shows the
// login controller's local captcha page in a web view, with a spinner while the page loads and a
// failure message when it cannot be loaded. The page hands its token to the controller itself;
// the modal only reports that it was closed.
Item {
    id: root

    required property string recaptchaUrl
    // The loading and failure views, for tests and the page tour.
    readonly property bool isLoading: impl.isLoading
    readonly property bool loadFailed: impl.loadFailed

    signal closed()

    function open() {
        impl.isLoading = true;
        impl.loadFailed = false;
        root.visible = true;
        Qt.callLater(root._relayout);
    }

    function close() {
        root.visible = false;
        root.closed();
    }

    function hideLoading() {
        impl.isLoading = false;
        impl.loadFailed = false;
        Qt.callLater(root._relayout);
    }

    // One function object, so that repeated requests before the event loop runs merge into one.
    function _relayout() {
        webView.updateLayout();
    }

    visible: false
    parent: Overlay.overlay
    anchors.fill: parent

    Shortcut {
        sequence: "Escape"
        context: Qt.WindowShortcut
        enabled: root.visible
        onActivated: root.close()
    }

    QtObject {
        id: impl

        property bool isLoading: true
        property bool loadFailed: false
    }

    ModalOverlay {
    }

    Rectangle {
        objectName: "recaptchaFrame"
        anchors.centerIn: parent
        width: root.width * 0.9
        height: root.height * 0.9
        radius: 8
        color: "#111317"
        antialiasing: false

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
        }

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 44 * resizeAspectRatio

                Rectangle {
                    objectName: "recaptchaCloseButton"
                    anchors.right: parent.right
                    anchors.rightMargin: 12 * resizeAspectRatio
                    anchors.verticalCenter: parent.verticalCenter
                    width: 36 * resizeAspectRatio
                    height: 36 * resizeAspectRatio
                    color: "transparent"

                    Label {
                        anchors.centerIn: parent
                        text: "X"
                        textFormat: Text.PlainText
                        color: "#EBECED"
                        font.family: main.fontAwesome
                        // The solid face: the regular one of the same family lacks most glyphs.
                        font.weight: Font.Black
                        font.pixelSize: 16 * resizeAspectRatio
                    }

                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.close()
                    }
                }
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                VQWebView {
                    id: webView

                    objectName: "recaptchaWebView"
                    anchors.fill: parent
                    url: root.recaptchaUrl
                    userDataFolder: "recaptcha"
                    visible: !impl.isLoading && !impl.loadFailed
                    onLoadingChanged: function (loadRequest) {
                        if (loadRequest.status === VQWebView.LoadStartedStatus) {
                            impl.isLoading = true;
                            impl.loadFailed = false;
                        } else if (loadRequest.status === VQWebView.LoadSucceededStatus) {
                            root.hideLoading();
                        } else {
                            impl.isLoading = false;
                            impl.loadFailed = true;
                        }
                    }
                    onNavigationCompleted: function (success, url) {
                        if (success)
                            root.hideLoading();
                    }
                    onVisibleChanged: {
                        if (webView.visible)
                            Qt.callLater(root._relayout);
                    }
                }

                Item {
                    objectName: "recaptchaLoadingView"
                    anchors.fill: parent
                    visible: impl.isLoading

                    ColumnLayout {
                        anchors.centerIn: parent
                        spacing: 8

                        Item {
                            id: spinner

                            readonly property int totalSteps: 9
                            property int step: 0
                            readonly property real angleStep: 360 / spinner.totalSteps

                            objectName: "recaptchaSpinner"
                            Layout.preferredWidth: 48
                            Layout.preferredHeight: 48
                            Layout.topMargin: 10
                            Layout.bottomMargin: 20
                            Layout.alignment: Qt.AlignHCenter

                            Timer {
                                interval: 100
                                repeat: true
                                running: impl.isLoading && root.visible && UserPresence.drawingAllowed
                                onTriggered: {
                                    spinner.step = (spinner.step + 1) % spinner.totalSteps;
                                    spinnerImage.rotation = spinner.step * spinner.angleStep;
                                }
                            }

                            // Read off the GUI thread: the modal does not wait for its picture.
                            Image {
                                id: spinnerImage

                                objectName: "recaptchaSpinnerImage"
                                anchors.centerIn: parent
                                width: 48
                                height: 48
                                source: "qrc:/qt/qml/velquor/content/assets/images/spinner-dots.png"
                                transformOrigin: Item.Center
                                smooth: true
                                asynchronous: true
                            }
                        }

                        Label {
                            text: qsTr("Loading...")
                            textFormat: Text.PlainText
                            color: "#EBECED"
                            font.family: "Ubuntu"
                            font.weight: 600
                            font.pixelSize: 18 * resizeAspectRatio
                            horizontalAlignment: Text.AlignHCenter
                            Layout.alignment: Qt.AlignHCenter
                        }

                        Label {
                            text: qsTr("Please wait a moment.")
                            textFormat: Text.PlainText
                            color: "#878D97"
                            font.family: "Ubuntu"
                            font.pixelSize: 16 * resizeAspectRatio
                            horizontalAlignment: Text.AlignHCenter
                            Layout.alignment: Qt.AlignHCenter
                        }
                    }
                }

                Item {
                    objectName: "recaptchaFailureView"
                    anchors.fill: parent
                    visible: impl.loadFailed

                    ColumnLayout {
                        anchors.centerIn: parent
                        spacing: 12

                        Label {
                            text: qsTr("The page could not be loaded.")
                            textFormat: Text.PlainText
                            color: "#EBECED"
                            font.family: "Ubuntu"
                            font.weight: 600
                            font.pixelSize: 18 * resizeAspectRatio
                            horizontalAlignment: Text.AlignHCenter
                            Layout.alignment: Qt.AlignHCenter
                        }

                        Label {
                            text: qsTr("Please check your internet connection and try again.")
                            textFormat: Text.PlainText
                            color: "#878D97"
                            font.family: "Ubuntu"
                            font.pixelSize: 14 * resizeAspectRatio
                            horizontalAlignment: Text.AlignHCenter
                            Layout.alignment: Qt.AlignHCenter
                        }
                    }
                }
            }
        }
    }
}
