// What the routing library reads of the settings reaches it whoever writes them (the binding
// of the program's wiring), and every setting behind a property of the general settings page
// announces its changes once, whoever writes them, and never a write that failed.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtConcurrent/QtConcurrentRun>

#include <functional>
#include <memory>
#include <vector>

#include "client/app/library_settings_binding.h"
#include "client/host/client_base.h"
#include "client/platform/sim/sim_stop_events.h"
#include "client/platform/sim/sim_thread_priority.h"
#include "client/system/general_settings_controller.h"
#include "libvelquor/api/api.h"
#include "libvelquor/network_map/ping_protocols.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"
#include "tests/client/system/settings_environment.h"

namespace {

// The settings page's controller and the library binding over one recorded environment.
class GeneralSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(env.open_error.isEmpty()) << env.open_error.toStdString();
    bind_library_settings(
        env.disk, [this] { return env.host; }, &binding);
  }
  void TearDown() override {
    controller.reset();
    drain_events();
    if (env.host) env.host->stop();
  }
  GeneralSettingsController& make() {
    controller = std::make_unique<GeneralSettingsController>(env);
    return *controller;
  }
  // A routing-library host on the simulated platform, running.
  void start_host() {
    env.host = std::make_shared<ClientBase>(stop_events, priority);
    ASSERT_TRUE(env.host->init({}));
  }
  // Runs on the library's I/O thread after every task queued before it.
  template <typename F>
  void on_library(F f) {
    env.host->run_and_wait([api = env.host->api, f] { f(*api); });
  }

  ScopedCapturedLog log;
  RecordingSettingsEnvironment env;
  QObject binding;
  SimStopEvents stop_events;
  SimThreadPriority priority;
  std::unique_ptr<GeneralSettingsController> controller;
};

TEST_F(GeneralSettingsTest, PingProtocolsReachTheLibrarysAtomicsAtOnce) {
  auto& c = make();
  c.setUpperProtocolForRoutes("TCP");
  EXPECT_EQ(env.disk.routes.upper_ping_protocols.value(), "TCP");
  EXPECT_EQ(libvelquor::UpperPingProtocols::m_user_protocols.load(), 0);
  EXPECT_EQ(c.upperProtocolForRoutes(), "auto");
  c.setUpperProtocolForRoutes("tcp_udp");
  EXPECT_EQ(libvelquor::UpperPingProtocols::m_user_protocols.load(), 4);
  EXPECT_EQ(c.upperProtocolForRoutes(), "tcp_udp");

  c.setLowerProtocolForRoutes("ipv4");
  EXPECT_EQ(libvelquor::LowerPingProtocols::m_user_protocols.load(), 1);
  c.resetLowerProtocolForRoutes();
  EXPECT_EQ(env.disk.routes.lower_ping_protocols.value(), "auto");
  EXPECT_EQ(libvelquor::LowerPingProtocols::m_user_protocols.load(), 0);
  c.resetUpperProtocolForRoutes();
  EXPECT_EQ(libvelquor::UpperPingProtocols::m_user_protocols.load(), 0);
}

TEST_F(GeneralSettingsTest, RoutingOptionsReachTheRunningLibraryOnItsThread) {
  start_host();
  // The core hands the stored values to every host it starts; changes follow through the binding.
  on_library([this](libvelquor::API& api) {
    api.set_multibridge_routes(env.disk.routes.dual_bridge.value());
    api.set_qualitative_socket_qos(env.disk.routes.high_qos.value());
    if (env.disk.routes.high_udp_ports.value()) {
      api.get_settings().flags.fetch_or(libvelquor::Settings::kHighUdpPortsFlag);
    }
    api.get_background_ping_smart_optimization_filter_threadsafe()->enabled.store(
        env.disk.routes.smart_optimization2.value());
  });
  auto& c = make();
  struct Case {
    const char* property;
    std::function<bool(libvelquor::API&)> read;
  };
  const std::vector<Case> cases{
      {"allowDualRoutes",
       [](libvelquor::API& api) { return api.get_settings().multibridge_routes.load(); }},
      {"enableHighPriorityQoS",
       [](libvelquor::API& api) { return api.get_settings().qualitative_socket_qos.load(); }},
      {"enableHighUdpPorts",
       [](libvelquor::API& api) { return api.get_settings().high_udp_ports(); }},
      {"smartOptimization",
       [](libvelquor::API& api) {
         return api.get_background_ping_smart_optimization_filter_threadsafe()->enabled.load();
       }},
  };
  for (const Case& test : cases) {
    for (const bool value : {true, false, false}) {
      // Written from a worker, as the settings page does through asyncSetProperty.
      QtConcurrent::run([&c, &test, value] {
        c.setProperty(test.property, value);
      }).waitForFinished();
      bool seen = !value;
      on_library([&](libvelquor::API& api) { seen = test.read(api); });
      EXPECT_EQ(seen, value) << test.property;
    }
  }
}

TEST_F(GeneralSettingsTest, AStoppingLibraryGetsNothingButTheValueIsStored) {
  start_host();
  auto& c = make();
  c.setAllowDualRoutes(false);
  on_library([](libvelquor::API& api) { EXPECT_FALSE(api.get_settings().multibridge_routes); });
  env.host->stop();
  QSignalSpy spy(&c, &GeneralSettingsController::allowDualRoutesChanged);
  c.setAllowDualRoutes(true);
  EXPECT_TRUE(env.disk.routes.dual_bridge.value());
  EXPECT_EQ(spy.count(), 1);
  EXPECT_FALSE(env.host->api->get_settings().multibridge_routes.load());
}

