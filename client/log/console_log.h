#pragma once

#include "client/log/log.h"

// Hands each line to Qt's message output at the matching severity.
class ConsoleLog : public Log::Writer {
 public:
  void write(LogLevel level, const std::string& text) override;
};
