// The game page, its route diagram and the region selection page with plain values: the page's
// first frame with 8 routes in its diagram and the diagram's rebuild when the routes change; the
// servers drop-down over 1,000 final servers (the program's own list and filter models): a
// keystroke to the filtered list, a frame while the list scrolls, a continent's page opened; and
// the region page's first frame with 200 custom regions. The controllers the pages read are the
// game page suite's recording doubles. Runs under a display (scripts/with-display).
#include <benchmark/benchmark.h>

#include <QColor>
#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

#include "bench/support/quick_frame.h"
#include "velquor_qml_plugin_imports.h"

namespace {

const QString kValuesDir = QStringLiteral(VQ_GAME_VALUES_DIR);

// The suite's harness (the main window's stand-in) as the root of the scene, so that the pages
// made from its components find `main` and the window's scale factors as in the program.
QByteArray scene() {
  return QByteArray(
             "import QtQuick\n"
             "import velquor\n"
             "import \"file:") +
         kValuesDir.toUtf8() +
         "\"\n"
         "GamePageHarness {\n"
         "  id: main\n"
         "  width: 1440; height: 900\n"
         "  Component { id: gamePage; GamePage { width: 1300; height: 860; appId: 7; gameName: "
         "'Demo' } }\n"
         "  Component { id: regionPage; RegionSelection { width: 1300; height: 860; appId: 7; "
         "gameName: 'Demo' } }\n"
         "  Component { id: dropdown; ServersDropdown { width: 640; height: 591; serverType: "
         "'manual' } }\n"
         "  function make(kind) {\n"
         "    return ({ game: gamePage, region: regionPage, dropdown: dropdown "
         "})[kind].createObject(main);\n"
         "  }\n"
         "}\n";
}

struct Scene {
  QQmlEngine engine;
  std::unique_ptr<QQuickWindow> window;
  std::unique_ptr<QQuickItem> harness;
  QString error;

  bool build() {
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(scene(),
                      QUrl::fromLocalFile(kValuesDir + QStringLiteral("/bench_scene.qml")));
    harness.reset(qobject_cast<QQuickItem*>(component.create()));
    if (!harness) {
      error = component.errorString();
      return false;
    }
    window = std::make_unique<QQuickWindow>();
    window->resize(1440, 900);
    window->setColor(QColor(11, 12, 15));
    harness->setParentItem(window->contentItem());
    window->show();
    wait_for_frame(window.get());
    return true;
  }

  QObject* singleton(const char* name) {
    return engine.singletonInstance<QObject*>(qmlTypeId("velquor", 1, 0, name));
  }

