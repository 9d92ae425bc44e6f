import QtQuick
import QtTest
import VelquorFrames
import velquor
import HomeTest

// The CPU/GPU gauge card and the memory card with plain values, sized from the harness's strip.
HomeHarness {
    id: main

    Component {
        id: gaugeComponent

        HardwareInfoCard {
            width: 340
            height: 400
        }
    }

    Component {
        id: ramComponent

        RAMInfoCard {
            width: 340
            height: 400
        }
    }

    TestCase {
        name: "HardwareCards"
        when: windowShown

        function init() {
            main.clear();
        }

        function test_gaugeColour_data() {
            return [
                { type: "CPU", usage: 0, colour: "#22EBA3" }, { type: "CPU", usage: 40, colour: "#22EBA3" },
                { type: "CPU", usage: 41, colour: "#FF800B" }, { type: "CPU", usage: 70, colour: "#FF800B" },
                { type: "CPU", usage: 71, colour: "#EC4046" }, { type: "GPU", usage: 40, colour: "#22EBA3" },
                { type: "GPU", usage: 41, colour: "#FF800B" }, { type: "GPU", usage: 71, colour: "#EC4046" },
                { type: "RAM", usage: 30, colour: "#22EBA3" }, { type: "RAM", usage: 31, colour: "#FF800B" },
                { type: "RAM", usage: 50, colour: "#FF800B" }, { type: "RAM", usage: 51, colour: "#EC4046" },
                { type: "cpu", usage: 10, colour: "transparent" }, { type: "", usage: 90, colour: "transparent" }
            ].map(function (c) { c.tag = c.type + " " + c.usage; return c; });
        }

        function test_gaugeColour(data) {
            var card = createTemporaryObject(gaugeComponent, main);
            compare(card.getColorBasedOnUsageAndType(data.usage, data.type), data.colour);
        }

        function test_texts_data() {
            return [
                { tag: "sampled", type: "CPU", name: "Test CPU", frequency: "3600", usage: 57,
                  percentage: "57%", frequencyText: "3600 MHz", nameText: "Test CPU" },
                { tag: "before the first sample", type: "GPU", name: "", frequency: "0", usage: 0,
                  percentage: "0%", frequencyText: "0 MHz", nameText: "GPU" },
                { tag: "no clock", type: "CPU", name: "<b>Markup</b> CPU", frequency: "", usage: 134,
                  percentage: "134%", frequencyText: " MHz", nameText: "<b>Markup</b> CPU" }
            ];
        }

        function test_texts(data) {
            var card = createTemporaryObject(gaugeComponent, main, {
                hardwareType: data.type, hardwareName: data.name, hardwareFrequency: data.frequency,
                hardwareUsage: data.usage
            });
            compare(findChild(card, "percentage").text, data.percentage);
            compare(findChild(card, "frequencyText").text, data.frequencyText);
            var name = findChild(card, "nameText");
            compare(name.text, data.nameText);
            compare(name.textFormat, Text.PlainText);
        }

        function test_hideFrequencyKeepsTheRest() {
            var card = createTemporaryObject(gaugeComponent, main, { hardwareType: "CPU" });
            var name = findChild(card, "nameText");
            var y = name.mapToItem(card, 0, 0).y;
            card.hideFrequency = true;
            verify(!findChild(card, "frequencyText").visible);
            compare(name.mapToItem(card, 0, 0).y, y);
        }

        function test_panelsFollowTheStrip() {
            var gauge = createTemporaryObject(gaugeComponent, main);
            var ram = createTemporaryObject(ramComponent, main);
            compare(gauge.children[0].width, 318);
            compare(ram.children[0].width, 315);
            main.flickableHardwareInfo.width = 800;
            compare(gauge.children[0].width, 0.318 * 800);
            compare(ram.children[0].width, 0.315 * 800);
        }

        // The top of the ring near its outer edge, where a load above half passes: the arc's
        // colour, and only the dark track again once the load falls below half.
        function ringTopColour(card) {
            Frames.waitForFrame(card);
            var image = grabImage(card);
            var body = card.children[0];
            return image.pixel(body.width / 2, 100 - 52);
        }

        function test_gaugeRedrawsWithoutTraces() {
            var card = createTemporaryObject(gaugeComponent, main, { hardwareType: "CPU", hardwareUsage: 90 });
            var red = ringTopColour(card);
            verify(red.r > 0.6 && red.g < 0.45, "red arc at the top: " + red);
            card.hardwareUsage = 20;
            var track = ringTopColour(card);
            verify(track.r < 0.2 && track.g < 0.2, "only the track at the top: " + track);
        }

        function test_ramFigures_data() {
            return [
                { tag: "16 GB at 63%", total: 16303, usage: 63, used: "10.1 GB", inUse: "63%", available: "5.9 GB",
                  availablePercent: "37%", totalText: "16 GB" },
                { tag: "32 GB at 28%", total: 32607, usage: 28, used: "9.0 GB", inUse: "28%", available: "23.0 GB",
                  availablePercent: "72%", totalText: "32 GB" },
                { tag: "nothing read yet", total: 0, usage: 0, used: "0.0 GB", inUse: "0%", available: "0.0 GB",
                  availablePercent: "100%", totalText: "0 GB" },
                { tag: "full", total: 16303, usage: 100, used: "16.0 GB", inUse: "100%", available: "0.0 GB",
                  availablePercent: "0%", totalText: "16 GB" },
                { tag: "half a GB rounds up", total: 1536, usage: 50, used: "1.0 GB", inUse: "50%", available: "1.0 GB",
                  availablePercent: "50%", totalText: "2 GB" },
                { tag: "just under", total: 1535, usage: 50, used: "0.5 GB", inUse: "50%", available: "0.5 GB",
                  availablePercent: "50%", totalText: "1 GB" },
                { tag: "under 512 MiB", total: 500, usage: 40, used: "0.0 GB", inUse: "40%", available: "0.0 GB",
                  availablePercent: "60%", totalText: "0 GB" }
            ];
        }

        function test_ramFigures(data) {
            var card = createTemporaryObject(ramComponent, main, { hardwareTotal: data.total, hardwareUsage: data.usage });
            compare(findChild(card, "usedGBText").text, data.used);
            compare(findChild(card, "inUseDisplay").text, data.inUse);
            compare(findChild(card, "availableGBText").text, data.available);
            compare(findChild(card, "availableDisplay").text, data.availablePercent);
            compare(findChild(card, "totalDisplay").text, data.totalText);
            var bar = findChild(card, "progressBar");
            fuzzyCompare(findChild(card, "progressFill").width, bar.width * data.usage / 100, 0.5);
        }

        function test_ramFollowsItsInputs() {
            var card = createTemporaryObject(ramComponent, main, { hardwareTotal: 16303, hardwareUsage: 63,
                                                                   hardwareUsed: 10000, hardwareName: "DDR <i>4</i>" });
            compare(findChild(card, "ramNameText").text, "DDR <i>4</i>");
            card.hardwareUsed = 12000;
            compare(findChild(card, "usedGBText").text, "10.1 GB", "the amounts follow the load, not the MiB in use");
            card.hardwareUsage = 25;
            compare(findChild(card, "usedGBText").text, "4.0 GB");
            main.flickableHardwareInfo.width = 700;
            var bar = findChild(card, "progressBar");
            fuzzyCompare(findChild(card, "progressFill").width, bar.width * 0.25, 0.5);
        }
    }
}
