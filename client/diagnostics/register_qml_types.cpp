/*
 * Registers the diagnostics types with QML and builds the scanner and monitoring singletons from
 * one set of services. The registration call stores the source of the services, and each factory
 * reads it when the engine asks for its singleton. The two controllers meet in g_monitoring: the
 * monitoring factory sets it, and the scanner's target function looks at it at each call, so
 * either singleton may be made first.
 */
#include "client/diagnostics/register_qml_types.h"

#include <QtQml/qqml.h>

#include <QPointer>

#include <memory>
#include "client/diagnostics/diagnostics_controller.h"
#include "client/diagnostics/diagnostics_log_model.h"
#include "client/diagnostics/mtr.h"
#include "client/diagnostics/rtt_chart_controller.h"
#include "client/diagnostics/series_points.h"
#include "client/diagnostics/speedtest.h"
#include "client/ui/qml_registration.h"

namespace {

using Services = QmlServicesSource<DiagnosticsQmlServices>;

// The monitoring controller the engine made: a scan measures the hosts it monitors.
QPointer<DiagnosticsController> g_monitoring;

// A scan's targets in the program: the ping goes to the monitored Internet host (the gateway
// while none is chosen), the route trace to the routed game's server (else the same host), the
// DNS step looks up the service's host.
std::function<ScanTargets()> program_scan_targets(const DiagnosticsQmlServices& services) {
  // The host table is settled once, here; the chosen host, the gateway and the routed server are
  // read anew at each call of the returned function.
  const QList<DiagnosticsController::InternetHost> hosts =
      services.internet_hosts.isEmpty() ? DiagnosticsController::defaultInternetHosts()
                                        : services.internet_hosts;
  // Everything is captured by value, because the function outlives the `services` it was made
  // from.
  return [hosts, domain = services.scan_dns_domain, routed = services.routed_server_address] {
    ScanTargets targets;
    QString internet;
    QString gateway;
    if (g_monitoring) {
      internet = g_monitoring->monitoringSettings().internetHost1Address;
      if (DiagnosticInterface* iface = g_monitoring->selectedInterface()) {
        gateway = iface->gatewayIpAddress();
      }
    }
    // The chosen host comes first, then the first entry of the table. The gateway is left for when
    // both are empty, and without a monitoring controller it is empty too.
    if (internet.isEmpty() && !hosts.isEmpty()) internet = hosts.front().primaryIp;
    targets.pingHost = internet.isEmpty() ? gateway : internet;
    // Calling an empty std::function would throw, so a missing hook reads as no routed game.
    const QString server = routed ? routed() : QString();
    targets.mtrHost = server.isEmpty() ? targets.pingHost : server;
    targets.dnsHost = domain;
    return targets;
  };
}

QObject* make_scanner_controller(QQmlEngine*, QJSEngine*) {
  DiagnosticsQmlServices services = Services::get();
  const ScanTargets& fixed = services.scanner.scan;
  // One fixed host is enough to keep the given targets: with just pingHost set, the other two stay
  // empty and are not filled in from the program.
  if (!services.scanner.scan_targets && fixed.dnsHost.isEmpty() && fixed.pingHost.isEmpty() &&
      fixed.mtrHost.isEmpty()) {
    services.scanner.scan_targets = program_scan_targets(services);
  }
  // The tools look names up where the monitoring does.
  if (!services.scanner.resolver) services.scanner.resolver = services.host_resolver;
  return new ScannerController(std::move(services.scanner));
}

QObject* make_diagnostics_controller(QQmlEngine*, QJSEngine*) {
  DiagnosticsQmlServices services = Services::get();
  MonitoringEnvironment environment = monitoring_environment_of(services);
  // Has to come before the environment is moved into the controller, while its hooks can still be
  // read.
  check_service_hooks("MonitoringEnvironment", environment.hooks());
  auto* controller = new DiagnosticsController(services.scanner.interfaces,
                                               services.scanner.storage, std::move(environment));
  // An empty list leaves the controller with the table it already has.
  if (!services.internet_hosts.isEmpty()) controller->setInternetHostTable(services.internet_hosts);
  controller->setCloudEndpointOverride(services.cloud_endpoint);
  // The engine owns the returned singleton. Once it is deleted the QPointer reads null, and scans
  // go on with the host table.
  g_monitoring = controller;
  return controller;
}

}  // namespace

MonitoringEnvironment monitoring_environment_of(const DiagnosticsQmlServices& services) {
  MonitoringEnvironment environment;
  environment.icmp = services.scanner.icmp;
  environment.resolver = services.host_resolver;
  environment.gatewaySearch = services.gateway_search;
  // Left alone when empty, so that the environment keeps its own probe host and port. With a host
  // given, 443 applies unless the text names a port: "example.com:8443" gives 8443.
  if (!services.gateway_probe_host.isEmpty()) {
    const ProbeTarget probe = probe_target_of(services.gateway_probe_host, 443);
    environment.gatewayProbeHost = probe.host;
    environment.gatewayProbePort = probe.port;
  }
  // A search given by the services takes precedence over one built on the system's tables; with
  // neither, gatewaySearch stays empty.
  if (!environment.gatewaySearch && services.network_tables) {
    environment.gatewaySearch =
        gateway_search_over(*services.network_tables, services.host_resolver);
  }
  return environment;
}

void register_diagnostics_qml_types(DiagnosticsQmlServicesSource source) {
  Services::set(std::move(source), [] {
    register_creatable_qml_type<RttChartController>("RttChartController");
    register_creatable_qml_type<DiagnosticsLogModel>("DiagnosticsLogModel");
    // Needs no services, so its factory is a plain lambda, unlike those of the two controllers.
    qmlRegisterSingletonType<SeriesPoints>(
        "velquor", 1, 0, "SeriesPoints",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new SeriesPoints(); });
    // QML can use the enumerations and properties of an uncreatable type but cannot construct one;
    // instances come from C++.
    register_uncreatable_qml_type<Speedtest>("Speedtest", "Speedtest");
    register_uncreatable_qml_type<Mtr>("Mtr", "Mtr");
    qmlRegisterSingletonType<ScannerController>("velquor", 1, 0, "ScannerController",
                                                make_scanner_controller);
    // Registered by name so that the enumeration can travel in a QVariant or a queued signal.
    qRegisterMetaType<ScannerController::Test>("ScannerController::Test");
    qmlRegisterSingletonType<DiagnosticsController>("velquor", 1, 0, "DiagnosticsController",
                                                    make_diagnostics_controller);
    register_uncreatable_qml_type<DiagnosticInterface>("DiagnosticInterface",
                                                       "DiagnosticInterface");
    register_uncreatable_qml_type<DiagnosticServer>("DiagnosticServer", "DiagnosticServer");
    register_uncreatable_qml_type<ServersAggregate>("ServersAggregate", "ServersAggregate");
    register_uncreatable_qml_type<DiagnosticsLogLine>("DiagnosticsLogLine", "DiagnosticsLogLine");
    qRegisterMetaType<Speedtest::State>("Speedtest::State");
  });
}
