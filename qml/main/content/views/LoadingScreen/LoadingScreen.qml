import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import velquor

// The screen over the whole window while a network-map pass runs: the ring with the percentage,
// the status line, the adapters in multi-internet use, the progress bar and the continents of
// the pass. After a login (`isLogin`) its completion finishes the login and opens the home page;
// as the window's cover for later passes it only displays. Nothing beneath it takes input but
// the drag strip and the window buttons.
Rectangle {
    id: loadingScreen

    property bool isLogin: false
    property var defaultContinents: [
        { bit: 1, label: qsTr("North America"), active: true },
        { bit: 2, label: qsTr("South America"), active: true },
        { bit: 4, label: qsTr("Europe"), active: true },
        { bit: 8, label: qsTr("Asia"), active: true },
        { bit: 16, label: qsTr("Africa"), active: true },
        { bit: 32, label: qsTr("Oceania"), active: true }
    ]

    // The login's end. The navigation of the home page destroys this page, so everything that
    // must still happen runs before it.
    function finishLogin() {
        if (GeneralSettingsController.activateWhenStart)
            AppController.startProxy();
        main.isLogged = true;
        var r = Screen.devicePixelRatio;
        AppController.submitHardwareInfo(AppController.applicationWindowSize === 0 ? "max" : "min",
                                         Math.round(Screen.width * r) + "x" + Math.round(Screen.height * r),
                                         String(r));
        if (OnBoardingController.firstOnboardingCarouselUsage)
            OnBoardingController.firstOnboardingCarouselUsage = false;
        main.isNetworkmapFinished = true;
        fullscreenModalStackLoader.active = true;
        LoginController.mainScreenShown();
        main.isSidebarNavbarVisible = true;
        loadingScreen.isLogin = false;
        pagesLoader.navigate("views/HomePage/HomePage", "HomePage");
    }

    width: main.width
    height: main.height
    radius: main.radiusWindow
    color: "#0B0C0F"
    border.color: "#212630"
    border.width: 1

    MouseArea {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 70

        DragHandler {
            id: dragMainWindow

            target: null
            onActiveChanged: if (active)
                main.startSystemMove()
        }
    }

    Image {
        id: bgLoadingImage

        objectName: "loadingBackground"
        // Decoded only while the screen shows: the later-pass cover stays loaded, hidden, for as
        // long as the pages are, and would otherwise hold a window-sized picture all along.
        source: loadingScreen.visible ? "qrc:/qt/qml/velquor/content/assets/images/loading-bday.png" : ""
        height: loadingScreen.height
        fillMode: Image.PreserveAspectFit
        anchors.horizontalCenter: parent.horizontalCenter

        ColumnLayout {
            anchors.fill: parent
            anchors.bottomMargin: main.resizeAspectRatio < 1 ? 35 : 127
            spacing: 0

            RowLayout {
                id: headerLogoRow

                spacing: 0
                Layout.preferredHeight: 80
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignHCenter

                Image {
                    id: velquorLogo

                    source: "../../assets/images/logo-velquor.png"
                    fillMode: Image.PreserveAspectFit
                    Layout.preferredHeight: 32
                    Layout.alignment: Qt.AlignHCenter
                }
            }

            MenuSeparatorCustom {
                Layout.fillWidth: true
            }

            Label {
                text: qsTr("Analyzing routes")
                color: "#fefef6"
                font.pixelSize: 30
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: main.resizeAspectRatio < 1 ? 21 : 120
            }

            Rectangle {
                color: "transparent"
                Layout.fillWidth: true
                Layout.fillHeight: true

                Image {
                    id: loadingLogo

                    objectName: "loadingRing"
                    // Decoded only while the screen shows, as the background is.
                    source: loadingScreen.visible ? "qrc:/qt/qml/velquor/content/assets/images/red-loader.png" : ""
                    smooth: true
                    transformOrigin: Item.Center
                    anchors.centerIn: parent

                    RotationAnimation on rotation {
                        id: rotationAnimation

                        from: 0
                        to: 360
                        duration: 4500
                        loops: Animation.Infinite
                        paused: running && !UserPresence.drawingAllowed
                        running: loadingScreen.visible
                    }
                }

                ColumnLayout {
                    anchors.centerIn: loadingLogo
                    spacing: 0

                    Label {
                        id: percentageLabel

                        property int percentage: typeof NetworkMapController !== "undefined" && NetworkMapController
                                                 ? NetworkMapController.progress : 0

                        objectName: "percentageLabel"
                        text: percentageLabel.percentage + "%"
                        color: "#EC4046"
                        font.pixelSize: 44
                        font.weight: 600
                        Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter
                    }

                    Connections {
                        target: typeof NetworkMapController !== "undefined" ? NetworkMapController : null

                        function onContinentDefined(continent) {
                            if (!GeneralSettingsController.smartOptimization)
                                return;
                            var list = loadingScreen.defaultContinents;
                            for (var i = 0; i < list.length; ++i)
                                list[i].active = (continent & list[i].bit) !== 0;
                            continentsRepeater.model = list;
                        }

                        function onNetworkMapCompleted(success) {
                            if (loadingScreen.isLogin)
                                loadingScreen.finishLogin();
                        }
                    }

                    Label {
                        objectName: "statusLabel"
                        text: typeof NetworkMapController !== "undefined" && NetworkMapController
                              ? NetworkMapController.status : ""
                        textFormat: Text.PlainText
                        color: "#F5F5F6"
                        font.pixelSize: 14
                        Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter | Qt.AlignBottom
                    }
                }
            }

            Loader {
                id: loaderMultiInternetAdapters

                property var multiInternetInterfaces: {
                    var active = [];
                    var model = MultiInternetController.networkInterfacesModel || [];
                    for (var i = 0; i < model.length; ++i) {
                        if (model[i].miActive)
                            active.push(model[i]);
                    }
                    return active;
                }

                active: loaderMultiInternetAdapters.multiInternetInterfaces.length > 0
                        && MultiInternetController.enableMultiInternet
                visible: active
                Layout.bottomMargin: 35
                Layout.alignment: Qt.AlignHCenter

                sourceComponent: RowLayout {
                    // The labels stand in a row of their own, one cell of the layout: the list
                    // is made anew whenever an adapter comes or goes, and a layout could read an
                    // adapter's label that the new list has deleted.
                    Row {
                        spacing: 24

                        Repeater {
                            model: loaderMultiInternetAdapters.multiInternetInterfaces

                            Item {
                                implicitWidth: adapterName.width + (separator.visible ? 12 + 1 : 0)
                                implicitHeight: 22

                                Text {
                                    id: adapterName

                                    anchors.verticalCenter: parent.verticalCenter
                                    text: modelData.name
                                    textFormat: Text.PlainText
                                    color: "#EBECED"
                                    font.pixelSize: 14
                                    font.weight: 600
                                    elide: Text.ElideRight
                                    width: Math.min(implicitWidth, 200)
                                }

                                Rectangle {
                                    id: separator

                                    visible: index !== loaderMultiInternetAdapters.multiInternetInterfaces.length - 1
                                    width: 1
                                    height: 22
                                    color: "#242933"
                                    anchors.left: adapterName.right
                                    anchors.leftMargin: 12
                                }
                            }
                        }
                    }
                }
            }

            ProgressBar {
                id: progressBar

                objectName: "progressBar"
                from: 0
                to: 100
                value: (typeof NetworkMapController !== "undefined" && NetworkMapController
                        ? NetworkMapController.progress : 0) + 1
                Layout.preferredWidth: 800
                Layout.preferredHeight: 12
                Layout.alignment: Qt.AlignHCenter

                Behavior on value {
                    NumberAnimation {
                        duration: 100
                    }
                }

                background: Rectangle {
                    radius: 6
                    implicitWidth: 200
                    implicitHeight: 4
                    color: "#313741"
                }

                contentItem: Item {
                    Rectangle {
                        id: fill

                        radius: 6
                        color: "#EC4046"
                        width: progressBar.visualPosition * progressBar.width
                        height: progressBar.height
                        implicitHeight: progressBar.height

                        Rectangle {
                            width: 10
                            radius: 50
                            height: fill.height * 0.8
                            color: "#EBECED"
                            anchors.right: parent.right
                            anchors.rightMargin: 3
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }
            }

            // A positioner, not a layout: the model is replaced while the map loads, and a
            // layout arranging repeated items that go can keep a deleted one (Qt 6.4).
            Row {
                spacing: 47
                Layout.topMargin: 29
                Layout.alignment: Qt.AlignHCenter

                Repeater {
                    id: continentsRepeater

                    model: loadingScreen.defaultContinents

                    Item {
                        objectName: "continent_" + modelData.bit
                        readonly property bool continentActive: modelData.active
                        implicitWidth: continentLabel.width + 14 + 6
                        implicitHeight: continentLabel.height

                        Rectangle {
                            width: 14
                            height: 14
                            radius: 14
                            color: modelData.active ? "#EC4046" : "#313741"
                            anchors.right: continentLabel.left
                            anchors.rightMargin: 6
                            anchors.verticalCenter: continentLabel.verticalCenter
                        }

                        Text {
                            id: continentLabel

                            anchors.left: parent.left
                            anchors.leftMargin: 20
                            text: modelData.label
                            font.pixelSize: 14
                            font.weight: 500
                            color: modelData.active ? "#EBECED" : "#878D97"
                        }
                    }
                }
            }
        }
    }

    MouseArea {
        id: blockerMouseArea

        anchors.fill: parent
        visible: loadingScreen.visible
        enabled: loadingScreen.visible
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        propagateComposedEvents: false
        onClicked: function (mouse) { mouse.accepted = true; }
        onWheel: function (wheel) { wheel.accepted = true; }
    }

    WindowButtons {
        id: actionButtons

        z: LayersManager.appBorderZ
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 26 * main.resizeAspectRatio
        anchors.rightMargin: 15
    }
}
