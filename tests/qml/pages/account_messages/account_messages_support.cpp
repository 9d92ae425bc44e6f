// Test-only services of the account and messages suite over the program's core: the testbed's
// inbox, the simulated platform's network tables, redirection drivers and command runner, the
// clipboard, the links the pages hand to the desktop, the usage-event checker's warnings and
// the requests the program makes, and the difference of two saved pictures. Module
// "AccountMessagesTest", singleton "PagesTest".
#include <QtQml/qqml.h>

#include <QClipboard>
#include <QDateTime>
#include <QDesktopServices>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHostAddress>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRect>
#include <QRectF>
#include <QTimer>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <QtGlobal>
#include <memory>
#include <mutex>
#include <vector>

#include "client/app/client_context.h"
#include "client/capture/divert_driver_detection.h"
#include "client/http/track_manager.h"
#include "client/log/log.h"
#include "client/platform/sim/sim_command_runner.h"
#include "client/platform/sim/sim_divert_driver_probes.h"
#include "client/platform/sim/sim_network_information.h"
#include "client/platform/sim/sim_network_tables.h"
#include "client/remote/notifications_receiver.h"
#include "tests/client/support/stand_in_network_manager.h"
#include "tests/qml/image_difference.h"
#include "tests/qml/support/log_lines.h"
#include "tests/qml/support/program_under_test.h"
#include "tests/qml/support/ui_test_support.h"

namespace {

// Where the pages send the user: the desktop's opener hands http and https links here.
class LinkCatcher : public QObject {
  Q_OBJECT

 public slots:
  void openUrl(const QUrl& url) { opened.append(url.toString()); }

 public:
  QStringList opened;
};

class PagesTest : public QObject {
  Q_OBJECT
  Q_PROPERTY(QStringList openedUrls READ openedUrls)

 public:
  explicit PagesTest(QQmlEngine* engine, QObject* parent = nullptr)
      : QObject(parent), engine_(engine), log_(std::make_shared<LogLines>()) {
    for (const char* scheme : {"http", "https"})
      QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &links_, "openUrl");
    Log::instance()->add_writer(log_);
  }
  ~PagesTest() override {
    TrackManager::setObserver({});
    for (const char* scheme : {"http", "https"})
      QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
  }

  // Every usage event that passes its checks from now on: {event, props, at} with `at` the
  // Date.now() of its sending.
  Q_INVOKABLE void recordEvents() {
    events_.clear();
    TrackManager::setObserver([this](TrackReasons::Event event, const QVariantMap& props) {
      events_.append(
          QVariantMap{{QStringLiteral("event"), static_cast<int>(event)},
                      {QStringLiteral("props"), props},
                      {QStringLiteral("at"), double(QDateTime::currentMSecsSinceEpoch())}});
    });
  }
  // The recorded events of one kind (a TrackReasons member), or all of them for -1.
  Q_INVOKABLE QVariantList events(int event = -1) const {
    QVariantList out;
    for (const QVariant& item : events_) {
      if (event < 0 || item.toMap().value(QStringLiteral("event")).toInt() == event)
        out.append(item);
    }
    return out;
  }
  Q_INVOKABLE void clearEvents() { events_.clear(); }

  QStringList openedUrls() const { return links_.opened; }
  Q_INVOKABLE void clearOpenedUrls() { links_.opened.clear(); }

  Q_INVOKABLE QString clipboardText() const { return QGuiApplication::clipboard()->text(); }
  Q_INVOKABLE void setClipboardText(const QString& text) const {
    QGuiApplication::clipboard()->setText(text);
  }

  // The testbed's inbox from now on: {"messages": [...], "inactive": [ids]}.
  Q_INVOKABLE bool setInbox(const QVariantMap& inbox) const {
    return post(QStringLiteral("/testbed/inbox"),
                QJsonDocument(QJsonObject::fromVariantMap(inbox)).toJson(QJsonDocument::Compact));
  }

  // A control resource of the testbed ("/testbed/account-document" ...), the body as given.
  Q_INVOKABLE bool testbedPost(const QString& path, const QString& body) const {
    return post(path, body.toUtf8());
  }

  // The receiver asks the testbed for its list now, as its poll would.
  Q_INVOKABLE bool fetchMessages() const {
    auto* receiver = qobject_cast<NotificationsReceiver*>(
        engine_->rootContext()
            ->contextProperty(QStringLiteral("notificationsReceiver"))
            .value<QObject*>());
    if (!receiver) return false;
    receiver->fetchMessages();
    return true;
  }

