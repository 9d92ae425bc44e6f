#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QObject;

// The facts about the signed-in user that an alert program sees as its "user" object.
struct AlertUser {
  QString email;
  int id = 0;
  QString region;
  QString countryCode;
  QString city;
  QString asn;
  QString isp;
  int vipDays = 0;
  QString billingCycle;
  QString clientLanguage;
  bool hasIspContract = false;
};

// The outcome of one alert program: title and content, or an error.
struct AlertScriptResult {
  QString title;
  QString content;
  QString error;
};

// The data an alert program may allocate: a script runner cannot take more of the machine.
inline constexpr std::uint64_t kAlertScriptMemoryBytes = 256ull << 20;
// The longest title or content a runner hands back.
inline constexpr qsizetype kAlertScriptMaxResultChars = 64 * 1024;

// Runs one alert program in a fresh script engine of this process, with the user's facts as
// "user" and an empty "alert" object, for at most `time_limit_ms` (interrupted from a watchdog
// thread). Nothing here bounds what the program allocates: the program runs it only in its
// script runner (velquor-alert-script), whose memory the system limits. A QCoreApplication must
// exist.
AlertScriptResult run_alert_script(const QString& script, const AlertUser& user, int time_limit_ms);

// Runs one alert program in the script runner at `runner` (velquor-alert-script): a process of
// its own whose memory the system limits, given the program, the facts and the time limit, and
// ended when it takes much longer. A runner that cannot start, is stopped, or ends without a
// reply (a program that ran out of memory ends it) gives an error; the caller goes on either way.
// Blocks for at most the time limit and a few seconds.
AlertScriptResult run_in_script_runner(const QString& runner, const QString& script,
                                       const AlertUser& user, int time_limit_ms);
// The same without waiting: the runner is a child of `context` (killed if it still runs when
// that goes), and `done` runs once with the outcome, later, on the event loop of `context`'s
// thread, unless `context` has gone first.
void start_in_script_runner(const QString& runner, const QString& script, const AlertUser& user,
                            int time_limit_ms, QObject* context,
                            std::function<void(const AlertScriptResult&)> done);

// The script runner's conversation: one request on its standard input (the program, the facts and
// the time limit, as JSON), one reply on its standard output.
QByteArray alert_script_request(const QString& script, const AlertUser& user, int time_limit_ms);
struct AlertScriptRequest {
  QString script;
  AlertUser user;
  int timeLimitMs = 0;
};
std::optional<AlertScriptRequest> read_alert_script_request(const QByteArray& bytes);
QByteArray alert_script_reply(const AlertScriptResult& result);
std::optional<AlertScriptResult> read_alert_script_reply(const QByteArray& bytes);
