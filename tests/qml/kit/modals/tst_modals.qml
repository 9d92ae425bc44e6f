import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import velquor
import KitTest
import ".."

// The standard dialog with its footer, the unsaved-changes confirmation, the server-unavailable,
// support-center and progress dialogs, and the modal overlay.
KitHarness {
    id: main

    property var navigations: []

    // The main window's page navigation, as far as the dialogs use it.
    QtObject {
        id: pagesLoader

        property string currentPage: "Home"

        function navigate(pageSource, pageName, data, popLast) {
            main.navigations.push({ source: pageSource, name: pageName, data: data });
        }
    }

    Component {
        id: modal

        ModalComponent {
            headerText: "Reset settings"
            bodyText: "All settings go back to their defaults."
            buttonLeftText: "Cancel"
            buttonRightText: "Reset"
            focus: true
        }
    }

    Component { id: confirmation; ModalComponentSetRoutesConfirmation { focus: true } }
    Component { id: regionRemoved; ModalRegionRemovedComponent { appId: 42; appName: "Game"; category: "shooter"; countryCode: "BR"; server: "São Paulo" } }
    Component { id: supportCenter; ModalSupportCenter { errorDetailsText: "Login failed: 401" } }
    Component { id: progress; BlurComponent { statusText: "Starting Proxy" } }

    Component {
        id: overlayHost

        Item {
            anchors.fill: parent

            property int clicks: 0
            property alias overlay: overlay

            ListView {
                id: list

                objectName: "list"
                anchors.fill: parent
                model: 100
                delegate: Text { text: index; height: 30 }
            }

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.AllButtons
                onPressed: parent.clicks++
                z: -1
            }

            ModalOverlay {
                id: overlay
            }
        }
    }

    TestCase {
        id: testCase

        name: "Modals"
        when: windowShown

        SignalSpy { id: spy }
        SignalSpy { id: spy2 }

        function watch(s, target, name) {
            s.target = null;
            s.signalName = name;
            s.target = target;
            s.clear();
        }

        function open(component, props) {
            const dialog = createTemporaryObject(component, main, props || {});
            verify(dialog);
            dialog.open();
            tryVerify(() => dialog.opened);
            return dialog;
        }

        function colour(value, expected, what) {
            verify(Qt.colorEqual(value, expected), (what || "colour") + ": " + value + ", expected " + expected);
        }

        function init() {
            main.resizeAspectRatio = 1;
            main.overlay = false;
            main.blur = false;
            main.isToastAutoHideVisible = true;
            main.isAnyServerUnavailable = true;
            main.navigations = [];
            GamePageController.appId = 0;
            TestSupport.clearExternalUrls();
        }

        function cleanup() {
            mouseMove(main, 1, 1);
        }

        // --- Standard dialog ---

        function test_modalWidth_data() {
            return [
                { tag: "narrow buttons", width: 0, left: 100, right: 150, expected: 500 },
                { tag: "wide buttons", width: 0, left: 240, right: 250, expected: 540 },
                { tag: "requested width", width: 581, left: 240, right: 250, expected: 581 }
            ];
        }

        function test_modalWidth(data) {
            const dialog = open(modal, { dialogWidth: data.width });
            findChild(dialog.footer, "leftButton").Layout.preferredWidth = data.left;
            findChild(dialog.footer, "rightButton").Layout.preferredWidth = data.right;
            tryCompare(dialog, "implicitWidth", data.expected);
        }

        function test_modalCentredInWindow() {
            const dialog = open(modal);
            compare(dialog.parent, main.Overlay.overlay);
            fuzzyCompare(dialog.x + dialog.width / 2, main.width / 2, 1);
        }

        function test_modalButtonsReportAndStayOpen() {
            const dialog = open(modal);
            watch(spy, dialog, "leftButtonClicked");
            watch(spy2, dialog, "rightButtonClicked");
            mouseClick(findChild(dialog.footer, "leftButton"));
            compare(spy.count, 1);
            mouseClick(findChild(dialog.footer, "rightButton"));
            compare(spy2.count, 1);
            verify(dialog.opened, "the owner closes it");
        }

        function test_modalClosePolicy_data() {
            return [{ tag: "escape closes", escape: true, closes: true },
                    { tag: "escape off", escape: false, closes: false }];
        }

        function test_modalClosePolicy(data) {
            const dialog = open(modal, { shouldCloseOnEscape: data.escape });
            mouseClick(main, 5, 5);
            verify(dialog.opened, "a click outside never closes it");
            keyClick(Qt.Key_Escape);
            if (data.closes)
                tryVerify(() => !dialog.opened);
            else {
                wait(50);
                verify(dialog.opened);
            }
        }

        function test_modalCloseCrossOrder() {
            const dialog = open(modal, { isCloseButtonVisible: true });
            const order = [];
            dialog.closeButtonClicked.connect(() => order.push("clicked:" + dialog.opened));
            dialog.closed.connect(() => order.push("closed"));
            mouseClick(findChild(dialog.header, "closeButton"));
            tryVerify(() => order.length === 2);
            compare(order, ["clicked:true", "closed"]);
        }

        function test_modalCrossScales_data() {
            return [{ tag: "1", ratio: 1, size: 20 }, { tag: "0.75", ratio: 0.75, size: 15 }];
        }

        function test_modalCrossScales(data) {
            main.resizeAspectRatio = data.ratio;
            const dialog = open(modal, { isCloseButtonVisible: true });
            compare(findChild(dialog.header, "closeButton").font.pixelSize, data.size);
            main.resizeAspectRatio = 1;
        }

        function test_modalBodyMargins_data() {
            return [
                { tag: "body and sub", body: "a", sub: "b", bodyMargins: [6, 0], subMargins: [0, 31] },
                { tag: "body only", body: "a", sub: "", bodyMargins: [6, 33], subMargins: null },
                { tag: "sub only", body: "", sub: "b", bodyMargins: null, subMargins: [4, 13] }
            ];
        }

        function test_modalBodyMargins(data) {
            const dialog = open(modal, { bodyText: data.body, subBodyText: data.sub });
            const body = findChild(dialog.contentItem, "bodyText");
            const sub = findChild(dialog.contentItem, "subBodyText");
            compare(body.visible, data.bodyMargins !== null);
            compare(sub.visible, data.subMargins !== null);
            if (data.bodyMargins) {
                compare(body.Layout.topMargin, data.bodyMargins[0]);
                compare(body.Layout.bottomMargin, data.bodyMargins[1]);
            }
            if (data.subMargins) {
                compare(sub.Layout.topMargin, data.subMargins[0]);
                compare(sub.Layout.bottomMargin, data.subMargins[1]);
            }
        }

        // A word longer than the line, as a URL in an error message, breaks inside the dialog.
        function test_modalBodyBreaksALongWord() {
            const url = "https://portal.example.com/account/create?source=client&campaign=" + "x".repeat(80);
            const dialog = open(modal, { bodyText: "Could not open URL " + url + " in your browser." });
            const body = findChild(dialog.contentItem, "bodyText");
            verify(body.lineCount > 1);
            verify(body.contentWidth <= body.width + 0.5, body.contentWidth + " in " + body.width);
            verify(body.mapToItem(dialog.contentItem, body.contentWidth, 0).x <= dialog.contentItem.width);
        }

        function test_modalWithoutButtonsHidesFooter() {
            const dialog = open(modal, { buttonLeftText: "", buttonRightText: "" });
            compare(dialog.footerRectangle.height, 0);
            verify(!dialog.footerRectangle.visible);
            fuzzyCompare(dialog.implicitHeight, dialog.header.height + findChild(dialog.contentItem, "body").height, 0.5);
        }

        function test_modalOneButtonAtTheRight() {
            const dialog = open(modal, { buttonLeftText: "" });
            const right = findChild(dialog.footer, "rightButton");
            verify(!findChild(dialog.footer, "leftButton").visible);
            compare(dialog.footerRectangle.height, 76);
            fuzzyCompare(right.mapToItem(dialog.footerRectangle, right.width, 0).x, dialog.footerRectangle.width - 24, 1);
        }

        function test_modalPrimaryButton_data() {
            return [
                { tag: "right primary", leftFocused: false, loading: false, left: "transparent", right: "#F52929" },
                { tag: "left primary", leftFocused: true, loading: false, left: "#F52929", right: "transparent" },
                { tag: "right loading, left primary", leftFocused: true, loading: true, left: "#F52929", right: "#242933" }
            ];
        }

        function test_modalPrimaryButton(data) {
            const dialog = open(modal, { isLeftButtonFocused: data.leftFocused, isRightButtonLoading: data.loading });
            colour(findChild(dialog.footer, "leftButton").background.color, data.left, "left");
            colour(findChild(dialog.footer, "rightButton").background.color, data.right, "right");
            const focused = data.leftFocused ? "leftButton" : "rightButton";
            tryVerify(() => findChild(dialog.footer, focused).activeFocus, 1000, focused + " has the focus");
        }

        function test_modalHoverColours() {
            const dialog = open(modal);
            const right = findChild(dialog.footer, "rightButton");
            const left = findChild(dialog.footer, "leftButton");
            mouseMove(right, right.width / 2, right.height / 2);
            colour(right.background.color, "#EC4046");
            mouseMove(left, left.width / 2, left.height / 2);
            colour(left.background.color, "#191D24");
        }

        function test_modalLoadingRightButton() {
            const dialog = open(modal, { isRightButtonLoading: true, buttonRightIcon: "\uf08e" });
            const right = findChild(dialog.footer, "rightButton");
            verify(!right.enabled);
            verify(findChild(right, "loadingIcon").visible);
            colour(findChild(right, "rightLabel").color, "#555C68");
            colour(findChild(right, "rightIcon").color, "#EBECED");
            watch(spy, dialog, "rightButtonClicked");
            mouseClick(right);
            compare(spy.count, 0);
            right.forceActiveFocus();
            keyClick(Qt.Key_Enter);
            compare(spy.count, 0, "keypad Enter does nothing on a loading button");
            dialog.isRightButtonLoading = false;
            verify(right.enabled);
            verify(!findChild(right, "loadingIcon").visible);
        }

        function test_modalKeys() {
            const dialog = open(modal);
            const right = findChild(dialog.footer, "rightButton");
            const left = findChild(dialog.footer, "leftButton");
            tryVerify(() => right.activeFocus);
            keyClick(Qt.Key_Tab);
            verify(left.activeFocus);
            watch(spy, dialog, "leftButtonClicked");
            keyClick(Qt.Key_Enter);
            compare(spy.count, 1, "keypad Enter activates the focused button");
            keyClick(Qt.Key_Return);
            compare(spy.count, 1, "Return is not handled by the footer");
            colour(right.background.color, "#F52929", "the red fill stays with the designated button");
        }

        function test_modalFooterIndicatorHidesButtons() {
            const dialog = open(modal);
            const handler = dialog.footerRectangle.asyncChangeHandler;
            verify(!handler.enabled, "takes no pointer input under a rectangle");
            handler.loadIndicator.visible = true;
            verify(!findChild(dialog.footer, "leftButton").visible);
            verify(!findChild(dialog.footer, "rightButton").visible);
            compare(dialog.footerRectangle.height, 76);
            compare(dialog.controller, ZodAvevaController);
        }

        function test_modalTitleToolTip() {
            const dialog = open(modal, { headerText: "A title far too long to fit in the header of this standard dialog at its width" });
            const title = findChild(dialog.header, "title");
            tryVerify(() => title.truncated);
            mouseMove(title, 20, title.height / 2);
            tryVerify(() => findChild(dialog.header, "titleToolTip").visible);
        }

        // Links in a dialog leave the program only for web addresses.
        function test_modalLinks_data() {
            return [
                { tag: "https", link: "https://example.com/help", opened: true },
                { tag: "file", link: "file:///home/user/.ssh/id_rsa", opened: false },
                { tag: "javascript", link: "javascript:void(0)", opened: false },
                { tag: "relative", link: "#anchor", opened: false }
            ];
        }

        function test_modalLinks(data) {
            const dialog = open(modal, { bodyText: "See <a href=\"" + data.link + "\">this</a>" });
            const body = findChild(dialog.contentItem, "bodyText");
            body.linkActivated(data.link);
            compare(TestSupport.externalUrls.length, data.opened ? 1 : 0);
            if (data.opened)
                compare(TestSupport.externalUrls[0], data.link);
        }

        // --- Unsaved-changes confirmation ---

        function test_confirmationTextsAndSignals() {
            const dialog = open(confirmation);
            verify(main.overlay);
            verify(!main.isToastAutoHideVisible);
            compare(findChild(dialog.header, "title").text, "Unsaved Changes");
            watch(spy, dialog, "leftButtonSetRouteClicked");
            watch(spy2, dialog, "rightButtonSetRoutesClicked");
            mouseClick(findChild(dialog.footer, "leftButton"));
            mouseClick(findChild(dialog.footer, "rightButton"));
            compare(spy.count, 1);
            compare(spy2.count, 1);
            verify(dialog.opened);
            dialog.close();
            tryVerify(() => !main.overlay);
        }

        function test_confirmationUnderBlurKeepsToastRecord() {
            main.blur = true;
            open(confirmation);
            verify(main.overlay);
            verify(main.isToastAutoHideVisible);
        }

        // --- Server-unavailable dialog ---

        function test_regionRemovedDoItLater() {
            const dialog = open(regionRemoved);
            keyClick(Qt.Key_Escape);
            mouseClick(main, 3, 3);
            verify(dialog.opened, "neither Escape nor a click outside closes it");
            watch(spy, dialog, "buttonClose");
            mouseClick(findChild(dialog.footer, "doItLater"));
            tryVerify(() => !dialog.opened);
            verify(!main.isAnyServerUnavailable);
            compare(main.navigations.length, 0);
            compare(GamePageController.appId, 0);
            compare(spy.count, 0);
        }

        function test_regionRemovedChangeServer() {
            const dialog = open(regionRemoved);
            let appIdWhenNavigating = -1;
            const orig = pagesLoader.navigate;
            mouseClick(findChild(dialog.footer, "changeServer"));
            tryVerify(() => !dialog.opened);
            compare(GamePageController.appId, 42);
            compare(main.navigations.length, 1);
            compare(main.navigations[0].source, "views/GamePage/RegionSelection.qml");
            compare(main.navigations[0].name, "RegionSelection");
            compare(main.navigations[0].data.gameName, "Game");
            compare(main.navigations[0].data.category, "shooter");
            compare(main.navigations[0].data.appId, 42);
            verify(main.isAnyServerUnavailable, "the main window clears it later");
        }

        function test_regionRemovedIcons() {
            const dialog = open(regionRemoved, { appId: 0, countryCode: "" });
            verify(!findChild(dialog.contentItem, "gameIcon").visible);
            verify(!findChild(dialog.contentItem, "flag").visible);
            dialog.countryCode = "BR";
            const flag = findChild(dialog.contentItem, "flag");
            verify(flag.visible);
            tryVerify(() => flag.item !== null);
            compare(flag.item.iconSource, "qrc:/qt/qml/velquor/content/assets/images/flags/BR.png");
        }

        function test_regionRemovedButtonWidths() {
            const dialog = open(regionRemoved);
            const later = findChild(dialog.footer, "doItLater");
            compare(later.width, later.children[0].implicitWidth + 28);
        }

        // --- Support center ---

        function test_supportCenterCopies() {
            TestSupport.setClipboardText("");
            const dialog = open(supportCenter, { errorDetailsText: "A long error message ".repeat(20) });
            mouseClick(findChild(dialog.background, "copyButton"));
            compare(TestSupport.clipboardText(), dialog.errorDetailsText, "the whole message, also when cut");
            const text = findChild(dialog.background, "errorText");
            verify(text.truncated);
            mouseMove(text, 10, 5);
            tryVerify(() => findChild(dialog.background, "errorToolTip").visible);
        }

        function test_supportCenterLinksAndClose() {
            const dialog = open(supportCenter);
            const chat = findChild(dialog.background, "linkChat");
            chat.linkActivated("https://discord.gg/velquor");
            compare(TestSupport.externalUrls, ["https://discord.gg/velquor"]);
            verify(dialog.opened, "opening a link leaves the dialog open");
            mouseClick(main, 3, 3);
            verify(dialog.opened);
            mouseClick(findChild(dialog.background, "closeButton"));
            tryVerify(() => !dialog.opened);
        }

        function test_supportCenterEscape() {
            const dialog = open(supportCenter);
            dialog.forceActiveFocus();
            keyClick(Qt.Key_Escape);
            tryVerify(() => !dialog.opened);
        }

        // --- Progress dialog ---

        function test_progressStates() {
            const dialog = open(progress, { statusProgress: "Starting" });
            verify(findChild(dialog.contentItem, "loadIndicator").visible);
            verify(!findChild(dialog.contentItem, "completedMark").visible);
            keyClick(Qt.Key_Escape);
            mouseClick(main, 3, 3);
            verify(dialog.opened, "only the owner closes it");
            dialog.isCompleted = true;
            dialog.statusProgress = "Done";
            verify(findChild(dialog.contentItem, "completedMark").visible);
            verify(!findChild(dialog.contentItem, "loadIndicator").visible);
            compare(findChild(dialog.contentItem, "statusText").text, "Starting Proxy");
            dialog.isCompleted = false;
            verify(findChild(dialog.contentItem, "loadIndicator").visible);
            compare(dialog.width, main.width);
        }

        // --- Modal overlay ---

        function test_overlaySwallowsPressesAndWheel() {
            const host = createTemporaryObject(overlayHost, main);
            const list = findChild(host, "list");
            for (const button of [Qt.LeftButton, Qt.RightButton, Qt.MiddleButton])
                mousePress(host, 50, 50, button), mouseRelease(host, 50, 50, button);
            compare(host.clicks, 0);
            mouseWheel(host, 50, 50, 0, -240);
            wait(100);
            compare(list.contentY, 0, "the list beneath does not scroll");
            host.overlay.overlayOpacity = 0;
            mousePress(host, 50, 50);
            mouseRelease(host, 50, 50);
            compare(host.clicks, 0, "an invisible overlay still blocks");
            verify(Qt.colorEqual(host.overlay.color, Qt.rgba(0, 0, 0, 0)));
        }
    }
}
