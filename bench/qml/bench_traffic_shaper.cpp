// The traffic shaper page over the real controller and models with 300 and 3,000 simulated
// applications (the page is as tall as every row of the list; the list makes the rows the page's
// viewport shows): the first frame after the page is created, the frame of the once-a-second
// refresh (a merge of a process scan with new traffic counts), a search keystroke, a change of
// sort order and a priority chosen in a row. Runs under a display (scripts/with-display). Beside
// them, the making of 100 rows alone from fixed values: the cost of one row, which every row a
// scroll or a search brings into view pays, without the page's frame or its model.
#include <benchmark/benchmark.h>

#include <QtQml/qqml.h>
#include <QApplication>
#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <chrono>
#include <memory>

#include "bench/support/frame_floor.h"
#include "bench/support/quick_frame.h"
#include "bench/support/quick_scene.h"
#include "client/diagnostics/speedtest.h"
#include "client/http/register_qml_types.h"
#include "client/icons/image_providers.h"
#include "client/platform/sim/sim_flow_controls.h"
#include "client/platform/sim/sim_secret_store.h"
#include "client/settings/disk_storage.h"
#include "client/shaper/register_qml_types.h"
#include "client/shaper/shaper_host.h"
#include "client/shaper/traffic_shaper.h"
#include "client/shaper/traffic_shaper_controller.h"
#include "client/shaper/traffic_shaper_filter_model.h"
#include "client/shaper/traffic_shaper_model.h"
#include "client/ui/qml_registration.h"
#include "tests/client/shaper/shaper_fixture.h"
#include "velquor_qml_plugin_imports.h"

namespace {

// The page's one question to the application controller.
class BenchAppController : public QObject {
  Q_OBJECT

 public:
  Q_INVOKABLE QString getDivertDriver() const { return QStringLiteral("nfsdk"); }
};

// `count` applications, each one process with an executable of its own.
void add_applications(FakeShaperEnvironment& environment, int count) {
  for (int i = 0; i < count; ++i) {
    const QString path = QStringLiteral("C:\\Apps\\app%1.exe").arg(i);
    environment.add(100 + i, 1, path);
    environment.products.insert(path, QStringLiteral("Application %1").arg(i));
  }
}

FakeShaperHost* g_host = nullptr;

const QByteArray kScene = main_window_scene(
    "  property string fontAwesomeCustomVelquor: ''\n"
    "  property int radiusWindow: 20\n"
    "  property bool overlay: false\n"
    "  property alias page: pageLoader\n"
    "  width: 1440; height: 810; visible: true\n"
    "  color: '#0B0C0F'\n"
    "  Rectangle { id: clientGreyBorder; border.width: 1; visible: false }\n"
    "  Item { id: pagesLoader; function navigate(a, b, c, d) {} }\n"
    "  Item { id: navbarLoader; height: 70 }\n"
    "  Loader { id: pageLoader; anchors.fill: parent; active: false;\n"
    "           source: 'qrc:/qt/qml/velquor/content/views/TrafficShaper/TrafficShaper.qml' }\n"
    "}\n");

// An engine with the program's image providers: each row draws its application's icon.
struct ProgramEngine {
  ProgramEngine() { add_image_providers(engine, providers); }
  ImageProviders providers;
  QQmlEngine engine;
};

// This program's guard against a hang in a frame wait (not a measurement).
constexpr int kFrameGuardMs = 10000;

// The page on screen over a shaper with `count` applications that all run.
struct Scene {
  explicit Scene(int count) : count(count) {
    add_applications(environment, count);
    QString error;
    storage.open(QDir(dir.path()), error, std::make_shared<SimSecretStore>());
    TrafficShaperServices services;
    services.storage = &storage;
    services.environment =
        std::shared_ptr<ShaperEnvironment>(std::shared_ptr<void>(), &environment);
    host.shaper = std::make_shared<TrafficShaper>(services);
    host.store = &storage;
    host.env = &environment;
    host.shaper->reinit_flow_controls(controls);
    host.shaper->set_enabled(true);
    g_host = &host;
  }

