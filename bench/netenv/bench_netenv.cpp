/*
 * Times a NetworkInterfacesModel that reads real kernel tables inside a test network namespace.
 * Machine lays out the links, routes and probe target once per process, and the benchmarks share
 * them. with_model enters the client namespace, starts a fresh model, waits for its first
 * discovery and only then hands it to the timed body. Asynchronous results arrive while wait_for
 * pumps the Qt event loop. If the network cannot be built, the benchmarks are skipped with the
 * reason.
 */
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTemporaryFile>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "client/netenv/connectivity_probe.h"
#include "client/netenv/network_environment.h"
#include "client/netenv/network_interface.h"
#include "client/netenv/network_interfaces_model.h"
#include "client/platform/linux/rtnetlink_tables.h"
#include "tests/support/test_netns.h"

namespace {

constexpr int kUplinks = 20;
constexpr int kRoutes = 1000;

// `ip` commands run as one batch inside `ns`.
bool ip_batch(const testns::Namespace& ns, const std::string& commands) {
  QTemporaryFile file;
  if (!file.open()) return false;
  file.write(commands.data(), static_cast<qint64>(commands.size()));
  // QFile buffers its writes and ip opens the file by name from another process, so the commands
  // must leave the buffer before it starts.
  file.flush();
  return testns::run_command(ns, {"/usr/sbin/ip", "-batch", file.fileName().toStdString()});
}

// Polls `done` between short rounds of event processing on the calling thread. The last check
// after the loop lets a condition count that came true in the round that used up the limit.
bool wait_for(const std::function<bool()>& done, int limit_ms = 30000) {
  QDeadlineTimer limit(limit_ms);
  while (!done() && !limit.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return done();
}

// A client namespace with 20 veth uplinks to one peer namespace, a default route over each
// (metric 100 + i), 1,000 host routes spread over them, and the "public resolver" of the
// connectivity probes on the peer's loopback behind them.
struct Machine {
  // A null client marks a network that could not be built; `error` then says why.
  std::unique_ptr<testns::Namespace> client;
  std::unique_ptr<testns::Namespace> peer;
  int listener = -1;
  std::string error;

  bool build() {
    client = testns::Namespace::create(error);
    peer = testns::Namespace::create(error);
    if (!client || !peer) return false;
    std::string client_batch;
    std::string peer_batch = "address add 198.51.100.1/32 dev lo\n";
    for (int i = 0; i < kUplinks; ++i) {
      const std::string up = "up" + std::to_string(i);
      const std::string down = "p" + std::to_string(i);
      if (!testns::add_veth_pair(*client, up, *peer, down, error)) return false;
      const std::string net = "10.100." + std::to_string(i) + ".";
      client_batch += "address add " + net + "2/24 dev " + up + "\n";
      client_batch += "route add default via " + net + "1 dev " + up + " metric " +
                      std::to_string(100 + i) + "\n";
      peer_batch += "address add " + net + "1/24 dev " + down + "\n";
    }
    for (int r = 0; r < kRoutes; ++r) {
      const int uplink = r % kUplinks;
      client_batch += "route add 172.20." + std::to_string(r / 250) + "." +
                      std::to_string(r % 250 + 1) + "/32 via 10.100." + std::to_string(uplink) +
                      ".1 dev up" + std::to_string(uplink) + "\n";
    }
    // The batches name the veth devices and their networks, so they run after all pairs exist.
    if (!ip_batch(*client, client_batch) || !ip_batch(*peer, peer_batch)) {
      error = "ip -batch failed";
      return false;
    }
    uint16_t port = 0;
    listener = testns::listen_tcp(*peer, "198.51.100.1", port);
    if (listener < 0) {
      error = "no listener";
      return false;
    }
    PublicTargets targets;
    targets.resolversV4 = {QHostAddress(QStringLiteral("198.51.100.1")),
                           QHostAddress(QStringLiteral("198.51.100.1"))};
    targets.resolverPort = port;
    // Public-address lookups are refused at once.
    targets.defaultServiceHost = QStringLiteral("198.51.100.1");
    targets.defaultServicePort = 1;
    // Set while the machine is built, which with_model does before it creates a model, so the
    // probes aim at the peer from the start.
    set_public_targets(targets);
    return true;
  }
};

Machine* machine(benchmark::State& state) {
  // Built on the first call only. A failure is kept as well, so later benchmarks skip with the
  // same reason instead of trying again.
  static Machine* built = [] {
    auto* m = new Machine;
    const std::string reason = testns::unavailable_reason();
    if (!reason.empty()) {
      m->error = reason;
      m->client.reset();
      return m;
    }
    if (!m->build()) m->client.reset();
    return m;
  }();
  if (!built->client) {
    state.SkipWithError(("no test network: " + built->error).c_str());
    return nullptr;
  }
  return built;
}

// Runs `body` in the namespace with a monitoring model over its tables whose first discovery has
// ended.
void with_model(benchmark::State& state,
                const std::function<void(NetworkInterfacesModel& model)>& body) {
  Machine* m = machine(state);
  if (!m) return;
  m->client->run([&] {
    // The loop is never executed; constructing it ensures that this thread has an event
    // dispatcher, which timers and event processing need.
    QEventLoop dispatcher;
    // Declared before the model, which holds a pointer to it, so it is destroyed after the model.
    // It is created inside run because a Linux socket belongs to the namespace its thread was in
    // when the socket was opened.
    RtnetlinkNetworkTables tables;
    NetworkInterfacesModel model(&tables);
    model.startMonitoring();
    if (!wait_for([&] {
          return !model.isDiscoveryRunning() &&
                 model.interfaces().size() >= static_cast<std::size_t>(kUplinks);
        })) {
      state.SkipWithError("the interfaces were not discovered");
      return;
    }
    body(model);
    model.stopMonitoring();
  });
}

// The periodic check over unchanged tables (GUI thread), microseconds per check.
void BM_ChangeCheck(benchmark::State& state) {
  with_model(state, [&](NetworkInterfacesModel& model) {
    for (auto _ : state) model.checkForChanges();
  });
}
BENCHMARK(BM_ChangeCheck)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A full discovery pass: monitoring stopped and started again, milliseconds.
void BM_DiscoveryPass(benchmark::State& state) {
  with_model(state, [&](NetworkInterfacesModel& model) {
    for (auto _ : state) {
      // with_model hands over a monitoring model and stops it afterwards, so each turn begins with
      // the stop and ends with monitoring on.
      model.stopMonitoring();
      model.startMonitoring();
    }
  });
}
BENCHMARK(BM_DiscoveryPass)->Unit(benchmark::kMillisecond)->UseRealTime();

// From an address added to (or removed from) an uplink to the model's interfaceChanged, in
// milliseconds beyond the 1000 ms debounce of the change events.
void BM_TableChangeToSignal(benchmark::State& state) {
  with_model(state, [&](NetworkInterfacesModel& model) {
    // The uplink reaches the probes' target first: an online interface's change is signalled.
    const auto up0_online = [&] {
      for (const auto& iface : model.activeInterfaces()) {
        if (iface->name == QStringLiteral("up0")) return true;
      }
      return false;
    };
    if (!wait_for(up0_online)) {
      state.SkipWithError("up0 did not come online");
      return;
    }
    int changes = 0;
    const auto count = [&](const std::shared_ptr<NetworkInterface>& iface) {
      if (iface->name == QStringLiteral("up0")) ++changes;
    };
    QObject::connect(&model, &NetworkInterfacesModel::interfaceChanged, count);
    QObject::connect(&model, &NetworkInterfacesModel::interfaceAdded, count);
    const testns::Namespace& client = *machine(state)->client;
    // Adding and deleting by turns makes each iteration a real change of the table; host 3 is used
    // by neither end of the link.
    bool added = false;
    for (auto _ : state) {
      const int before = changes;
      const std::string verb = added ? "del" : "add";
      if (!testns::run_command(client,
                               {"/usr/sbin/ip", "address", verb, "10.100.0.3/24", "dev", "up0"})) {
        state.SkipWithError("ip address change failed");
        break;
      }
      added = !added;
      // The clock starts after ip has exited, so running the command is not counted.
      const auto start = std::chrono::steady_clock::now();
      if (!wait_for([&] { return changes > before; })) {
        state.SkipWithError("no signal");
        break;
      }
      const double seconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      // 1.042 s is reported as 42 ms. The debounce may have begun while ip was still running, so a
      // wait of less than a second is possible and is reported as 0.
      state.SetIterationTime(seconds > 1.0 ? seconds - 1.0 : 0.0);
    }
  });
}
// The count is fixed because each turn waits out the debounce, which the manual time leaves out.
// It must stay even: the last turn then deletes the address, whereas a leftover one would make the
// first add of a repeated run fail.
BENCHMARK(BM_TableChangeToSignal)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(6);

}  // namespace
