import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velquor.LayeringSystem
import velquor

// The "DNS Optimizer" tab. Each time it is shown it tests the public DNS servers and the
// system's own, shows the server the adapters use now above the others in rank order, switches
// the adapters to a chosen server and back to the system's default, and says in a snackbar how a
// change went. Hiding the tab during a test cancels it silently. While the optimizer reads the
// adapters' settings (the system may take seconds to tell them) the tab says so and shows no
// server; the test waits for that answer.
Item {
    id: dnsOptimizerTab

    property bool isTestingDns: false
    property bool isReady: false
    property bool dnsAvailable: true
    property bool wasCancelled: false
    // A test was asked for while the adapters were being read: it starts with their answer.
    property bool testAfterRead: false
    readonly property string notMeasuredNote: AppController.windowsSystem
        ? qsTr("This DNS entry refers to the local/Windows DNS and may be cached, so its response time cannot be reliably measured.")
        : qsTr("This DNS entry refers to the system's own DNS and may be cached, so its response time cannot be reliably measured.")
    readonly property var statusMap: ({
            "good": { name: qsTr("Good"), color: "#22EBA3" },
            "fair": { name: qsTr("Fair"), color: "#F2B84B" },
            "poor": { name: qsTr("Poor"), color: "#F26D6D" },
            "unresponsive": { name: qsTr("Unresponsive"), color: "#3B3F4A" },
            "notMeasured": { name: qsTr("Not measured"), color: "#555C68" }
        })

    function dnsTooltipLine(label, value) {
        return "<b style='color:#878D97;'>" + label + ":</b> <span style='color:#878D97;'>" + value
                + "</span><br>";
    }

    function isNotMeasured(statusEnum) {
        return statusEnum === DnsServer.NotMeasured;
    }

    function statusToString(statusEnum) {
        if (statusEnum === DnsServer.Good)
            return "good";
        if (statusEnum === DnsServer.Fair)
            return "fair";
        if (statusEnum === DnsServer.Poor)
            return "poor";
        if (statusEnum === DnsServer.Unresponsive)
            return "unresponsive";
        if (statusEnum === DnsServer.NotMeasured)
            return "notMeasured";
        return "unresponsive";
    }

    // A server's average response as the current card and the rows show it.
    function responseText(server) {
        if (!server)
            return "";
        if (dnsOptimizerTab.isNotMeasured(server.status))
            return qsTr("Not measured");
        if (server.responseTimeMs < 0)
            return "-";
        if (server.status === DnsServer.Unresponsive)
            return qsTr("Unresponsive");
        return qsTr("%1 ms").arg(server.responseTimeMs);
    }

    // The row of the system's own servers is called "Windows" by the optimizer; here it is named
    // for the system the program runs on.
    function serverName(server) {
        if (!server)
            return "";
        if (server.name === "Windows" && !AppController.windowsSystem)
            return qsTr("System");
        return server.name;
    }

    function showDnsToast(eventType) {
        switch (eventType) {
        case "reset":
            if (AppController.windowsSystem)
                Snackbar.show("dns-default-applied", Snackbar.success, qsTr("Default Windows DNS applied!"),
                              qsTr("Your DNS settings have been reset to the Windows default."));
            else
                Snackbar.show("dns-default-applied", Snackbar.success, qsTr("Default system DNS applied!"),
                              qsTr("Your DNS settings have been reset to the system default."));
            break;
        case "refresh":
            Snackbar.show("dns-refreshing", Snackbar.info, qsTr("Refreshing DNS list..."),
                          qsTr("Testing all DNS servers and updating their ranks."));
            break;
        case "fastestApplied":
            Snackbar.show("dns-fastest-applied", Snackbar.success, qsTr("Fastest DNS applied!"),
                          qsTr("Your connection is now using the fastest DNS server available."));
            break;
        case "dnsApplied":
            Snackbar.show("dns-applied", Snackbar.success, qsTr("DNS applied!"),
                          qsTr("Your connection is now using the selected DNS server."));
            break;
        case "error":
            // The system's reason when it gave one (the change not authorised, say).
            Snackbar.show("dns-error", Snackbar.warning, qsTr("Something went wrong!"),
                          DnsOptimizer.changeRefusal !== ""
                          ? DnsOptimizer.changeRefusal
                          : qsTr("Unable to apply the DNS server. Please try again or contact support."));
            break;
        }
    }

    function startDnsTest() {
        if (DnsOptimizer.reading) {
            dnsOptimizerTab.testAfterRead = true;
            return;
        }
        if (!DnsOptimizer.available) {
            dnsOptimizerTab.dnsAvailable = false;
            return;
        }
        dnsOptimizerTab.isTestingDns = true;
        DnsOptimizer.startTest();
    }

    // Some adapters kept their servers: which ones, and that the default can be given back.
    function showIncompleteChange(adapters) {
        Snackbar.show("dns-incomplete", Snackbar.warning, qsTr("DNS applied to some adapters only"),
                      (AppController.windowsSystem
                       ? qsTr("%1 kept their DNS servers. You can reset them to the Windows default.")
                       : qsTr("%1 kept their DNS servers. You can reset them to the system default."))
                      .arg(adapters.join(", ")));
    }

    // The outcome follows as resetFinished: the system may ask for a password first.
    function resetToDefault() {
        if (!DnsOptimizer.resetWindowsDefault())
            dnsOptimizerTab.showDnsToast("error");
    }

    implicitWidth: mainColumn.implicitWidth
    implicitHeight: dnsOptimizerTab.isTestingDns ? initialStateLoader.height + dnsHeader.height
                                                 : mainColumn.implicitHeight

    Component.onCompleted: dnsOptimizerTab.isReady = true
    Component.onDestruction: {
        if (dnsOptimizerTab.isTestingDns) {
            dnsOptimizerTab.wasCancelled = true;
            DnsOptimizer.stopTest();
        }
    }
    onVisibleChanged: {
        if (dnsOptimizerTab.visible) {
            dnsOptimizerTab.wasCancelled = false;
            DnsOptimizer.recheckAvailability();
            dnsOptimizerTab.startDnsTest();
        } else if (dnsOptimizerTab.isReady && dnsOptimizerTab.isTestingDns) {
            dnsOptimizerTab.wasCancelled = true;
            DnsOptimizer.stopTest();
            dnsOptimizerTab.isTestingDns = false;
        }
        if (!dnsOptimizerTab.visible)
            dnsOptimizerTab.testAfterRead = false;
    }

    Connections {
        target: DnsOptimizer

        function onReadingChanged(reading) {
            if (reading || !dnsOptimizerTab.testAfterRead)
                return;
            dnsOptimizerTab.testAfterRead = false;
            dnsOptimizerTab.startDnsTest();
        }

        function onTestFinished(success) {
            if (dnsOptimizerTab.wasCancelled) {
                dnsOptimizerTab.wasCancelled = false;
                return;
            }
            dnsOptimizerTab.isTestingDns = false;
            if (!success) {
                dnsOptimizerTab.dnsAvailable = false;
                dnsOptimizerTab.showDnsToast("error");
                return;
            }
            dnsOptimizerTab.dnsAvailable = true;
        }

        function onServerChanged(name, fastest) {
            if (!DnsOptimizer.optimizedServerInUse) {
                dnsOptimizerTab.showDnsToast("reset");
                return;
            }
            dnsOptimizerTab.showDnsToast(fastest ? "fastestApplied" : "dnsApplied");
        }

        function onServerChangeError(name) {
            dnsOptimizerTab.showDnsToast("error");
        }

        function onServerChangeIncomplete(name, adapters) {
            dnsOptimizerTab.showIncompleteChange(adapters);
        }

        function onResetFinished(success) {
            dnsOptimizerTab.showDnsToast(success ? "reset" : "error");
        }
    }

    ColumnLayout {
        id: mainColumn

        anchors.fill: parent
        spacing: 24

        Rectangle {
            id: dnsHeader

            objectName: "dnsHeader"
            Layout.fillWidth: true
            Layout.preferredHeight: 92
            radius: 8
            color: "#111317"
            visible: !ipv6OnlyEmptyState.visible && !unchangeableState.visible

            RowLayout {
                id: headerRow

                anchors.fill: parent
                anchors.margins: 24
                spacing: 8

                Text {
                    text: qsTr("Rank DNS servers")
                    color: "#EBECED"
                    font.family: "Ubuntu"
                    font.pixelSize: 18
                    font.weight: 700
                }

                VQHelpTooltip {
                    tooltip: qsTr("DNS response time")
                    description: qsTr("An efficient DNS speeds up address resolution, leading to faster and more stable connections.")
                    extraInfo: "<div style='line-height:20px;margin-top:20px'>"
                               + dnsOptimizerTab.dnsTooltipLine(qsTr("Good"), qsTr("\u2264 50 ms"))
                               + dnsOptimizerTab.dnsTooltipLine(qsTr("Fair"), qsTr("51\u2013100 ms"))
                               + dnsOptimizerTab.dnsTooltipLine(qsTr("Poor"), qsTr("101\u2013200 ms"))
                               + dnsOptimizerTab.dnsTooltipLine(qsTr("Unresponsive"), qsTr("> 200 ms or no reply"))
                               + "</div>"
                    hoverColor: "#555C68"
                    font.pixelSize: 16
                }

                Rectangle {
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 22
                    Layout.leftMargin: 8
                    color: "#232529"
                }

                Text {
                    objectName: "lastTestText"
                    text: DnsOptimizer.testTimestamp > 0
                          ? qsTr("Updated at %1").arg(Scripts.formatTimestampWithLocale(DnsOptimizer.testTimestamp,
                                                                                       AppController.applicationLanguage))
                          : "-"
                    color: "#878D97"
                    font.family: "Ubuntu"
                    font.pixelSize: 14
                    font.weight: Font.Normal
                }

                Item {
                    Layout.fillWidth: true
                }

                RowLayout {
                    id: resetGroup

                    spacing: 16

                    Button {
                        id: refreshButton

                        objectName: "refreshButton"
                        Layout.preferredHeight: 44
                        Layout.preferredWidth: emptyState.visible
                                               ? runAgainText.implicitWidth + refreshIcon.implicitWidth + 48 : 52
                        enabled: !dnsOptimizerTab.isTestingDns
                        onClicked: {
                            dnsOptimizerTab.showDnsToast("refresh");
                            dnsOptimizerTab.startDnsTest();
                        }

                        background: Rectangle {
                            radius: 4
                            border.width: 1
                            border.color: "#313741"
                            color: refreshHH.hovered ? "#191D24" : "transparent"
                        }

                        contentItem: Item {
                            RowLayout {
                                anchors.centerIn: parent
                                spacing: 6

                                Text {
                                    id: refreshIcon

                                    Layout.alignment: Qt.AlignHCenter
                                    Layout.leftMargin: emptyState.visible ? 6 : 0
                                    text: "\uf021"
                                    font.family: main.fontAwesome
                                    font.pixelSize: 14
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                    color: refreshButton.enabled ? "#EBECED" : "#313741"
                                }

                                Text {
                                    id: runAgainText

                                    Layout.alignment: Qt.AlignHCenter
                                    visible: emptyState.visible
                                    text: qsTr("Run test again")
                                    font.family: "Ubuntu"
                                    font.pixelSize: 14
                                    font.weight: 600
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                    color: refreshButton.enabled ? "#EBECED" : "#313741"
                                }
                            }
                        }

                        HoverHandler {
                            id: refreshHH

                            enabled: refreshButton.enabled
                            cursorShape: Qt.PointingHandCursor
                        }

                        VelquorToolTip {
                            title: qsTr("Update DNS analyses")
                            visible: refreshHH.hovered
                        }
                    }

                    Button {
                        id: resetButton

                        objectName: "resetButton"
                        Layout.preferredHeight: 44
                        Layout.preferredWidth: Math.min(resetText.implicitWidth + 28, 240)
                        visible: !emptyState.visible
                        enabled: !dnsOptimizerTab.isTestingDns && DnsOptimizer.optimizedServerInUse
                                 && !DnsOptimizer.changeRunning && !DnsOptimizer.reading
                        onClicked: dnsOptimizerTab.resetToDefault()

                        background: Rectangle {
                            radius: 4
                            border.width: 1
                            border.color: "#313741"
                            color: resetHH.hovered ? "#191D24" : "transparent"
                        }

                        contentItem: Item {
                            Text {
                                id: resetText

                                anchors.centerIn: parent
                                width: resetButton.width - 28
                                text: AppController.windowsSystem ? qsTr("Reset Windows default")
                                                                  : qsTr("Reset system default")
                                font.family: "Ubuntu"
                                font.pixelSize: 14
                                font.weight: 600
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                elide: Text.ElideRight
                                color: resetButton.enabled ? "#EBECED" : "#313741"

                                HoverHandler {
                                    id: resetTextHoverHandler

                                    enabled: resetText.truncated
                                    cursorShape: Qt.PointingHandCursor
                                }

                                VelquorToolTip {
                                    title: resetText.text
                                    visible: resetTextHoverHandler.hovered && resetText.truncated
                                }
                            }
                        }

                        HoverHandler {
                            id: resetHH

                            enabled: resetButton.enabled
                            cursorShape: Qt.PointingHandCursor
                        }
                    }
                }
            }
        }

        // A change of the servers under way: the system may be asking for a password.
        Rectangle {
            objectName: "dnsChangeWaiting"
            Layout.fillWidth: true
            Layout.preferredHeight: 64
            radius: 8
            color: "#111317"
            visible: DnsOptimizer.changeRunning

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 24
                anchors.rightMargin: 24
                spacing: 16

                VQSpinner {
                    orbitRadius: 10
                    dotSize: 4
                    running: parent.visible
                }

                Text {
                    Layout.fillWidth: true
                    text: qsTr("Changing the DNS servers… Your system may ask for an administrator's password.")
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: "#EBECED"
                    font.family: "Ubuntu"
                    font.pixelSize: 14
                }
            }
        }

        // The adapters' settings are being read: no server is known yet.
        Rectangle {
            objectName: "dnsReadingState"
            Layout.fillWidth: true
            Layout.preferredHeight: 430
            radius: 8
            color: "#111317"
            visible: DnsOptimizer.reading && !dnsOptimizerTab.isTestingDns

            ColumnLayout {
                anchors.centerIn: parent
                width: parent.width - 48
                spacing: 16

                VQSpinner {
                    Layout.bottomMargin: 24
                    Layout.alignment: Qt.AlignHCenter
                    running: parent.visible
                }

                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("Reading the DNS settings of your network adapters…")
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: "#EBECED"
                    font.family: "Ubuntu"
                    font.pixelSize: 16
                    font.weight: 600
                }
            }
        }

        // The last read could not tell the servers of an adapter: why.
        Rectangle {
            objectName: "dnsReadRefusal"
            Layout.fillWidth: true
            Layout.preferredHeight: readRefusalText.implicitHeight + 32
            radius: 8
            color: "#111317"
            visible: DnsOptimizer.readRefusal !== "" && !DnsOptimizer.reading && !dnsOptimizerTab.isTestingDns

            Text {
                id: readRefusalText

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.leftMargin: 24
                anchors.rightMargin: 24
                text: DnsOptimizer.readRefusal
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: "#F2B84B"
                font.family: "Ubuntu"
                font.pixelSize: 14
            }
        }

        Loader {
            id: initialStateLoader

            objectName: "dnsTestingState"
            Layout.fillWidth: true
            Layout.preferredHeight: 430
            active: dnsOptimizerTab.isTestingDns
            visible: initialStateLoader.active

            sourceComponent: Rectangle {
                radius: 8
                color: "#111317"

                ColumnLayout {
                    anchors.centerIn: parent
                    spacing: 16

                    VQSpinner {
                        id: spinner

                        Layout.bottomMargin: 24
                        Layout.alignment: Qt.AlignHCenter
                        running: spinner.visible
                    }

                    Text {
                        Layout.alignment: Qt.AlignHCenter
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTr("Testing DNS servers")
                        color: "#EBECED"
                        font.family: "Ubuntu"
                        font.pixelSize: 16
                        font.weight: 600
                    }

                    Text {
                        Layout.alignment: Qt.AlignHCenter
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTr("This will only take a few seconds...")
                        color: "#878D97"
                        font.family: "Ubuntu"
                        font.pixelSize: 14
                    }
                }
            }
        }

        Rectangle {
            id: emptyState

            objectName: "dnsErrorState"
            Layout.fillWidth: true
            Layout.preferredHeight: 402 * resizeAspectRatio
            radius: 8
            color: "#111317"
            clip: true
            visible: !dnsOptimizerTab.isTestingDns && !DnsOptimizer.reading && !dnsOptimizerTab.dnsAvailable
                     && DnsOptimizer.available

            EmptyStateComponent {
                anchors.centerIn: parent
                width: parent.width
                iconSource: "\uf057"
                isCustomFont: false
                noResultText: qsTr("Unable to complete the DNS test.")
                textNotFound: qsTr("Something interrupted the automatic analysis.")
                auxTextNotFound: qsTr("<a href='#'>Try again</a> or come back later.")
                onLinkActivatedAction: dnsOptimizerTab.startDnsTest()
            }
        }

        Rectangle {
            id: ipv6OnlyEmptyState

            objectName: "dnsIpv6OnlyState"
            Layout.fillWidth: true
            Layout.preferredHeight: 520 * resizeAspectRatio
            radius: 8
            color: "#111317"
            clip: true
            visible: !dnsOptimizerTab.isTestingDns && !DnsOptimizer.reading && !DnsOptimizer.available
                     && DnsOptimizer.changeable

            // No adapter to change: on an offline computer because it has no network at all.
            readonly property bool offline: !AppController.ipv4Online && !AppController.ipv6Online

            EmptyStateComponent {
                anchors.centerIn: parent
                width: parent.width
                iconSource: "\uf05e"
                isCustomFont: false
                noResultText: ipv6OnlyEmptyState.offline ? qsTr("This computer is offline")
                                                         : qsTr("DNS Optimizer is not supported on IPv6-only networks")
                textNotFound: ipv6OnlyEmptyState.offline
                              ? qsTr("Connect it to a network to use the DNS Optimizer.")
                              : qsTr("Connect or configure your network to use IPv4 to enable it.")
                auxTextNotFound: ""
            }
        }

        // Nothing on this system changes the adapters' servers: not offered, and why.
        Rectangle {
            id: unchangeableState

            objectName: "dnsUnchangeableState"
            Layout.fillWidth: true
            Layout.preferredHeight: 520 * resizeAspectRatio
            radius: 8
            color: "#111317"
            clip: true
            visible: !dnsOptimizerTab.isTestingDns && !DnsOptimizer.reading && !DnsOptimizer.changeable

            EmptyStateComponent {
                anchors.centerIn: parent
                width: parent.width
                iconSource: "\uf05e"
                isCustomFont: false
                noResultText: qsTr("DNS Optimizer is not available on this system")
                textNotFound: qsTr("Changing the DNS servers here needs systemd-resolved, which is not running. Start it, or use your network settings.")
                auxTextNotFound: ""
            }
        }

        ColumnLayout {
            id: listContainer

            objectName: "dnsResults"
            visible: !dnsOptimizerTab.isTestingDns && !DnsOptimizer.reading && dnsOptimizerTab.dnsAvailable
            spacing: 24
            Layout.fillWidth: true
            Layout.bottomMargin: 36
            Layout.preferredHeight: dnsListView.contentHeight + 90
            implicitHeight: currentDnsBlock.height + dnsListView.contentHeight + 60

            Rectangle {
                id: currentDnsBlock

                objectName: "currentDnsBlock"
                readonly property var server: DnsOptimizer.currentServer
                readonly property var status: currentDnsBlock.server
                                              ? dnsOptimizerTab.statusMap[dnsOptimizerTab.statusToString(currentDnsBlock.server.status)]
                                              : dnsOptimizerTab.statusMap.unresponsive

                Layout.preferredHeight: 76
                Layout.fillWidth: true
                radius: 8
                color: "#111317"

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 24
                    anchors.rightMargin: 24
                    anchors.topMargin: 16
                    anchors.bottomMargin: 16
                    spacing: 0

                    Row {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        spacing: 30

                        Row {
                            id: currentRow1

                            width: resizeAspectRatio < 1 ? 470 : 570
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 16

                            Rectangle {
                                width: 40
                                height: 40
                                radius: 12
                                color: "transparent"
                                border.width: 1
                                border.color: "#242933"
                                anchors.verticalCenter: parent.verticalCenter

                                Text {
                                    objectName: "currentRank"
                                    anchors.centerIn: parent
                                    text: currentDnsBlock.server && currentDnsBlock.server.name === "Windows"
                                          ? "-" : (currentDnsBlock.server ? String(currentDnsBlock.server.index) : "-")
                                    color: "#EBECED"
                                    font.family: "Ubuntu"
                                    font.pixelSize: 16
                                    font.weight: 600
                                }
                            }

                            Text {
                                objectName: "currentName"
                                anchors.verticalCenter: parent.verticalCenter
                                text: dnsOptimizerTab.serverName(currentDnsBlock.server)
                                textFormat: Text.PlainText
                                color: "#EBECED"
                                font.family: "Ubuntu"
                                font.pixelSize: 14
                                font.weight: 600
                            }

                            Text {
                                id: currentIpText

                                objectName: "currentAddresses"
                                readonly property bool fastest: !!currentDnsBlock.server && currentDnsBlock.server.isFastest

                                anchors.verticalCenter: parent.verticalCenter
                                width: Math.min(implicitWidth, currentIpText.fastest ? 130 : (resizeAspectRatio < 1 ? 180 : 207))
                                text: !currentDnsBlock.server ? ""
                                      : currentDnsBlock.server.secondaryIp !== ""
                                        ? currentDnsBlock.server.primaryIp + " / " + currentDnsBlock.server.secondaryIp
                                        : currentDnsBlock.server.primaryIp
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                color: "#878D97"
                                font.family: "Ubuntu"
                                font.pixelSize: 14
                            }

                            Item {
                                objectName: "currentTag"
                                height: 24
                                width: currentTagText.implicitWidth + currentTagIcon.implicitWidth + 32
                                anchors.verticalCenter: parent.verticalCenter
                                visible: !currentIpText.fastest

                                Rectangle {
                                    anchors.fill: parent
                                    radius: 4
                                    color: "#FFFFFF"
                                    opacity: 0.1
                                }

                                RowLayout {
                                    anchors.centerIn: parent
                                    spacing: 8

                                    Text {
                                        id: currentTagIcon

                                        text: "\uf08d"
                                        color: "#EBECED"
                                        font.family: main.fontAwesome
                                        font.pixelSize: 12
                                    }

                                    Text {
                                        id: currentTagText

                                        text: qsTr("Current")
                                        color: "#EBECED"
                                        font.family: "Ubuntu"
                                        font.pixelSize: 12
                                    }
                                }
                            }

                            Item {
                                id: currentFastestTag

                                objectName: "currentFastestTag"
                                height: 24
                                // Whole pixels, so that the layout inside cuts no letter.
                                width: Math.ceil(fastestText.implicitWidth) + Math.ceil(fastestIcon.implicitWidth) + 32
                                anchors.verticalCenter: parent.verticalCenter
                                visible: currentIpText.fastest

                                Rectangle {
                                    anchors.fill: parent
                                    radius: 4
                                    color: "#22EBA3"
                                    opacity: 0.1
                                }

                                RowLayout {
                                    anchors.fill: parent
                                    anchors.leftMargin: 12
                                    anchors.rightMargin: 12
                                    spacing: 8

                                    Text {
                                        id: fastestIcon

                                        text: "\uf0e7"
                                        color: "#22EBA3"
                                        font.family: main.fontAwesome
                                        font.pixelSize: 12
                                    }

                                    Text {
                                        id: fastestText

                                        objectName: "currentFastestText"
                                        Layout.fillWidth: true
                                        text: qsTr("Fastest")
                                        elide: Text.ElideRight
                                        color: "#22EBA3"
                                        font.family: "Ubuntu"
                                        font.pixelSize: 12
                                    }
                                }

                                HoverHandler {
                                    id: currentFastestHoverHandler

                                    enabled: fastestText.truncated
                                    cursorShape: Qt.PointingHandCursor
                                }

                                VelquorToolTip {
                                    title: fastestText.text
                                    visible: currentFastestHoverHandler.hovered && fastestText.truncated
                                }
                            }
                        }

                        Row {
                            id: currentRow2

                            width: resizeAspectRatio < 1 ? 220 : 470
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 12

                            Text {
                                text: qsTr("Avg. response")
                                color: "#878D97"
                                font.family: "Ubuntu"
                                font.pixelSize: 14
                            }

                            Rectangle {
                                width: 1
                                height: 18
                                color: "#242933"
                            }

                            Rectangle {
                                objectName: "currentStatusDot"
                                width: 8
                                height: 8
                                radius: 4
                                anchors.verticalCenter: parent.verticalCenter
                                color: currentDnsBlock.status.color

                                HoverHandler {
                                    id: statusCurrentHoverHandler

                                    cursorShape: Qt.PointingHandCursor
                                }

                                // One tooltip with the note and one without: a tooltip whose
                                // description comes and goes rebuilds its lines inside a hidden
                                // layout, which keeps the removed lines and crashes on the next
                                // resize.
                                VelquorToolTip {
                                    id: currentStatusNoteTip

                                    readonly property bool notMeasured: !!currentDnsBlock.server
                                                                        && dnsOptimizerTab.isNotMeasured(currentDnsBlock.server.status)

                                    title: currentDnsBlock.status.name
                                    description: dnsOptimizerTab.notMeasuredNote
                                    visible: statusCurrentHoverHandler.hovered && notMeasured
                                }

                                VelquorToolTip {
                                    title: currentDnsBlock.status.name
                                    visible: statusCurrentHoverHandler.hovered && !currentStatusNoteTip.notMeasured
                                }
                            }

                            Text {
                                objectName: "currentResponse"
                                text: dnsOptimizerTab.responseText(currentDnsBlock.server)
                                color: "#EBECED"
                                font.family: "Ubuntu"
                                font.pixelSize: 14
                                font.bold: true
                            }
                        }
                    }
                }
            }

            Rectangle {
                id: listBackgroundLayer

                objectName: "listBackgroundLayer"
                Layout.fillWidth: true
                Layout.preferredHeight: dnsListView.contentHeight + 12
                radius: 8
                color: "#111317"

                ListView {
                    id: dnsListView

                    objectName: "dnsListView"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.topMargin: 6
                    height: dnsListView.contentHeight
                    spacing: 8
                    interactive: false
                    clip: true
                    model: DnsOptimizer.servers

                    delegate: Rectangle {
                        id: delegateRoot

                        required property var modelData
                        required property int index
                        readonly property var srv: delegateRoot.modelData
                        readonly property int rowIndex: delegateRoot.index
                        readonly property bool isCurrent: !!DnsOptimizer.currentServer
                                                          && delegateRoot.srv.index === DnsOptimizer.currentServer.index
                        readonly property var status: dnsOptimizerTab.statusMap[dnsOptimizerTab.statusToString(delegateRoot.srv.status)]
                        readonly property bool choosable: delegateRoot.srv.status !== DnsServer.Unresponsive
                                                          && !dnsOptimizerTab.isNotMeasured(delegateRoot.srv.status)

                        objectName: "dnsRow"
                        width: ListView.view ? ListView.view.width : 0
                        height: 76
                        radius: 8
                        color: delegateRoot.isCurrent ? "#111317" : "transparent"

                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: 24
                            anchors.rightMargin: 24
                            anchors.topMargin: 16
                            anchors.bottomMargin: 24
                            spacing: 0

                            Row {
                                Layout.fillWidth: true
                                spacing: 30

                                Row {
                                    id: row1

                                    width: resizeAspectRatio < 1 ? 470 : 570
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: 16

                                    Rectangle {
                                        width: 40
                                        height: 40
                                        radius: 12
                                        color: "transparent"
                                        border.width: 1
                                        border.color: "#242933"
                                        anchors.verticalCenter: parent.verticalCenter

                                        Text {
                                            objectName: "rank"
                                            anchors.centerIn: parent
                                            text: delegateRoot.srv.name === "Windows" ? "-" : String(delegateRoot.srv.index)
                                            color: "#EBECED"
                                            font.family: "Ubuntu"
                                            font.pixelSize: 16
                                            font.weight: 600
                                        }
                                    }

                                    Text {
                                        objectName: "name"
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: dnsOptimizerTab.serverName(delegateRoot.srv)
                                        textFormat: Text.PlainText
                                        color: "#EBECED"
                                        font.family: "Ubuntu"
                                        font.pixelSize: 14
                                        font.weight: 600
                                    }

                                    Text {
                                        id: ipText

                                        objectName: "addresses"
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: Math.min(implicitWidth, delegateRoot.srv.isFastest ? 130 : (resizeAspectRatio < 1 ? 180 : 207))
                                        text: delegateRoot.srv.secondaryIp !== ""
                                              ? delegateRoot.srv.primaryIp + " / " + delegateRoot.srv.secondaryIp
                                              : delegateRoot.srv.primaryIp
                                        textFormat: Text.PlainText
                                        elide: Text.ElideRight
                                        clip: true
                                        color: "#878D97"
                                        font.family: "Ubuntu"
                                        font.pixelSize: 14

                                        HoverHandler {
                                            id: ipHoverHandler

                                            enabled: ipText.truncated
                                            cursorShape: Qt.PointingHandCursor
                                        }

                                        VelquorToolTip {
                                            title: ipText.text
                                            visible: ipText.truncated && ipHoverHandler.hovered
                                        }
                                    }

                                    Item {
                                        objectName: "currentTag"
                                        height: 24
                                        width: tagText.implicitWidth + tagIcon.implicitWidth + 32
                                        anchors.verticalCenter: parent.verticalCenter
                                        visible: delegateRoot.isCurrent

                                        Rectangle {
                                            id: tagBG

                                            anchors.fill: parent
                                            radius: 4
                                            color: "#FFFFFF"
                                            opacity: 0.1
                                        }

                                        RowLayout {
                                            anchors.centerIn: tagBG
                                            spacing: 8

                                            Text {
                                                id: tagIcon

                                                text: "\uf08d"
                                                color: "#EBECED"
                                                font.family: main.fontAwesome
                                                font.pixelSize: 12
                                            }

                                            Text {
                                                id: tagText

                                                text: qsTr("Current")
                                                color: "#EBECED"
                                                font.family: "Ubuntu"
                                                font.pixelSize: 12
                                            }
                                        }
                                    }

                                    Item {
                                        id: rowFastestTag

                                        objectName: "fastestTag"
                                        height: 24
                                        width: Math.ceil(tagTextFastest.implicitWidth)
                                               + Math.ceil(tagIconFastest.implicitWidth) + 32
                                        anchors.verticalCenter: parent.verticalCenter
                                        visible: delegateRoot.srv.isFastest

                                        Rectangle {
                                            id: tagBGFastest

                                            anchors.fill: parent
                                            radius: 4
                                            color: "#22EBA3"
                                            opacity: 0.1
                                        }

                                        RowLayout {
                                            anchors.fill: tagBGFastest
                                            anchors.leftMargin: 12
                                            anchors.rightMargin: 12
                                            spacing: 8

                                            Text {
                                                id: tagIconFastest

                                                text: "\uf0e7"
                                                color: "#22EBA3"
                                                font.family: main.fontAwesome
                                                font.pixelSize: 12
                                            }

                                            Text {
                                                id: tagTextFastest

                                                objectName: "fastestText"
                                                Layout.fillWidth: true
                                                text: qsTr("Fastest")
                                                elide: Text.ElideRight
                                                color: "#22EBA3"
                                                font.family: "Ubuntu"
                                                font.pixelSize: 12
                                            }
                                        }

                                        HoverHandler {
                                            id: rowFastestHoverHandler

                                            enabled: tagTextFastest.truncated
                                            cursorShape: Qt.PointingHandCursor
                                        }

                                        VelquorToolTip {
                                            title: tagTextFastest.text
                                            visible: rowFastestHoverHandler.hovered && tagTextFastest.truncated
                                        }
                                    }
                                }

                                Row {
                                    id: row2

                                    width: resizeAspectRatio < 1 ? 220 : 470
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: 12

                                    Text {
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: qsTr("Avg. response")
                                        color: "#878D97"
                                        font.family: "Ubuntu"
                                        font.pixelSize: 14
                                    }

                                    Rectangle {
                                        width: 1
                                        height: 18
                                        color: "#242933"
                                    }

                                    Rectangle {
                                        objectName: "statusDot"
                                        width: 8
                                        height: 8
                                        radius: 4
                                        anchors.verticalCenter: parent.verticalCenter
                                        color: delegateRoot.status.color

                                        HoverHandler {
                                            id: statusHoverHandler

                                            cursorShape: Qt.PointingHandCursor
                                        }

                                        VelquorToolTip {
                                            title: delegateRoot.status.name
                                            description: dnsOptimizerTab.notMeasuredNote
                                            visible: statusHoverHandler.hovered
                                                     && dnsOptimizerTab.isNotMeasured(delegateRoot.srv.status)
                                        }

                                        VelquorToolTip {
                                            title: delegateRoot.status.name
                                            visible: statusHoverHandler.hovered
                                                     && !dnsOptimizerTab.isNotMeasured(delegateRoot.srv.status)
                                        }
                                    }

                                    Text {
                                        objectName: "response"
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: dnsOptimizerTab.responseText(delegateRoot.srv)
                                        color: "#EBECED"
                                        font.family: "Ubuntu"
                                        font.pixelSize: 14
                                        font.bold: true
                                    }
                                }

                                Item {
                                    width: chooseButton.width
                                    height: 0
                                    visible: !chooseButton.visible
                                }
                            }

                            Button {
                                id: chooseButton

                                objectName: "chooseButton"
                                Layout.alignment: Qt.AlignVCenter | Qt.AlignRight
                                Layout.preferredHeight: 44
                                Layout.preferredWidth: chooseButtonText.implicitWidth + fastestIcon.implicitWidth
                                                       + (delegateRoot.srv.isFastest ? 48 : 28)
                                visible: !delegateRoot.isCurrent
                                enabled: delegateRoot.choosable && !DnsOptimizer.changeRunning && !DnsOptimizer.reading
                                contentItem: null
                                onClicked: {
                                    if (!delegateRoot.choosable)
                                        return;
                                    if (!DnsOptimizer.setServer(delegateRoot.srv.index))
                                        dnsOptimizerTab.showDnsToast("error");
                                }

                                background: Rectangle {
                                    id: buttonBg

                                    radius: 4
                                    border.width: 0
                                    opacity: chooseButton.pressed && chooseButton.enabled ? 0.6 : 1
                                    color: !chooseButton.enabled ? "#191D24"
                                         : delegateRoot.srv.isFastest ? (hoverHandler.hovered ? "#EC4046" : "#F52929")
                                         : (hoverHandler.hovered ? "#242933" : "#191D24")

                                    Text {
                                        id: chooseButtonText

                                        objectName: "chooseButtonText"
                                        x: delegateRoot.srv.isFastest ? fastestIcon.implicitWidth + 34 : (buttonBg.width - width) / 2
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: delegateRoot.srv.isFastest ? qsTr("Choose fastest") : qsTr("Choose")
                                        horizontalAlignment: Text.AlignHCenter
                                        verticalAlignment: Text.AlignVCenter
                                        color: chooseButton.enabled ? "#EBECED" : "#313741"
                                        font.family: "Ubuntu"
                                        font.pixelSize: 14
                                        font.weight: 600

                                        Text {
                                            anchors.right: parent.left
                                            anchors.rightMargin: 14
                                            anchors.top: parent.top
                                            anchors.topMargin: 1
                                            visible: delegateRoot.srv.isFastest
                                            text: "\uf0e7"
                                            color: "#EBECED"
                                            font.family: main.fontAwesome
                                            font.pixelSize: 16
                                        }
                                    }
                                }

                                HoverHandler {
                                    id: hoverHandler

                                    cursorShape: Qt.PointingHandCursor
                                }
                            }
                        }

                        Rectangle {
                            objectName: "divider"
                            height: 1
                            color: "#191D24"
                            anchors.bottom: parent.bottom
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.leftMargin: 24
                            anchors.rightMargin: 24
                            visible: delegateRoot.rowIndex < dnsListView.count - 1
                        }
                    }
                }
            }
        }
    }
}
