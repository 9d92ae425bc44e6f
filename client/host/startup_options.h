#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "client/host/library_command_line.h"

namespace libvelquor {
class API;
struct StartupOptions;
}  // namespace libvelquor

class MachineIdentity;

// Who logs in: read from the signed-in account and the settings by the caller.
struct StartupIdentity {
  QString email;
  std::string hwid;
  // The short tag of the stored language ("en", "pt", "zh_Hans", ...).
  QString language_tag;
};

// The routing library's start-up record for a login (`API::start`) or a repeated login
// (`API::login_again`): identity, client version and platform, the machine's processor and
// security products, and the server restrictions of the command line. The caller adds the
// credentials and callbacks and keeps the record alive until the library's coroutine ends.
// Never fails: a bad command-line element is logged and skipped, a failed query leaves its
// field empty.
std::shared_ptr<libvelquor::StartupOptions> make_startup_options(
    const StartupIdentity& identity, const LibraryCommandLine& command_line,
    MachineIdentity& machine, bool is_mobile_isp, const std::string& recaptcha_token);

// Makes the "ws" value ("host" or "host:port"; 443 without a port) the only web-service
// endpoint of `api`; an empty value changes nothing.
void apply_webservice_override(const std::string& ws, const std::shared_ptr<libvelquor::API>& api);
// The endpoint a "ws" value names (443 without a port); empty for an empty value.
std::optional<std::pair<std::string, uint16_t>> webservice_override_endpoint(const std::string& ws);
