#include <QLoggingCategory>
#include <QString>

#include <atomic>
#include <cstdlib>
#include <cstring>

#include "client/log/console_log.h"
#include "client/log/log.h"
#include "libvelquor/api/log.h"

namespace {

constexpr char kLibraryPrefix[] = "[libvelquor] ";

void log_library_line(LogLevel level, const char* text) {
  std::string line = kLibraryPrefix;
  if (text) line += text;
  log_message(level, line, false);
}

QtMessageHandler& previous_qt_handler() {
  static QtMessageHandler handler = nullptr;
  return handler;
}

std::atomic<bool>& qt_messages_on_terminal() {
  static std::atomic<bool> shown{true};
  return shown;
}

}  // namespace

void library_log_debug_handler(const char* text) { log_library_line(LogLevel::Debug, text); }
void library_log_warning_handler(const char* text) { log_library_line(LogLevel::Warning, text); }
void library_log_error_handler(const char* text) { log_library_line(LogLevel::Error, text); }

void qt_message_to_log(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  QtMessageHandler previous = previous_qt_handler();
  // A line of the log on its way to the terminal through the console writer: shown, and not
  // logged a second time.
  if (ConsoleLog::handing_to_qt()) {
    if (previous) previous(type, context, message);
    return;
  }
  // The pages' console.info lines go to the log alone (the console writer, where one runs,
  // shows them from there); everything else reaches the terminal here.
  const bool page_information =
      type == QtInfoMsg && context.category &&
      (std::strcmp(context.category, "qml") == 0 || std::strcmp(context.category, "js") == 0);
  // Debug lines someone asked for (QT_LOGGING_RULES) are not the log's, nor is a fatal error
  // that ends the program: those reach the terminal whatever it shows; the rest only where the
  // terminal shows the log, or no log takes them.
  const bool to_terminal = type == QtDebugMsg || type == QtFatalMsg || !log_exists() ||
                           qt_messages_on_terminal().load(std::memory_order_relaxed);
  const bool shown = previous && !page_information && to_terminal;
  if (shown) previous(type, context, message);

  LogLevel level;
  switch (type) {
    case QtWarningMsg:
      level = LogLevel::Warning;
      break;
    case QtCriticalMsg:
    case QtFatalMsg:
      level = LogLevel::Error;
      break;
    case QtInfoMsg:
      level = LogLevel::Info;
      break;
    default:
      return;
  }
  if (!log_exists()) return;
  // Where the message came from: its file, line and function where Qt names them (the pages'
  // messages, a build that records them), else its category (Qt's own messages of a release
  // build: "qt.qpa.xcb: ..."), else nothing. One substitution pass, so a "%1" inside the message
  // text stays as it is.
  QString line;
  if (context.file && *context.file) {
    line = QStringLiteral("%1:%2 %3: %4")
               .arg(QString::fromUtf8(context.file), QString::number(context.line),
                    QString::fromUtf8(context.function ? context.function : ""), message);
  } else if (context.category && *context.category &&
             std::strcmp(context.category, "default") != 0) {
    line = QStringLiteral("%1: %2").arg(QString::fromUtf8(context.category), message);
  } else {
    line = message;
  }
  const ConsoleLog::ShownOnTerminal once(shown);
  log_message(level, line.toStdString(), false);
}

void install_qt_message_handler() {
  QtMessageHandler previous = qInstallMessageHandler(qt_message_to_log);
  // Installing twice must not make the handler call itself.
  if (previous != qt_message_to_log) previous_qt_handler() = previous;
}

void show_qt_messages_on_terminal(bool shown) {
  qt_messages_on_terminal().store(shown, std::memory_order_relaxed);
}

void hide_qt_debug_output(bool console_log) {
  QLoggingCategory::setFilterRules(console_log ? QStringLiteral("*.debug=false\ndefault.debug=true")
                                               : QStringLiteral("*.debug=false"));
}

void install_library_log_handlers() {
  velquor_log_set_debug_handler(library_log_debug_handler);
  // A line per packet of a game's traffic only where someone asks for it: VELQUOR_LOG_TRACE=1.
  const char* trace = std::getenv("VELQUOR_LOG_TRACE");
  if (trace && *trace && std::strcmp(trace, "0") != 0) {
    velquor_log_set_trace_handler(library_log_debug_handler);
  }
  velquor_log_set_warning_handler(library_log_warning_handler);
  velquor_log_set_error_handler(library_log_error_handler);
}
