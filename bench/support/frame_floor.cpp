#include "bench/support/frame_floor.h"

#include <benchmark/benchmark.h>

#include <QtQml/qqml.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The trivial window: the program's size, one rectangle over all of it whose colour changes with
// every frame, so each frame draws the whole window.
constexpr char kFloorScene[] =
    "import QtQuick\n"
    "Window {\n"
    "  width: 1440; height: 810\n"
    "  flags: Qt.Window | Qt.WindowDoesNotAcceptFocus\n"
    "  property int frame: 0\n"
    "  Rectangle { anchors.fill: parent; color: frame % 2 ? '#1b2330' : '#1e2736' }\n"
    "}\n";

// Frames shown before the intervals count: the first ones pay for the window's set-up.
constexpr int kWarmUpFrames = 5;

void settle(int ms) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

double median(std::vector<double> values) {
  if (values.empty()) return -1;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// The figures of one benchmark run with their ratios to `floor_ms`.
void add_floor_ratios(benchmark::BenchmarkReporter::Run& run, double floor_ms) {
  if (floor_ms <= 0 || run.run_type == benchmark::BenchmarkReporter::Run::RT_Aggregate) return;
  const double per_iteration_ms =
      run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
  std::vector<std::pair<std::string, double>> ratios;
  for (const auto& [name, counter] : run.counters) {
    if (name.size() > 3 && name.compare(name.size() - 3, 3, "_ms") == 0)
      ratios.emplace_back(name + "_x", counter.value / floor_ms);
  }
  run.counters["floor_ms"] = floor_ms;
  run.counters["x_floor"] = per_iteration_ms / floor_ms;
  for (const auto& [name, ratio] : ratios) run.counters[name] = ratio;
}

// The console, each benchmark followed by a floor run whose figure and ratios join its own.
class FloorReporter : public benchmark::ConsoleReporter {
 public:
  FloorReporter() : benchmark::ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& report) override {
    const double floor_ms = measure_frame_floor_ms();
    std::vector<Run> runs = report;
    for (Run& run : runs) add_floor_ratios(run, floor_ms);
    benchmark::ConsoleReporter::ReportRuns(runs);
  }
};

// The floor for the Quick Test runners, as the singleton FrameFloor of the module BenchFloor.
class FrameFloorFigures : public QObject {
  Q_OBJECT
  Q_PROPERTY(double floorMs READ floorMs NOTIFY floorMsChanged)

 public:
  using QObject::QObject;

  double floorMs() const { return floor_ms_; }

  // Takes a floor run; its figure line.
  Q_INVOKABLE QStringList measure() {
    floor_ms_ = measure_frame_floor_ms();
    emit floorMsChanged();
    return {line(QStringLiteral("frame_floor"), floor_ms_, QStringLiteral("ms"), 2)};
  }

  // The lines of figure `name`: "FIGURE <name> <value> <unit>", and for a figure in ms after a
  // floor run, "FIGURE <name>_x_floor <ratio> x".
  Q_INVOKABLE QStringList figure(const QString& name, double value, const QString& unit,
                                 int decimals = 2) const {
    QStringList lines{line(name, value, unit, decimals)};
    if (unit == QLatin1String("ms") && floor_ms_ > 0)
      lines << line(name + QLatin1String("_x_floor"), value / floor_ms_, QStringLiteral("x"), 2);
    return lines;
  }

 signals:
  void floorMsChanged();

 private:
  static QString line(const QString& name, double value, const QString& unit, int decimals) {
    return QStringLiteral("FIGURE %1 %2 %3").arg(name, QString::number(value, 'f', decimals), unit);
  }

  double floor_ms_ = -1;
};

void register_frame_floor() {
  qmlRegisterSingletonType<FrameFloorFigures>(
      "BenchFloor", 1, 0, "FrameFloor",
      [](QQmlEngine*, QJSEngine*) -> QObject* { return new FrameFloorFigures; });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(register_frame_floor)

double measure_frame_floor_ms(int frames) {
  QQmlEngine engine;
  QQmlComponent component(&engine);
  component.setData(kFloorScene, QUrl(QStringLiteral("frame_floor.qml")));
  std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
  if (!window) return -1;
  // What the page's last step left queued is not the floor's.
  settle(200);

  std::vector<double> intervals;
  intervals.reserve(static_cast<std::size_t>(frames));
  QEventLoop loop;
  QElapsedTimer clock;
  int shown = 0;
  // Delivered on the GUI thread, as the pages' figures receive theirs.
  QObject::connect(window.get(), &QQuickWindow::frameSwapped, &loop, [&] {
    if (shown >= kWarmUpFrames)
      intervals.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    clock.restart();
    if (++shown >= kWarmUpFrames + frames) {
      loop.quit();
      return;
    }
    window->setProperty("frame", shown);
    window->update();
  });
  QTimer::singleShot(30000, &loop, &QEventLoop::quit);
  clock.start();
  window->show();
  loop.exec();
  window->hide();
  window.reset();
  // The windows the floor's window covered redraw as it goes; that frame is not a page's.
  settle(100);
  // The lower median of the two halves of the frames: the floor is what the machine can do now,
  // and a burst of other work can fall in one half. The frames are asked for and received on the
  // GUI thread as the pages' are, so a GUI thread still busy (a login's first seconds) raises the
  // floor as it raises the page's figures: a frame driven by an animator alone came at 8 ms where
  // these come at 12 to 15 on this machine, and would leave out the round trip every page pays.
  if (intervals.size() < 2) return -1;
  const auto half = intervals.begin() + static_cast<std::ptrdiff_t>(intervals.size() / 2);
  return std::min(median({intervals.begin(), half}), median({half, intervals.end()}));
}

void run_benchmarks_against_frame_floor() {
  FloorReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
}

#include "frame_floor.moc"