  // A page of the scene: "game", "region" or "dropdown".
  QQuickItem* create(const char* kind) {
    QVariant made;
    QMetaObject::invokeMethod(harness.get(), "make", Q_RETURN_ARG(QVariant, made),
                              Q_ARG(QVariant, QString::fromLatin1(kind)));
    auto* item = made.value<QQuickItem*>();
    if (!item) error = QStringLiteral("no %1 page").arg(QString::fromLatin1(kind));
    return item;
  }
};

// Eight routes, every other one through two relays.
QVariantList routes(int seed) {
  QVariantList list;
  for (int i = 0; i < 8; ++i) {
    QVariantMap entry{{"bsName", QStringLiteral("Relay %1").arg(seed * 8 + i)},
                      {"bsRegion", "EU"},
                      {"bsRoute", "IPv4 route"},
                      {"bsPing", QString::number(10 + i + seed)},
                      {"fsPing", QString::number(20 + i)}};
    if (i % 2 == 1) {
      entry.insert("bs2Name", QStringLiteral("Second %1").arg(i));
      entry.insert("bs2Region", "EU");
      entry.insert("bs2Route", "IPv4 route");
      entry.insert("bs2Ping", QString::number(5 + i));
    }
    list.append(entry);
  }
  return list;
}

void prepare_routed_game(Scene& scene, int seed) {
  QObject* controller = scene.singleton("GamePageController");
  QMetaObject::invokeMethod(controller, "reset");
  controller->setProperty("automaticFs", false);
  controller->setProperty("appEnabled", true);
  controller->setProperty("diagramVisible", true);
  controller->setProperty("enableApplyRoutes", true);
  controller->setProperty("routeText", QStringLiteral("Frankfurt 1"));
  controller->setProperty("lastEstimatedPing", 23);
  controller->setProperty("routes", routes(seed));
}

// Each iteration makes the page `kind` and waits for its first frame; the page goes untimed.
void measure_first_frames(benchmark::State& state, Scene& scene, const char* kind) {
  for (auto _ : state) {
    QQuickItem* page = scene.create(kind);
    if (!page) return state.SkipWithError(qPrintable(scene.error));
    wait_for_frame(scene.window.get());
    state.PauseTiming();
    delete page;
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}

void BM_GamePageFirstFrame(benchmark::State& state) {
  Scene scene;
  if (!scene.build()) return state.SkipWithError(qPrintable(scene.error));
  prepare_routed_game(scene, 0);
  measure_first_frames(state, scene, "game");
}
BENCHMARK(BM_GamePageFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void BM_DiagramRebuild(benchmark::State& state) {
  Scene scene;
  if (!scene.build()) return state.SkipWithError(qPrintable(scene.error));
  prepare_routed_game(scene, 0);
  QQuickItem* page = scene.create("game");
  if (!page) return state.SkipWithError(qPrintable(scene.error));
  wait_for_frame(scene.window.get());
  QObject* controller = scene.singleton("GamePageController");
  const QVariantList lists[] = {routes(1), routes(2)};
  int turn = 0;
  for (auto _ : state) {
    controller->setProperty("routes", lists[turn++ % 2]);
    wait_for_frame(scene.window.get());
  }
  delete page;
}
BENCHMARK(BM_DiagramRebuild)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);

// 1,000 final servers over the six continents, without pings yet (their list order).
QVariantList servers() {
  static const char* continents[] = {"EU", "NA", "SA", "AS", "AF", "OC"};
  static const char* countries[] = {"DE", "US", "BR", "JP", "ZA", "AU"};
  QVariantList list;
  for (int i = 0; i < 1000; ++i) {
    list.append(QVariantMap{{"id", 1000 + i},
                            {"name", QStringLiteral("Server %1 %2").arg(continents[i % 6]).arg(i)},
                            {"continent", continents[i % 6]},
                            {"countryCode", countries[i % 6]},
                            {"ping", i % 3 == 0 ? 0 : 20 + i % 90}});
  }
  return list;
}

struct Dropdown {
  Scene scene;
  QQuickItem* dropdown = nullptr;
  QObject* field = nullptr;
  QObject* selection = nullptr;

  bool build() {
    if (!scene.build()) return false;
    QObject* controller = scene.singleton("GamePageController");
    QMetaObject::invokeMethod(controller, "reset");
    selection = controller->property("fsSelectionController").value<QObject*>();
    QMetaObject::invokeMethod(selection, "load", Q_ARG(QVariantList, servers()));
    dropdown = scene.create("dropdown");
    if (!dropdown) return false;
    field = dropdown->property("searchField").value<QObject*>();
    wait_for_frame(scene.window.get());
    return true;
  }

  QObject* stack() { return dropdown->property("stack").value<QObject*>(); }
};

// One character typed into the search, or taken away: the controller filters the list, the
// servers page shows the result.
void BM_ServerSearchKeystroke(benchmark::State& state) {
  Dropdown d;
  if (!d.build()) return state.SkipWithError(qPrintable(d.scene.error));
  const QString query = QStringLiteral("server eu 1");
  int length = 0;
  bool growing = true;
  for (auto _ : state) {
    length += growing ? 1 : -1;
    if (length == query.size()) growing = false;
    if (length == 1) growing = true;
    d.field->setProperty("text", query.left(length));
    wait_for_frame(d.scene.window.get());
  }
}
BENCHMARK(BM_ServerSearchKeystroke)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);

QObject* find_child(QObject* root, const QString& name) {
  if (root->objectName() == name) return root;
  for (QObject* child : root->children()) {
    if (QObject* found = find_child(child, name)) return found;
  }
  if (auto* item = qobject_cast<QQuickItem*>(root)) {
    for (QQuickItem* child : item->childItems()) {
      if (QObject* found = find_child(child, name)) return found;
    }
  }
  return nullptr;
}

// The servers of all continents on the servers page, scrolled by three rows a frame.
void BM_ServerListScrollFrame(benchmark::State& state) {
  Dropdown d;
  if (!d.build()) return state.SkipWithError(qPrintable(d.scene.error));
  d.stack()->setProperty("currentIndex", 1);
  QObject* list = find_child(d.dropdown, QStringLiteral("serversListView"));
  if (!list) return state.SkipWithError("no server list");
  wait_for_frame(d.scene.window.get());
  const double end = 1000 * 48 - 400;
  double y = 0;
  for (auto _ : state) {
    y = y + 144 > end ? 0 : y + 144;
    list->setProperty("contentY", y);
    wait_for_frame(d.scene.window.get());
  }
}
BENCHMARK(BM_ServerListScrollFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(300);

// A continent chosen on the first page: its servers (about 170) on the servers page.
void BM_OpenContinent(benchmark::State& state) {
  Dropdown d;
  if (!d.build()) return state.SkipWithError(qPrintable(d.scene.error));
  static const char* codes[] = {"EU", "NA", "AS"};
  int turn = 0;
  for (auto _ : state) {
    const QVariant continent = QVariantMap{{"regionCode", codes[turn++ % 3]}};
    QMetaObject::invokeMethod(d.dropdown, "chooseContinent", Q_ARG(QVariant, continent));
    wait_for_frame(d.scene.window.get());
    state.PauseTiming();
    QMetaObject::invokeMethod(d.dropdown, "goToContinents");
    wait_for_frame(d.scene.window.get());
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenContinent)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(60);

void BM_RegionPageFirstFrame(benchmark::State& state) {
  Scene scene;
  if (!scene.build()) return state.SkipWithError(qPrintable(scene.error));
  QObject* controller = scene.singleton("GamePageController");
  QMetaObject::invokeMethod(controller, "reset");
  static const char* continents[] = {"EU", "NA", "SA", "AS", "AF", "OC"};
  QVariantList regions;
  for (int i = 0; i < 200; ++i) {
    regions.append(QVariantMap{{"id", i + 1},
                               {"name", QStringLiteral("Region %1").arg(i)},
                               {"continent", continents[i % 6]},
                               {"ping", i % 4 == 0 ? 0 : 15 + i},
                               {"isUpdatePingButton", i % 4 == 0}});
  }
  controller->setProperty("regionSelectionAvailable", true);
  controller->setProperty("availableFsRegions", regions);
  measure_first_frames(state, scene, "region");
}
BENCHMARK(BM_RegionPageFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace
