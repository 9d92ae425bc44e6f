// The proxy front over the capture on the simulated packet-filter driver and the local server.
#include <gtest/gtest.h>

#include <stdexcept>

#include "client/capture/firewall_allow_rules.h"
#include "client/host/client_base.h"
#include "client/platform/sim/sim_firewall_rules.h"
#include "client/platform/sim/sim_stop_events.h"
#include "client/platform/sim/sim_thread_priority.h"
#include "client/proxy/local_server.h"
#include "client/proxy/proxy.h"
#include "tests/client/capture/capture_harness.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"

namespace {

class ThrowingFirewallRules : public FirewallRules {
 public:
  void add_rules(const QStringList&) override { throw std::runtime_error("access denied"); }
};

// A proxy over the harness's simulated driver, with what it signalled.
struct ProxyFixture {
  ProxyFixture() {
    services.client_base = host;
    // As in the program, the host's I/O thread runs: the local server's sockets and handlers
    // live on it, and the host's stop lets them go.
    host->init({});
    services.firewall_rules = firewall;
    services.firewall_rule_name = QStringLiteral("Velquor");
    services.program_path = QStringLiteral("/opt/Velquor/Velquor");
    services.capture = harness.services();
  }
  ~ProxyFixture() {
    proxy.reset();
    local_server.reset();
    services.client_base.reset();
    host->stop();
  }

  // Makes the proxy and records its signals; the capture's own stop is seen where it happens.
  Proxy& make() {
    proxy = std::make_unique<Proxy>(services);
    QObject::connect(proxy.get(), &Proxy::stopped, [this] { ++stopped; });
    QObject::connect(proxy.get(), &Proxy::generic_error_occurred,
                     [this](const QString& text) { errors << text; });
    QObject::connect(proxy.get(), &Proxy::local_server_is_about_to_start,
                     [this](std::shared_ptr<LocalServer> server) {
                       order << "local server";
                       local_server = server;
                     });
    QObject::connect(proxy.get(), &Proxy::winpkf_thread_is_about_to_start,
                     [this](std::shared_ptr<WinpkFilterThread> thread) {
                       order << "capture";
                       // The capture may stop on a thread of its own after this fixture.
                       QObject::connect(
                           thread.get(), &WinpkFilterThread::stopped, thread.get(),
                           [count = capture_stopped] { ++*count; }, Qt::DirectConnection);
                     });
    return *proxy;
  }

