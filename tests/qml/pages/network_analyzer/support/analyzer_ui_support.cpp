// What the network analyzer suites need beyond the shell's helpers: the testbed's ping targets,
// the interfaces the core's model lists, the simulated ICMP echo's delays and the simulated
// resolver's answers (and the names it was asked).
#include <QtQml/qqml.h>

#include <QHostAddress>
#include <QObject>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QVariantList>
#include <QVariantMap>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "client/app/client_context.h"
#include "client/app/client_core.h"
#include "client/app/velquor_app.h"
#include "client/diagnostics/diagnostic_server.h"
#include "client/diagnostics/diagnostics_controller.h"
#include "client/netenv/network_interface.h"
#include "client/netenv/network_interfaces_model.h"
#include "client/platform/platform.h"
#include "client/platform/sim/sim_host_resolver.h"
#include "client/platform/sim/sim_icmp_echo.h"
#include "client/settings/disk_storage.h"
#include "tests/libvelquor/webservice/testbed_process.h"
#include "tests/qml/support/program_under_test.h"
#include "tests/qml/support/ui_test_support.h"

namespace {

class AnalyzerTest : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // A request to one of the testbed's control resources ("/testbed/..."); its status.
  Q_INVOKABLE int testbedRequest(const QString& method, const QString& path,
                                 const QString& body = QString()) const {
    ProgramUnderTest* program = program_under_test();
    if (!program) return 0;
    return program->testbed()
        .request(method.toStdString(), path.toStdString(), body.toStdString())
        .status;
  }

  // The monitoring's region as the settings store holds it: an empty text when none is stored.
  Q_INVOKABLE QString storedAwsEndpoint() const {
    ProgramUnderTest* program = program_under_test();
    DiskStorage* storage = program ? program->context().storage() : nullptr;
    if (!storage) return QStringLiteral("<no store>");
    const QVariant stored = storage->internet_diagnostic.aws_endpoint2.variant_value();
    return stored.isValid() ? stored.toString() : QString();
  }

  // Hands the core's interfaces model these interfaces, as if discovered and online (the
  // simulated tables list none, and addresses on loopback are never taken from tables): each
  // {index, name, device, macAddress, isp, publicIPv4, address, metric}; an empty list removes
  // them. The scanner and the real-time monitoring list the same model's interfaces.
  Q_INVOKABLE bool setNetworkInterfaces(const QVariantList& list) const {
    ProgramUnderTest* program = program_under_test();
    ClientCore* core = program ? program->app().core() : nullptr;
    NetworkInterfacesModel* model = core ? core->networkInterfaces() : nullptr;
    if (!model) return false;
    std::vector<std::shared_ptr<NetworkInterface>> records;
    for (const QVariant& entry : list) {
      const QVariantMap fields = entry.toMap();
      auto record = std::make_shared<NetworkInterface>();
      record->index = fields.value(QStringLiteral("index")).toInt();
      record->id = libvelquor::NetworkInterfaceID(static_cast<uint32_t>(record->index));
      record->name = fields.value(QStringLiteral("name")).toString();
      record->device = fields.value(QStringLiteral("device")).toString();
      record->macAddress = fields.value(QStringLiteral("macAddress")).toString();
      record->isp = fields.value(QStringLiteral("isp")).toString();
      record->publicIPv4 = fields.value(QStringLiteral("publicIPv4")).toString();
      record->metric = fields.value(QStringLiteral("metric")).toInt();
      InterfaceAddress address;
      address.address = QHostAddress(fields.value(QStringLiteral("address")).toString());
      address.online = true;
      record->addresses.push_back(std::move(address));
      records.push_back(std::move(record));
    }
    model->setInterfaces(std::move(records));
    return true;
  }

  // The simulated ICMP echo answers a request after the delay given for its source address
  // (ms; a negative one: no answer, the request times out); other sources after the delay of
  // the key "*", or 1 ms. An empty map restores the default.
  Q_INVOKABLE bool setEchoDelays(const QVariantMap& delaysBySource) const {
    ProgramUnderTest* program = program_under_test();
    auto* echo = program ? dynamic_cast<SimIcmpEcho*>(program->context().platform().icmp_echo.get())
                         : nullptr;
    if (!echo) return false;
    if (delaysBySource.isEmpty()) {
      echo->setScript({});
      return true;
    }
    echo->setScript(
        [delaysBySource](const IcmpEchoRequest& request) -> std::optional<SimIcmpEcho::Answer> {
          const int delay =
              delaysBySource
                  .value(request.source.toString(), delaysBySource.value(QStringLiteral("*"), 1))
                  .toInt();
          if (delay < 0) return std::nullopt;
          SimIcmpEcho::Answer answer;
          answer.delay = std::chrono::milliseconds(delay);
          answer.reply.status = IcmpEchoStatus::success;
          answer.reply.round_trip_ms = delay;
          answer.reply.reply_ttl = 64;
          answer.reply.responder = request.target;
          return answer;
        });
    return true;
  }