// Who writes a setting: the page (the controller's setter, on the GUI thread or on a worker as
// asyncSetProperty does), the core (the store itself, on the GUI thread), a callback of the
// routing library (the store on the library's I/O thread); and a page's write the database
// refuses.
enum class Writer { page, page_on_worker, core, library_callback, refused };

TEST_F(GeneralSettingsTest, EveryWriterReachesTheBoundPageOnceAndARefusedWriteNotAtAll) {
  using LibraryRead = std::function<QVariant(libvelquor::API&)>;
  struct Case {
    const char* property;
    // The page's value and the stored value it becomes (both differ from the defaults).
    QVariant page_value;
    QVariant stored_value;
    std::function<SettingBase&(DiskStorage&)> setting;
    // What the library holds of it, before and after the write; none for a setting the library
    // does not read.
    LibraryRead library;
    QVariant library_before;
    QVariant library_after;
  };
  const LibraryRead dual = [](libvelquor::API& api) {
    return QVariant(api.get_settings().multibridge_routes.load());
  };
  const LibraryRead udp = [](libvelquor::API& api) {
    return QVariant(api.get_settings().high_udp_ports());
  };
  const LibraryRead protocols = [](libvelquor::API&) {
    return QVariant(static_cast<int>(libvelquor::UpperPingProtocols::m_user_protocols.load()));
  };
  const std::vector<Case> cases{
      {"allowDualRoutes", false, false,
       [](DiskStorage& s) -> SettingBase& { return s.routes.dual_bridge; }, dual, true, false},
      {"enableHighUdpPorts", false, false,
       [](DiskStorage& s) -> SettingBase& { return s.routes.high_udp_ports; }, udp, true, false},
      {"upperProtocolForRoutes", QStringLiteral("tcp_udp"), QStringLiteral("tcp_udp"),
       [](DiskStorage& s) -> SettingBase& { return s.routes.upper_ping_protocols; }, protocols, 0,
       4},
      {"displayNotification",
       true,
       true,
       [](DiskStorage& s) -> SettingBase& { return s.general.display_notifications; },
       {},
       {},
       {}},
      {"accuracyInRoute",
       QStringLiteral("low"),
       0,
       [](DiskStorage& s) -> SettingBase& { return s.routes.optimization_accuracy; },
       {},
       {},
       {}},
      {"newFeatureAvailable",
       false,
       1,
       [](DiskStorage& s) -> SettingBase& { return s.general.new_feature_id; },
       {},
       {},
       {}},
  };
  const std::vector<std::pair<Writer, const char*>> writers{
      {Writer::page, "page"},
      {Writer::page_on_worker, "page on a worker"},
      {Writer::core, "core"},
      {Writer::library_callback, "library callback"},
      {Writer::refused, "refused"}};
  start_host();
  for (const Case& test : cases) {
    for (const auto& [writer, writer_name] : writers) {
      SCOPED_TRACE(std::string(test.property) + ", " + writer_name);
      RecordingSettingsEnvironment fresh;
      ASSERT_TRUE(fresh.open_error.isEmpty());
      fresh.host = env.host;
      QObject bound;
      bind_library_settings(
          fresh.disk, [&fresh] { return fresh.host; }, &bound);
      GeneralSettingsController page(fresh);
      const QMetaObject* meta = page.metaObject();
      QSignalSpy announced(&page,
                           meta->property(meta->indexOfProperty(test.property)).notifySignal());
      // The library starts from the settings' defaults.
      libvelquor::UpperPingProtocols::m_user_protocols.store(
          libvelquor::UpperPingProtocols::Code{});
      on_library([](libvelquor::API& api) {
        api.set_multibridge_routes(true);
        api.get_settings().flags.fetch_or(libvelquor::Settings::kHighUdpPortsFlag);
      });
      SettingBase& setting = test.setting(fresh.disk);
      switch (writer) {
        case Writer::page:
          ASSERT_TRUE(page.setProperty(test.property, test.page_value));
          break;
        case Writer::page_on_worker:
          QtConcurrent::run([&] {
            page.setProperty(test.property, test.page_value);
          }).waitForFinished();
          break;
        case Writer::core:
          ASSERT_TRUE(setting.set_variant(test.stored_value));
          break;
        case Writer::library_callback:
          env.host->run_and_wait([&] { EXPECT_TRUE(setting.set_variant(test.stored_value)); });
          break;
        case Writer::refused:
          for (const char* when : {"INSERT", "UPDATE"}) {
            auto database = fresh.disk.database.lock();
            QSqlQuery refuse(*database);
            ASSERT_TRUE(refuse.exec(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %1 ON %2 BEGIN "
                                                   "SELECT RAISE(ABORT, 'disk full'); END")
                                        .arg(QString::fromLatin1(when), setting.table())));
          }
          page.setProperty(test.property, test.page_value);
          break;
      }
      drain_events();
      const bool refused = writer == Writer::refused;
      EXPECT_EQ(announced.count(), refused ? 0 : 1);
      if (!refused) {
        EXPECT_EQ(setting.variant_value(), test.stored_value);
        EXPECT_EQ(page.property(test.property), test.page_value);
      }
      if (test.library) {
        QVariant held;
        on_library([&](libvelquor::API& api) { held = test.library(api); });
        EXPECT_EQ(held, refused ? test.library_before : test.library_after);
      }
    }
  }
}

}  // namespace
