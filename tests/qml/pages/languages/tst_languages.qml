import QtQuick
import QtTest
import Velquor.LayeringSystem
import velquor
import VelquorTest
import LanguageTest
import "../../support"

// The interface languages over the program's core and its compiled catalogues. Switching the
// language changes every text the window shows at once, in the order a user might go
// (en_US, ru_RU, zh_CN, ar_SA, back to en_US): on the login form through its picker, on the home
// page with the side and navigation bars, and on the onboarding, whose headlines follow their
// language rules. Arabic lays the window out from the right. What a text should read is what the
// catalogue's file says; a catalogue without translations only has its layout checked.
TestCase {
    id: tc

    name: "Languages"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    readonly property var route: ["ru_RU", "zh_CN", "ar_SA", "en_US"]
    readonly property var others: ["ru_RU", "zh_CN", "ar_SA"]
    // Texts of the testbed's catalogue (a game's category) that are also texts of the sources: the
    // service's words, shown as it sends them.
    readonly property var serviceTexts: ["Shooter"]

    function initTestCase() {
        AppController.applicationLanguage = "en_US";
        shell.start();
        shell.main.autoLoginEnabled = false;
    }

    function cleanupTestCase() {
        AppController.applicationLanguage = "en_US";
        shell.stop();
    }

    // What the window shows now, checked at once (no frame, no wait) against `locale`: no text
    // left that its catalogue translates, its translations showing (at least `least` of them when
    // the catalogue has any), and the window's direction.
    function verifyShownIn(locale, what, least) {
        var texts = VelquorTest.visibleTexts(shell.main);
        verify(texts.length > 0, what + ": texts show");
        if (locale === "en_US") {
            for (var i = 0; i < tc.others.length; ++i)
                compare(LanguageTest.translatedCount(texts, tc.others[i]), 0, what + ": no " + tc.others[i] + " text left");
        } else {
            var left = LanguageTest.untranslated(texts, locale).filter(function (text) { return tc.serviceTexts.indexOf(text) < 0; });
            compare(left, [], what + ": texts of the sources left in " + locale);
            if (LanguageTest.translatedTexts(locale) > 0)
                verify(LanguageTest.translatedCount(texts, locale) >= least,
                       what + ": " + LanguageTest.translatedCount(texts, locale) + " texts in " + locale);
        }
        var rtl = locale === "ar_SA";
        compare(Qt.application.layoutDirection, rtl ? Qt.RightToLeft : Qt.LeftToRight, what + ": direction");
        compare(shell.main.contentItem.LayoutMirroring.enabled, rtl, what + ": the window mirrors");
    }

    // The catalogue's text for `source` in `context`, the source where it has none.
    function expected(locale, context, source) {
        var translated = locale === "en_US" ? "" : LanguageTest.translation(locale, context, source);
        return translated !== "" ? translated : source;
    }

    function centreX(item) {
        return item.mapToItem(null, item.width / 2, 0).x;
    }

    // Opens a language picker and clicks the entry of `locale`, as a user does.
    function pickLanguage(picker, locale) {
        var description = "";
        var languages = LocationHelper.getLanguages();
        for (var i = 0; i < languages.length; ++i) {
            if (languages[i].acronym === locale)
                description = languages[i].description;
        }
        verify(description !== "", locale);
        mouseClick(picker);
        tryVerify(function () { return picker.popup.opened; }, 5000, "the picker opens");
        var list = picker.popup.contentItem;
        var entry = null;
        tryVerify(function () {
            for (var j = 0; j < list.contentItem.children.length; ++j) {
                var row = list.contentItem.children[j];
                if (row.modelData && row.modelData.description === description && row.visible)
                    entry = row;
            }
            return entry !== null;
        }, 5000, "the picker lists " + description);
        list.positionViewAtIndex(entry.index !== undefined ? entry.index : 0, ListView.Contain);
        shell.waitForIdle();
        mouseClick(entry);
    }

    // Closes the announcements of earlier changes (a snackbar speaks the language it was raised
    // in) and waits until none shows.
    function closeAnnouncements() {
        var names = ["login-language-changed", "onboarding-language-changed", "settings-language-changed"];
        for (var i = 0; i < names.length; ++i)
            Snackbar.close(names[i]);
        tryVerify(function () {
            for (var j = 0; j < names.length; ++j) {
                if (snackbarTitle(names[j]) !== "")
                    return false;
            }
            return true;
        }, shell.patience, "no announcement left");
    }

    function snackbarTitle(name) {
        var data = Snackbar.data;
        for (var i = 0; i < data.length; ++i) {
            if (data[i].entries !== undefined && data[i].entries[name])
                return data[i].entries[name].title;
        }
        return "";
    }

    function test_01_loginForm() {
        shell.waitForPage("Login");
        var page = shell.pagesLoader.item;
        var picker = shell.findByObjectName(page, "languageComboBox");
        verify(picker !== null);
        verifyShownIn("en_US", "login form", 0);
        var leftToRight = centreX(picker);
        verify(leftToRight < shell.main.width / 2, "the picker stands at the left");
        for (var i = 0; i < tc.route.length; ++i) {
            var locale = tc.route[i];
            pickLanguage(picker, locale);
            compare(AppController.applicationLanguage, locale);
            verifyShownIn(locale, "login form in " + locale, 5);
            // The announcement speaks the language just chosen.
            compare(snackbarTitle("login-language-changed"), expected(locale, "Login", "Language changed"));
            compare(picker.selectedId, locale);
            closeAnnouncements();
            shell.waitForIdle();
            if (locale === "ar_SA")
                verify(centreX(picker) > shell.main.width / 2, "the picker stands at the right");
            else
                compare(centreX(picker), leftToRight, "the picker stands at the left");
        }
    }

    function test_02_homePage() {
        AppController.applicationLanguage = "en_US";
        closeAnnouncements();
        shell.login();
        tryVerify(function () { var games = shell.find("latestAdded"); return games && games.listViewModel.rowCount() > 0; },
                  shell.patience);
        shell.waitForIdle();
        verifyShownIn("en_US", "home page", 0);
        var sidebar = shell.main.sidebar;
        verify(sidebar !== null);
        var sidebarAtLeft = centreX(sidebar);
        verify(sidebarAtLeft < shell.main.width / 2);
        for (var i = 0; i < tc.route.length; ++i) {
            var locale = tc.route[i];
            // As the settings' picker or the language shortcut writes it.
            AppController.applicationLanguage = locale;
            verifyShownIn(locale, "home page in " + locale, 10);
            shell.waitForIdle();
            if (locale === "ar_SA")
                verify(centreX(sidebar) > shell.main.width / 2, "the side bar stands at the right");
            else
                compare(centreX(sidebar), sidebarAtLeft, "the side bar stands at the left");
            shell.savePicture("languages", "home_" + locale);
        }
    }

    // Where an item lies in another: true when it is wholly inside (half a pixel of rounding).
    function verifyInside(item, box, what) {
        var r = item.mapToItem(box, 0, 0, item.width, item.height);
        verify(r.x >= -0.5 && r.y >= -0.5 && r.x + r.width <= box.width + 0.5 && r.y + r.height <= box.height + 0.5,
               what + " lies inside: " + r.x + "," + r.y + " " + r.width + "x" + r.height + " in " + box.width + "x"
               + box.height);
    }

    // A longer translation makes a row's buttons wider: the row's title gives way rather than push
    // them out of their card, and a label stays in its button in a window laid out from the right.
    function test_02b_translatedButtonsStayInTheirCards() {
        try {
            checkTranslatedButtons();
        } finally {
            // The later cases start from the large English window, whatever failed here.
            shell.setScale(1);
            AppController.applicationLanguage = "en_US";
            shell.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
        }
    }

    function checkTranslatedButtons() {
        AppController.applicationLanguage = "ru_RU";
        shell.setScale(0.75);
        shell.navigate("views/PerformanceBoost/PerformanceBoost", "PerformanceBoost");
        var row = part("buttonsRow");
        shell.waitForIdle();
        var names = ["defaultButton", "highPerformanceButton", "customButton"];
        for (var i = 0; i < names.length; ++i)
            verifyInside(shell.findByObjectName(row, names[i]), row.parent, names[i] + " in Russian at the small size");
        var title = shell.findByObjectName(row, "systemPerformanceTitle");
        verify(title.width > 0, "the title keeps a place");
        verify(title.x + title.width <= shell.findByObjectName(row, "defaultButton").x, "the title ends before the buttons");
        shell.navigate("views/GamePage/GamePage", "GamePage", tc.game);
        tryVerify(function () { return GamePageController.appId === 5000; }, shell.patience);
        shell.waitForIdle();
        var advanced = part("advancedConfigurationsButton");
        verifyInside(advanced, advanced.parent.parent, "the game page's advanced settings in Russian at the small size");
        verify(part("step2").width > 0, "the route choice keeps a place");
        shell.setScale(1);

        AppController.applicationLanguage = "ar_SA";
        shell.navigate("views/GamePage/GamePage", "GamePage", tc.game);
        tryVerify(function () { return GamePageController.appId === 5000; }, shell.patience);
        shell.waitForIdle();
        var apply = part("step6");
        var label = part("applyRoutesLabel");
        compare(label.text, expected("ar_SA", "GamePage", "Apply routes"), "the apply button's label is Arabic");
        verifyInside(label, apply, "the apply button's label in Arabic");
    }

    readonly property var game: ({ appId: 5000, gameName: "Demo Arena", gameIcon: "image://appicon/5000", category: "Shooter" })

    function part(name) {
        var found = shell.findByObjectName(shell.pagesLoader.item, name);
        verify(found, "no " + name);
        return found;
    }

    // In Arabic the icons that point a way point the other way, and the route diagram still reads
    // from the user at the left to the game at the right.
    function test_03_arabicDirections() {
        AppController.applicationLanguage = "ar_SA";
        shell.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
        compare(part("generalSettingsChevron").text, "\uf053", "the link's chevron points left");
        shell.navigate("views/GamePage/GamePage", "GamePage", tc.game);
        tryVerify(function () { return GamePageController.appId === 5000; }, shell.patience);
        shell.waitForIdle();
        var texts = VelquorTest.visibleTexts(shell.main);
        verify(texts.indexOf("\uf061") >= 0 && texts.indexOf("\uf060") < 0, "the back arrow points right");
        shell.navigate("views/GamePage/RegionSelection", "RegionSelection", tc.game);
        tryVerify(function () { return GamePageController.availableFsRegions.length > 0; }, shell.patience);
        var region = GamePageController.availableFsRegions[0];
        part("serversDropdownAuto").serverSelectionChanged(region.name, region.id, false);
        shell.waitForPage("GamePage");
        var diagram = part("diagram");
        tryVerify(function () { return diagram.visible; }, shell.patience);
        // The tutorial's two-relay example.
        shell.main.isTutorialRunning = true;
        shell.waitForIdle();
        verify(diagram.LayoutMirroring.enabled, "the diagram's card mirrors");
        verify(!part("startDot").parent.LayoutMirroring.enabled, "the route keeps its direction");
        verify(centreX(part("startDot")) < centreX(part("destination")), "the user stands left of the game");
        shell.savePicture("languages", "game_diagram_ar_SA");
        shell.main.isTutorialRunning = false;
        GamePageController.resetSettings();
        GamePageController.continentSet = false;
        shell.main.resetRouteSettings = false;
        shell.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
        AppController.applicationLanguage = "en_US";
        compare(part("generalSettingsChevron").text, "\uf054", "the link's chevron points right");
        LoginController.logout(false);
        shell.waitForPage("Login");
    }

    // The onboarding's language rules, as the pages follow a language picked on the first page:
    // where the catalogue's first headline word carries the whole headline (ru_RU, zh_CN) the
    // other two words hide; where its first line carries the whole sentence (zh_CN) "NEXT LEVEL!"
    // hides; "OPTIMIZED" is smaller in ru_RU.
    function test_04_onboarding() {
        AppController.applicationLanguage = "en_US";
        closeAnnouncements();
        AppController.generalOnboardingState = AppController.NotShown;
        var loader = shell.find("modalGeneralOnboarding");
        tryVerify(function () { return loader.status === Loader.Ready; }, shell.patience, "the onboarding shows");
        var modal = loader.item;
        shell.waitForIdle();
        var rows = [
            { locale: "ru_RU", words: false, nextLevel: true, optimized: 70 },
            { locale: "zh_CN", words: false, nextLevel: false, optimized: 120 },
            { locale: "ar_SA", words: true, nextLevel: true, optimized: 120 },
            { locale: "en_US", words: true, nextLevel: true, optimized: 120 }
        ];
        for (var i = 0; i < rows.length; ++i) {
            var row = rows[i];
            mouseClick(shell.findByObjectName(modal, "onboardingDot0"));
            tryCompare(modal, "currentIndex", 0);
            pickLanguage(shell.findByObjectName(modal, "onboardingLanguage"), row.locale);
            compare(AppController.applicationLanguage, row.locale);
            var gameplay = shell.findByObjectName(modal, "onboardingGameplay");
            var headline = gameplay.parent.children[0];
            compare(headline.text, expected(row.locale, "ModalGeneralOnboarding", "YOUR "), row.locale);
            compare(gameplay.visible, row.words, row.locale);
            compare(shell.findByObjectName(modal, "onboardingExperience").visible, row.words, row.locale);
            compare(shell.findByObjectName(modal, "onboardingOptimized").font.pixelSize,
                    row.optimized * shell.main.resizeAspectRatio, row.locale);
            verifyShownIn(row.locale, "the onboarding's first page in " + row.locale, 3);
            closeAnnouncements();
            shell.savePicture("languages", "onboarding_first_" + row.locale);

            mouseClick(shell.findByObjectName(modal, "onboardingNext"));
            tryCompare(modal, "currentIndex", 1);
            var nextLevel = shell.findByObjectName(modal, "onboardingNextLevel");
            compare(nextLevel.visible, row.nextLevel, row.locale);
            compare(nextLevel.parent.children[0].text,
                    expected(row.locale, "ModalGeneralOnboarding", "IT'S TIME TO TAKE YOUR\nCONNECTION TO THE"),
                    row.locale);
            shell.waitForIdle();
            verifyShownIn(row.locale, "the onboarding's second page in " + row.locale, 2);
            shell.savePicture("languages", "onboarding_second_" + row.locale);
        }
        AppController.generalOnboardingState = AppController.SurveySent;
        tryVerify(function () { return !loader.active; }, shell.patience);
    }

    // The snackbar styles alive, those sliding out too.
    function noticeStyles() {
        var manager = LayerRegistry.manager(Layers.snackbar);
        var styles = [];
        for (var i = 0; i < manager.children.length; ++i) {
            if (manager.children[i].entry !== undefined)
                styles.push(manager.children[i]);
        }
        return styles;
    }

    // The snackbar style on screen for the notice of that name, or null.
    function noticeOnScreen(name) {
        var manager = LayerRegistry.manager(Layers.snackbar);
        for (var i = 0; i < manager.children.length; ++i) {
            var style = manager.children[i];
            if (style.entry !== undefined && !style.closing && style.getEntryProperty("name") === name)
                return style;
        }
        return null;
    }

    // In every language the program ships and in the smallest window, each notice that carries
    // a reason (the core's, the pages' and the bar's) shows its title and the reason whole, inside
    // the window, however long the reason runs; the system's reasons come untranslated.
    function test_05_noticesShowWholeInEveryLanguage() {
        var reason = "Starting the helper needs polkit's daemon (polkitd), which is not running: start it with "
                + "the system's message bus (dbus), or start the helper as root yourself "
                + "(sudo /usr/lib/velquor/velquor-helper --for-user 1000 --socket /run/velquor/helper.sock), "
                + "then turn Velquor on again.";
        var notices = [
            { name: "core-routing-refused", show: function () {
                ErrorInterface.displaySnackbar("core-routing-refused", "Games are not routed", reason, "warning"); } },
            { name: "multi-internet-renew-failed", page: ["views/MultiInternet/MultiInternet", "MultiInternet"],
              show: function () { MultiInternetController.ipRenewFailed(reason, false); } },
            { name: "left-routes-not-applied", show: function () {
                shell.pagesLoader.leftRoutesApply = { gameName: "Demo Arena" };
                shell.pagesLoader.finishLeftRoutesApply(false, reason); } },
            { name: "shortcut-applied", page: ["views/GeneralSettings/GeneralSettings", "GeneralSettings"],
              show: function () {
                  shell.pagesLoader.item.shortcutAnswerPending = true;
                  GeneralSettingsController.hotkeyToStopApplied(true, reason); },
              says: function (text) { return text.indexOf(reason) > 0; } },
            { name: "routing-resumed", show: function () { AppController.routingResumed(reason); } },
            { name: "networks-refreshed", page: ["views/MultiInternet/MultiInternet", "MultiInternet"],
              show: function () {
                  shell.pagesLoader.item.shouldShowRefreshToast = true;
                  MultiInternetController.discoveryFailed(reason); },
              says: function (text) { return text.indexOf(reason) > 0; } }
        ];
        var languages = LocationHelper.getLanguages().map(function (language) { return language.acronym; });
        verify(languages.length >= 8, "the languages shipped: " + languages);
        closeAnnouncements();
        shell.setScale(0.75);
        try {
            for (var l = 0; l < languages.length; ++l) {
                AppController.applicationLanguage = languages[l];
                for (var n = 0; n < notices.length; ++n) {
                    var notice = notices[n];
                    var what = notice.name + " in " + languages[l] + ": ";
                    shell.navigate.apply(shell, notice.page || ["views/HomePage/HomePage", "HomePage"]);
                    notice.show();
                    tryVerify(function () { return tc.noticeOnScreen(notice.name) !== null; }, 5000, what + "shown");
                    var style = tc.noticeOnScreen(notice.name);
                    var title = shell.findByObjectName(style, "title");
                    var support = shell.findByObjectName(style, "supportTextItem");
                    verify(notice.says ? notice.says(support.text) : support.text === reason, what + support.text);
                    tryVerify(function () {
                        return title.height >= title.contentHeight - 0.5 && support.height >= support.contentHeight - 0.5
                               && style.height > title.height + support.height;
                    }, 5000, what + "the card holds both texts");
                    verify(title.truncated === false, what + "the title is whole: " + title.text);
                    verify(support.truncated === false, what + "the reason is whole");
                    verify(support.lineCount > 2, what + "the reason takes its lines: " + support.lineCount);
                    // Once it has slid in.
                    tryVerify(function () {
                        var card = style.mapToItem(shell.main.contentItem, 0, 0, style.width, style.height);
                        return card.y >= 0 && card.y + card.height <= shell.main.height;
                    }, 5000, what + "inside the window");
                    Snackbar.close(notice.name);
                    tryVerify(function () { return tc.noticeStyles().length === 0; }, 5000, what + "closed");
                }
                if (["en_US", "zh_TW", "ar_SA"].indexOf(languages[l]) >= 0) {
                    notices[0].show();
                    tryVerify(function () {
                        var shown = tc.noticeOnScreen(notices[0].name);
                        return shown !== null && shown.mapToItem(shell.main.contentItem, 0, shown.height).y
                               <= shell.main.height - 24;
                    }, 5000, "slid in");
                    shell.waitForIdle();
                    shell.savePicture("languages", "notice_whole_" + languages[l]);
                    Snackbar.close(notices[0].name);
                    tryVerify(function () { return tc.noticeStyles().length === 0; }, 5000, "closed");
                }
            }
        } finally {
            AppController.applicationLanguage = "en_US";
            shell.setScale(1);
            shell.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
        }
    }
}