  // Log lines of the usage-event checker (refused or trimmed events) since the last clear.
  Q_INVOKABLE QStringList trackWarnings() const {
    QStringList lines;
    for (const auto& [level, line] : log_->snapshot()) {
      if (level > LogLevel::Warning) continue;
      if (line.contains(QLatin1String("[TrackValidator]")) ||
          line.contains(QLatin1String("[TrackManager]")))
        lines.append(line);
    }
    return lines;
  }
  Q_INVOKABLE bool logContains(const QString& part) const {
    for (const auto& entry : log_->snapshot()) {
      if (entry.second.contains(part)) return true;
    }
    return false;
  }
  Q_INVOKABLE void clearLog() { log_->clear(); }

  // Which redirection drivers the simulated system has; the detection runs again. Pages read
  // them when they are created.
  Q_INVOKABLE void setDrivers(bool packetFilter, bool flowFilter) const {
    auto* probes = dynamic_cast<SimDivertDriverProbes*>(platform().divert_driver_probes.get());
    if (!probes) return;
    probes->packet_filter_device = packetFilter;
    probes->flow_filter_installed = flowFilter;
    probes->flow_filter_running = flowFilter;
    forget_divert_driver_detection_for_testing();
    detect_divert_drivers(*probes, [] { return false; });
  }

  // What the simulated system reports about the connection: a new medium (Ethernet to Wi-Fi and
  // the like), or a reachability (NetworkInformation::Reachability's values).
  Q_INVOKABLE void changeTransportMedium() const {
    if (SimNetworkInformation* n = networkInformation()) n->change_transport_medium();
  }
  Q_INVOKABLE void setReachability(int reachability) const {
    if (SimNetworkInformation* n = networkInformation())
      n->set_reachability(static_cast<NetworkInformation::Reachability>(reachability));
  }

  // The simulated interfaces: [{index, name, mac, ipv4, online}], each with a default route and
  // the metric 100 + index; the tables announce the change.
  Q_INVOKABLE void setInterfaces(const QVariantList& list) const {
    SimNetworkTables* t = tables();
    if (!t) return;
    std::vector<SystemInterface> interfaces;
    std::vector<SystemRoute> routes;
    QHash<int, int> metrics;
    QHash<int, InterfaceInternet> report;
    for (const QVariant& item : list) {
      const QVariantMap m = item.toMap();
      SystemInterface nic;
      nic.index = m.value("index").toInt();
      nic.name = m.value("name").toString();
      nic.humanReadableName = nic.name;
      nic.hardwareAddress = m.value("mac").toString();
      nic.up = nic.running = true;
      SystemAddress address;
      address.ip = QHostAddress(m.value("ipv4").toString());
      address.prefixLength = 24;
      nic.addresses.push_back(address);
      interfaces.push_back(nic);
      SystemRoute route;
      route.interfaceIndex = nic.index;
      route.destination = QHostAddress(QStringLiteral("0.0.0.0"));
      routes.push_back(route);
      metrics.insert(nic.index, 100 + nic.index);
      if (m.value("online", true).toBool()) report.insert(nic.index, {true, false});
      t->setDevice(nic.name, m.value("device", QStringLiteral("Simulated adapter")).toString());
    }
    t->setInterfaces(interfaces);
    t->setRoutes(routes);
    t->setMetrics(metrics);
    t->setInternetReport(report);
    t->clearMetricChanges();
    t->setMetricsError({});
    t->announce();
  }

  // [{index, metric}] the program set, in order.
  Q_INVOKABLE QVariantList metricChanges() const {
    QVariantList out;
    if (SimNetworkTables* t = tables()) {
      for (const auto& change : t->metricChanges())
        out.append(QVariantMap{{"index", change.index}, {"metric", change.metric}});
    }
    return out;
  }
  Q_INVOKABLE void setMetricsError(const QString& error) const {
    if (SimNetworkTables* t = tables()) t->setMetricsError(error);
  }
  // Metric changes refused with `reason` (empty: taken again).
  Q_INVOKABLE void refuseMetrics(const QString& reason) const {
    if (SimNetworkTables* t = tables()) t->refuseMetrics(reason);
  }
  // Only interface `index`'s metric changes are refused, and the undo of the others too.
  Q_INVOKABLE void refuseMetricsAndUndo(const QString& reason, int index,
                                        const QString& undo) const {
    if (SimNetworkTables* t = tables()) {
      t->refuseMetrics(reason, index);
      t->refuseRestores(undo);
    }
  }
  // Metric changes wait for the user, as a helper's start does, until released.
  Q_INVOKABLE void holdMetricChanges(const QString& what) const {
    if (SimNetworkTables* t = tables()) t->holdChanges(what);
  }
  Q_INVOKABLE void releaseMetricChanges() const {
    if (SimNetworkTables* t = tables()) t->releaseChanges();
  }

