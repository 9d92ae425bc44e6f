#include "client/log/qml_console_log.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QString>

#include <stdexcept>

QmlConsoleLog::QmlConsoleLog(QObject* target) : target_(target), has_target_(target != nullptr) {}

void QmlConsoleLog::add_filter(const std::string& text) {
  if (started_.load()) throw std::logic_error("Filters cannot be set after log starts");
  filters_.push_back(text);
}

bool QmlConsoleLog::passes(const std::string& text) const {
  if (filters_.empty()) return true;
  for (const auto& filter : filters_) {
    if (text.find(filter) != std::string::npos) return true;
  }
  return false;
}

void QmlConsoleLog::write(LogLevel level, const std::string& text) {
  started_.store(true);
  // Unmatched lines are dropped before any Qt string is built.
  if (!passes(text)) return;

  const char* colour = level == LogLevel::Error     ? "red"
                       : level == LogLevel::Warning ? "orange"
                                                    : "";
  // Escaped: lines carry server-supplied text, which must not become markup in the console.
  const QString line =
      QStringLiteral("<font color='%1'>[%2] %3</font>")
          .arg(QString::fromLatin1(colour), QString::fromLatin1(log_level_name(level)),
               QString::fromStdString(text).toHtmlEscaped());
  QObject* target = has_target_ ? target_.data() : QCoreApplication::instance();
  if (!target) return;
  // Emitted from the logging thread; Qt queues it to receivers on the GUI thread.
  QMetaObject::invokeMethod(target, "newLogLine", Qt::DirectConnection, Q_ARG(QString, line));
}
