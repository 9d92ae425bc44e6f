// What the traffic shaper suite needs beyond the shell's helpers: the simulated process table laid
// out by a case, the core's traffic shaper over simulated flow controls of the suite's own (its
// endpoints, their flow controls and limits, failures on request), the packet-redirection method,
// and the scanner's speed test pointed at the testbed's speed service with short phases.
#include <QtQml/qqml.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

#include "client/app/client_context.h"
#include "client/app/client_core.h"
#include "client/app/velquor_app.h"
#include "client/diagnostics/scanner_controller.h"
#include "client/diagnostics/speedtest.h"
#include "client/platform/linux/helper_flow_controls.h"
#include "client/platform/linux/helper_link.h"
#include "client/platform/platform.h"
#include "client/platform/sim/sim_flow_controls.h"
#include "client/platform/sim/sim_process_table.h"
#include "client/settings/disk_storage.h"
#include "client/shaper/traffic_shaper.h"
#include "tests/libvelquor/webservice/testbed_process.h"
#include "tests/qml/support/program_under_test.h"
#include "tests/qml/support/testbed_speed.h"
#include "tests/qml/support/ui_test_support.h"

namespace {

ClientContext* context() {
  ProgramUnderTest* program = program_under_test();
  return program ? &program->context() : nullptr;
}

// One set for the whole run: the core's shaper keeps pointing at it after a test file's engine
// (and its singleton) has gone.
SimFlowControls& controls() {
  static SimFlowControls instance;
  return instance;
}

std::shared_ptr<TrafficShaper> shaper() {
  ProgramUnderTest* program = program_under_test();
  ClientCore* core = program ? program->app().core() : nullptr;
  return core ? core->trafficShaper() : nullptr;
}

class ShaperTest : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // Every running process: {pid, parent, path, product}; the program itself is pid 1.
  Q_INVOKABLE void layOutProcesses(const QVariantList& list) {
    ClientContext* ctx = context();
    auto* table =
        ctx ? dynamic_cast<SimProcessTable*>(ctx->platform().process_table.get()) : nullptr;
    if (!table) return;
    std::vector<SimProcessTable::Process> processes{{1, "/opt/velquor/Velquor", "Velquor", 0}};
    for (const QVariant& entry : list) {
      const QVariantMap map = entry.toMap();
      const QString path = map.value("path").toString();
      processes.push_back(
          {map.value("pid").toUInt(), path, path.section('/', -1), map.value("parent").toUInt()});
      if (map.contains("product")) table->setProductName(path, map.value("product").toString());
    }
    table->setCurrentProcessId(1);
    table->setProcesses(std::move(processes));
  }

  // The core's shaper on the suite's flow controls (a new tree each call).
  Q_INVOKABLE bool attachFlowControls() {
    const auto current = shaper();
    return current && current->reinit_flow_controls(controls());
  }
  // The core's shaper without its flow-control tree, as process routing's end leaves it.
  Q_INVOKABLE void dropFlowControls() {
    if (const auto current = shaper()) current->reset_flow_controls();
  }
  // The core's shaper on this system's traffic classes where no helper runs to set them.
  Q_INVOKABLE bool attachHelperFlowControls() {
    static HelperFlowControls unserved([] {
      HelperLink::Options options;
      options.socket_path = "/nonexistent/velquor/helper.socket";
      return std::make_shared<HelperLink>(options);
    }());
    const auto current = shaper();
    return current && current->reinit_flow_controls(unserved);
  }
  // A TCP endpoint of `pid`, bound and shaped as the flow-filter path does.
  Q_INVOKABLE bool connectEndpoint(int id, int pid) {
    const auto current = shaper();
    if (!current) return false;
    auto shaping_class = current->bind_endpoint(id, true, pid);
    return shaping_class && current->assign_endpoint(id, true, shaping_class, true, false, nullptr);
  }
  // The class that `path` makes counts as optimized, as a routed game's does (the list shows it
  // first, with its badge, at its next scan).
  Q_INVOKABLE bool markOptimized(const QString& path, bool optimized) {
    const auto current = shaper();
    const auto found = current ? current->find_class(path) : nullptr;
    if (!found) return false;
    found->optimized = optimized;
    return true;
  }
  Q_INVOKABLE void disconnectEndpoint(int id) {
    if (const auto current = shaper()) current->unbind_endpoint(id, true);
  }
  // The flow control an endpoint is held by (0: none), its inbound limit in kbps (0: none).
  Q_INVOKABLE int handleOf(int id) const {
    return static_cast<int>(controls().handle_of(true, id));
  }
  Q_INVOKABLE double inboundLimitKbps(int id) const {
    const std::uint32_t handle = controls().handle_of(true, id);
    return handle == 0 ? 0 : static_cast<double>(controls().limits_of(handle).inbound) * 8 / 1000;
  }
  // Whether 10 MB of the endpoint's download is held back by its flow controls.
  Q_INVOKABLE bool isHeld(int id) {
    return controls().charge(true, id, true, 10'000'000).count() > 0;
  }
  // The policy of the class that `path` makes (-1: no such class).
  Q_INVOKABLE int classPolicy(const QString& path) const {
    const auto current = shaper();
    const auto found = current ? current->find_class(path) : nullptr;
    return found ? static_cast<int>(found->policy()) : -1;
  }
  Q_INVOKABLE int flowControlCount() const {
    return static_cast<int>(controls().flow_control_count());
  }
  Q_INVOKABLE void failNext(int status, int calls) { controls().fail_next(status, calls); }
  Q_INVOKABLE int storedRuleCount() const {
    const auto current = shaper();
    return current ? static_cast<int>(current->rules().size()) : -1;
  }

  // A path in the run's private folder.
  Q_INVOKABLE QString scratchPath(const QString& name) const {
    ProgramUnderTest* program = program_under_test();
    return program ? program->homePath() + QLatin1Char('/') + name : QString();
  }
  // An empty file with the owner's execute bit: a program to list.
  Q_INVOKABLE bool makeExecutable(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.close();
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  // The packet-redirection method the core reports from now on ("winpkf", "nfsdk").
  Q_INVOKABLE void setDivertMethod(const QString& method) {
    if (ClientContext* ctx = context(); ctx && ctx->storage())
      ctx->storage()->packet_redirection.method2.set_value(method);
  }

  // The scanner's speed tests go to the testbed's speed service, unbound, with short phases.
  Q_INVOKABLE bool useTestbedSpeedService(QObject* scanner) {
    return use_testbed_speed_service(scanner);
  }
  // POST /testbed/speed/answers: e.g. {"config":500}; a status of 0 answers that resource
  // normally again, and a resource left out keeps the status it has.
  Q_INVOKABLE bool setSpeedAnswers(const QString& json) { return set_testbed_speed_answers(json); }
};

void registerShaperTestTypes() {
  qmlRegisterSingletonType<ShaperTest>(
      "ShaperTest", 1, 0, "ShaperTest",
      [](QQmlEngine*, QJSEngine*) -> QObject* { return new ShaperTest; });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(registerShaperTestTypes)

#include "shaper_ui_support.moc"
