// What the game page suite over the program's core needs beyond the shell's helpers: requests to
// the testbed's control resources (its remote configuration, bridge faults), the restart requests
// the simulated platform recorded, and the snackbars the layer made.
#include <QtQml/qqml.h>
#include <QByteArray>
#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include <chrono>
#include <future>
#include <memory>

#include "client/app/client_context.h"
#include "client/app/velquor_app.h"
#include "client/capture/divert_driver_detection.h"
#include "client/host/client_base.h"
#include "client/http/tls_trust.h"
#include "client/platform/platform.h"
#include "client/platform/sim/sim_desktop_notifications.h"
#include "client/platform/sim/sim_divert_driver_probes.h"
#include "client/platform/sim/sim_flow_divert.h"
#include "client/platform/sim/sim_network_information.h"
#include "client/platform/sim/sim_system_restart.h"
#include "client/settings/disk_storage.h"

namespace {

class GameTest : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // The flow-filter driver installed and running, as on a machine that can route: the proxy
  // starts when routes are applied.
  Q_INVOKABLE bool prepareFlowDriver() {
    ClientContext* ctx = program_context();
    if (!ctx || !ctx->storage()) return false;
    forget_divert_driver_detection_for_testing();
    auto& probes = static_cast<SimDivertDriverProbes&>(*ctx->platform().divert_driver_probes);
    probes.flow_filter_installed = true;
    probes.flow_filter_running = true;
    detect_divert_drivers(probes, [] { return false; });
    ctx->storage()->packet_redirection.method2.set_value(QStringLiteral("nfsdk"));
    return true;
  }

  // A new transport medium, as the simulated system tells it: the program looks its public
  // address up again.
  Q_INVOKABLE void changeTransportMedium() const {
    ClientContext* ctx = program_context();
    if (auto* network =
            ctx ? dynamic_cast<SimNetworkInformation*>(ctx->platform().network_information.get())
                : nullptr) {
      network->change_transport_medium();
    }
  }

