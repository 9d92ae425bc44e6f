import QtQuick
import QtTest
import velquor
import VelquorTest
import GameTest
import "../../../support"

// The words the window gives routing's states, from the table of state words: each state played
// on the simulated flow-filter driver (routing off and on, a start that waits for the password,
// its helper gone, a new helper refused, routing back), and the object's text read as it shows.
TestCase {
    id: tc

    name: "StateWords"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    GameFlow {
        id: flow

        shell: shell
        testCase: tc
    }

    readonly property string question: "The system asks for an administrator's password to start Velquor's helper (velquor-helper), in your desktop's password window."
    readonly property string lost: "The privileged helper velquor-helper has ended, and with it the routing of games."

    function initTestCase() {
        shell.start();
        verify(GameTest.prepareFlowDriver());
        shell.login();
    }

    function cleanupTestCase() {
        flow.finish();
    }

    function proxyOn() {
        if (!AppController.proxyRunning)
            AppController.startProxy();
        tryVerify(() => AppController.proxyRunning, shell.patience, "the proxy runs");
        flow.dismissDialogs();
    }

    function proxyOff() {
        if (AppController.proxyRunning)
            AppController.stopProxy();
        tryVerify(() => !AppController.proxyRunning, shell.patience, "the proxy is off");
    }

    function helperGone() {
        tc.proxyOn();
        verify(GameTest.interruptRouting(tc.lost));
        tryVerify(() => AppController.routingInterruption !== "", shell.patience, "routing is interrupted");
    }

    function helperBack() {
        verify(GameTest.resumeRouting());
        tryCompare(AppController, "routingInterruption", "");
    }

    // How each state is played and left again.
    readonly property var states: ({
        "routing off": { enter: tc.proxyOff, leave: function () {} },
        "routing on": { enter: tc.proxyOn, leave: tc.proxyOff },
        "a start waiting for the administrator's password": {
            enter: function () {
                tc.proxyOff();
                GameTest.askAtStart(tc.question);
                mouseClick(shell.find("powerSwitch"));
                tryVerify(() => AppController.proxyStarting, shell.patience, "the start waits");
            },
            leave: function () {
                verify(GameTest.answerStart(""));
                tryVerify(() => !AppController.proxyStarting, shell.patience);
                flow.dismissDialogs();
                tc.proxyOff();
            }
        },
        "the helper gone while routing is on": {
            enter: tc.helperGone,
            leave: function () { tc.helperBack(); tc.proxyOff(); }
        },
        "a new helper refused while routing is on": {
            enter: function () {
                tc.helperGone();
                const refused = "A new helper could not be started: The authorisation for the helper was refused (the password question was dismissed). Velquor tries again in 30 s.";
                verify(GameTest.refuseRoutingResume(refused));
                tryVerify(() => AppController.routingInterruption.indexOf(refused) > 0, shell.patience);
            },
            leave: function () { tc.helperBack(); tc.proxyOff(); }
        },
        "routing back after a new helper": {
            enter: function () { tc.helperGone(); tc.helperBack(); },
            leave: tc.proxyOff
        }
    })

    // What the object shows: a switch its message, any other item its text.
    function shownText(object) {
        const item = shell.find(object);
        verify(item, object);
        return item.message !== undefined ? item.message : item.text;
    }

    function test_eachStateHasItsWords_data() {
        const table = VelquorTest.stateRows("tst_state_words");
        verify(table.length > 0, "the table has this case's rows");
        return table.map(row => ({ tag: row.state + " / " + row.object, row: row }));
    }

    function test_eachStateHasItsWords(data) {
        const row = data.row;
        if (row.note !== "")
            skip(row.note);
        const state = tc.states[row.state];
        verify(state, "the case knows how to play " + row.state);
        state.enter();
        try {
            tryVerify(() => tc.shownText(row.object) === row.text, shell.patience,
                      row.object + " says \"" + row.text + "\", not \"" + tc.shownText(row.object) + "\"");
        } finally {
            state.leave();
            flow.closeSnackbars();
        }
    }
}
