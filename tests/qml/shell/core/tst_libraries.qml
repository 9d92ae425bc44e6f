import QtQuick
import QtTest
import velquor

// The shell's script libraries as tables: byte, rate, count and duration texts, timestamps per
// language, portal paths, remote message actions, the audience filter, languages and continents.
// `main` and `pagesLoader` are stand-ins with the ids the script library resolves.
TestCase {
    id: tc

    name: "Libraries"

    QtObject {
        id: main

        property var calls: []

        function startTutorial(origin) {
            calls.push("startTutorial:" + origin);
        }

        function showAuthSnackBar() {
            calls.push("authSnackbar");
        }
    }

    QtObject {
        id: pagesLoader

        property string currentPage: "HomePage"
        property var navigations: []

        function navigate(pageSource, pageName, data) {
            navigations.push({ source: pageSource, name: pageName, data: data });
        }
    }

    function init() {
        main.calls = [];
        pagesLoader.navigations = [];
        AppController.applicationLanguage = "en_US";
    }

    function test_formatBytesWithSpeed_data() {
        return [
            { tag: "zero", bytes: 0, rate: undefined, single: false, text: "0 B" },
            { tag: "half byte", bytes: 0.5, rate: undefined, single: false, text: "0.5 B" },
            { tag: "not a number", bytes: "abc", rate: undefined, single: false, text: "0 B" },
            { tag: "1024", bytes: 1024, rate: undefined, single: false, text: "1 KB" },
            { tag: "1000", bytes: 1000, rate: undefined, single: false, text: "1000 B" },
            { tag: "1536", bytes: 1536, rate: undefined, single: false, text: "1.5 KB" },
            { tag: "1234567", bytes: 1234567, rate: undefined, single: false, text: "1.18 MB" },
            { tag: "beyond PB", bytes: Math.pow(1024, 6), rate: undefined, single: false, text: "1024 PB" },
            { tag: "rate single line", bytes: 1536, rate: 2048, single: true, text: "1.5 KB, 2 KB/s" },
            { tag: "zero rate", bytes: 5, rate: 0, single: true, text: "5 B, 0 B/s" },
            { tag: "two lines", bytes: 0, rate: 0, single: undefined, text: "0 B\n0 B/s" }
        ];
    }

    function test_formatBytesWithSpeed(data) {
        compare(Scripts.formatBytesWithSpeed(data.bytes, data.rate, data.single), data.text);
    }

    function test_formatLargeNumbers_data() {
        return [
            { tag: "999", n: 999, text: "999" },
            { tag: "1000", n: 1000, text: "1K+" },
            { tag: "15432", n: 15432, text: "15K+" },
            { tag: "999999", n: 999999, text: "999K+" },
            { tag: "2500000", n: 2500000, text: "2M+" },
            { tag: "1e12", n: 1000000000000, text: "1T+" },
            { tag: "fraction", n: 12.7, text: "12" },
            { tag: "zero", n: 0, text: "0" },
            { tag: "negative", n: -5, text: "0" }
        ];
    }

    function test_formatLargeNumbers(data) {
        compare(Scripts.formatLargeNumbers(data.n), data.text);
    }

    function test_formatTime_data() {
        return [
            { tag: "59", s: 59, text: "00 : 00 : 59" },
            { tag: "3725", s: 3725, text: "01 : 02 : 05" },
            { tag: "100 hours", s: 360000, text: "100 : 00 : 00" }
        ];
    }

    function test_formatTime(data) {
        compare(Scripts.formatTime(data.s), data.text);
    }

    function test_formatTimestampWithLocale_data() {
        // 5 March 2024, 07:08:09 local time.
        var t = new Date(2024, 2, 5, 7, 8, 9).getTime() / 1000;
        return [
            { tag: "zh_CN", t: t, locale: "zh_CN", seconds: false, text: "2024 \u5e74 3 \u6708 5 \u65e5 - 07:08" },
            { tag: "zh_TW", t: t, locale: "zh_TW", seconds: false, text: "2024\u5e743\u67085\u65e5 - 07:08" },
            { tag: "es_ES seconds", t: t, locale: "es_ES", seconds: true, text: "05/03/2024 - 07:08:09" },
            { tag: "vi_VN seconds", t: t, locale: "vi_VN", seconds: true,
              text: "07:08:09, ng\u00e0y 05 th\u00e1ng 03 n\u0103m 2024 " },
            { tag: "pt_BR", t: t, locale: "pt_BR", seconds: false,
              text: new Date(2024, 2, 5).toLocaleDateString(Qt.locale("pt_BR"), Locale.ShortFormat) + " - 07:08" },
            { tag: "ru_RU", t: t, locale: "ru_RU", seconds: false,
              text: new Date(2024, 2, 5).toLocaleDateString(Qt.locale("ru_RU"), Locale.ShortFormat) + " - 07:08" },
            { tag: "ar_SA as en_US", t: t, locale: "ar_SA", seconds: false,
              text: new Date(2024, 2, 5).toLocaleDateString(Qt.locale("en_US"), Locale.ShortFormat) + " - 07:08" }
        ];
    }

    function test_formatTimestampWithLocale(data) {
        compare(Scripts.formatTimestampWithLocale(data.t, data.locale, data.seconds), data.text);
    }

    function test_ordinalsInEnglish_data() {
        return [
            { tag: "0", n: 0, text: "" }, { tag: "text 3", n: "3", text: "3rd" }, { tag: "1", n: 1, text: "1st" },
            { tag: "22", n: 22, text: "22nd" }, { tag: "11", n: 11, text: "11th" }, { tag: "111", n: 111, text: "111th" },
            { tag: "112", n: 112, text: "112th" }, { tag: "21", n: 21, text: "21st" }, { tag: "nan", n: "x", text: "" }
        ];
    }

    function test_ordinalsInEnglish(data) {
        compare(Scripts.getLocalizedOrdinalLabel(data.n), data.text);
    }

    function test_categoriesAndPages() {
        compare(Scripts.getCategories("Launcher"), "Launcher");
        compare(Scripts.getCategories("Unknown"), undefined);
        pagesLoader.currentPage = "CommunityServers";
        compare(Scripts.getCurrentPage(), "CommunityServers");
        pagesLoader.currentPage = "GamesLibrary";
        compare(Scripts.getCurrentPage(), "library");
        pagesLoader.currentPage = "Nowhere";
        compare(Scripts.getCurrentPage(), undefined);
    }

    function test_getDynamicPath_data() {
        return [
            { tag: "plain", args: ["knowledgebase", "Software_V5", "General", "blog", false],
              path: "/auth/sso?path=knowledgebase%3Futm_source%3DSoftware_V5%26utm_medium%3DGeneral%26utm_campaign%3Dblog" },
            { tag: "pricing flag from text", args: ["p", "s", "m", "c", "alwayson"],
              path: "/auth/sso?path=p%3Futm_source%3Ds%26utm_medium%3Dm%26utm_campaign%3Dc%26pricing_loaded%3D1" },
            { tag: "ampersand", args: ["p", "a&b", "m", "c"],
              path: "/auth/sso?path=p%3Futm_source%3Da%26b%26utm_medium%3Dm%26utm_campaign%3Dc" },
            { tag: "hash and question", args: ["p#x", "s?y=1", "m", "c"],
              path: "/auth/sso?path=p%23x%3Futm_source%3Ds%3Fy%3D1%26utm_medium%3Dm%26utm_campaign%3Dc" },
            { tag: "promo code", args: ["p", "s", "m", "c", true, "SAVE 10"],
              path: "/auth/sso?path=p%3Futm_source%3Ds%26utm_medium%3Dm%26utm_campaign%3Dc%26promocode%3DSAVE%2010%26pricing_loaded%3D1" }
        ];
    }

    function test_getDynamicPath(data) {
        var a = data.args;
        compare(Scripts.getDynamicPath(a[0], a[1], a[2], a[3], a[4], a[5]), data.path);
        // No argument can add a parameter of its own: the only raw separators are the fixed ones.
        var path = Scripts.getDynamicPath(a[0], a[1], a[2], a[3], a[4], a[5]);
        compare(path.split("&").length, 1);
        compare(path.split("#").length, 1);
        compare(path.split("?").length, 2);
    }

    function test_messageActions_data() {
        return [
            { tag: "unknown type", action: { type: "explode" }, navigations: 0, calls: [] },
            { tag: "not an object", action: "switch_page", navigations: 0, calls: [] },
            { tag: "unknown page", action: { type: "switch_page", page: "../../etc/passwd" }, navigations: 0, calls: [] },
            { tag: "page not a text", action: { type: "switch_page", page: 7 }, navigations: 0, calls: [] },
            { tag: "tutorial main", action: { type: "start_tutorial", tutorial: "main" }, navigations: 0,
              calls: ["startTutorial:home_banner"] },
            { tag: "tutorial other", action: { type: "start_tutorial", tutorial: "side" }, navigations: 0, calls: [] },
            { tag: "no action", action: { type: "no_action" }, navigations: 0, calls: [] }
        ];
    }

    function test_messageActions(data) {
        Scripts.handleUserMessagesAction(data.action);
        compare(pagesLoader.navigations.length, data.navigations);
        compare(main.calls, data.calls);
    }

    function test_switchPageKeepsOnlyDeclaredInputs() {
        Scripts.handleUserMessagesAction({ type: "switch_page", page: "PerformanceBoost",
                                           page_params: { currentTabIndex: 1, source: "file:///x.qml", x: 3 } });
        compare(pagesLoader.navigations.length, 1);
        compare(pagesLoader.navigations[0].source, "views/PerformanceBoost/PerformanceBoost.qml");
        compare(pagesLoader.navigations[0].name, "PerformanceBoost");
        compare(Object.keys(pagesLoader.navigations[0].data), ["currentTabIndex"]);
        Scripts.handleUserMessagesAction({ type: "switch_page", page: "PerformanceBoost",
                                           page_params: { currentTabIndex: "1" } });
        compare(Object.keys(pagesLoader.navigations[1].data), [], "a wrong-typed input is dropped");
        Scripts.handleUserMessagesAction({ type: "switch_page", page: "Diagnostics" });
        compare(pagesLoader.navigations[2].source, "views/ConnectionDiagnostics/Diagnostics.qml");
    }

    function test_switchPageToAGameNeedsAKnownApp() {
        Scripts.handleUserMessagesAction({ type: "switch_page", page: "GamePage", page_params: { appId: 987654 } });
        compare(pagesLoader.navigations.length, 0, "an app the registry does not know opens nothing");
        Scripts.handleUserMessagesAction({ type: "switch_page", page: "GamePage", page_params: { appId: "7" } });
        compare(pagesLoader.navigations.length, 0);
    }

    function test_javascriptUrlNeverOpens() {
        // The one opener refuses anything but http(s); nothing reaches the system's handler.
        Scripts.handleUserMessagesAction({ type: "open_url", url: "javascript:alert(1)" });
        compare(pagesLoader.navigations.length, 0);
        compare(main.calls, []);
    }

    function test_visibility_data() {
        var ctx = { plan: "Pro", previousPlan: "Free", billingCycle: "monthly", productType: "sub",
                    isAffiliate: true, country: "BR", onboardingDone: false };
        return [
            { tag: "no metadata", m: undefined, ctx: ctx, visible: true },
            { tag: "null", m: null, ctx: ctx, visible: true },
            { tag: "text", m: "plan=Pro", ctx: ctx, visible: true },
            { tag: "plan listed", m: { plan: ["Pro", "Max"] }, ctx: ctx, visible: true },
            { tag: "plan case differs", m: { plan: ["pro"] }, ctx: ctx, visible: false },
            { tag: "previous plan", m: { previous_plan: ["Trial"] }, ctx: ctx, visible: false },
            { tag: "billing", m: { subscription_type: ["monthly"] }, ctx: ctx, visible: true },
            { tag: "product", m: { plan_type: ["lifetime"] }, ctx: ctx, visible: false },
            { tag: "affiliate false", m: { affiliate: false }, ctx: ctx, visible: false },
            { tag: "affiliate as text", m: { affiliate: "false" }, ctx: ctx, visible: true },
            { tag: "country as text", m: { country: "US" }, ctx: ctx, visible: true },
            { tag: "empty country list", m: { country: [] }, ctx: ctx, visible: false },
            { tag: "onboarding", m: { onboarding_done: true }, ctx: ctx, visible: false },
            { tag: "number rule", m: { plan: 3 }, ctx: ctx, visible: true }
        ];
    }

    function test_visibility(data) {
        compare(VisibilityUtils.isVisible(data.m, data.ctx), data.visible);
    }

    function test_filterVisible() {
        var ctx = { plan: "Pro" };
        compare(VisibilityUtils.filterVisible([], ctx), []);
        var items = [{ id: 1 }, { id: 2, metadata: { plan: ["Free"] } }, { id: 3, metadata: { plan: ["Pro"] } }];
        compare(VisibilityUtils.filterVisible(items, ctx).map(function (i) { return i.id; }), [1, 3]);
        compare(items.length, 3, "the input list is unchanged");
    }

    function test_languagesAndContinents() {
        var first = LocationHelper.getLanguages();
        var second = LocationHelper.getLanguages();
        compare(first.length, 8);
        compare(first[1].description, "Portugu\u00eas (PT-BR)");
        compare(first[4].description, "\u4e2d\u6587 - \u7b80\u4f53 (ZH-CN)");
        first[0].acronym = "xx";
        compare(second[0].acronym, "en_US", "each call gives a list of its own");
        compare(LocationHelper.codeToContinentName("WD"), "All Regions");
        compare(LocationHelper.codeToContinentName("OC"), "Oceania");
        compare(LocationHelper.codeToContinentName("eu"), "Unknown");
        compare(LocationHelper.codeToContinentName(""), "Unknown");
        compare(LocationHelper.codeToContinentName(undefined), "Unknown");
    }

    function test_layerOrder() {
        var order = [LayersManager.sidebarNavbarZ, LayersManager.alertZ, LayersManager.popupZ,
                     LayersManager.coverZ, LayersManager.blurZ, LayersManager.appBorderZ];
        compare(order, [10, 20, 30, 40, 90, 100]);
    }
}
