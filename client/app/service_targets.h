#pragma once

#include <QList>
#include <QString>

#include <vector>

#include "client/diagnostics/diagnostics_controller.h"
#include "client/diagnostics/dns_test.h"
#include "client/diagnostics/speedtest.h"
#include "client/tweaks/dns_optimizer.h"

class CommandLineInterface;

// The command line's replacements of the program's built-in public addresses: the speed test's
// service, the public DNS resolvers (the DNS optimizer's providers, the DNS test's public servers
// and the real-time monitoring's Internet hosts, which come from one table), the monitoring's
// cloud endpoint and gateway probe, the connectivity probe's addresses and the web service's
// host. A run pointed at a stand-in of the service (and the tests) reaches nothing outside it
// through these.

// Points the connectivity probe at the command line's addresses, process-wide (nothing when it
// names none).
void apply_connectivity_probe_option(const CommandLineInterface& options);
// Points the lookups and probes that have no web-service endpoint of the core to ask (the
// network analyzer's own interfaces model, for one) at the command line's web service,
// process-wide (nothing without the option).
void apply_service_host_option(const CommandLineInterface& options);

// The DNS optimizer's providers with the command line's resolvers: each provider keeps its name
// and takes the next two addresses of the list in turn. Empty without the option (the built-in
// table).
std::vector<DnsProvider> dns_providers_from_options(const CommandLineInterface& options);
// The same providers as the monitoring's Internet hosts, and as the DNS test's public servers.
QList<DiagnosticsController::InternetHost> internet_hosts_of(
    const std::vector<DnsProvider>& providers);
QList<DnsTest::Server> dns_test_servers_of(const std::vector<DnsProvider>& providers);

// The speed test's endpoints on the command line's service: plain HTTP, private servers allowed.
Speedtest::Endpoints speedtest_endpoints_at(const QString& host_port);
