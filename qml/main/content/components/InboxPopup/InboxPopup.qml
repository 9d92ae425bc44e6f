import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor
import "NotificationIcons.js" as NotificationIcons

// The message inbox drawer at the right edge of the navigation bar: the list of the service's
// messages with its sync bar, a loading block of at least 800 ms after each opening, "Mark all as
// read", the empty state, and one message in detail (loading, error and retry, its actions).
// Every opening and closing, message opened and message seen is reported.
Popup {
    id: root

    readonly property int unreadCount: notificationsReceiver ? notificationsReceiver.model.unreadCount : 0
    readonly property bool requestLoading: notificationsReceiver ? notificationsReceiver.drawerLoading : false
    property bool listLoading: false
    property bool syncLoading: false
    readonly property bool canMarkAllAsRead: root.unreadCount > 0 && !root.listLoading
    property var selectedNotification: null
    property int currentNotifId: -1
    property bool detailLoading: false
    property string detailErrorReason: ""
    property var impressionTrackedIds: ({})
    // Tests read the drawer's parts and shorten the loading block's floor.
    property alias minLoadingMs: minLoadingTimer.interval
    property alias list: notifListView

    function markAllAsRead() {
        if (!notificationsReceiver || !root.canMarkAllAsRead)
            return;
        TrackManager.track(TrackReasons.INBOX_MARK_ALL_READ_CLICKED, {
            "screen_name": "inbox",
            "message_marked_as_read_count": root.unreadCount
        });
        notificationsReceiver.markAllRead();
    }

    function requestClose(trigger) {
        impl.closeTrigger = trigger;
        impl.viewAtCloseSnapshot = root.selectedNotification !== null ? "detail" : "list";
        root.close();
    }

    function iconColor() {
        return NotificationIcons.iconColor();
    }

    function iconForNotification(iconName) {
        return NotificationIcons.iconForNotification(iconName);
    }

    function selectNotification(idx) {
        if (!notificationsReceiver)
            return;
        var row = notificationsReceiver.model.get(idx);
        if (row.id === undefined)
            return;
        var contentType = row.contentImage ? "image" : "text";
        impl.notificationsOpenedCount += 1;
        impl.detailOpenedAt = Date.now();
        TrackManager.track(TrackReasons.INBOX_CARD_NOTIFICATION_CLICKED, {
            "screen_name": "inbox",
            "rcm_message_slug": row.slug,
            "rcm_message_id": row.id,
            "position_in_list": idx + 1,
            "message_unread": !row.read
        });
        notificationsReceiver.markRead(row.id);
        root.currentNotifId = row.id;
        root.detailErrorReason = "";
        root.detailLoading = true;
        root.selectedNotification = {
            "notifId": row.id,
            "notifSlug": row.slug,
            "notifTitle": row.contentTitle,
            "notifDescription": row.contentShortDescription,
            "notifIcon": root.iconForNotification(row.icon),
            "notifIconSource": row.iconSource || "",
            "notifIconColor": root.iconColor(),
            "notifBodyText": "",
            "notifContentType": contentType,
            "notifImageUrl": "",
            "notifCtaText": "",
            "notifCtaTextEnUs": "",
            "notifPrimaryAction": null,
            "notifDismissAction": null,
            "notifSecondaryCtaText": "",
            "notifTemplateSlug": ""
        };
        notificationsReceiver.fetchNotification(row.id);
    }

    function closeDetail() {
        root.detailLoading = false;
        root.detailErrorReason = "";
        root.selectedNotification = null;
        root.currentNotifId = -1;
    }

    function retryDetail() {
        if (root.currentNotifId < 0 || !notificationsReceiver)
            return;
        root.detailErrorReason = "";
        root.detailLoading = true;
        notificationsReceiver.fetchNotification(root.currentNotifId);
    }

    function handleCtaClicked() {
        if (root.selectedNotification && root.selectedNotification.notifPrimaryAction)
            Scripts.handleUserMessagesAction(root.selectedNotification.notifPrimaryAction);
        root.close();
    }

    function handleDismissClicked() {
        if (root.selectedNotification && root.selectedNotification.notifDismissAction)
            Scripts.handleUserMessagesAction(root.selectedNotification.notifDismissAction);
        root.closeDetail();
    }

    function trackImpression(idx) {
        if (!notificationsReceiver)
            return;
        var row = notificationsReceiver.model.get(idx);
        if (!row || row.id === undefined)
            return;
        if (root.impressionTrackedIds[row.id] === true)
            return;
        var seen = Object.assign({}, root.impressionTrackedIds);
        seen[row.id] = true;
        root.impressionTrackedIds = seen;
        TrackManager.track(TrackReasons.INBOX_LIST_NOTIFICATION_IMPRESSION_VIEWED, {
            "screen_name": "inbox",
            "rcm_message_slug": row.slug,
            "rcm_message_id": row.id,
            "position_in_list": idx + 1,
            "message_unread": !row.read
        });
    }

    function sessionDurationMs() {
        return Date.now() - impl.detailOpenedAt;
    }

    function recordText(key) {
        return root.selectedNotification && typeof root.selectedNotification[key] === "string"
                ? root.selectedNotification[key] : "";
    }

    function trackDetailClosed(method) {
        TrackManager.track(TrackReasons.INBOX_NOTIFICATION_CLOSE_CLICKED, {
            "screen_name": "inbox_notification",
            "rcm_message_slug": root.recordText("notifSlug"),
            "rcm_message_id": root.currentNotifId,
            "dismiss_method": method,
            "message_session_duration_ms": root.sessionDurationMs()
        });
    }

    function trackCta() {
        var action = root.selectedNotification ? root.selectedNotification.notifPrimaryAction : null;
        TrackManager.track(TrackReasons.INBOX_NOTIFICATION_CTA_CLICKED, {
            "screen_name": "inbox_notification",
            "rcm_message_slug": root.recordText("notifSlug"),
            "rcm_message_id": root.currentNotifId,
            "cta_text": root.recordText("notifCtaTextEnUs"),
            "message_session_duration_ms": root.sessionDurationMs(),
            "target_url": action && action.type === "open_url" && typeof action.url === "string" ? action.url : "",
            "app_language": AppController.applicationLanguage
        });
    }

    function totalCount() {
        return notificationsReceiver ? notificationsReceiver.model.rowCount() : 0;
    }

    width: (root.selectedNotification === null ? 463 : 688) * resizeAspectRatio
    height: main.height
    x: parent ? parent.width - root.width : 0
    y: 0
    padding: 0
    // Escape reaches a popup only while it has the focus.
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    background: Rectangle {
        id: drawerSurface

        color: "#111317"
        radius: 20 * resizeAspectRatio

        // Drawn opaque inside its rounded corners: the drawer slides over the page.
        OpaqueInside {
            objectName: "drawerSurfaceCore"
            radius: drawerSurface.radius
            color: drawerSurface.color
        }
    }

    enter: Transition {
        NumberAnimation {
            property: "x"
            from: root.parent ? root.parent.width : 0
            to: root.parent ? root.parent.width - root.width : 0
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }

    exit: Transition {
        NumberAnimation {
            property: "x"
            from: root.parent ? root.parent.width - root.width : 0
            to: root.parent ? root.parent.width : 0
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }

    onAboutToShow: {
        root.impressionTrackedIds = {};
        root.listLoading = true;
        minLoadingTimer.restart();
    }

    onRequestLoadingChanged: {
        if (root.requestLoading) {
            root.listLoading = true;
            minLoadingTimer.restart();
        } else if (!minLoadingTimer.running) {
            root.listLoading = false;
        }
    }

    onOpened: {
        impl.closeTrigger = "";
        impl.drawerOpenedAt = Date.now();
        impl.notificationsOpenedCount = 0;
        impl.viewAtCloseSnapshot = "";
        TrackManager.track(TrackReasons.INBOX_DRAWER_VIEWED, {
            "screen_name": "inbox",
            "message_unread_count": root.unreadCount,
            "message_total_count": root.totalCount()
        });
        main.overlay = true;
        // Told after the report: the check of withdrawn messages that the receiver starts now
        // may take messages away, and the report counts what the drawer opened on.
        if (notificationsReceiver)
            notificationsReceiver.setDrawerOpen(true);
        if (!minLoadingTimer.running && !root.requestLoading)
            root.listLoading = false;
    }

    onClosed: {
        TrackManager.track(TrackReasons.INBOX_DRAWER_CLOSE_CLICKED, {
            "screen_name": "inbox",
            "dismiss_method": impl.closeTrigger !== "" ? impl.closeTrigger : "outside_click",
            "active_view_on_dismiss": impl.viewAtCloseSnapshot !== "" ? impl.viewAtCloseSnapshot
                                      : (root.selectedNotification !== null ? "detail" : "list"),
            "drawer_session_duration_ms": Date.now() - impl.drawerOpenedAt,
            "message_opened_count": impl.notificationsOpenedCount,
            "message_unread_count": root.unreadCount,
            "message_total_count": root.totalCount()
        });
        main.overlay = false;
        root.closeDetail();
        if (notificationsReceiver)
            notificationsReceiver.setDrawerOpen(false);
    }

    Timer {
        id: minLoadingTimer

        interval: impl.minLoadingMs
        repeat: false
        // Until the drawer is in place its check of withdrawn messages has not been asked for.
        onTriggered: root.listLoading = root.requestLoading || !root.opened
    }

    Connections {
        target: notificationsReceiver ? notificationsReceiver : null

        function onSyncStarted() {
            console.debug("[InboxPopup] syncStarted");
            root.syncLoading = true;
        }

        function onSyncFinished() {
            console.debug("[InboxPopup] syncFinished, count:", notifListView.count, "unreadCount:", root.unreadCount);
            root.syncLoading = false;
        }

        function onNotificationDetailReady(jsonStr) {
            console.debug("[InboxPopup] notificationDetailReady:", jsonStr);
            if (root.currentNotifId < 0)
                return;
            try {
                var detail = JSON.parse(jsonStr);
                if (detail.id !== root.currentNotifId)
                    return;
                root.selectedNotification = {
                    "notifId": detail.id,
                    "notifSlug": impl.textOf(detail.slug),
                    "notifTitle": impl.textOf(detail.title),
                    "notifDescription": impl.textOf(detail.short_description),
                    "notifIcon": root.iconForNotification(impl.textOf(detail.icon)),
                    "notifIconSource": impl.textOf(detail.icon_source),
                    "notifIconColor": root.iconColor(),
                    "notifBodyText": impl.textOf(detail.body_text),
                    "notifContentType": impl.textOf(detail.image) !== "" ? "image" : "text",
                    "notifImageUrl": impl.textOf(detail.image),
                    "notifCtaText": impl.textOf(detail.primary_cta_text),
                    "notifCtaTextEnUs": impl.textOf(detail.default_cta_text),
                    "notifPrimaryAction": impl.objectOf(detail.primary_button_action),
                    "notifDismissAction": impl.objectOf(detail.dismiss_button_action),
                    "notifSecondaryCtaText": impl.textOf(detail.dismiss_cta_text),
                    "notifTemplateSlug": impl.textOf(detail.template_slug)
                };
            } catch (error) {
                console.debug("[InboxPopup] failed to parse detail JSON:", error);
                root.detailErrorReason = "malformed";
            }
            root.detailLoading = false;
        }

        function onNotificationDetailFailed(id, reason) {
            console.debug("[InboxPopup] notificationDetailFailed for id", id, "reason:", reason);
            if (root.currentNotifId < 0 || id !== root.currentNotifId)
                return;
            root.detailLoading = false;
            root.detailErrorReason = reason;
        }
    }

    ColumnLayout {
        objectName: "inboxListColumn"
        anchors.fill: parent
        spacing: 0
        visible: root.selectedNotification === null

        RowLayout {
            spacing: 8
            Layout.fillWidth: true
            Layout.topMargin: 16
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 12

            Text {
                id: inboxTitle

                text: qsTr("Inbox")
                textFormat: Text.PlainText
                color: "#EBECED"
                font.family: "Ubuntu"
                font.weight: 700
                font.pixelSize: Math.max(16 * resizeAspectRatio, 13)
                elide: Text.ElideRight
                Layout.fillWidth: true

                HoverHandler {
                    id: inboxTitleHoverHandler

                    enabled: inboxTitle.truncated
                    cursorShape: Qt.PointingHandCursor
                }

                VelquorToolTip {
                    title: Scripts.escapeMarkup(inboxTitle.text)
                    visible: inboxTitleHoverHandler.hovered && inboxTitle.truncated
                }
            }

            Rectangle {
                objectName: "markAllButton"
                radius: 8
                implicitHeight: 40
                implicitWidth: markAllLabel.contentWidth + 24
                border.width: 1
                border.color: root.canMarkAllAsRead ? "#313741" : "#2D3240"
                color: root.canMarkAllAsRead && markAllHover.containsMouse ? "#191D24" : "transparent"
                Layout.alignment: Qt.AlignVCenter

                Text {
                    id: markAllLabel

                    anchors.centerIn: parent
                    text: qsTr("Mark all as read")
                    font.weight: 600
                    font.pixelSize: 14
                    color: root.canMarkAllAsRead ? "#EBECED" : "#2D3240"
                }

                MouseArea {
                    id: markAllHover

                    objectName: "markAllArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    enabled: root.canMarkAllAsRead
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.markAllAsRead()
                }
            }

            Item {
                implicitWidth: 28
                implicitHeight: 28
                Layout.alignment: Qt.AlignVCenter

                Text {
                    anchors.centerIn: parent
                    text: "\uf00d"
                    font.family: main.fontAwesome
                    font.pixelSize: 14
                    color: closeHover.containsMouse ? "#EBECED" : "#878D97"
                }

                MouseArea {
                    id: closeHover

                    objectName: "inboxCloseArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.requestClose("x_button")
                }
            }
        }

        Rectangle {
            id: syncBarTrack

            objectName: "syncBar"
            Layout.fillWidth: true
            Layout.preferredHeight: 2
            color: "#1A1F27"
            clip: true
            visible: root.syncLoading

            Rectangle {
                id: syncBar

                width: 0.35 * syncBarTrack.width
                height: 2
                radius: 1
                color: "#EC4046"

                SequentialAnimation on x {
                    running: root.syncLoading
                    loops: Animation.Infinite
                    paused: running && !UserPresence.drawingAllowed

                    NumberAnimation {
                        from: -syncBar.width
                        to: syncBarTrack.width
                        duration: 1000
                        easing.type: Easing.InOutSine
                    }
                }
            }
        }

        Item {
            id: listArea

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 12 * resizeAspectRatio
            Layout.rightMargin: 12 * resizeAspectRatio

            ListView {
                id: notifListView

                objectName: "notifListView"
                model: notificationsReceiver ? notificationsReceiver.model : null
                topMargin: 8
                bottomMargin: 8
                spacing: 8
                clip: true
                // Rows that scroll out are taken up again for the rows that scroll in, instead of
                // a row made for each: half the work of a scrolled frame on the GUI thread.
                reuseItems: true
                boundsBehavior: Flickable.StopAtBounds
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                anchors.right: notifScrollBar.visible ? notifScrollBar.left : parent.right
                anchors.rightMargin: notifScrollBar.visible ? 8 : 0
                visible: notifListView.count > 0 && !root.listLoading

                delegate: InboxItem {
                    x: 0
                    width: notifListView.width
                    // The loading block covers the list: what it hides has not been seen.
                    drawerVisible: root.opened && root.selectedNotification === null && !root.listLoading
                    viewportTop: notifListView.contentY
                    viewportBottom: notifListView.contentY + notifListView.height
                    onNotificationClicked: function (index) {
                        root.selectNotification(index);
                    }
                    onNotificationImpression: function (index) {
                        root.trackImpression(index);
                    }
                }
            }

            CustomScrollBar {
                id: notifScrollBar

                objectName: "notifScrollBar"
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                orientation: Qt.Vertical
                size: notifListView.visibleArea.heightRatio
                position: notifListView.visibleArea.yPosition
                visible: notifListView.contentHeight > notifListView.height
                background: null
                contentItem: Rectangle {
                    radius: 20
                    implicitWidth: 8
                    color: notifScrollBarHover.hovered ? "#878D97" : "#191D24"

                    Behavior on color {
                        ColorAnimation {
                            duration: 150
                        }
                    }

                    HoverHandler {
                        id: notifScrollBarHover
                    }
                }
                onPositionChanged: {
                    if (notifScrollBar.active)
                        notifListView.contentY = notifScrollBar.position * (notifListView.contentHeight + notifListView.topMargin + notifListView.bottomMargin) - notifListView.topMargin;
                }
            }

            VQLoadingState {
                objectName: "inboxLoading"
                anchors.fill: parent
                titleText: qsTr("Updating your messages...")
                visible: root.listLoading
                running: root.listLoading
            }

            ColumnLayout {
                objectName: "inboxEmptyState"
                anchors.centerIn: parent
                spacing: 8
                visible: notifListView.count === 0 && !root.listLoading

                Rectangle {
                    implicitWidth: 40
                    implicitHeight: 40
                    radius: 20
                    color: "#1A1F27"
                    Layout.alignment: Qt.AlignHCenter

                    Text {
                        anchors.centerIn: parent
                        text: "\uf0f3"
                        font.family: main.fontAwesome
                        font.pixelSize: 16
                        color: "#555C68"
                    }
                }

                Text {
                    text: qsTr("You have no messages yet...")
                    font.family: "Ubuntu"
                    font.weight: 600
                    font.pixelSize: 14
                    color: "#EBECED"
                    Layout.alignment: Qt.AlignHCenter
                }

                Text {
                    text: qsTr("All of our communications will be displayed here")
                    font.family: "Ubuntu"
                    font.pixelSize: 12
                    color: "#878D97"
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    Layout.preferredWidth: 260
                    Layout.alignment: Qt.AlignHCenter
                }

                Item {
                    Layout.preferredHeight: 4
                }

                Item {
                    implicitWidth: closeEmptyText.contentWidth
                    implicitHeight: closeEmptyText.contentHeight
                    Layout.alignment: Qt.AlignHCenter

                    Text {
                        id: closeEmptyText

                        text: qsTr("Close")
                        font.family: "Ubuntu"
                        font.pixelSize: 12
                        color: closeEmptyHover.hovered ? "#EBECED" : "#878D97"

                        HoverHandler {
                            id: closeEmptyHover

                            cursorShape: Qt.PointingHandCursor
                        }

                        MouseArea {
                            objectName: "emptyCloseArea"
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.requestClose("x_button")
                        }
                    }

                    Rectangle {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        height: 1
                        color: closeEmptyHover.hovered ? "#EBECED" : "#878D97"
                    }
                }
            }
        }
    }

    Loader {
        id: detailLoader

        objectName: "detailLoader"
        anchors.fill: parent
        active: root.selectedNotification !== null
        sourceComponent: detailComponent
    }

    Component {
        id: detailComponent

        NotificationDetail {
            notification: root.selectedNotification
            loading: root.detailLoading
            hasError: root.detailErrorReason.length > 0
            errorReason: root.detailErrorReason
            onBackClicked: {
                root.trackDetailClosed("back_to_list");
                root.closeDetail();
            }
            onCloseClicked: {
                root.trackDetailClosed("drawer_close");
                root.requestClose("x_button");
                root.closeDetail();
            }
            onCtaClicked: {
                root.trackCta();
                root.handleCtaClicked();
            }
            onRetryClicked: root.retryDetail()
            onSecondaryClicked: root.handleDismissClicked()
        }
    }

    QtObject {
        id: impl

        readonly property int minLoadingMs: 800
        property string closeTrigger: ""
        property string viewAtCloseSnapshot: ""
        property real drawerOpenedAt: 0
        property int notificationsOpenedCount: 0
        property real detailOpenedAt: 0

        function textOf(value) {
            return typeof value === "string" ? value : "";
        }

        function objectOf(value) {
            return value !== null && typeof value === "object" && !Array.isArray(value) ? value : null;
        }
    }
}
