// The connections tree over a generated host of 50 games with 20 connections each: the model's
// one-second refresh tick while every connection's traffic changed (alone, and with the tree
// shown), and the frame that follows the tick in the tree, with its game rows collapsed and with
// the first games opened. Also a tick in which every game's busiest connection changes, so that
// each game row takes another primary connection. Runs under a display (scripts/with-display).
#include <benchmark/benchmark.h>

#include <QMetaObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <chrono>
#include <memory>
#include <vector>

#include "bench/support/bench_figures.h"
#include "bench/support/frame_work.h"
#include "bench/support/generated_connections_host.h"
#include "bench/support/quick_frame.h"
#include "bench/support/quick_scene.h"
#include "client/shell/connections_model.h"
#include "velquor_qml_plugin_imports.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kGames = 50;
constexpr int kConnectionsPerGame = 20;

// The tree as the connections page holds it, with the names it reads of the main window.
const QByteArray kScene = main_window_scene(
    "  property alias tree: tree\n"
    "  width: 1340; height: 520; visible: true\n"
    "  color: '#0B0C0F'\n"
    "  Item { id: pagesLoader; function navigate(a, b, c, d) {} }\n"
    "  ConnectionsClosed { id: tree; x: 24; y: 24; width: 1293 }\n"
    "}\n");

// The generated host's connections in the program's connections model.
struct Traffic {
  Traffic() : host(kGames) {
    for (int game = 1; game <= kGames; ++game) {
      for (int c = 0; c < kConnectionsPerGame; ++c) {
        auto connection = host.addConnection(game);
        connection->add_rtt_sample(30 + c);
        connections.push_back(std::move(connection));
      }
    }
    model.attach(&host);
  }

  // Every connection sent and received more since the last tick.
  void step() {
    for (const auto& connection : connections) {
      connection->bytes_sent.fetch_add(1200);
      connection->bytes_received.fetch_add(900);
    }
  }

  // As step(), and in every game another connection carries the most traffic.
  void shiftBusiest(int tick) {
    step();
    const std::int64_t now = RateWindow::now_seconds();
    for (int game = 0; game < kGames; ++game) {
      Connection& busiest = *connections[static_cast<std::size_t>(game * kConnectionsPerGame +
                                                                  tick % kConnectionsPerGame)];
      for (std::int64_t second = now - 5; second < now; ++second) {
        busiest.upstream_rate.add_at(static_cast<std::uint32_t>(1000 * (tick + 1)), second);
      }
    }
  }

  GeneratedConnectionsHost host;
  std::vector<std::shared_ptr<Connection>> connections;
  ConnectionsModel model;
};

struct Scene {
  explicit Scene(ConnectionsModel& model) {
    engine.rootContext()->setContextProperty(QStringLiteral("connectionsModel"), &model);
    window = make_scene_window(engine, kScene, QStringLiteral("bench_connections_tree.qml"), error);
    if (!window) return;
    tree = window->property("tree").value<QQuickItem*>();
    frame();
  }

  bool frame() { return spin_for_frame(window.get()); }

  // Opens the first `games` game rows (each one's children come right under it).
  void expand(int games) {
    QObject* view = tree->property("tree").value<QObject*>();
    if (!view) view = tree->findChild<QObject*>(QStringLiteral("treeView"));
    int row = 0;
    for (int g = 0; g < games && view; ++g) {
      QMetaObject::invokeMethod(view, "expand", Q_ARG(int, row));
      row += kConnectionsPerGame;
    }
    frame();
  }

  QQmlEngine engine;
  std::unique_ptr<QQuickWindow> window;
  QQuickItem* tree = nullptr;
  QString error;
};

// The model's tick alone: no view follows its change signals.
void BM_RefreshTick(benchmark::State& state) {
  Traffic traffic;
  int tick = 0;
  for (auto _ : state) {
    if (state.range(0) != 0) {
      traffic.shiftBusiest(tick++);
    } else {
      traffic.step();
    }
    const auto start = Clock::now();
    traffic.model.refresh();
    state.SetIterationTime(ms_since(start) / 1000.0);
  }
  state.counters["connections"] = static_cast<double>(traffic.connections.size());
}
BENCHMARK(BM_RefreshTick)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("busiest_moves")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60);

// The tick with the tree shown (its delegates follow the change signals at once), then the frame
// that shows it. Argument: how many game rows are open.
void BM_RefreshFrame(benchmark::State& state) {
  Traffic traffic;
  Scene scene(traffic.model);
  if (!scene.window) {
    state.SkipWithError(qPrintable(scene.error));
    return;
  }
  scene.expand(static_cast<int>(state.range(0)));
  std::vector<double> ticks;
  std::vector<double> toFrame;
  FrameWork work(scene.window.get());
  for (auto _ : state) {
    traffic.step();
    const auto start = Clock::now();
    traffic.model.refresh();
    ticks.push_back(ms_since(start));
    if (!scene.frame()) {
      state.SkipWithError("no frame");
      return;
    }
    toFrame.push_back(ms_since(start));
    state.SetIterationTime(toFrame.back() / 1000.0);
  }
  report_max_mean(state, "tick", ticks);
  report_max_mean(state, "tick_to_frame", toFrame);
  report_max_mean(state, "frame_work", work.costs());
}
BENCHMARK(BM_RefreshFrame)
    ->Arg(0)
    ->Arg(3)
    ->ArgName("open_games")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60);

}  // namespace
