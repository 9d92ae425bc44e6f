#include "client/app/service_targets.h"

#include <QHostAddress>

#include <deque>
#include <string>

#include "client/app/command_line.h"
#include "client/host/startup_options.h"
#include "client/netenv/network_environment.h"

void apply_connectivity_probe_option(const CommandLineInterface& options) {
  if (options.connectivity_probe.empty()) return;
  PublicTargets targets = public_targets();
  const auto& list = options.connectivity_probe;
  targets.resolversV4[0] = QHostAddress(QString::fromStdString(list[0]));
  targets.resolversV4[1] = QHostAddress(QString::fromStdString(list[list.size() > 1 ? 1 : 0]));
  targets.resolversV6 = {QHostAddress(QHostAddress::LocalHostIPv6),
                         QHostAddress(QHostAddress::LocalHostIPv6)};
  if (!options.connectivity_probe_port.empty()) {
    targets.resolverPort = static_cast<std::uint16_t>(std::stoi(options.connectivity_probe_port));
  }
  set_public_targets(targets);
}

void apply_service_host_option(const CommandLineInterface& options) {
  const auto endpoint = webservice_override_endpoint(options.ws);
  if (!endpoint) return;
  PublicTargets targets = public_targets();
  targets.defaultServiceHost = QString::fromStdString(endpoint->first);
  targets.defaultServicePort = endpoint->second;
  targets.firewallProbeHost = targets.defaultServiceHost;
  set_public_targets(targets);
}

std::vector<DnsProvider> dns_providers_from_options(const CommandLineInterface& options) {
  std::vector<DnsProvider> providers;
  const auto& list = options.dns_resolvers;
  if (list.empty()) return providers;
  // The providers point into these texts for the rest of the run.
  static std::deque<std::string> texts;
  std::size_t next = 0;
  for (const DnsProvider& builtin : dns_providers()) {
    const std::string& primary = texts.emplace_back(list[next++ % list.size()]);
    const std::string& secondary = texts.emplace_back(list[next++ % list.size()]);
    providers.push_back({builtin.name, primary.c_str(), secondary.c_str(), builtin.anycast});
  }
  return providers;
}

QList<DiagnosticsController::InternetHost> internet_hosts_of(
    const std::vector<DnsProvider>& providers) {
  QList<DiagnosticsController::InternetHost> hosts;
  for (const DnsProvider& provider : providers) {
    hosts.push_back({QString::fromUtf8(provider.name), QString::fromUtf8(provider.primary),
                     QString::fromUtf8(provider.secondary), provider.anycast});
  }
  return hosts;
}

QList<DnsTest::Server> dns_test_servers_of(const std::vector<DnsProvider>& providers) {
  // As many as the built-in list compares with.
  QList<DnsTest::Server> servers = DnsTest::defaultBuiltinServers();
  for (qsizetype i = 0; i < servers.size() && i < static_cast<qsizetype>(providers.size()); ++i) {
    servers[i].address = QHostAddress(QString::fromUtf8(providers[i].primary));
    servers[i].address2 = QHostAddress(QString::fromUtf8(providers[i].secondary));
  }
  return servers;
}

Speedtest::Endpoints speedtest_endpoints_at(const QString& host_port) {
  Speedtest::Endpoints endpoints = Speedtest::defaultEndpoints();
  const QString base = QStringLiteral("http://") + host_port + QStringLiteral("/speedtest/");
  endpoints.configUrl = base + QStringLiteral("config.xml");
  endpoints.serverListUrls[0] = base + QStringLiteral("servers.xml");
  endpoints.serverListUrls[1] = base + QStringLiteral("servers-static.xml");
  endpoints.allowPrivateTargets = true;
  return endpoints;
}