  ScopedCapturedLog log;
  CaptureHarness harness;
  SimStopEvents stop_events;
  SimThreadPriority priority;
  std::shared_ptr<ClientBase> host = std::make_shared<ClientBase>(stop_events, priority);
  std::shared_ptr<SimFirewallRules> firewall = std::make_shared<SimFirewallRules>();
  ProxyServices services;
  std::unique_ptr<Proxy> proxy;
  std::shared_ptr<LocalServer> local_server;
  QStringList order;
  QStringList errors;
  int stopped = 0;
  std::shared_ptr<std::atomic<int>> capture_stopped = std::make_shared<std::atomic<int>>(0);
};

TEST(ProxyFront, StartsTheLocalServerThenTheCaptureAndStopsBothOnce) {
  ProxyFixture f;
  Proxy& proxy = f.make();
  ASSERT_TRUE(proxy.start(DivertDriver::WinpkFilter));
  EXPECT_EQ(f.order, (QStringList{"local server", "capture"}));
  ASSERT_TRUE(f.local_server);
  EXPECT_EQ(proxy.local_server(), f.local_server);
  ASSERT_TRUE(f.harness.device->wait_until_waiting());
  // The rules let the program's executable through both ways.
  EXPECT_EQ(f.firewall->added(), firewall_allow_rule_texts(QStringLiteral("Velquor"),
                                                           QStringLiteral("/opt/Velquor/Velquor")));

  proxy.stop();
  EXPECT_TRUE(f.local_server->is_stopped());
  EXPECT_TRUE(wait_for([&] { return f.stopped == 1 && *f.capture_stopped == 1; }));
  // Later stops, for destruction too, log and call nothing.
  proxy.stop();
  proxy.stop_for_destruction();
  f.proxy.reset();
  drain_events();
  EXPECT_EQ(f.stopped, 1);
  EXPECT_EQ(f.log.writer->count(LogLevel::Debug, "Proxy stop called (destruct=0)"), 1u);
  EXPECT_EQ(f.log.writer->count(LogLevel::Debug, "Proxy stop called (destruct=1)"), 0u);
}

TEST(ProxyFront, DestroyingARunningProxyStopsTheCaptureAtOnceWithoutStopped) {
  ProxyFixture f;
  ASSERT_TRUE(f.make().start(DivertDriver::WinpkFilter));
  ASSERT_TRUE(f.harness.device->wait_until_waiting());
  f.proxy.reset();
  // The capture's back-end stopped on this thread, before the destructor returned.
  EXPECT_EQ(*f.capture_stopped, 1);
  EXPECT_TRUE(f.local_server->is_stopped());
  EXPECT_EQ(f.harness.device->adapter_mode(f.harness.adapter), 0u);
  drain_events();
  EXPECT_EQ(f.stopped, 0);
  EXPECT_TRUE(f.log.writer->contains(LogLevel::Debug, "Proxy stop called (destruct=1)"));
}

TEST(ProxyFront, AFailedStartReturnsFalseAndReportsStoppedOnce) {
  struct Case {
    const char* name;
    std::function<void(ProxyFixture&)> fault;
    DivertDriver driver;
    const char* error_log;   // error logged by the proxy, or null
    const char* error;       // error signalled by the capture, or null
    bool local_server_made;  // and then stopped
    int capture_stops;       // how often the capture itself reports its stop
  };
  const Case cases[] = {
      {"no host for the local server", [](ProxyFixture& f) { f.services.client_base.reset(); },
       DivertDriver::WinpkFilter,
       "Cannot create local server: [Proxy] Client base is not available", nullptr, false, 0},
      {"the capture refuses to start",
       [](ProxyFixture& f) { f.services.capture.traffic_shaper.reset(); },
       DivertDriver::WinpkFilter, nullptr, "Traffic shaper is not set", true, 0},
      // The capture stops itself as well; the proxy still reports once.
      {"the flow-filter driver is missing",
       [](ProxyFixture& f) { f.services.capture.flow_divert.reset(); }, DivertDriver::NetFilterSdk,
       nullptr, nullptr, true, 1},
  };
  for (const Case& c : cases) {
    ProxyFixture f;
    c.fault(f);
    Proxy& proxy = f.make();
    EXPECT_FALSE(proxy.start(c.driver)) << c.name;
    if (c.error_log) EXPECT_TRUE(f.log.writer->contains(LogLevel::Error, c.error_log)) << c.name;
    if (c.error) EXPECT_EQ(f.errors, QStringList{c.error}) << c.name;
    EXPECT_EQ(static_cast<bool>(f.local_server), c.local_server_made) << c.name;
    if (f.local_server) EXPECT_TRUE(f.local_server->is_stopped()) << c.name;
    EXPECT_TRUE(wait_for([&] { return f.stopped == 1; })) << c.name;
    EXPECT_TRUE(wait_for([&] { return *f.capture_stopped == c.capture_stops; })) << c.name;
    // Whatever the capture still reports is not a second stop.
    drain_events();
    proxy.stop();
    drain_events();
    EXPECT_EQ(f.stopped, 1) << c.name;
  }
}

TEST(ProxyFront, FirewallRulesThatCannotBeMadeAreLoggedAndStartGoesOn) {
  ProxyFixture f;
  f.services.firewall_rules = std::make_shared<ThrowingFirewallRules>();
  ASSERT_TRUE(f.make().start(DivertDriver::WinpkFilter));
  EXPECT_TRUE(f.log.writer->contains(
      LogLevel::Error,
      "[Proxy] Cannot re-create Windows Firewall rules for local server: access denied"));
}

}  // namespace
