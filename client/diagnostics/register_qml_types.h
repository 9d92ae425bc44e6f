#pragma once

#include <functional>

#include "client/diagnostics/scanner_controller.h"

class NetworkTables;

// What the diagnostics singletons are made over; read when the engine makes the first of them.
struct DiagnosticsQmlServices {
  ScannerServices scanner;
  // Without an interfaces model in `scanner`, the scanner keeps one of its own over these tables.
  NetworkTables* network_tables = nullptr;
};
using DiagnosticsQmlServicesSource = std::function<DiagnosticsQmlServices()>;

// RttChartController (creatable); Speedtest, Mtr and the monitoring types for their enumerations
// and properties; the singletons ScannerController and DiagnosticsController over the services
// `source` gives (a later call replaces the source for singletons not made yet).
void register_diagnostics_qml_types(DiagnosticsQmlServicesSource source = {});
