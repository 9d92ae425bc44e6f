import QtQuick
import QtTest
import velquor
import VelquorTest
import "../../../support"

// The satisfaction pop-over's notices in the table of notices: the answer sent is the service's
// to take, refused here by the testbed's event service (an error status with its own words, or
// no answer at all). The user rates the session and clicks Send in the pop-over the core raised;
// "Feedback sent!" never shows, and the warning carries what the service answered.
TestCase {
    id: tc

    name: "SatisfactionNotices"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    NoticeSpy {
        id: spy

        window: shell.main
    }

    readonly property string eventPath: "/event.v1.EventService/SurveyEvent"

    function initTestCase() {
        const feed = { data: { page: 1, page_size: 10, row_count: 1, results: [{
            id: 51, client_id: 1, slug: "csat-session", slug_type: "csat", first_published_at: 1700000000, metadata: {},
            questions: [{ id: 7, available_locales: [{ locale: "en_US", question_title: "How was {{game_name}}?",
                                                       key_schema_fill: { body_text: "Rate the session", submit: "Send" } }] }],
            settings: [{ key: "response_text_field_visible", value: false }]
        }] } };
        compare(VelquorTest.testbed("POST", "/testbed/surveys", JSON.stringify(feed)).status, 200);
        shell.start();
        shell.login();
        tryVerify(function () { return AppController.getSurveyByType("csat").id === 51; }, shell.patience,
                  "the survey arrived");
    }

    function cleanupTestCase() {
        VelquorTest.clearTestbedFaults();
        shell.stop();
    }

    function fault(json) {
        return function () { VelquorTest.addTestbedFault(JSON.stringify(json)); };
    }

    // The core asks for the rating of a closed session; the user picks the top score and sends.
    function rateAndSend() {
        VelquorTest.raiseSatisfactionRequest("c-51", "Arena", 5000);
        const loader = shell.find("popOverCSAT");
        tryVerify(function () { return loader.item && loader.item.visible; }, shell.patience, "the pop-over shows");
        const rating = shell.findByObjectName(loader.item, "csatRating");
        tryVerify(function () { return rating && rating.visible; }, shell.patience, "the rating shows");
        rating.scoreSelected(5);
        const send = shell.findByObjectName(loader.item, "csatSubmit");
        tryVerify(function () { return send.visible && send.enabled; }, shell.patience, "Send is offered");
        shell.clickSettled(send, function () { return spy.notices.length > 0 || !loader.active; }, "Send");
    }

    function closePopOver() {
        const loader = shell.find("popOverCSAT");
        if (!loader.active || !loader.item)
            return;
        const close = shell.findByObjectName(loader.item, "csatClose");
        shell.clickSettled(close, function () { return !loader.active; }, "the pop-over closes");
    }

    // How the service refuses the answer: `refuse` sets the testbed's fault, `carries` what the
    // notice must say of it.
    readonly property var states: [
        { state: "the service refuses the event", carries: "survey events paused",
          refuse: tc.fault({ path: tc.eventPath, kind: "status", status: 503, value: "survey events paused", count: -1 }) },
        { state: "the service never answers", carries: "closed",
          refuse: tc.fault({ path: tc.eventPath, kind: "drop", count: -1 }) }
    ]

    function test_eachNoticeFollowsTheService_data() {
        const rows = [];
        const table = VelquorTest.noticeRows("tst_csat_notices");
        verify(table.length > 0, "the table has the pop-over's rows");
        for (let r = 0; r < table.length; ++r) {
            for (let s = 0; s < tc.states.length; ++s) {
                rows.push({ tag: table[r].name + " " + table[r].type + " / " + tc.states[s].state,
                            row: table[r], way: tc.states[s] });
            }
        }
        return rows;
    }

    function test_eachNoticeFollowsTheService(data) {
        const row = data.row, way = data.way;
        if (row.note !== "")
            skip(row.note);
        way.refuse();
        spy.clear();
        try {
            tc.rateAndSend();
            tryVerify(function () {
                return spy.named("csat-feedback-failed", "warning").length > 0 || spy.named("csat-feedback-sent").length > 0;
            }, shell.patience, "the answer ends");
            compare(spy.named("csat-feedback-sent", "success").map(notice => notice.title), [],
                    "no success where the service refused");
            if (row.type === "warning") {
                const notice = spy.named(row.name, row.type)[0];
                const said = notice.title + "\n" + notice.text;
                verify(said.indexOf(row.reason) >= 0, "the notice carries \"" + row.reason + "\": " + said);
                verify(said.indexOf(way.carries) >= 0, "and the service's \"" + way.carries + "\": " + said);
            }
        } finally {
            VelquorTest.clearTestbedFaults();
            tc.closePopOver();
            spy.closeAll(tc);
        }
    }
}