  // What the simulated resolver answers for `name`, and the names it was asked, in order.
  Q_INVOKABLE bool setHostAddresses(const QString& name, const QStringList& addresses) const {
    SimHostResolver* resolver = simResolver();
    if (!resolver) return false;
    QList<QHostAddress> list;
    for (const QString& address : addresses) list.append(QHostAddress(address));
    resolver->setAddresses(name, list);
    return true;
  }
  Q_INVOKABLE QStringList resolvedNames() const {
    SimHostResolver* resolver = simResolver();
    return resolver ? resolver->asked() : QStringList();
  }

  // Points the monitoring's Internet hosts at local peers: each {name, primaryIp, secondaryIp};
  // the names stay the keys the settings store.
  Q_INVOKABLE bool setInternetHosts(QObject* controller, const QVariantList& hosts) const {
    auto* diagnostics = qobject_cast<DiagnosticsController*>(controller);
    if (!diagnostics) return false;
    QList<DiagnosticsController::InternetHost> table;
    for (const QVariant& entry : hosts) {
      const QVariantMap fields = entry.toMap();
      DiagnosticsController::InternetHost host;
      host.name = fields.value(QStringLiteral("name")).toString();
      host.primaryIp = fields.value(QStringLiteral("primaryIp")).toString();
      host.secondaryIp = fields.value(QStringLiteral("secondaryIp")).toString();
      table.append(host);
    }
    diagnostics->setInternetHostTable(table);
    return true;
  }

  // Logs lines on a monitored server as if they had happened at the given times: each
  // {time (seconds since 1970), message, kind (DiagnosticsLogLine::Kind)}. The server reads the
  // system clocks again afterwards, as the program's servers do.
  Q_INVOKABLE bool logLinesAt(QObject* server, const QVariantList& lines) const {
    auto* monitored = qobject_cast<DiagnosticServer*>(server);
    if (!monitored) return false;
    for (const QVariant& entry : lines) {
      const QVariantMap fields = entry.toMap();
      const std::chrono::seconds at(fields.value(QStringLiteral("time")).toLongLong());
      MonitorClock clock;
      clock.system = [at] { return std::chrono::system_clock::time_point(at); };
      monitored->setClock(clock);
      monitored->logMessage(fields.value(QStringLiteral("message")).toString(),
                            fields.value(QStringLiteral("kind")).toInt());
    }
    monitored->setClock(MonitorClock{});
    return true;
  }

  // How many lines `server` keeps in its log (the oldest leave first).
  Q_INVOKABLE bool setLogLimit(QObject* server, int lines) const {
    auto* monitored = qobject_cast<DiagnosticServer*>(server);
    if (!monitored) return false;
    monitored->setLogLimit(lines);
    return true;
  }

  // A TCP listener on `address`:`port` for the rest of the run (connections are accepted and
  // dropped); false when it cannot listen there.
  Q_INVOKABLE bool listenTcp(const QString& address, int port) {
    auto* server = new QTcpServer(this);
    if (!server->listen(QHostAddress(address), static_cast<quint16>(port))) {
      delete server;
      return false;
    }
    connect(server, &QTcpServer::newConnection, server, [server] {
      while (QTcpSocket* socket = server->nextPendingConnection()) socket->deleteLater();
    });
    return true;
  }

 private:
  static SimHostResolver* simResolver() {
    ProgramUnderTest* program = program_under_test();
    return program
               ? dynamic_cast<SimHostResolver*>(program->context().platform().host_resolver.get())
               : nullptr;
  }
};

void registerAnalyzerTestTypes() {
  qmlRegisterSingletonType<AnalyzerTest>(
      "AnalyzerTest", 1, 0, "AnalyzerTest",
      [](QQmlEngine*, QJSEngine*) -> QObject* { return new AnalyzerTest(); });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(registerAnalyzerTestTypes)

#include "analyzer_ui_support.moc"