  // "program arg arg" of every command the program ran.
  Q_INVOKABLE QStringList commands() const {
    QStringList out;
    if (auto* runner = dynamic_cast<SimCommandRunner*>(platform().command_runner.get())) {
      for (const auto& call : runner->calls())
        out.append((QStringList{call.program} + call.arguments).join(QLatin1Char(' ')));
    }
    return out;
  }
  Q_INVOKABLE void scriptCommand(const QString& program, int exitCode) const {
    if (auto* runner = dynamic_cast<SimCommandRunner*>(platform().command_runner.get())) {
      CommandResult result;
      result.started = true;
      result.finished = true;
      result.exit_code = exitCode;
      runner->script(program, result);
    }
  }

  // NetworkManager as its stand-in plays it for nmcli: {installed, running, devices: {device:
  // profile id}, refuseModify, refuseNetworking, refusedSwitchesOn}, each defaulting to a
  // NetworkManager that runs and manages nothing; an empty map takes the stand-in away (the scripts
  // answer nmcli again).
  Q_INVOKABLE void fakeNetworkManager(const QVariantMap& state) {
    auto* runner = dynamic_cast<SimCommandRunner*>(platform().command_runner.get());
    if (!runner || state.isEmpty()) {
      networkManager_.reset();
      return;
    }
    if (!networkManager_) networkManager_ = std::make_unique<StandInNetworkManager>(*runner);
    StandInNetworkManager::State fake;
    fake.installed = state.value("installed", true).toBool();
    fake.running = state.value("running", true).toBool();
    const QVariantMap devices = state.value("devices").toMap();
    for (auto it = devices.begin(); it != devices.end(); ++it) {
      fake.devices.insert(it.key(), it.value().toString());
    }
    fake.refuseModify = state.value("refuseModify").toString();
    fake.refuseNetworking = state.value("refuseNetworking").toString();
    fake.refusedSwitchesOn = state.value("refusedSwitchesOn", 0).toInt();
    networkManager_->set(fake);
  }
  // The stand-in's profiles: {profile id: {ipv4, ipv6}} (route metrics as nmcli writes them).
  Q_INVOKABLE QVariantMap networkManagerProfiles() const {
    QVariantMap out;
    if (!networkManager_) return out;
    const StandInNetworkManager::State state = networkManager_->state();
    for (auto it = state.profiles.begin(); it != state.profiles.end(); ++it) {
      out.insert(it.key(), QVariantMap{{"ipv4", it.value().ipv4}, {"ipv6", it.value().ipv6}});
    }
    return out;
  }

  // How two saved pictures of the same size differ inside `area` (in pixels; the pictures
  // whole when empty): "pixels" that differ in any channel by more than `tolerance`, and the
  // "largest" channel difference; "pixels" is -1 when a picture is missing or the sizes differ.
  Q_INVOKABLE QVariantMap imageDifference(const QString& first, const QString& second,
                                          int tolerance, const QRectF& area = QRectF()) const {
    const ImageDifference difference =
        image_difference(QImage(first), QImage(second), tolerance, area.toAlignedRect());
    return QVariantMap{{"pixels", difference.pixels}, {"largest", difference.largest}};
  }

 private:
  Platform& platform() const { return program_under_test()->context().platform(); }
  std::unique_ptr<StandInNetworkManager> networkManager_;
  SimNetworkInformation* networkInformation() const {
    return dynamic_cast<SimNetworkInformation*>(platform().network_information.get());
  }
  SimNetworkTables* tables() const {
    return dynamic_cast<SimNetworkTables*>(platform().network_tables.get());
  }

  bool post(const QString& path, const QByteArray& body) const {
    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl(QStringLiteral("https://localhost:%1%2")
                                     .arg(program_under_test()->testbedPort())
                                     .arg(path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    std::unique_ptr<QNetworkReply> reply(manager.post(request, body));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    return reply->isFinished() && reply->error() == QNetworkReply::NoError;
  }

  QQmlEngine* engine_;
  QVariantList events_;
  LinkCatcher links_;
  std::shared_ptr<LogLines> log_;
};

const bool kRegistered = [] {
  qmlRegisterSingletonType<PagesTest>(
      "AccountMessagesTest", 1, 0, "PagesTest",
      [](QQmlEngine* engine, QJSEngine*) -> QObject* { return new PagesTest(engine); });
  return true;
}();

}  // namespace

#include "account_messages_support.moc"
