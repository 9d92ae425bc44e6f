// The real-time latency chart with one hour of 1-second samples on each of 4 series, shown in its
// 30-minute window: time to build it up to the first frame, time for one new sample (the chart
// controller refills that series' window) and time per frame while the window scrolls. Runs
// under a display (scripts/with-display); the chart controller is the program's own.
#include <benchmark/benchmark.h>

#include <QtQml/qqml.h>
#include <QApplication>
#include <QDateTime>
#include <QMetaObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <chrono>
#include <memory>
#include <vector>

#include "bench/support/frame_floor.h"
#include "bench/support/quick_frame.h"
#include "bench/support/quick_scene.h"
#include "client/diagnostics/register_qml_types.h"
#include "client/diagnostics/rtt_chart_controller.h"
#include "client/pingers/rtt_samples.h"
#include "velquor_qml_plugin_imports.h"

namespace {

constexpr int kSeries = 4;
constexpr int kSamples = 3600;
constexpr qint64 kEndMs = 1'704'110'400'000;  // 2024-01-01 12:00 UTC

const QByteArray kScene = main_window_scene(
    "  property alias chart: chart\n"
    "  width: 1100; height: 460; visible: true\n"
    "  color: '#111317'\n"
    "  RttChart { id: chart; anchors.fill: parent; titleText: 'Latency' }\n"
    "}\n");

time_point at_ms(qint64 ms) { return time_point(std::chrono::milliseconds(ms)); }

// One chart on screen with its 4 series of an hour each, in the 30-minute window.
struct Scene {
  QQmlEngine engine;
  std::unique_ptr<QQuickWindow> window;
  QQuickItem* chart = nullptr;
  RttChartController* controller = nullptr;
  std::vector<std::unique_ptr<RTT_SamplesGenerator>> generators;
  QString error;

  bool build() {
    window = make_scene_window(engine, kScene, QStringLiteral("bench_latency_chart.qml"), error);
    if (!window) return false;
    chart = window->property("chart").value<QQuickItem*>();
    controller = chart->findChild<RttChartController*>(QStringLiteral("controller"));
    controller->setClock([] { return QDateTime::fromMSecsSinceEpoch(kEndMs); });
    for (int s = 0; s < kSeries; ++s) {
      auto generator = std::make_unique<RTT_SamplesGenerator>();
      for (int i = 0; i < kSamples; ++i) {
        const qint64 t = kEndMs - qint64(kSamples - 1 - i) * 1000;
        generator->samples.addSample(static_cast<std::uint16_t>(20 + s * 10 + (i * 7 + s) % 13),
                                     at_ms(t));
      }
      QVariant series;
      QMetaObject::invokeMethod(chart, "createSeries", Q_RETURN_ARG(QVariant, series),
                                Q_ARG(QVariant, 0 /* ChartView.SeriesTypeLine */),
                                Q_ARG(QVariant, QStringLiteral("host %1").arg(s)),
                                Q_ARG(QVariant, QVariant::fromValue<QObject*>(generator.get())),
                                Q_ARG(QVariant, QVariant()));
      generators.push_back(std::move(generator));
    }
    QMetaObject::invokeMethod(chart, "setTimeframe", Q_ARG(QVariant, 30));
    QCoreApplication::processEvents();
    wait_for_frame(window.get());
    return true;
  }
};

void BM_BuildHourOnFourSeries(benchmark::State& state) {
  for (auto _ : state) {
    Scene scene;
    if (!scene.build()) {
      state.SkipWithError(qPrintable(scene.error));
      return;
    }
  }
}
BENCHMARK(BM_BuildHourOnFourSeries)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// A sample arrives on one series; the controller moves the window and refills that series.
// With the argument 0 the window stays (following is off): only that series is refilled.
void BM_NewSample(benchmark::State& state) {
  Scene scene;
  if (!scene.build()) {
    state.SkipWithError(qPrintable(scene.error));
    return;
  }
  scene.chart->setProperty("autoscroll", state.range(0) != 0);
  qint64 next = kEndMs;
  int series = 0;
  for (auto _ : state) {
    next += 250;
    scene.generators[series]->samples.addSample(25, at_ms(next));
    QCoreApplication::sendPostedEvents(scene.controller);
    series = (series + 1) % kSeries;
  }
}
BENCHMARK(BM_NewSample)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The window scrolls by 10 s per step (a drag of 6 px at this width) and the chart is drawn.
void BM_ScrollFrame(benchmark::State& state) {
  Scene scene;
  if (!scene.build()) {
    state.SkipWithError(qPrintable(scene.error));
    return;
  }
  int step = 0;
  for (auto _ : state) {
    // Back and forth inside the hour, so that every step moves the window.
    const qint64 distance = (step++ / 60) % 2 == 0 ? -10'000 : 10'000;
    scene.controller->scrollRight(distance);
    wait_for_frame(scene.window.get());
  }
}
BENCHMARK(BM_ScrollFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(240);

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  register_diagnostics_qml_types();
  benchmark::Initialize(&argc, argv);
  run_benchmarks_against_frame_floor();
  benchmark::Shutdown();
  return 0;
}
