#pragma once

#include <QString>

#include <string>
#include <vector>

class CommandLineInterface;
class SystemManagement;
class VelquorApp;

// What the start-up lines and the diagnostics' start report tell of this run.
struct RunFacts {
  std::string version;
  QString os;
  std::vector<std::string> arguments;
};

// The log's writers the command line asks for: the diagnostics sender (with its start report),
// the in-app console of --debug-banners, the file and the console. Without any of them there is
// no log. False when the diagnostics sender cannot connect (the program then ends).
bool add_log_writers(const CommandLineInterface& options, VelquorApp& app, const RunFacts& facts,
                     SystemManagement& management);

// Whether the command line attaches the console writer: "log-to-console" with "logging".
bool logs_to_console();

// The first lines of a log: when, what and how the program was started.
void log_startup_lines(const RunFacts& facts);
