// The analyzer's tools tab on screen:
//  - ContinuousPingReport: a continuous Ping run at 3,600 kept points with the chart shown; one
//    report of one new sample (converted, the chart's line and bars rebuilt); the frame that
//    follows is drawn outside the measured time. Target: 16 ms.
//  - ChartHoverLookup: the pointer moves over that chart; the nearest probe is looked up. Target:
//    1 ms.
//  - MtrUpdate30Hops: an MTR report of 30 hops reaches the hop table (rows overwritten in place,
//    every cell reads its row again, the table lays out). Target: 4 ms.
// Runs under a display (scripts/with-display); the tab and its views are the program's own, over
// a scanner controller without services.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMetaObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

#include "bench/support/frame_floor.h"
#include "bench/support/quick_frame.h"
#include "client/diagnostics/register_qml_types.h"
#include "client/http/register_qml_types.h"
#include "client/pingers/register_qml_types.h"
#include "velquor_qml_plugin_imports.h"

namespace {

const QByteArray kScene = R"(
import QtQuick
import velquor

Window {
    id: main

    property real resizeAspectRatio: 1
    property string fontAwesome: ""
    property bool overlay: false
    property var impl: null
    property var pingTool: null
    property var mtrTool: null
    property var chartView: null
    property var samples: []
    property int next: 0

    function findNamed(item, name) {
        if (!item)
            return null;
        if (item.objectName === name)
            return item;
        var children = item.data || [];
        for (var i = 0; i < children.length; ++i) {
            var found = main.findNamed(children[i], name);
            if (found)
                return found;
        }
        return null;
    }

    function sample(i) {
        return { rtt: i % 37 === 0 ? -1 : 20 + i % 13, ttl: 64, timestamp: 1704110400000 + i * 500 };
    }

    function report() {
        return { sent: main.samples.length, received: main.samples.length, packetLossPerc: 0,
                 avgRtt: 25, minRtt: 20, maxRtt: 32, serverIpAddress: "127.0.0.1", protocol: 0,
                 pingSize: 32, samples: main.samples };
    }

    // A continuous run on the Ping tool with its chart shown and 3,600 samples behind it.
    function preparePing() {
        main.impl = main.findNamed(tab, "toolsImpl");
        main.impl.currentToolIndex = ToolsTab.Ping;
        main.impl.pingViewMode = 1;
        main.impl.pingChartIntervalMs = 500;
        main.impl.pingChartWindowMs = 60000;
        main.impl.pingChartExpectedPointCount = 0;
        main.impl.resetPingViewState(false);
        var list = [];
        for (var i = 0; i < 3600; ++i)
            list.push(main.sample(i));
        main.samples = list;
        main.next = 3600;
        main.impl.applyPingViewUpdate(main.report(), null, false, false);
        main.pingTool = main.findNamed(tab, "pingTool");
        main.chartView = main.findNamed(main.pingTool, "chartView");
    }

    function pingReport() {
        main.samples.push(main.sample(main.next++));
        main.impl.applyPingViewUpdate(main.report(), null, false, false);
    }

    function hover(step) {
        var plot = main.chartView.plotArea;
        main.pingTool.updateHoverTooltip(plot.x + (step % 97) / 97 * plot.width, plot.y + plot.height / 2);
    }

    function hops(round) {
        var list = [{ ip: "", host: "", sent: 0, recv: 0, rtt: 0, minRtt: 0, maxRtt: 0, lastRtt: 0, error: 1 }];
        for (var ttl = 1; ttl <= 30; ++ttl) {
            list.push({ ip: "10.0." + ttl + ".1", host: "hop-" + ttl + ".example", sent: round,
                        recv: round - (ttl % 5 === 0 ? 1 : 0), rtt: ttl * 4 + round % 3,
                        minRtt: ttl * 3, maxRtt: ttl * 6 + round % 7, lastRtt: ttl * 4, error: 0 });
        }
        return list;
    }

    function prepareMtr() {
        main.impl = main.findNamed(tab, "toolsImpl");
        main.impl.currentToolIndex = ToolsTab.MTR;
        main.next = 1;
        main.impl.onMtrTestUpdated({ result: { hops: main.hops(main.next) } });
        main.mtrTool = main.findNamed(tab, "mtrTool");
    }

    function mtrUpdate() {
        main.next++;
        main.impl.onMtrTestUpdated({ result: { hops: main.hops(main.next) } });
    }

    width: 1440
    height: 1400
    visible: true
    color: "#0B0C0F"

    Flickable {
        anchors.fill: parent
        contentHeight: tab.implicitHeight

        ToolsTab {
            id: tab

            width: parent.width - 48
            x: 24
        }
    }
}
)";

struct Scene {
  QQmlEngine engine;
  std::unique_ptr<QQuickWindow> window;
  QString error;

  bool build() {
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(kScene, QUrl(QStringLiteral("bench_tools_tab.qml")));
    window.reset(qobject_cast<QQuickWindow*>(component.create()));
    if (!window) {
      error = component.errorString();
      return false;
    }
    wait_for_frame(window.get());
    return true;
  }
  // Builds the scene and runs its `function` to set up a benchmark's data, then waits for the
  // frame; a scene that does not build skips the benchmark with its error.
  bool prepare(benchmark::State& state, const char* function) {
    if (!build()) {
      state.SkipWithError(qPrintable(error));
      return false;
    }
    call(function);
    wait_for_frame(window.get());
    return true;
  }
  void call(const char* function) { QMetaObject::invokeMethod(window.get(), function); }
  void call(const char* function, int argument) {
    QMetaObject::invokeMethod(window.get(), function, Q_ARG(QVariant, argument));
  }
};

void BM_ContinuousPingReport(benchmark::State& state) {
  Scene scene;
  if (!scene.prepare(state, "preparePing")) return;
  for (auto _ : state) {
    scene.call("pingReport");
    // The frame is drawn outside the measured time (its swap waits on the display's rate).
    state.PauseTiming();
    wait_for_frame(scene.window.get());
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ContinuousPingReport)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(60);

void BM_ChartHoverLookup(benchmark::State& state) {
  Scene scene;
  if (!scene.prepare(state, "preparePing")) return;
  int step = 0;
  for (auto _ : state) scene.call("hover", step++);
}
BENCHMARK(BM_ChartHoverLookup)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_MtrUpdate30Hops(benchmark::State& state) {
  Scene scene;
  if (!scene.prepare(state, "prepareMtr")) return;
  for (auto _ : state) {
    scene.call("mtrUpdate");
    QCoreApplication::sendPostedEvents();
    state.PauseTiming();
    wait_for_frame(scene.window.get());
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MtrUpdate30Hops)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(120);

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  register_http_qml_types();
  register_pingers_qml_types();
  register_diagnostics_qml_types();
  benchmark::Initialize(&argc, argv);
  run_benchmarks_against_frame_floor();
  benchmark::Shutdown();
  return 0;
}
