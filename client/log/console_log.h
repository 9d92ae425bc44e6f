#pragma once

#include "client/log/log.h"

// Hands each line to Qt's message output at the matching severity, where the program's Qt
// message handler shows it on the terminal. Each line gets there once: the Qt bridge logs no line
// that this writer hands to Qt, and this writer skips the Qt messages that the bridge has shown
// on the terminal already.
class ConsoleLog : public Log::Writer {
 public:
  void write(LogLevel level, const std::string& text) override;

  // Whether the calling thread is inside write(), handing a line of the log to Qt.
  static bool handing_to_qt();

  // While one lives on a thread, the lines logged there are on the terminal already: the Qt
  // bridge holds one while it logs a Qt message that it passed to the handler before it.
  class ShownOnTerminal {
   public:
    explicit ShownOnTerminal(bool shown);
    ~ShownOnTerminal();
    ShownOnTerminal(const ShownOnTerminal&) = delete;
    ShownOnTerminal& operator=(const ShownOnTerminal&) = delete;

   private:
    bool before_;
  };
};
