import QtQuick
import velquor
import "NotificationIcons.js" as NotificationIcons
import "FullscreenModalMockData.js" as MockData

// The queue of the service's full-screen messages: the unread messages sent for full-screen
// display that this instance has not queued before, shown one after another in the modal. Each
// shown message is marked read and its detail fetched once; paging, closing and the call to
// action are reported. Escape ends the queue without a report. In debug mode three built-in
// messages are shown and the receiver is left aside.
Item {
    id: root

    property int currentIndex: 0
    readonly property var currentItem: root.queue.length > 0 ? root.queue[root.currentIndex] : null
    property bool isDebugModeModal: false
    property int pendingDetailId: -1
    property var queue: []
    property var queuedIds: ({})
    readonly property int totalCount: root.queue.length
    // Tests reach the modal.
    readonly property alias modal: modal

    function start() {
        if (root.isDebugModeModal) {
            root.queue = MockData.mockMessages();
            root.currentIndex = 0;
            if (root.queue.length > 0) {
                modal.open();
                root.trackModalViewed();
            }
            return;
        }
        if (!notificationsReceiver)
            return;
        const entries = [];
        const seen = Object.assign({}, root.queuedIds);
        const count = notificationsReceiver.model.rowCount();
        for (let row = 0; row < count; ++row) {
            const item = notificationsReceiver.model.get(row);
            if (!root.isModalCandidate(item) || item.read || seen[item.id])
                continue;
            entries.push({
                "id": item.id,
                "title": item.contentTitle,
                "subtitle": item.contentShortDescription,
                "bodyText": "",
                "image": "",
                "icon": item.icon,
                "iconSource": item.iconSource,
                "ctaText": "",
                "secondaryCtaText": "",
                "primaryAction": null,
                "dismissAction": null,
                "templateSlug": "",
                "slug": item.slug,
                "sendTypeSlug": item.sendTypeSlug,
                "hasError": false,
                "errorReason": ""
            });
            seen[item.id] = true;
        }
        root.queuedIds = seen;
        root.queue = entries;
        root.currentIndex = 0;
        if (entries.length > 0) {
            modal.open();
            root.loadCurrentDetail();
            root.trackModalViewed();
        }
    }

    function isModalCandidate(item) {
        const slug = item && item.sendTypeSlug ? String(item.sendTypeSlug) : "";
        return slug.toLowerCase() === "inbox-fullscreen-modal";
    }

    function queueIndexOf(id) {
        for (let i = 0; i < root.queue.length; ++i) {
            if (root.queue[i].id === id)
                return i;
        }
        return -1;
    }

    function replaceEntry(index, changes) {
        const copy = root.queue.slice();
        copy[index] = Object.assign({}, copy[index], changes);
        root.queue = copy;
    }

    function loadCurrentDetail() {
        if (!root.currentItem || root.isDebugModeModal || !notificationsReceiver)
            return;
        const entry = root.currentItem;
        notificationsReceiver.markRead(entry.id);
        if (typeof entry.bodyText === "string" && entry.bodyText !== "")
            return;
        root.setDetailError(entry.id, false, "");
        root.pendingDetailId = entry.id;
        notificationsReceiver.fetchNotification(entry.id);
    }

    function applyDetail(raw) {
        const index = root.queueIndexOf(raw.id);
        if (index < 0)
            return;
        const entry = root.queue[index];
        root.replaceEntry(index, {
            "bodyText": raw.body_text || "",
            "primaryAction": raw.primary_button_action || null,
            "dismissAction": raw.dismiss_button_action || null,
            "ctaText": raw.primary_cta_text || "",
            "errorReason": "",
            "hasError": false,
            "image": raw.image || "",
            "iconSource": raw.icon_source || entry.iconSource,
            "secondaryCtaText": raw.dismiss_cta_text || "",
            "slug": raw.slug || entry.slug,
            "subtitle": raw.short_description || entry.subtitle,
            "templateSlug": raw.template_slug || "",
            "title": raw.title || entry.title
        });
    }

    function setDetailError(id, hasError, reason) {
        const index = root.queueIndexOf(id);
        if (index < 0)
            return;
        root.replaceEntry(index, { "errorReason": reason || "", "hasError": hasError });
    }

    function slugOf(entry) {
        return entry && entry.slug ? entry.slug : "";
    }

    function trackModalViewed() {
        if (!root.currentItem)
            return;
        impl.messageOpenedAt = Date.now();
        TrackManager.track(TrackReasons.APP_MODAL_INBOX_NOTIFICATION_VIEWED, {
            "screen_name": "app",
            "rcm_message_slug": root.slugOf(root.currentItem),
            "rcm_message_id": root.currentItem.id
        });
    }

    function trackClosed() {
        const entry = root.currentItem;
        TrackManager.track(TrackReasons.APP_MODAL_INBOX_NOTIFICATION_CLOSE_CLICKED, {
            "screen_name": "app",
            "rcm_message_slug": root.slugOf(entry),
            "rcm_message_id": entry.id,
            "rcm_message_send_type_slug": entry.sendTypeSlug || "",
            "rcm_message_template_slug": entry.templateSlug || ""
        });
    }

    function handleCtaClicked() {
        const entry = root.currentItem;
        if (entry) {
            const action = entry.primaryAction;
            TrackManager.track(TrackReasons.INBOX_NOTIFICATION_CTA_CLICKED, {
                "screen_name": "app",
                "rcm_message_slug": root.slugOf(entry),
                "rcm_message_id": entry.id,
                "cta_text": entry.ctaText || "",
                "message_session_duration_ms": Date.now() - impl.messageOpenedAt,
                "target_url": action && action.type === "open_url" && typeof action.url === "string" ? action.url : "",
                "app_language": AppController.applicationLanguage
            });
            if (action)
                Scripts.handleUserMessagesAction(action);
        }
        root.closeStack();
    }

    function handleDismissClicked() {
        const entry = root.currentItem;
        if (entry && entry.dismissAction)
            Scripts.handleUserMessagesAction(entry.dismissAction);
        root.handleCloseClicked();
    }

    function handleCloseClicked() {
        if (root.currentItem)
            root.trackClosed();
        root.closeStack();
    }

    function closeStack() {
        root.queue = [];
        modal.close();
    }

    function page(direction) {
        root.currentIndex = direction === "next" ? Math.min(root.currentIndex + 1, root.totalCount - 1)
                                                 : Math.max(root.currentIndex - 1, 0);
        const entry = root.currentItem;
        TrackManager.track(TrackReasons.APP_MODAL_INBOX_NOTIFICATION_NAVIGATION_CLICKED, {
            "screen_name": "app",
            "rcm_message_slug": root.slugOf(entry),
            "rcm_message_id": entry ? entry.id : -1,
            "nav_direction": direction
        });
        root.loadCurrentDetail();
        root.trackModalViewed();
    }

    Component.onCompleted: {
        if (!root.isDebugModeModal)
            root.start();
    }

    QtObject {
        id: impl

        property real messageOpenedAt: 0
    }

    Connections {
        target: notificationsReceiver ? notificationsReceiver : null

        function onSyncFinished() {
            if (!root.isDebugModeModal && root.queue.length === 0)
                root.start();
        }

        function onNotificationDetailReady(jsonStr) {
            if (root.isDebugModeModal)
                return;
            let raw = null;
            try {
                raw = JSON.parse(jsonStr);
            } catch (error) {
                raw = null;
            }
            // A detail that cannot be read is shown as failed: it would otherwise stay blank.
            if (raw === null || typeof raw !== "object" || Array.isArray(raw)) {
                root.setDetailError(root.pendingDetailId, true, "malformed");
                return;
            }
            if (raw.id === root.pendingDetailId)
                root.applyDetail(raw);
        }

        function onNotificationDetailFailed(id, reason) {
            if (!root.isDebugModeModal && id === root.pendingDetailId)
                root.setDetailError(id, true, reason);
        }

        function onDebugResetTriggered() {
            root.queuedIds = {};
        }
    }

    FullscreenMessageModal {
        id: modal

        readonly property var entry: root.currentItem

        function text(key) {
            return modal.entry && typeof modal.entry[key] === "string" ? modal.entry[key] : "";
        }

        currentIndex: root.currentIndex
        totalCount: root.totalCount
        notifTitle: modal.text("title")
        notifSubtitle: modal.text("subtitle")
        notifBodyText: modal.text("bodyText")
        notifImageUrl: modal.text("image")
        notifCtaText: modal.text("ctaText")
        notifSecondaryCtaText: modal.text("secondaryCtaText")
        notifIconSource: modal.text("iconSource")
        notifTemplateSlug: modal.text("templateSlug")
        notifIcon: modal.entry ? NotificationIcons.iconForNotification(modal.entry.icon) : ""
        notifIconColor: NotificationIcons.iconColor()
        hasError: modal.entry ? !!modal.entry.hasError : false
        errorReason: modal.text("errorReason")

        onCloseClicked: root.handleCloseClicked()
        onCtaClicked: root.handleCtaClicked()
        onDismissClicked: root.handleDismissClicked()
        onPreviousClicked: root.page("previous")
        onNextClicked: root.page("next")
        onRetryClicked: root.loadCurrentDetail()
        // Escape: the queue ends, so that later syncs and the tray's messages find the stack
        // idle, but no click on Close is reported. A close of the queue's own finds it empty.
        onClosed: {
            if (root.queue.length > 0)
                root.closeStack();
        }
    }
}