  bool build() {
    auto* controller = engine.singletonInstance<TrafficShaperController*>(
        qmlTypeId("velquor", 1, 0, "TrafficShaperController"));
    if (!controller) return false;
    // Limits first: a controller that finds none switches shaping off.
    controller->setLimitsFromBandwidth(100000, 20000);
    controller->setEnabled(true);
    model = controller->processModel();
    filter = controller->filterModel();
    window = make_scene_window(engine, kScene, QStringLiteral("bench_traffic_shaper.qml"), error);
    if (!window) return false;
    loader = window->property("page").value<QQuickItem*>();
    wait_for_frame(window.get(), kFrameGuardMs);
    return true;
  }

  // The page is shown with every row of the list.
  bool showPage() {
    loader->setProperty("active", true);
    refresh();
    wait_for_frame(window.get(), kFrameGuardMs);
    auto* page = loader->property("item").value<QQuickItem*>();
    auto* list = page ? page->findChild<QQuickItem*>(QStringLiteral("processList")) : nullptr;
    if (!list || list->property("count").toInt() != count) {
      error = QStringLiteral("the page does not list the applications");
      return false;
    }
    return true;
  }

  // Builds the scene and shows the page, or skips the benchmark with the error.
  bool prepare(benchmark::State& state) {
    if (build() && showPage()) return true;
    state.SkipWithError(qPrintable(error));
    return false;
  }

  // A scan with new traffic counts merged a second after the last.
  void refresh() {
    now += 1'000'000'000;
    model->mergeProcesses(TrafficShaperModel::collectProcesses(host.shaper, &environment, 1), now);
  }

