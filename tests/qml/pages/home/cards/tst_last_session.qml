import QtQuick
import QtTest
import VelquorFrames
import velquor
import HomeTest

// The last-session card over a session object with the program's properties.
HomeHarness {
    id: main

    QtObject {
        id: session

        property bool available: true
        property string appIcon: ""
        property string appName: "Demo <b>Arena</b>"
        property string duration: "05:07"
        property int minPing: 23
        property int avgPing: 41
        property int avgJitter: 3
        property int pktLossPerc: 0
        property bool pktLossMeasured: true
    }

    Component {
        id: cardComponent

        LastSessionData {
            width: 560
            height: 250
        }
    }

    TestCase {
        name: "LastSession"
        when: windowShown

        function init() {
            main.clear();
            AppController.reset();
            session.available = true;
            session.duration = "05:07";
            session.minPing = 23;
            session.pktLossPerc = 0;
            session.pktLossMeasured = true;
        }

        function test_values() {
            AppController.lastSessionData = session;
            var card = createTemporaryObject(cardComponent, main);
            verify(findChild(card, "sessionData").visible);
            verify(!findChild(card, "sessionEmptyState").visible);
            var name = findChild(card, "gameName");
            compare(name.text, "Demo <b>Arena</b>");
            compare(name.textFormat, Text.PlainText);
            compare(findChild(card, "duration").text, "05:07");
            compare(findChild(card, "lowerPingValue").text, "23 ms");
            compare(findChild(card, "avgPingValue").text, "41 ms");
            compare(findChild(card, "avgJitterValue").text, "3 ms");
            compare(findChild(card, "pktLossValue").text, "0 %");
            session.minPing = 19;
            session.duration = "1 day+";
            compare(findChild(card, "lowerPingValue").text, "19 ms");
            compare(findChild(card, "duration").text, "1 day+");
        }

        // A session whose loss was never measured shows a dash, not "0 %"; a measured loss, even
        // of 0, shows its figure.
        function test_packetLossShowsOnlyWhatWasMeasured_data() {
            return [
                { tag: "not measured", measured: false, loss: 0, text: "-" },
                { tag: "measured none", measured: true, loss: 0, text: "0 %" },
                { tag: "measured", measured: true, loss: 4, text: "4 %" }
            ];
        }

        function test_packetLossShowsOnlyWhatWasMeasured(data) {
            session.pktLossMeasured = data.measured;
            session.pktLossPerc = data.loss;
            AppController.lastSessionData = session;
            var card = createTemporaryObject(cardComponent, main);
            compare(findChild(card, "pktLossValue").text, data.text);
            session.pktLossMeasured = !data.measured;
            verify(findChild(card, "pktLossValue").text !== data.text, "the value follows the object");
        }

        function test_emptyState_data() {
            return [{ tag: "no session object", session: null }, { tag: "not available", session: session }];
        }

        function test_emptyState(data) {
            session.available = false;
            AppController.lastSessionData = data.session;
            var card = createTemporaryObject(cardComponent, main);
            verify(!findChild(card, "sessionData").visible);
            verify(findChild(card, "sessionEmptyState").visible);
            var aux = findChild(card, "aux");
            aux.linkActivated("#");
            compare(Recorder.calls, ["navigate:GamesLibrary"]);
            compare(main.pagesLoader.navigations[0].pageSource, "../content/views/GamesLibrary/GamesLibrary.qml");
            compare(main.pagesLoader.navigations[0].data, null);
            session.available = true;
            if (data.session)
                verify(findChild(card, "sessionData").visible, "the data replace the empty state at once");
        }

        function test_errorMode() {
            AppController.lastSessionData = session;
            var card = createTemporaryObject(cardComponent, main, { isErrorMode: true });
            verify(!findChild(card, "sessionBody").visible);
            verify(findChild(card, "sessionError").visible);
        }

        function test_smallWindow() {
            main.resizeAspectRatio = 0.75;
            var card = createTemporaryObject(cardComponent, main);
            compare(findChild(card, "sessionBody").height, 187.5);
        }

        function test_elidedCaptionTooltip() {
            AppController.lastSessionData = session;
            var card = createTemporaryObject(cardComponent, main, { width: 300 });
            Frames.waitForFrame(card);
            var caption = findChild(card, "avgJitterLabel");
            verify(caption.truncated, "the caption does not fit");
            mouseMove(caption, 2, 2);
            tryVerify(function () { return caption.toolTip.opened; });
            compare(caption.toolTip.title, "Average jitter");
            var fits = findChild(card, "lowerPingLabel");
            card.width = 560;
            Frames.waitForFrame(card);
            verify(!fits.truncated);
            mouseMove(fits, 2, 2);
            wait(700);
            verify(!fits.toolTip.opened);
        }
    }
}
