#include "client/host/startup_options.h"

#include <QStringList>
#include <QSysInfo>

#include <cstdlib>
#include <exception>

#include "client/common/program_version.h"
#include "client/log/log.h"
#include "client/platform/machine_identity.h"
#include "libvelquor/api/api.h"
#include "libvelquor/api/startup_options.h"
#include "libvelquor/webservice/web_service.h"

namespace {

// One query of the machine's security products; any failure leaves the field empty.
template <typename Query>
std::string product_name(Query query) {
  try {
    return query().toStdString();
  } catch (const std::exception&) {
    return {};
  }
}

void add_restricted_bridges(const std::string& value, libvelquor::StartupOptions& options) {
  if (value.empty()) return;
  const QStringList parts = QString::fromStdString(value).split(',', Qt::SkipEmptyParts);
  for (const QString& part : parts) {
    bool ok = false;
    const int id = part.toInt(&ok, 10);
    if (ok) {
      options.allowed_bridge_ids.insert(libvelquor::BridgeServerID(id));
    } else if (log_exists()) {
      log_error("Bad restricted bridge ID: " + part.toStdString());
    }
  }
}

void add_server_branches(const LibraryCommandLine& command_line,
                         libvelquor::StartupOptions& options) {
  const std::string& use = command_line.use_server_git_branch;
  const std::string& add = command_line.add_server_git_branch;
  if (!use.empty() && !add.empty()) {
    if (log_exists()) {
      log_error(
          "Not allowed to specify both servers to use and servers to add at the same time (use "
          "only one option).");
    }
    return;
  }
  if (use.empty() && add.empty()) return;
  options.git_branch_usage_mode =
      use.empty() ? libvelquor::GitBranchUsageMode::add : libvelquor::GitBranchUsageMode::use;
  // Every part counts, empty ones too.
  const std::string& list = use.empty() ? add : use;
  std::size_t begin = 0;
  for (;;) {
    const std::size_t comma = list.find(',', begin);
    options.git_branches.insert(list.substr(begin, comma - begin));
    if (comma == std::string::npos) break;
    begin = comma + 1;
  }
}

}  // namespace

std::shared_ptr<libvelquor::StartupOptions> make_startup_options(
    const StartupIdentity& identity, const LibraryCommandLine& command_line,
    MachineIdentity& machine, bool is_mobile_isp, const std::string& recaptcha_token) {
  auto options = std::make_shared<libvelquor::StartupOptions>();
  options->email = identity.email.toStdString();
  options->hwid = identity.hwid;
  options->hwid2 = machine.processor_id();
  options->language = identity.language_tag.toStdString();
  options->client_version = velquor_program_version;
  options->os_version =
      QStringLiteral("%1 %2")
          .arg(QSysInfo::prettyProductName(),
               QSysInfo::WordSize == 64 ? QStringLiteral("64-bit") : QStringLiteral("32-bit"))
          .toStdString();
  // The client identifier travels as the login request's user agent.
  options->user_agent = std::string("desktop-client/") + options->client_version;
  options->is_mobile_isp = is_mobile_isp;
  options->captcha_token = recaptcha_token;
  options->antivirus = product_name([&] { return machine.antivirus_product_name(); });
  options->firewall = product_name([&] { return machine.firewall_product_name(); });
  add_restricted_bridges(command_line.bs_to_use, *options);
  add_server_branches(command_line, *options);
  return options;
}

std::optional<std::pair<std::string, uint16_t>> webservice_override_endpoint(
    const std::string& ws) {
  if (ws.empty()) return std::nullopt;
  std::string host = ws;
  uint16_t port = 443;
  if (const std::size_t colon = ws.find(':'); colon != std::string::npos) {
    host = ws.substr(0, colon);
    // As atoi reads it: an empty or non-numeric port is 0.
    port = static_cast<uint16_t>(std::atoi(ws.c_str() + colon + 1));
  }
  return std::make_pair(std::move(host), port);
}

void apply_webservice_override(const std::string& ws, const std::shared_ptr<libvelquor::API>& api) {
  const auto endpoint = webservice_override_endpoint(ws);
  if (!endpoint) return;
  const auto& [host, port] = *endpoint;
  if (log_exists()) {
    log_debug_format(make_log_format("Use WebService from CLI: host=%1%, port=%2%") % host % port);
  }
  const char* hosts[] = {host.c_str()};
  const uint16_t ports[] = {port};
  api->web_service->set_endpoints_threadsafe(hosts, ports, 1);
}
