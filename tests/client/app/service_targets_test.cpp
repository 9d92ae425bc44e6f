#include "client/app/service_targets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/app/command_line.h"
#include "client/netenv/network_environment.h"

namespace {

struct ServiceHostCase {
  const char* name;
  std::vector<std::string> args;
  // The host and port a lookup without a web-service endpoint of the core reaches; an empty host:
  // the built-in one, as without the option.
  QString host;
  int port;
};

class ServiceHostOption : public ::testing::TestWithParam<ServiceHostCase> {
 protected:
  void TearDown() override { set_public_targets(saved_); }
  const PublicTargets saved_ = public_targets();
};

TEST_P(ServiceHostOption, PointsLookupsWithoutAnEndpointAtTheCommandLinesService) {
  const ServiceHostCase& c = GetParam();
  QString builtin_host;
  int builtin_port = 0;
  service_host_port(nullptr, builtin_host, builtin_port);

  std::vector<const char*> argv = {"Velquor"};
  for (const std::string& arg : c.args) argv.push_back(arg.c_str());
  const CommandLineInterface options(static_cast<int>(argv.size()), argv.data());
  apply_service_host_option(options);

  QString host;
  int port = 0;
  service_host_port(nullptr, host, port);
  EXPECT_EQ(host, c.host.isEmpty() ? builtin_host : c.host);
  EXPECT_EQ(port, c.host.isEmpty() ? builtin_port : c.port);
  // The packet-filter capture's firewall test opens its socket towards the same host.
  EXPECT_EQ(public_targets().firewallProbeHost,
            c.host.isEmpty() ? saved_.firewallProbeHost : c.host);
}

const ServiceHostCase kServiceHostCases[] = {
    {"WithoutTheOptionTheBuiltInHost", {"--logging"}, {}, 0},
    {"HostAndPort", {"--ws", "localhost:40179"}, QStringLiteral("localhost"), 40179},
    {"HostAloneIsPort443", {"--ws=127.0.0.1"}, QStringLiteral("127.0.0.1"), 443},
};

INSTANTIATE_TEST_SUITE_P(Cases, ServiceHostOption, ::testing::ValuesIn(kServiceHostCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