  // One request to the testbed's HTTPS endpoint on `port`; the answer's status, 0 when none came.
  Q_INVOKABLE int testbed(int port, const QString& method, const QString& target,
                          const QString& body) {
    // The testbed's throw-away CA, as the program's own start-up trusts it.
    static const int trusted = trust_ssl_cert_file_from_environment();
    Q_UNUSED(trusted);
    QNetworkRequest request(QUrl(QStringLiteral("https://localhost:%1%2").arg(port).arg(target)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply* reply = network_.sendCustomRequest(request, method.toLatin1(), body.toUtf8());
    QEventLoop loop;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A guard against a hang, not a timing.
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 0) {
      qWarning("testbed %s %s: %s", qPrintable(method), qPrintable(target),
               qPrintable(reply->errorString()));
    }
    reply->deleteLater();
    return status;
  }

  // The flow-filter driver's privileged part ends, a start of a new one is refused, a new one
  // takes over: what the driver tells the running proxy. False without a running proxy.
  // Whether a desktop notification service runs; false when the platform's is not the simulated.
  Q_INVOKABLE bool setNotificationService(bool running) {
    ClientContext* context = program_context();
    auto* notifications = context ? dynamic_cast<SimDesktopNotifications*>(
                                        context->platform().desktop_notifications.get())
                                  : nullptr;
    if (!notifications) return false;
    notifications->available = running;
    return true;
  }
  Q_INVOKABLE bool interruptRouting(const QString& why) {
    SimFlowDivert* flow = sim_flow();
    return flow && flow->interrupt(why.toStdString());
  }
  Q_INVOKABLE bool refuseRoutingResume(const QString& why) {
    SimFlowDivert* flow = sim_flow();
    return flow && flow->refuse_resume(why.toStdString());
  }
  Q_INVOKABLE bool resumeRouting() {
    SimFlowDivert* flow = sim_flow();
    return flow && flow->resume();
  }
  // The next start of routing waits for the user: the system asks `question` until
  // answerStart(failure) (empty: it goes on).
  Q_INVOKABLE void askAtStart(const QString& question) {
    if (SimFlowDivert* flow = sim_flow()) flow->ask_at_start(question.toStdString());
  }
  Q_INVOKABLE bool answerStart(const QString& failure) {
    SimFlowDivert* flow = sim_flow();
    return flow && flow->answer_start(failure.toStdString());
  }
  // How many waiting starts were called off so far.
  Q_INVOKABLE int startsCalledOff() const {
    SimFlowDivert* flow = sim_flow();
    return flow ? static_cast<int>(flow->preparations_called_off()) : -1;
  }

  // Holds the routing library's thread until releaseLibrary() (or a guard of twenty seconds):
  // what waits for the library's answers (the game page's route question) waits meanwhile.
  Q_INVOKABLE bool holdLibrary() {
    ClientContext* context = program_context();
    const std::shared_ptr<ClientBase> host = context ? context->routing().client_base() : nullptr;
    if (!host || library_hold_) return false;
    library_hold_ = std::make_shared<std::promise<void>>();
    host->post([opened = library_hold_->get_future().share()] {
      opened.wait_for(std::chrono::seconds(20));
    });
    return true;
  }
  Q_INVOKABLE void releaseLibrary() {
    if (!library_hold_) return;
    library_hold_->set_value();
    library_hold_.reset();
  }

  // The restarts of the computer asked of the simulated platform so far.
  Q_INVOKABLE int restartRequests() const {
    auto* restart = sim_restart();
    return restart ? static_cast<int>(restart->recorded.count(QStringLiteral("restart"))) : -1;
  }

  // Notes the snackbar entries the layer holds now; snackbarsSinceMark() leaves them out.
  Q_INVOKABLE void markSnackbars(QObject* layer) {
    marked_.clear();
    if (!layer) return;
    for (QObject* child : layer->children()) marked_.insert(child);
  }

  // The snackbar entries the layer made since markSnackbars(), oldest first: {name, title,
  // supportText, autoHideTimeout, type}.
  Q_INVOKABLE QVariantList snackbarsSinceMark(QObject* layer) const {
    QVariantList list;
    if (!layer) return list;
    for (QObject* child : layer->children()) {
      if (marked_.contains(child)) continue;
      if (!child->property("name").isValid() || !child->property("title").isValid()) continue;
      list.append(
          QVariantMap{{QStringLiteral("name"), child->property("name")},
                      {QStringLiteral("title"), child->property("title")},
                      {QStringLiteral("supportText"), child->property("supportText")},
                      {QStringLiteral("autoHideTimeout"), child->property("autoHideTimeout")},
                      {QStringLiteral("type"), child->property("type")}});
    }
    return list;
  }

  // The names of every snackbar entry the layer holds.
  Q_INVOKABLE QStringList snackbarNames(QObject* layer) const {
    QStringList names;
    if (!layer) return names;
    for (QObject* child : layer->children()) {
      if (child->property("name").isValid() && child->property("title").isValid())
        names.append(child->property("name").toString());
    }
    return names;
  }

 private:
  static ClientContext* program_context() {
    auto* app = qobject_cast<VelquorApp*>(QCoreApplication::instance());
    return app ? app->context() : nullptr;
  }

  static SimFlowDivert* sim_flow() {
    ClientContext* context = program_context();
    return context ? dynamic_cast<SimFlowDivert*>(context->platform().flow_divert.get()) : nullptr;
  }

  static SimSystemRestart* sim_restart() {
    auto* app = qobject_cast<VelquorApp*>(QCoreApplication::instance());
    ClientContext* context = app ? app->context() : nullptr;
    return context ? dynamic_cast<SimSystemRestart*>(context->platform().system_restart.get())
                   : nullptr;
  }

  QNetworkAccessManager network_;
  std::shared_ptr<std::promise<void>> library_hold_;
  // Compared by address only, never dereferenced.
  QSet<QObject*> marked_;
};

void registerGameTestTypes() {
  qmlRegisterSingletonType<GameTest>(
      "GameTest", 1, 0, "GameTest",
      [](QQmlEngine*, QJSEngine*) -> QObject* { return new GameTest; });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(registerGameTestTypes)

#include "game_ui_support.moc"
