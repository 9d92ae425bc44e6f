// The pingers' types as QML reaches them: the singletons made over the services the program hands
// over (one object each per engine), the creatable grouped-servers model, and singletons left
// unmade where their services are missing.
#include "client/pingers/register_qml_types.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <memory>

#include "client/netenv/network_interfaces_model.h"
#include "client/pingers/games_ping_controller.h"
#include "client/pingers/process_picker.h"
#include "client/pingers/process_picker_model.h"
#include "client/platform/sim/sim_icmp_echo.h"
#include "client/platform/sim/sim_process_table.h"
#include "client/platform/sim/sim_secret_store.h"
#include "client/settings/disk_storage.h"
#include "tests/client/pingers/game_request_test_support.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"

namespace {

class PingersQml : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    QString error;
    ASSERT_TRUE(storage.open(QDir(dir.path()), error, std::make_shared<SimSecretStore>()))
        << error.toStdString();
    processes.setProcesses({{42, QStringLiteral("/opt/game/arena"), QStringLiteral("arena")}});
    services.processes = &processes;
    services.icmp = &icmp;
    services.http = &http;
    services.last_games_ping = &storage.internet_diagnostic.games_ping_v2;
    services.interfaces = &interfaces;
    services.capture = {[this] { return capture_running; }, [](bool) { return QString(); }};
    services.follow_capture = [this](GameRequestController&) { ++followed; };
    register_pingers_qml_types([this] { return services; });
  }
  void TearDown() override { register_pingers_qml_types(); }

  std::unique_ptr<QObject> create(const QByteArray& qml, QString* errors = nullptr) {
    QQmlComponent component(&engine);
    component.setData(qml, QUrl("qrc:/pingers_test/Case.qml"));
    std::unique_ptr<QObject> object(component.create());
    if (errors) *errors = component.errorString();
    return object;
  }

  QTemporaryDir dir;
  DiskStorage storage;
  SimProcessTable processes;
  SimIcmpEcho icmp;
  game_request_test::TestHttp http;
  NetworkInterfacesModel interfaces;
  bool capture_running = false;
  int followed = 0;
  PingersQmlServices services;
  QQmlEngine engine;
};

TEST_F(PingersQml, TheSingletonsAndTheGroupedServersModelLoad) {
  QString errors;
  auto object = create(R"(import QtQuick
import velquor 1.0
Item {
    property var picker: ProcessPicker
    property var request: GameRequestController
    property var games: GamesPingController
    property int tooMany: GameRequestController.TooManyRequests
    property bool customRegions: GamesPingController.hasCustomRegions(5000)
    property int servers: GamesPingController.numServers
    property GroupedServersModel grouped: GroupedServersModel {}
    property int groups: grouped.rowCount()
    Component.onCompleted: ProcessPicker.startMonitor([])
}
)",
                       &errors);
  ASSERT_TRUE(object) << errors.toStdString();
  auto* picker = qvariant_cast<ProcessPicker*>(object->property("picker"));
  ASSERT_NE(picker, nullptr);
  EXPECT_NE(qvariant_cast<QObject*>(object->property("request")), nullptr);
  EXPECT_NE(qvariant_cast<GamesPingController*>(object->property("games")), nullptr);
  EXPECT_EQ(object->property("tooMany").toInt(), GameRequestController::TooManyRequests);
  EXPECT_FALSE(object->property("customRegions").toBool()) << "no registry: no game";
  EXPECT_EQ(object->property("servers").toInt(), 0);
  EXPECT_EQ(object->property("groups").toInt(), 0);
  EXPECT_EQ(followed, 1) << "the request controller follows the program's capture threads";
  // The picker lists the processes of the table it was made over.
  ASSERT_TRUE(wait_for([&] { return picker->processModel()->rowCount() == 1; }));
  picker->stopMonitor();
}

TEST_F(PingersQml, EachSingletonIsOneObjectPerEngine) {
  const QByteArray qml = R"(import QtQuick
import velquor 1.0
QtObject {
    property var picker: ProcessPicker
    property var request: GameRequestController
    property var games: GamesPingController
}
)";
  auto first = create(qml);
  auto second = create(qml);
  ASSERT_TRUE(first && second);
  for (const char* name : {"picker", "request", "games"}) {
    SCOPED_TRACE(name);
    EXPECT_NE(qvariant_cast<QObject*>(first->property(name)), nullptr);
    EXPECT_EQ(qvariant_cast<QObject*>(first->property(name)),
              qvariant_cast<QObject*>(second->property(name)));
  }
  EXPECT_EQ(followed, 1);
}

TEST_F(PingersQml, ASingletonWithoutItsServicesIsNotMade) {
  struct Case {
    const char* singleton;
    void (*take_away)(PingersQmlServices&);
    const char* line;
  };
  const Case cases[] = {
      {"ProcessPicker", [](PingersQmlServices& s) { s.processes = nullptr; },
       "[QML] ProcessPicker is not available without: process table"},
      {"GameRequestController", [](PingersQmlServices& s) { s.http = nullptr; },
       "[QML] GameRequestController is not available without: HTTP services"},
      {"GamesPingController",
       [](PingersQmlServices& s) {
         s.icmp = nullptr;
         s.last_games_ping = nullptr;
       },
       "[QML] GamesPingController is not available without: ICMP echo, settings"},
      {"GamesPingController", [](PingersQmlServices& s) { s.interfaces = nullptr; },
       "[QML] GamesPingController is not available without: interfaces model"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.singleton);
    ScopedCapturedLog log;
    PingersQmlServices lacking = services;
    c.take_away(lacking);
    register_pingers_qml_types([lacking] { return lacking; });
    QQmlEngine own_engine;  // a fresh engine makes its singletons anew
    EXPECT_EQ(own_engine.singletonInstance<QObject*>(qmlTypeId("velquor", 1, 0, c.singleton)),
              nullptr);
    EXPECT_TRUE(log.writer->contains(LogLevel::Error, c.line));
  }
}

}  // namespace
