#pragma once

#include <QList>

#include <functional>

#include "client/common/service_hooks.h"
#include "client/diagnostics/diagnostic_interface.h"
#include "client/diagnostics/diagnostics_controller.h"
#include "client/diagnostics/scanner_controller.h"

class HostResolver;
class NetworkTables;

// What the diagnostics singletons are made over; read when the engine makes the first of them.
struct DiagnosticsQmlServices {
  // Its interfaces model is the program's one (the real-time monitoring lists the same
  // interfaces); without one the tests run unbound and the monitoring lists none.
  ScannerServices scanner;
  // The system's tables the monitoring's gateway search reads.
  NetworkTables* network_tables = nullptr;
  // Looks up the host names the network analyzer probes (the platform's resolver).
  HostResolver* host_resolver = nullptr;
  // The real-time monitoring's search for each interface's gateway; empty: over `network_tables`.
  GatewaySearch gateway_search;
  // The resolvers the monitoring's Internet hosts are chosen from; empty: the built-in table.
  QList<DiagnosticsController::InternetHost> internet_hosts;
  // What a scan measures beside the monitoring's hosts, when `scanner` names no targets: the name
  // its DNS step looks up (the service's host) and the address of the routed game's server
  // (empty while no game is routed).
  QString scan_dns_domain;
  std::function<QString()> routed_server_address;
  // The monitoring's cloud endpoint whichever is chosen, and the host its gateway search
  // connects to, each "host[:port]" (port 443 without one); empty: the built-in ones.
  QString cloud_endpoint;
  QString gateway_probe_host;
  // The hooks above, for the check of the one who gives them.
  ServiceHooks hooks() const {
    ServiceHooks list = nested_hooks("scanner", scanner.hooks());
    list.push_back({"network_tables", network_tables != nullptr});
    list.push_back({"host_resolver", host_resolver != nullptr});
    list.push_back(optional_hook("gateway_search"));
    list.push_back({"routed_server_address", bool(routed_server_address)});
    return list;
  }
};
using DiagnosticsQmlServicesSource = std::function<DiagnosticsQmlServices()>;

// What the real-time monitoring's interfaces are made over in the program, from its services.
MonitoringEnvironment monitoring_environment_of(const DiagnosticsQmlServices& services);

// RttChartController (creatable); Speedtest, Mtr and the monitoring types for their enumerations
// and properties; the singletons ScannerController and DiagnosticsController over the services
// `source` gives (a later call replaces the source for singletons not made yet).
void register_diagnostics_qml_types(DiagnosticsQmlServicesSource source = {});
