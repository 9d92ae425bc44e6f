import QtQuick
import velquor

// The main window's handling of the error interface: the queue of dialogs shown one at a time in
// the generic dialog, the special dialogs, toasts, snackbars, tray messages and satisfaction
// requests. Declared in Main, it reads the window's ids by name. Only items that came from the
// core answer the interface, so closing one of the shell's own items never answers a core dialog
// that waits unseen.
Connections {
    id: connectionsMessage

    property var modalQueue: []
    property var currentModalItem: null
    property var pendingCsatRequest: null

    // Text from the core shown literally inside the dialog's labels, which detect rich text: the
    // text is escaped and wrapped in a span so that the entities are read as rich text.
    function escapeText(text) {
        if (text === undefined || text === null || String(text) === "")
            return "";
        return "<span>" + String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                .replace(/"/g, "&quot;").replace(/\n/g, "<br>") + "</span>";
    }

    function textOf(value) {
        return value === undefined || value === null ? "" : String(value);
    }

    function currentFromCore() {
        return !!connectionsMessage.currentModalItem && connectionsMessage.currentModalItem.fromCore === true;
    }

    // The dialogs that take precedence over the busy overlay.
    function isDialogUp() {
        return modalDialogForAsiaAutomaticFSDialog.active || modalDialogForErrorInterface.active;
    }

    function isAnyModalActive() {
        return modalDialogForErrorInterface.active || modalDialogForAsiaAutomaticFSDialog.active
                || modalDialogForReuseDetected.active || modalRegionRemovedDialog.active
                || modalDisconnectionWarningDialog.active;
    }

    function processModalQueue() {
        if (connectionsMessage.isAnyModalActive())
            return;
        if (connectionsMessage.modalQueue.length === 0)
            return;
        var queue = connectionsMessage.modalQueue.slice();
        var item = queue.shift();
        connectionsMessage.modalQueue = queue;
        var left = textOf(item.buttonLeftText);
        var right = textOf(item.buttonRightText);
        modalDialogForErrorInterface.headerText = textOf(item.headerText);
        modalDialogForErrorInterface.bodyText = textOf(item.bodyText);
        modalDialogForErrorInterface.subBodyText = textOf(item.subBodyText);
        modalDialogForErrorInterface.buttonLeftText = left;
        modalDialogForErrorInterface.buttonRightText = (left === "" && right === "") ? "OK" : right;
        modalDialogForErrorInterface.isLeftButtonFocused = item.isLeftButtonFocused === true;
        modalDialogForErrorInterface.dialogWidth = item.dialogWidth ? item.dialogWidth : 0;
        modalDialogForErrorInterface.richText = item.fromCore !== true;
        connectionsMessage.currentModalItem = item;
        blurComponent.active = false;
        main.overlay = true;
        modalDialogForErrorInterface.active = true;
        main.noticeShown(textOf(item.name), textOf(item.severity), textOf(item.headerText), textOf(item.bodyText));
    }

    function queue(item) {
        var queue = connectionsMessage.modalQueue.slice();
        queue.push(item);
        connectionsMessage.modalQueue = queue;
        connectionsMessage.processModalQueue();
    }

    function queueDrWebWarning() {
        TrackManager.track(TrackReasons.APP_SYSTEM_DRWEB_WARNING);
        connectionsMessage.queue({
            name: "shaper-disabled-for-conflict", severity: "warning",
            headerText: qsTr("Traffic Shaper disabled"),
            bodyText: qsTr("We detected that the \u201cDr.Web\u201d software is installed on your system."),
            subBodyText: qsTr("It causes conflicts with Traffic Shaper, so this feature has been automatically disabled to avoid connection issues. Please uninstall \u201cDr.Web\u201d to continue using Traffic Shaper."),
            buttonRightText: qsTr("Got it"),
            dialogWidth: 672
        });
    }

    function queueWinDivertWarning() {
        TrackManager.track(TrackReasons.APP_SYSTEM_WINDVERT_WARNING);
        connectionsMessage.queue({
            name: "packet-filter-conflict", severity: "warning",
            headerText: qsTr("Conflict with WinDivert detected!"),
            bodyText: qsTr("You are currently using a software that uses \"WinDivert\" driver. This can potentially disrupt all your connections."),
            subBodyText: qsTr("Please disable other software like \"GoodbyeDPI\" to continue using Velquor in WFP mode. You can also switch to the Legacy NDIS mode, but some Velquor features will not be available."),
            buttonRightText: qsTr("Close"),
            buttonLeftText: qsTr("Switch to NDIS"),
            dialogWidth: 672,
            isLeftButtonFocused: false,
            actionLeft: "winDivertAction"
        });
    }

    function isAppInForeground() {
        return main.active && main.visibility !== Window.Minimized && main.visibility !== Window.Hidden;
    }

    function showCsatRequest(request) {
        if (main.overlay || main.modalDialog.active)
            return false;
        main.openPopOverCSAT(request.connectionId, request.appName, request.appIcon, request.appId);
        return true;
    }

    function tryShowPendingCsat() {
        if (connectionsMessage.pendingCsatRequest === null || !connectionsMessage.isAppInForeground())
            return;
        var request = connectionsMessage.pendingCsatRequest;
        connectionsMessage.pendingCsatRequest = null;
        if (!connectionsMessage.showCsatRequest(request))
            connectionsMessage.pendingCsatRequest = request;
    }

    target: ErrorInterface

    function onDisplayDialog(name, titleString, contentString, severity, buttonLeftText, buttonRightText,
                             isLeftButtonFocused, subBodyText) {
        connectionsMessage.queue({
            name: name,
            severity: severity,
            headerText: titleString,
            bodyText: contentString,
            subBodyText: subBodyText,
            buttonLeftText: buttonLeftText,
            buttonRightText: buttonRightText,
            isLeftButtonFocused: isLeftButtonFocused,
            fromCore: true
        });
    }

    function onDisplayAsiaAutomaticFSDialog() {
        modalDialogForAsiaAutomaticFSDialog.headerText = "<font style='font-weight: bold; font-size: 18px;'>"
                + qsTr("Connection rules have been updated") + "</font>";
        modalDialogForAsiaAutomaticFSDialog.bodyText = "<font color='#FFFFFF' style='font-weight: bold; font-size: 16px;'>"
                + qsTr("We have updated our network regions for Asia and Oceania.") + "</font><br><br>"
                + qsTr("With the introduction of Oceania existing rules might need to be updated. You currently have connection rules using Asia, do you wish to change it?");
        modalDialogForAsiaAutomaticFSDialog.buttonLeftText = qsTr("Change to Oceania");
        modalDialogForAsiaAutomaticFSDialog.buttonRightText = qsTr("Keep Asia");
        if (pagesLoader.currentPage === "HomePage") {
            blurComponent.active = false;
            modalDialogForAsiaAutomaticFSDialog.active = true;
        } else {
            main.pendingAsiaAutomaticFSDialog = true;
        }
    }

    function addServerUnavailable(appId, appName, appCategory, server, countryCode) {
        var list = main.serversUnavailable.slice();
        list.push({ appId: appId, appName: appName, appCategory: appCategory, server: server,
                    countryCode: countryCode });
        main.serversUnavailable = list;
    }

    function onDisplayFsRemoved(appId, appName, appCategory, server, countryCode) {
        connectionsMessage.addServerUnavailable(appId, appName, appCategory, server, countryCode);
    }

    function onDisplayFsUnavailable(appId, appName, appCategory, server, countryCode) {
        if ((pagesLoader.currentPage === "GamePage" || pagesLoader.currentPage === "RegionSelection")
                && GamePageController.appId === appId)
            return;
        connectionsMessage.addServerUnavailable(appId, appName, appCategory, server, countryCode);
    }

    function onReuseDetected() {
        modalDialogForReuseDetected.active = true;
    }

    function onTrafficShaperDisabledForDrWebConfict() {
        main.showTrafficShaperDisabledDialog = true;
    }

    // The core's toasts carry the service's texts (its alerts): the toast's labels read rich
    // text, so they are shown literally, markup characters included.
    function onDisplayToast(name, titleString, contentString, severity) {
        main.showToast(name, Scripts.richTextOf(titleString), severity, 0, false, "",
                       Scripts.richTextOf(contentString));
    }

    function onDisplaySnackbar(name, title, message, severity) {
        var type = Snackbar.info;
        if (severity === "success")
            type = Snackbar.success;
        else if (severity === "warning" || severity === "error")
            type = Snackbar.warning;
        Snackbar.show(name, type, title, message);
    }

    function onDisplayNotification(titleString, contentString, severity) {
        main.showTrayMessage(titleString, contentString, severity);
    }

    function onDisplayCsat(connectionId, appName, appIcon, appId, deferWhenBackgrounded) {
        var request = { appIcon: appIcon, appName: appName, appId: appId, connectionId: connectionId };
        if (!connectionsMessage.isAppInForeground()) {
            if (deferWhenBackgrounded)
                connectionsMessage.pendingCsatRequest = request;
            return;
        }
        connectionsMessage.showCsatRequest(request);
    }
}
