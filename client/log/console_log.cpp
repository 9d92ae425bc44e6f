#include "client/log/console_log.h"

#include <QDebug>
#include <QMessageLogger>
#include <QUtf8StringView>

void ConsoleLog::write(LogLevel level, const std::string& text) {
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
}
