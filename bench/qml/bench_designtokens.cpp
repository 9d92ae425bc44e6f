// Start-up cost of the design-token module: a fresh QML engine up to the Theme singleton, and up to
// the first frame of a window that binds to tokens. Run under a display (scripts/with-display).
#include <benchmark/benchmark.h>

#include <QtQml/qqmlextensionplugin.h>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>
#include <memory>

Q_IMPORT_QML_PLUGIN(Velquor_FontsPlugin)
Q_IMPORT_QML_PLUGIN(Velquor_DesignTokensPlugin)

namespace {

const QByteArray kPlainObject = "import QtQuick\nQtObject { property color c: \"#F52929\" }\n";
const QByteArray kTokenObject =
    "import QtQuick\nimport Velquor.DesignTokens\n"
    "QtObject { property color c: Theme.sys.color.primary }\n";
const QByteArray kTokenWindow =
    "import QtQuick\nimport Velquor.DesignTokens\n"
    "Window {\n"
    "  width: 320; height: 120\n"
    "  color: Theme.sys.color.surfaceContainer\n"
    "  Text {\n"
    "    anchors.centerIn: parent\n"
    "    color: Theme.sys.color.aonSurface\n"
    "    font.family: Theme.font.resolve(Theme.sys.typescale.bodyLargeFontFamily)\n"
    "    font.pixelSize: Theme.sys.typescale.bodyLargeFontSize\n"
    "    text: \"Velquor \" + ThemeUtils.fromDesignIcon(Theme.sys.icon.variantGear)\n"
    "  }\n"
    "}\n";

std::unique_ptr<QQmlEngine> make_engine() {
  auto engine = std::make_unique<QQmlEngine>();
  engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
  return engine;
}

void create_object(benchmark::State& state, const QByteArray& qml) {
  for (auto _ : state) {
    auto engine = make_engine();
    QQmlComponent component(engine.get());
    component.setData(qml, QUrl(QStringLiteral("bench.qml")));
    std::unique_ptr<QObject> object(component.create());
    if (!object) {
      state.SkipWithError(qPrintable(component.errorString()));
      return;
    }
    benchmark::DoNotOptimize(object->property("c"));
  }
}

// A fresh engine creating a plain object: the baseline.
void BM_EngineWithoutTokens(benchmark::State& state) { create_object(state, kPlainObject); }
BENCHMARK(BM_EngineWithoutTokens)->Unit(benchmark::kMillisecond)->UseRealTime();

// A fresh engine whose first object reads a token: import plus creation of the whole token tree.
void BM_EngineWithThemeSingleton(benchmark::State& state) { create_object(state, kTokenObject); }
BENCHMARK(BM_EngineWithThemeSingleton)->Unit(benchmark::kMillisecond)->UseRealTime();

// A fresh engine and window up to the first frame shown.
void BM_FirstFrameWithTokens(benchmark::State& state) {
  for (auto _ : state) {
    auto engine = make_engine();
    QQmlComponent component(engine.get());
    component.setData(kTokenWindow, QUrl(QStringLiteral("bench.qml")));
    std::unique_ptr<QQuickWindow> view(qobject_cast<QQuickWindow*>(component.create()));
    if (!view) {
      state.SkipWithError(qPrintable(component.errorString()));
      return;
    }
    QEventLoop loop;
    QObject::connect(view.get(), &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    view->show();
    loop.exec();
  }
}
BENCHMARK(BM_FirstFrameWithTokens)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace
