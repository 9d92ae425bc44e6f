// Figures of the network analyzer's real-time monitoring: runs tst_bench_network_analyzer.qml
// over the program's core logged in to the testbed (demo data set), with the analyzer suites'
// helpers for interfaces, hosts and the simulated echo.
//
//   scripts/with-display build/bench/qml/bench_network_analyzer
#include <QtQml/qqml.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMetaProperty>
#include <QObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QVariantList>
#include <QtTest/QTest>

#include <sys/resource.h>
#include <time.h>

#include <chrono>

#include "client/diagnostics/diagnostic_server.h"
#include "client/pingers/rtt_samples.h"
#include "tests/qml/support/program_under_test.h"
#include "velquor_qml_plugin_imports.h"

namespace {

// The sample series of a monitored target that a healthy second adds to: every series but
// those of lost probes.
QList<RTT_SamplesGenerator*> healthy_series(QObject* server) {
  QList<RTT_SamplesGenerator*> list;
  if (!server) return list;
  const QMetaObject* meta = server->metaObject();
  for (int i = 0; i < meta->propertyCount(); ++i) {
    const QMetaProperty property = meta->property(i);
    if (QByteArray(property.name()).contains("acketLoss")) continue;
    auto* series = qobject_cast<RTT_SamplesGenerator*>(property.read(server).value<QObject*>());
    if (series && !list.contains(series)) list.append(series);
  }
  return list;
}

time_point at_ms(qint64 ms) { return time_point(std::chrono::milliseconds(ms)); }

class AnalyzerBench : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // Stops the probes of every monitored server of `controller` while monitoring stays switched
  // on, so that only the samples the figures add reach the chart.
  Q_INVOKABLE int quietServers(QObject* controller) const {
    if (!controller) return 0;
    const QList<DiagnosticServer*> servers = controller->findChildren<DiagnosticServer*>();
    for (DiagnosticServer* server : servers) server->stopMonitoring();
    QCoreApplication::sendPostedEvents();
    return static_cast<int>(servers.size());
  }

  // `seconds` healthy seconds on each target, the last one at `endMs`.
  Q_INVOKABLE void fillSeconds(const QVariantList& servers, int seconds, double endMs) const {
    for (const QVariant& entry : servers) {
      const QList<RTT_SamplesGenerator*> list = healthy_series(entry.value<QObject*>());
      for (int s = 0; s < list.size(); ++s) {
        for (int i = 0; i < seconds; ++i) {
          const qint64 t = static_cast<qint64>(endMs) - qint64(seconds - 1 - i) * 1000;
          list[s]->samples.addSample(static_cast<uint16_t>(20 + s * 10 + (i * 7 + s) % 13),
                                     at_ms(t));
        }
      }
    }
    QCoreApplication::sendPostedEvents();
  }

  // One healthy second at `timeMs` on each target, and its handling (the chart controller takes
  // samples through queued calls): the milliseconds it took.
  Q_INVOKABLE double addSecond(const QVariantList& servers, double timeMs) const {
    QElapsedTimer timer;
    timer.start();
    for (const QVariant& entry : servers) {
      const QList<RTT_SamplesGenerator*> list = healthy_series(entry.value<QObject*>());
      for (int s = 0; s < list.size(); ++s)
        list[s]->samples.addSample(static_cast<uint16_t>(25 + s), at_ms(static_cast<qint64>(timeMs)));
    }
    QCoreApplication::sendPostedEvents();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
  }

  // Moves the pointer to (x, y) of `item` and waits for the frame that follows: the milliseconds
  // from the move to the frame shown.
  Q_INVOKABLE double hoverFrame(QQuickItem* item, double x, double y) const {
    if (!item || !item->window()) return -1;
    QQuickWindow* window = item->window();
    QEventLoop loop;
    QObject::connect(window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    QTest::mouseMove(window, item->mapToScene(QPointF(x, y)).toPoint());
    window->update();
    loop.exec();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
  }

  // The processor time of the calling (GUI) thread alone, in milliseconds: what the page's
  // bindings, scripts, polish and the chart's own painting cost, without the scene graph's
  // render thread and the software rasteriser's threads.
  Q_INVOKABLE double guiCpuMs() const {
    rusage usage{};
    ::getrusage(RUSAGE_THREAD, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
  }

  // CLOCK_MONOTONIC in seconds, the clock `perf record -k CLOCK_MONOTONIC` stamps its samples
  // with: the figures print it around each measured phase for `perf report --time`.
  Q_INVOKABLE double monotonicSeconds() const {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
  }

  // Milliseconds until the next frame of `item`'s window is shown.
  Q_INVOKABLE double nextFrame(QQuickItem* item) const {
    if (!item || !item->window()) return -1;
    QEventLoop loop;
    QObject::connect(item->window(), &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    item->window()->update();
    loop.exec();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
  }
};

void register_analyzer_bench() {
  qmlRegisterSingletonType<AnalyzerBench>(
      "AnalyzerBench", 1, 0, "AnalyzerBench",
      [](QQmlEngine*, QJSEngine*) -> QObject* { return new AnalyzerBench; });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(register_analyzer_bench)

int main(int argc, char** argv) {
  ProgramUnderTest::Options options;
  options.drawsAsTheProgram = true;
  return run_ui_quick_test(argc, argv, "bench_network_analyzer", VQ_BENCH_DIR, std::move(options));
}

#include "bench_network_analyzer.moc"
