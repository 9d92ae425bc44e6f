import QtQuick
import QtTest
import velquor
import VelquorTest
import "../../../support"

// The notices of the screens a user meets before signing in, the login page and the first-use
// onboarding, in the table of notices: the language each offers is the settings' write, refused
// here by a settings store that refuses its writes. The language is picked through the screen's
// own combo box, its success never shows, and the window says why the language stays.
TestCase {
    id: tc

    name: "LoginNotices"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    NoticeSpy {
        id: spy

        window: shell.main
    }

    function initTestCase() {
        shell.start();
    }

    function cleanupTestCase() {
        VelquorTest.refuseStorageWrites(false);
        shell.stop();
    }

    function nextLanguage() {
        const languages = LocationHelper.getLanguages().map(function (language) { return language.acronym; });
        return languages[(languages.indexOf(AppController.applicationLanguage) + 1) % languages.length];
    }

    function refuseWrites() {
        verify(VelquorTest.refuseStorageWrites(true), "the settings store refuses its writes");
    }

    function showOnboarding() {
        AppController.generalOnboardingState = AppController.NotShown;
        tryVerify(function () {
            const combo = shell.find("onboardingLanguage");
            return combo && combo.visible && combo.initialized;
        }, shell.patience, "the onboarding shows its language");
    }

    function leaveOnboarding() {
        AppController.generalOnboardingState = AppController.SurveySent;
        tryVerify(function () { return shell.pagesLoader && shell.pagesLoader.currentPage === "Login"; },
                  shell.patience, "the login page again");
        shell.waitForIdle();
    }

    // How each name's answer is refused on each screen: `refuse` sets the state up, `act` is the
    // user's pick, `restore` undoes the state; `ends` is the notice that ends the step where the
    // refusal shows under another name.
    readonly property var loginWays: ({
        "login-language-changed": [
            { state: "the settings refuse their writes", ends: ["language-refused", "warning"],
              refuse: tc.refuseWrites,
              act: function () { shell.find("languageComboBox").selectedId = tc.nextLanguage(); },
              restore: function () { VelquorTest.refuseStorageWrites(false); } }
        ]
    })
    readonly property var onboardingWays: ({
        "onboarding-language-changed": [
            { state: "the settings refuse their writes", ends: ["language-refused", "warning"],
              refuse: function () { tc.showOnboarding(); tc.refuseWrites(); },
              act: function () { shell.find("onboardingLanguage").selectedId = tc.nextLanguage(); },
              restore: function () { VelquorTest.refuseStorageWrites(false); tc.leaveOnboarding(); } }
        ]
    })

    // The rows of this suite that `ways` plays; a row that neither screen knows goes to the
    // login page's function, where it fails for want of a way.
    function rowsOf(ways, others) {
        const rows = [];
        const table = VelquorTest.noticeRows("tst_login_notices");
        verify(table.length > 0, "the table has these screens' rows");
        for (let r = 0; r < table.length; ++r) {
            const name = table[r].name;
            if (!(name in ways) && (others === null || name in others))
                continue;
            const found = ways[name] || [null];
            for (let w = 0; w < found.length; ++w) {
                rows.push({ tag: name + " " + table[r].type + (found[w] ? " / " + found[w].state : ""),
                            row: table[r], way: found[w] });
            }
        }
        return rows;
    }

    function play(row, way) {
        if (row.note !== "")
            skip(row.note);
        verify(way, "the case knows how to refuse " + row.name);
        const before = AppController.applicationLanguage;
        way.refuse();
        spy.clear();
        try {
            way.act();
            if (row.type === "success") {
                tryVerify(function () { return spy.named(way.ends[0], way.ends[1]).length > 0; }, shell.patience,
                          "the step ends with " + way.ends.join(" "));
                compare(spy.named(row.name, "success").map(notice => notice.title), [],
                        "no success where the answer was refused");
                compare(AppController.applicationLanguage, before, "the language the settings kept");
            } else {
                tryVerify(function () { return spy.named(row.name, row.type).length > 0; }, shell.patience,
                          row.name + " " + row.type + " shows");
                const notice = spy.named(row.name, row.type)[0];
                verify((notice.title + "\n" + notice.text).indexOf(row.reason) >= 0,
                       "the notice carries \"" + row.reason + "\": " + notice.title + " / " + notice.text);
            }
        } finally {
            way.restore();
            spy.closeAll(tc);
        }
    }

    function test_loginPage_data() {
        return tc.rowsOf(tc.loginWays, tc.onboardingWays);
    }

    function test_loginPage(data) {
        tc.play(data.row, data.way);
    }

    function test_onboarding_data() {
        return tc.rowsOf(tc.onboardingWays, null);
    }

    function test_onboarding(data) {
        tc.play(data.row, data.way);
    }
}
