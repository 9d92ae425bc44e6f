// What each frame of a window costs the process, for the Quick Test runners of the page
// benchmarks: the QML singleton BenchFloor.FrameCosts (start, stop, waitUntil), registered
// with the frame floor's module.
#include <QtQml/qqml.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QJSValue>
#include <QObject>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <memory>
#include <mutex>
#include <vector>

#include "bench/support/frame_work.h"

namespace {

double thread_cpu_ms() {
  timespec now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

int64_t steady_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

double process_cpu_ms() {
  timespec now{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

std::vector<double> without_first(const std::vector<double>& values) {
  return values.empty() ? values : std::vector<double>(values.begin() + 1, values.end());
}

QVariantList to_list(const std::vector<double>& values) {
  QVariantList list;
  list.reserve(static_cast<qsizetype>(values.size()));
  for (double value : values) list.append(value);
  return list;
}

// What each frame of a window costs the process while a recording runs: the processor time of the
// GUI thread between two frames shown (the scene's own work: input and timers, bindings, items
// made, polish), that of the render thread between two renderings (sync, render, and the
// presentation of the frame before), and the shared recorder's work of each frame. Times in ms;
// processor time, so that other programs on a shared machine weigh little in the figures.
class FrameCosts : public QObject {
  Q_OBJECT

 public:
  Q_INVOKABLE void start(QObject* object) {
    stop();
    auto* window = qobject_cast<QQuickWindow*>(object);
    if (!window) return;
    recording_ = std::make_unique<Recording>(window);
    Recording* recording = recording_.get();
    // Queued to the recording's own object, so that a frame shown just before the recording ends
    // is dropped with it instead of reaching it afterwards.
    recording->swapped = connect(
        window, &QQuickWindow::frameSwapped, &recording->context,
        [recording] {
          const double now = thread_cpu_ms();
          if (recording->lastGui >= 0) recording->gui.push_back(now - recording->lastGui);
          recording->lastGui = now;
        },
        Qt::QueuedConnection);
    // The render thread may be inside this while the recording ends: it holds its part.
    recording->rendered = connect(
        window, &QQuickWindow::afterRendering, window,
        [render = recording->render] {
          const double now = thread_cpu_ms();
          std::lock_guard lock(render->mutex);
          if (render->last >= 0) render->costs.push_back(now - render->last);
          render->last = now;
        },
        Qt::DirectConnection);
  }

  // The windows on screen, each as "class objectName WxH": the threaded render loop advances
  // animations from each frame it renders only while one window is on screen, and from a timer
  // of its own otherwise.
  Q_INVOKABLE QStringList exposedWindows() const {
    QStringList list;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
      if (!window->isExposed()) continue;
      list.append(
          QStringLiteral("%1 %2 %3x%4")
              .arg(QString::fromLatin1(window->metaObject()->className()), window->objectName())
              .arg(window->width())
              .arg(window->height()));
    }
    return list;
  }

  // Runs the event loop until `done()` holds, at most `timeoutMs`; false on the timeout. The loop
  // sleeps in the system's wait for events, as the program's own loop does, so that a frame shown
  // or an update request is handled the moment it comes: TestCase's tryVerify and wait process
  // events in rounds with 10 ms sleeps between them, and each frame of a measured run would
  // wait in them, once for the frame shown and once for the window's update request.
  Q_INVOKABLE bool waitUntil(QJSValue done, int timeoutMs) {
    if (done.call().toBool()) return true;
    QEventLoop loop;
    bool held = false;
    QTimer check;
    check.setInterval(20);
    connect(&check, &QTimer::timeout, &loop, [&] {
      if (done.call().toBool()) {
        held = true;
        loop.quit();
      }
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    check.start();
    loop.exec();
    return held || done.call().toBool();
  }

  // Calls `act()` and times from there to the first frame shown whose scene was taken from the
  // items once `ready()` held: `ready` is asked on the GUI thread just before each frame's scene
  // is synchronized to the render thread. A frame already on its way when the page came, shown a
  // moment later, is not the page's first: reading `ready()` when a frame is shown would count it.
  // Returns {"ms", "cpu"} (the whole process's processor time over the same span, ms),
  // "earlier", the frames shown in between that were on their way before, and the frame's steps
  // in ms: "act" (the call itself), "toPolish" (from its end to the frame's animations done),
  // "polish" (to the sync), "sync", "render" and "swap" (to the frame shown); or an empty map
  // when no such frame came within `timeoutMs`.
  Q_INVOKABLE QVariantMap firstFrameWith(QObject* object, QJSValue act, QJSValue ready,
                                         int timeoutMs) {
    auto* window = qobject_cast<QQuickWindow*>(object);
    if (!window) return {};
    // What the render thread writes: the stage (0 waiting for ready(), 1 ready before this
    // frame's sync, 2 its scene synchronized, 3 shown) and the time and processor time shown.
    struct Frame {
      std::atomic<int> stage{0};
      std::atomic<int64_t> shownNs{0};
      std::atomic<double> shownCpu{0};
      std::atomic<int> earlier{0};
      // The steps of the counted frame: the GUI thread's animations done (polish follows), its
      // scene's sync begun and done, and its rendering done, in ns of the steady clock.
      std::atomic<int64_t> animatedNs{0};
      std::atomic<int64_t> syncStartNs{0};
      std::atomic<int64_t> syncedNs{0};
      std::atomic<int64_t> renderedNs{0};
    };
    auto frame = std::make_shared<Frame>();
    QEventLoop loop;
    const auto animating = connect(
        window, &QQuickWindow::afterAnimating, &loop,
        [&ready, frame] {
          if (frame->stage.load() == 0 && ready.call().toBool()) {
            frame->animatedNs.store(steady_ns());
            frame->stage.store(1);
          }
        },
        Qt::DirectConnection);
    const auto syncing = connect(
        window, &QQuickWindow::beforeSynchronizing, window,
        [frame] {
          if (frame->stage.load() == 1) frame->syncStartNs.store(steady_ns());
        },
        Qt::DirectConnection);
    const auto synced = connect(
        window, &QQuickWindow::afterSynchronizing, window,
        [frame] {
          int expected = 1;
          if (frame->stage.compare_exchange_strong(expected, 2)) frame->syncedNs.store(steady_ns());
        },
        Qt::DirectConnection);
    const auto rendered = connect(
        window, &QQuickWindow::afterRendering, window,
        [frame] {
          if (frame->stage.load() == 2) frame->renderedNs.store(steady_ns());
        },
        Qt::DirectConnection);
    const auto swapped = connect(
        window, &QQuickWindow::frameSwapped, window,
        [frame] {
          const int stage = frame->stage.load();
          if (stage < 2) frame->earlier.fetch_add(1);
          if (stage != 2) return;
          frame->shownCpu.store(process_cpu_ms());
          frame->shownNs.store(steady_ns());
          frame->stage.store(3);
        },
        Qt::DirectConnection);
    const double startCpu = process_cpu_ms();
    const int64_t startNs = steady_ns();
    act.call();
    const int64_t actedNs = steady_ns();
    window->update();
    // The figure is the time the frame was shown, read on the render thread: how soon the loop
    // sees it does not change it.
    QTimer check;
    check.setInterval(5);
    connect(&check, &QTimer::timeout, &loop, [&] {
      if (frame->stage.load() == 3) loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    check.start();
    if (frame->stage.load() != 3) loop.exec();
    disconnect(animating);
    disconnect(syncing);
    disconnect(synced);
    disconnect(rendered);
    disconnect(swapped);
    if (frame->stage.load() != 3) return {};
    const auto ms = [](int64_t from, int64_t to) { return (to - from) / 1e6; };
    const int64_t syncStart = frame->syncStartNs.load();
    const int64_t rendered_ns = frame->renderedNs.load();
    return {{"ms", ms(startNs, frame->shownNs.load())},
            {"cpu", frame->shownCpu.load() - startCpu},
            {"earlier", frame->earlier.load()},
            {"act", ms(startNs, actedNs)},
            {"toPolish", ms(actedNs, frame->animatedNs.load())},
            {"polish", syncStart ? ms(frame->animatedNs.load(), syncStart) : -1.0},
            {"sync", syncStart ? ms(syncStart, frame->syncedNs.load()) : -1.0},
            {"render", rendered_ns ? ms(frame->syncedNs.load(), rendered_ns) : -1.0},
            {"swap", rendered_ns ? ms(rendered_ns, frame->shownNs.load()) : -1.0}};
  }

  // The recording's lists, each a list of ms: "gui" and "render" without their first frame,
  // which began before the recording, and "work"; and "process", the whole process's processor
  // time over the recording divided by the frames shown.
  Q_INVOKABLE QVariantMap stop() {
    if (!recording_) return {};
    disconnect(recording_->swapped);
    disconnect(recording_->rendered);
    QVariantMap result;
    result.insert("gui", to_list(without_first(recording_->gui)));
    {
      std::lock_guard lock(recording_->render->mutex);
      result.insert("render", to_list(without_first(recording_->render->costs)));
    }
    result.insert("work", to_list(recording_->work.costs()));
    const double frames = static_cast<double>(recording_->gui.size());
    result.insert("process",
                  frames > 0 ? (process_cpu_ms() - recording_->processStart) / frames : 0.0);
    recording_.reset();
    return result;
  }

 private:
  struct RenderSide {
    std::mutex mutex;
    std::vector<double> costs;
    double last = -1;
  };
  struct Recording {
    explicit Recording(QQuickWindow* window) : work(window), processStart(process_cpu_ms()) {}
    FrameWork work;
    double processStart;
    QMetaObject::Connection swapped;
    QMetaObject::Connection rendered;
    std::vector<double> gui;
    double lastGui = -1;
    std::shared_ptr<RenderSide> render = std::make_shared<RenderSide>();
    QObject context;
  };
  std::unique_ptr<Recording> recording_;
};

void register_frame_costs() {
  qmlRegisterSingletonType<FrameCosts>(
      "BenchFloor", 1, 0, "FrameCosts",
      [](QQmlEngine*, QJSEngine*) -> QObject* { return new FrameCosts; });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(register_frame_costs)

#include "frame_costs.moc"
