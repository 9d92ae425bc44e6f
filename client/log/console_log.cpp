/*
 * Passes log lines to Qt's message output, using two per-thread flags to stop a line from circling
 * between the log and Qt.
 */
#include "client/log/console_log.h"

#include <QDebug>
#include <QMessageLogger>
#include <QUtf8StringView>

namespace {

thread_local bool handing = false;
thread_local bool shown_on_terminal = false;

}  // namespace

bool ConsoleLog::handing_to_qt() { return handing; }

// The earlier value is remembered, so nested objects on one thread restore it in turn.
ConsoleLog::ShownOnTerminal::ShownOnTerminal(bool shown) : before_(shown_on_terminal) {
  shown_on_terminal = shown;
}

ConsoleLog::ShownOnTerminal::~ShownOnTerminal() { shown_on_terminal = before_; }

void ConsoleLog::write(LogLevel level, const std::string& text) {
  if (shown_on_terminal || handing) return;
  // If Qt's message handler logs on this thread meanwhile, the nested write() returns at once
  // instead of recursing.
  handing = true;
  const QUtf8StringView view(text.data(), static_cast<qsizetype>(text.size()));
  QMessageLogger logger(nullptr, 0, nullptr);
  switch (level) {
    case LogLevel::Error:
      logger.critical().noquote() << view;
      break;
    case LogLevel::Warning:
      logger.warning().noquote() << view;
      break;
    case LogLevel::Notice:
    case LogLevel::Info:
      logger.info().noquote() << view;
      break;
    case LogLevel::Debug:
      logger.debug().noquote() << view;
      break;
    default:
      break;
  }
  handing = false;
}
