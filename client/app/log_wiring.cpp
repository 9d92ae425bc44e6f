/*
 * Attaches log writers according to the command line and writes the opening lines of a run.
 * add_log_writers handles diagnostics first, as the only part that can fail, then the debug
 * console, then the file and terminal writers. The log is fetched only once an option needs it,
 * and the branches share that pointer.
 */
#include "client/app/log_wiring.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

#include <cstdio>
#include <memory>
#include <thread>

#include "client/app/client_context.h"
#include "client/app/command_line.h"
#include "client/app/velquor_app.h"
#include "client/common/command_line_options.h"
#include "client/diagnostics/diagnostics.h"
#include "client/log/log.h"
#include "client/log/log_writers.h"
#include "client/system/wmi.h"

namespace {

// Sends two messages in a fixed order, "start" and then "network_adapters"; the second goes out as
// an empty array when no adapter is found. It needs the diagnostics connection to be made already.
void send_diagnostics_start_report(const RunFacts& facts, SystemManagement& management) {
  QJsonObject start;
  start.insert(QStringLiteral("version"), QString::fromStdString(facts.version));
  start.insert(QStringLiteral("os"), facts.os);
  // The cast picks a signed 64-bit JSON number, as QJsonValue has no constructor for unsigned int.
  // The count may be 0 when the system cannot tell it.
  start.insert(QStringLiteral("concurrency"),
               static_cast<qint64>(std::thread::hardware_concurrency()));
  diagnostics_send_json("start", start);

  QJsonArray adapters;
  for (const auto& adapter : wmi_list_physical_network_adapters(management)) {
    QJsonObject entry;
    entry.insert(QStringLiteral("device_id"), adapter.deviceId);
    entry.insert(QStringLiteral("product_name"), adapter.productName);
    adapters.append(entry);
  }
  diagnostics_send_json("network_adapters", adapters);
}

}  // namespace

bool add_log_writers(const CommandLineInterface& options, VelquorApp& app, const RunFacts& facts,
                     SystemManagement& management) {
  std::shared_ptr<Log> log;
  if (has_command_line_option(command_line_option::diagnostics)) {
    auto diagnostics = Diagnostics::instance();
    // The system tells whose program the receiver is: the channel sends to this user's alone.
    if (app.context()) diagnostics->setPeerOwners(app.context()->platform().local_peer_owners);
    // The owner check is handed over before connecting, so it is in place for the first contact. A
    // failure goes to the standard error and returns before this function has added any writer.
    if (!diagnostics->connect(options.diagnostics)) {
      std::fprintf(stderr, "Velquor: Cannot connect to the diagnostics server at %s\n",
                   diagnostics->connectError().c_str());
      return false;
    }
    log = Log::instance();
    log->add_writer(diagnostics);
    send_diagnostics_start_report(facts, management);
  }
  if (has_command_line_option(command_line_option::debug_banners)) {
    auto console = std::make_shared<QmlConsoleLog>(&app);
    console->add_filter("[ImagesCache]");
    console->add_filter("BannerCarousel");
    console->add_filter("[RemoteConfig]");
    // Still null here unless the diagnostics branch has already fetched the log.
    if (!log) log = Log::instance();
    log->add_writer(console);
  }
  if (has_command_line_option(command_line_option::logging)) {
    if (!log) log = Log::instance();
    log->add_file_writer("client.log", 0);
    if (logs_to_console()) log->add_writer(std::make_shared<ConsoleLog>());
  }
  return true;
}

// Both options are required: asking for console output without logging gives false, the same
// condition under which add_log_writers adds its ConsoleLog.
bool logs_to_console() {
  return has_command_line_option(command_line_option::logging) &&
         has_command_line_option(command_line_option::log_to_console);
}

void log_startup_lines(const RunFacts& facts) {
  log_info(
      "Started: " +
      QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss dd/MM/yyyy")).toStdString());
  log_info("Version: " + facts.version);
  log_info("Executable: " + QCoreApplication::applicationFilePath().toStdString());
  log_info(facts.os.toStdString());
  log_info("Hardware concurrency: " + std::to_string(std::thread::hardware_concurrency()));
  std::string line = "Arguments: ";
  // Arguments are joined without quotes, each followed by a space: "a b" and "c" are logged as "a
  // b c ", so the line does not show where one argument ends.
  for (const auto& argument : facts.arguments) line += argument + " ";
  log_info(line);
}
