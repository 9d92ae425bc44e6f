import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// One recently configured game of the connection bar: its icon, name, route mode and routing
// switch, a close mark and a way into the game's page. Every action leaves the card as a signal
// that the bar handles; the card reports the switch's usage event itself. The game's name comes
// from the service: plain text, escaped for the rich tooltip.
Rectangle {
    id: listViewDelegate

    required property var model
    required property var modelData

    readonly property int appId: listViewDelegate.modelData && listViewDelegate.modelData.id
                                 ? listViewDelegate.modelData.id : 0
    readonly property string entryName: listViewDelegate.modelData && listViewDelegate.modelData.name
                                        ? String(listViewDelegate.modelData.name) : ""
    readonly property bool serverUnavailable: !!listViewDelegate.modelData
                                              && listViewDelegate.modelData.serverUnavailable === true
    // The game is switched on but nothing is routed now (routing's helper is gone).
    readonly property bool notRouted: AppController.routingInterruption !== ""
                                      && !!listViewDelegate.modelData && listViewDelegate.modelData.enabled === true
    property alias toggleSwitchChecked: toggleSwitchSetting.checked
    property Animation exitAnimation: null

    signal closeButtonClicked()
    signal configureRoutesClicked(int appId)
    signal needOpenGamePage()
    signal toggleClicked()
    signal exitAnimationFinished()

    // The exit animation is made when the card is removed: few cards ever are.
    function runExitAnimation() {
        if (!listViewDelegate.exitAnimation)
            listViewDelegate.exitAnimation = exitAnimComponent.createObject(listViewDelegate);
        listViewDelegate.exitAnimation.start();
    }

    // The label of a route selection, empty for one the card does not know.
    function routeLabel(key) {
        switch (key) {
        case "auto":
            return qsTr("Automatic");
        case "manual":
            return qsTr("Manual");
        case "community_server":
            return qsTr("Community Server");
        default:
            return "";
        }
    }

    function settingUpRoutesGamePage(id) {
        listViewDelegate.configureRoutesClicked(id);
        listViewDelegate.needOpenGamePage();
    }

    objectName: "appCard"
    radius: 6
    color: externalMouseArea.containsMouse ? "#191D24" : "#111317"

    // The card's tooltips are made the first time they would show: a bar of seven cards made
    // fourteen of them with the page, and most never show.
    Loader {
        objectName: "serverToolTipLoader"
        active: (listViewDelegate.serverUnavailable && externalMouseArea.containsMouse)
                || status === Loader.Ready

        sourceComponent: VelquorToolTip {
            objectName: "serverToolTip"
            parent: listViewDelegate
            title: qsTr("Choose another server")
            visible: listViewDelegate.serverUnavailable && externalMouseArea.containsMouse
        }
    }

    Text {
        id: closeButton

        objectName: "closeButton"
        text: "\uf00d"
        font.family: main.fontAwesome
        font.pixelSize: 20
        color: closeMouseArea.containsMouse ? "#EBECED" : "#878D97"
        anchors.top: parent.top
        anchors.topMargin: 8
        anchors.right: parent.right
        anchors.rightMargin: 8
        z: 1

        MouseArea {
            id: closeMouseArea

            objectName: "closeMouseArea"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            propagateComposedEvents: false
            onClicked: listViewDelegate.closeButtonClicked()
        }
    }

    RowLayout {
        id: contentLayout

        anchors.fill: parent

        Item {
            Layout.preferredWidth: contentLayout.width * 0.73
            Layout.fillHeight: true

            MouseArea {
                id: externalMouseArea

                objectName: "externalMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                enabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: listViewDelegate.settingUpRoutesGamePage(listViewDelegate.appId)
            }

            RowLayout {
                id: innerRow

                anchors.fill: parent

                Rectangle {
                    id: iconContainer

                    objectName: "iconContainer"
                    Layout.preferredWidth: 50
                    Layout.preferredHeight: 60
                    Layout.leftMargin: 20
                    radius: 4
                    color: "transparent"

                    AppIcon {
                        id: gameImage

                        iconSource: listViewDelegate.modelData && listViewDelegate.modelData.icon
                                    ? listViewDelegate.modelData.icon : ""
                        // Where it stands in the container once laid out (its preferred size),
                        // from the start: placed and sized after the container, the icon asked for its
                        // picture whole and again at its size, and moved with each step of the
                        // layout. It takes no pointer, so it makes no hover. Drawn as it is, with
                        // no cut to the container's corners of 6: 3.75 px in from its sides, the
                        // icon lies inside them (one as tall as the container but for the faint
                        // edge of its corner pixels).
                        x: (iconContainer.Layout.preferredWidth - width) / 2
                        y: 0
                        width: iconContainer.Layout.preferredWidth * 0.85
                        height: iconContainer.Layout.preferredHeight
                    }

                    MouseArea {
                        id: appIconMouseArea

                        objectName: "appIconMouseArea"
                        anchors.fill: parent
                        hoverEnabled: true
                        enabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: listViewDelegate.settingUpRoutesGamePage(listViewDelegate.appId)
                    }

                    Loader {
                        objectName: "iconToolTipLoader"
                        active: appIconMouseArea.containsMouse || status === Loader.Ready

                        sourceComponent: VelquorToolTip {
                            objectName: "iconToolTip"
                            parent: iconContainer
                            title: Scripts.richTextOf(listViewDelegate.entryName)
                            visible: appIconMouseArea.containsMouse
                        }
                    }
                }

                ColumnLayout {
                    spacing: 0
                    Layout.preferredHeight: innerRow.height * 0.6
                    Layout.fillWidth: true

                    Text {
                        id: tcxt

                        objectName: "gameName"
                        text: listViewDelegate.entryName
                        textFormat: Text.PlainText
                        color: "#F5F5F6"
                        font.family: "Ubuntu"
                        font.pixelSize: 14
                        font.weight: 500
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        Layout.preferredWidth: 140
                        Layout.leftMargin: 7
                        Layout.rightMargin: 5
                        Layout.alignment: Qt.AlignLeft
                    }

                    Text {
                        objectName: "routeLine"
                        text: listViewDelegate.notRouted
                              ? qsTr("Not routed now")
                              : listViewDelegate.routeLabel(listViewDelegate.modelData
                                                            ? listViewDelegate.modelData.routeSelection : undefined)
                        textFormat: Text.PlainText
                        color: listViewDelegate.notRouted ? "#EB8322" : "#878D97"
                        font.family: "Ubuntu"
                        font.pixelSize: 12
                        font.weight: 400
                        wrapMode: Text.Wrap
                        elide: Text.ElideRight
                        Layout.leftMargin: 7
                        Layout.alignment: Qt.AlignLeft | Qt.AlignTop
                        Layout.preferredWidth: toggleSwitchSetting.x - (iconContainer.x + 0.9 * iconContainer.width)
                    }
                }
            }

            Loader {
                objectName: "serverUnavailableBadge"
                width: 20
                height: 20
                x: iconContainer.x + 0.95 * iconContainer.width - width / 2
                y: iconContainer.y + 0.1 * iconContainer.height - height / 2
                active: listViewDelegate.serverUnavailable
                visible: active
                sourceComponent: Image {
                    source: "qrc:/qt/qml/velquor/content/assets/images/serverUnavailableIcon.svg"
                    sourceSize.width: 20
                    sourceSize.height: 20
                }
            }
        }

        ToggleSwitch {
            id: toggleSwitchSetting

            objectName: "toggleSwitchSetting"
            Layout.alignment: Qt.AlignRight
            Layout.rightMargin: 24
            Layout.preferredWidth: toggleSwitchSetting.indicator.width
            Layout.preferredHeight: toggleSwitchSetting.indicator.height
            disableAutoToggle: true
            checked: !!listViewDelegate.modelData && listViewDelegate.modelData.enabled === true
            enabled: AppController.proxyRunning && !listViewDelegate.serverUnavailable
            onCheckedChanged: {
                const entryEnabled = !!listViewDelegate.modelData && listViewDelegate.modelData.enabled === true;
                if (toggleSwitchSetting.checked === entryEnabled)
                    return;
                TrackManager.trackApp(TrackReasons.OPTIMIZATION_APP_ENABLED_CLICKED, listViewDelegate.modelData.id, {
                    "is_enabled": toggleSwitchSetting.checked ? "true" : "false",
                    "screen_name": Scripts.getCurrentPage()
                });
            }
            onClicked: listViewDelegate.toggleClicked()
        }
    }

    Component {
        id: exitAnimComponent

        SequentialAnimation {
            NumberAnimation {
                target: listViewDelegate
                property: "opacity"
                to: 0
                duration: 300
            }

            NumberAnimation {
                target: listViewDelegate
                property: "scale"
                to: 0.9
                duration: 300
            }

            onStopped: listViewDelegate.exitAnimationFinished()
        }
    }
}
