#pragma once

#include <QPointer>

#include <atomic>
#include <string>
#include <vector>

#include "client/log/log.h"

class QObject;

// Turns selected lines into coloured rich-text lines for the in-app console window by emitting
// the signal newLogLine(QString) of the target object (the application object by default).
class QmlConsoleLog : public Log::Writer {
 public:
  explicit QmlConsoleLog(QObject* target = nullptr);

  // Throws std::logic_error once the first line has been written.
  void add_filter(const std::string& text);

  void write(LogLevel level, const std::string& text) override;

 private:
  bool passes(const std::string& text) const;

  std::atomic<bool> started_{false};
  std::vector<std::string> filters_;
  QPointer<QObject> target_;
  bool has_target_;
};
