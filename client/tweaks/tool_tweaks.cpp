#include "client/tweaks/tool_tweaks.h"

#include <QDir>
#include <QStringList>

#include <chrono>
#include <optional>

#include "client/log/log.h"
#include "client/platform/command_runner.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kQueryLimit = 30000ms;
// A service change waits for the service manager, which answers within its own limits.
constexpr auto kServiceLimit = 120000ms;
// The service manager's answers for "is not started" and "is already running".
constexpr int kServiceNotActive = 1062;
constexpr int kServiceAlreadyRunning = 1056;

QString tool(const SystemTools& tools, const char* name) {
  return QDir(tools.system_folder).filePath(QString::fromLatin1(name));
}

// The tool's standard output when it finished in time; nothing otherwise.
std::optional<QString> run_query(SystemTools& tools, const char* program,
                                 const QStringList& arguments) {
  const CommandResult result = tools.commands.run(tool(tools, program), arguments, kQueryLimit);
  if (!result.started || !result.finished) return std::nullopt;
  return QString::fromUtf8(result.standard_output);
}

// The exit code as the system's process execution reports it: -2 not started, -1 crashed or
// ended at its limit.
int run_step(SystemTools& tools, const QStringList& arguments) {
  const CommandResult result = tools.commands.run(tool(tools, "sc.exe"), arguments, kServiceLimit);
  if (!result.started) return -2;
  if (!result.finished) return -1;
  return result.exit_code;
}

bool is_running(SystemTools& tools, const char* service) {
  const auto output =
      run_query(tools, "sc.exe", {QStringLiteral("queryex"), QString::fromLatin1(service)});
  if (!output) return false;
  return (output->contains(QLatin1String("RUNNING")) ||
          output->contains(QLatin1String("START_PENDING"))) &&
         !output->contains(QLatin1String("STOP_PENDING"));
}

// Disabling: stop, then set the start type whatever the stop answered (a stopped service
// answers "not started", and its start type must still change). Enabling: set the start type,
// then start. The code of the step that decided the outcome is logged.
bool set_service_disabled(SystemTools& tools, const char* service, const char* enable_start,
                          const char* label, bool disable) {
  const QString name = QString::fromLatin1(service);
  int code = 0;
  bool ok = false;
  if (disable) {
    const int stop = run_step(tools, {QStringLiteral("stop"), name});
    const int config =
        run_step(tools, {QStringLiteral("config"), name, QStringLiteral("start=disabled")});
    ok = config == 0 && (stop == 0 || stop == kServiceNotActive);
    code = config != 0 ? config : stop;
    // A refused start type leaves the service as it was: one this call stopped runs again.
    if (config != 0 && stop == 0) run_step(tools, {QStringLiteral("start"), name});
  } else {
    code = run_step(tools, {QStringLiteral("config"), name,
                            QStringLiteral("start=") + QString::fromLatin1(enable_start)});
    if (code == 0) {
      const int start = run_step(tools, {QStringLiteral("start"), name});
      code = start == kServiceAlreadyRunning ? 0 : start;
    }
    ok = code == 0;
  }
  log_info_format(make_log_format("Command to %1% %2% returned %3%") %
                  (disable ? "disabled" : "enabled") % label % code);
  return ok;
}

}  // namespace

bool is_ntfs_last_access_disabled(SystemTools& tools) {
  const auto output = run_query(
      tools, "fsutil.exe",
      {QStringLiteral("behavior"), QStringLiteral("query"), QStringLiteral("disableLastAccess")});
  const bool disabled = output && output->contains(QLatin1String("DisableLastAccess = 1")) &&
                        !output->contains(QLatin1String("DisableLastAccess = 0"));
  log_info(std::string("File last-access updates: ") + (disabled ? "Disabled" : "Enabled"));
  return disabled;
}

bool set_ntfs_last_access_disabled(SystemTools& tools, bool disable) {
  const auto output = run_query(
      tools, "fsutil.exe",
      {QStringLiteral("behavior"), QStringLiteral("set"), QStringLiteral("disableLastAccess"),
       disable ? QStringLiteral("1") : QStringLiteral("0")});
  return output && output->contains(disable ? QLatin1String("DisableLastAccess = 1")
                                            : QLatin1String("DisableLastAccess = 0"));
}

bool is_superfetch_running(SystemTools& tools) { return is_running(tools, "SysMain"); }

bool is_windows_search_running(SystemTools& tools) { return is_running(tools, "WSearch"); }

bool set_superfetch_disabled(SystemTools& tools, bool disable) {
  return set_service_disabled(tools, "SysMain", "auto", "SuperFetch", disable);
}

bool set_windows_search_disabled(SystemTools& tools, bool disable) {
  return set_service_disabled(tools, "wsearch", "delayed-auto", "Windows Search", disable);
}