  QTemporaryDir dir;
  DiskStorage storage;
  const int count;
  FakeShaperEnvironment environment;
  SimFlowControls controls;
  FakeShaperHost host;
  ProgramEngine program;
  QQmlEngine& engine = program.engine;
  std::unique_ptr<QQuickWindow> window;
  QQuickItem* loader = nullptr;
  TrafficShaperModel* model = nullptr;
  TrafficShaperFilterModel* filter = nullptr;
  std::int64_t now = 0;
  QString error;
};

void BM_FirstFrame(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  if (!scene.prepare(state)) return;
  for (auto _ : state) {
    state.PauseTiming();
    scene.loader->setProperty("active", false);
    wait_for_frame(scene.window.get(), kFrameGuardMs);
    state.ResumeTiming();
    scene.loader->setProperty("active", true);
    // The page starts the monitor; its first scan arrives from a pool thread, so the rows are
    // merged here at once, as the first refresh would.
    scene.refresh();
    wait_for_frame(scene.window.get(), kFrameGuardMs);
  }
}

void BM_RefreshFrame(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  if (!scene.prepare(state)) return;
  for (auto _ : state) {
    scene.refresh();
    wait_for_frame(scene.window.get(), kFrameGuardMs);
  }
}

void BM_SearchKeystroke(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  if (!scene.prepare(state)) return;
  bool narrow = true;
  for (auto _ : state) {
    scene.filter->setSearch(narrow ? QStringLiteral("Application 1")
                                   : QStringLiteral("Application "));
    narrow = !narrow;
    wait_for_frame(scene.window.get(), kFrameGuardMs);
  }
}

void BM_SortChange(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  if (!scene.prepare(state)) return;
  bool byName = true;
  for (auto _ : state) {
    scene.filter->setSortRole(byName ? TrafficShaperModel::Name : TrafficShaperModel::Policy);
    byName = !byName;
    wait_for_frame(scene.window.get(), kFrameGuardMs);
  }
}

// A priority chosen in a row the page shows: the row moves to its place among the primary ones,
// and back when the default is chosen again.
void BM_RuleChange(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  if (!scene.prepare(state)) return;
  const QPersistentModelIndex row(scene.filter->mapToSource(scene.filter->index(9, 0)));
  bool primary = true;
  for (auto _ : state) {
    const int policy =
        primary ? TrafficShaperModel::PrimaryPrio : TrafficShaperModel::SecondaryPrio;
    if (!scene.model->setRule(row, policy, 0, 0)) {
      state.SkipWithError("the rule was refused");
      return;
    }
    primary = !primary;
    wait_for_frame(scene.window.get(), kFrameGuardMs);
  }
}

// 100 rows of the list in a column, with the values and shared pieces the page gives its rows.
const QByteArray kRowsScene = main_window_scene(
    "  property string fontAwesomeCustomVelquor: ''\n"
    "  property int radiusWindow: 20\n"
    "  property alias rows: rowsLoader\n"
    "  width: 1440; height: 810; visible: true\n"
    "  readonly property var options: [\n"
    "    { value: 1, label: 'Primary', icon: '\\uf0e7', customIcon: false, color: '#22EBDF' },\n"
    "    { value: 0, label: 'Secondary', icon: '\\ue012', customIcon: true, color: '#CEF953' },\n"
    "    { value: 2, label: 'Custom', icon: '\\ue00e', customIcon: true, color: '#4083FF' },\n"
    "    { value: 3, label: 'Blocked', icon: '\\uf05e', customIcon: false, color: '#EB8322' }]\n"
    "  property Gradient downloadFill: Gradient { orientation: Gradient.Horizontal;\n"
    "    GradientStop { position: 0; color: '#261D38' }\n"
    "    GradientStop { position: 1; color: '#5B2085' } }\n"
    "  property Gradient uploadFill: Gradient { orientation: Gradient.Horizontal;\n"
    "    GradientStop { position: 0; color: '#2F1D31' }\n"
    "    GradientStop { position: 1; color: '#D81B60' } }\n"
    "  function mbps(kbps) { return Math.round(kbps / 1000); }\n"
    "  function safe(limit) { return limit > 0 ? limit : 1000; }\n"
    "  Loader {\n"
    "    id: rowsLoader\n"
    "    active: false\n"
    "    width: 1300\n"
    "    sourceComponent: Column {\n"
    "      Repeater {\n"
    "        model: 100\n"
    "        ShaperAppRow {\n"
    "          width: 1300\n"
    "          model: ({ id: 'C:\\\\Apps\\\\app' + index + '.exe' })\n"
    "          name: 'Application ' + index; processName: 'app' + index + '.exe'\n"
    "          showProcessName: false; decoration: ''; policy: 0; optimized: false\n"
    "          numProcesses: 1\n"
    "          downloadSpeed: 1200; uploadSpeed: 300; downloadLimit: 0; uploadLimit: 0\n"
    "          currentTab: 0; backgroundImage: ''\n"
    "          downloadBandwidth: 100000; uploadBandwidth: 20000\n"
    "          downloadLimitCap: 85000; uploadLimitCap: 17000\n"
    "          kbpsToMbps: main.mbps; safeLimit: main.safe; priorityOptions: main.options\n"
    "          downloadUsageGradient: main.downloadFill; uploadUsageGradient: main.uploadFill\n"
    "        }\n"
    "      }\n"
    "    }\n"
    "  }\n"
    "}\n");

void BM_MakeRows(benchmark::State& state) {
  ProgramEngine program;
  QQmlEngine& engine = program.engine;
  QString error;
  auto window =
      make_scene_window(engine, kRowsScene, QStringLiteral("bench_shaper_rows.qml"), error);
  if (!window) return state.SkipWithError(qPrintable(error));
  auto* loader = window->property("rows").value<QQuickItem*>();
  for (auto _ : state) {
    loader->setProperty("active", true);
    state.PauseTiming();
    if (loader->property("status").toInt() != 1 /* Loader.Ready */) {
      state.SkipWithError("the rows were not made");
      return;
    }
    loader->setProperty("active", false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
}

BENCHMARK(BM_MakeRows)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FirstFrame)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RefreshFrame)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_SearchKeystroke)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_SortChange)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_RuleChange)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  register_http_qml_types();
  // The drawer names the speed test's states.
  register_uncreatable_qml_type<Speedtest>("Speedtest", "Speedtest");
  register_shaper_qml_types([] { return static_cast<ShaperHost*>(g_host); });
  // The page's dialog names the tweaks controller, which a shaper page never calls.
  qmlRegisterSingletonType<QObject>("velquor", 1, 0, "ZodAvevaController",
                                    [](QQmlEngine*, QJSEngine*) { return new QObject; });
  qmlRegisterSingletonType<BenchAppController>(
      "velquor", 1, 0, "AppController",
      [](QQmlEngine*, QJSEngine*) -> QObject* { return new BenchAppController; });
  benchmark::Initialize(&argc, argv);
  run_benchmarks_against_frame_floor();
  benchmark::Shutdown();
  return 0;
}

#include "bench_traffic_shaper.moc"
