#pragma once

#include <QtCore/qlogging.h>

#include <boost/format.hpp>
#include <filesystem>
#include <forward_list>
#include <memory>
#include <string>

// Severity of a log line; a lower number is more severe.
enum class LogLevel : int { Error = 0, Warning = 1, Notice = 2, Info = 3, Debug = 4 };

// "Error", "Warning", "Notice", "Info " (padded to five characters), "Debug"; "???" otherwise.
const char* log_level_name(LogLevel level);

// Lines of a level above this are dropped. Fixed at Debug: writers are chosen by options alone.
inline constexpr int log_threshold = 4;

// The program's single log. It exists only when a command-line option asks for a writer.
class Log {
 public:
  class Writer {
   public:
    virtual ~Writer();
    virtual void write(LogLevel level, const std::string& text) = 0;
    virtual void flush();
  };

  // Creates the log on the first call; later calls log an error and return the existing log.
  static std::shared_ptr<Log> instance();

  // Writers are attached during start-up only, each in front of those attached before.
  void add_writer(std::shared_ptr<Writer> writer);
  // Builds a FileLog in place; when its constructor throws, the list stays as it was.
  void add_file_writer(const std::filesystem::path& path, int append);

  const std::forward_list<std::shared_ptr<Writer>>& writers() const { return writers_; }

 private:
  friend void log_message(LogLevel level, const std::string& text, bool flush);
  friend void reset_log_for_testing();
  Log() = default;

  std::forward_list<std::shared_ptr<Writer>> writers_;
};

bool log_exists();
inline bool log_instance_is_null() { return !log_exists(); }

// Delivers one line to every writer, newest writer first. Never throws.
void log_message(LogLevel level, const std::string& text, bool flush);

inline void log_error(const std::string& text, bool flush = false) {
  log_message(LogLevel::Error, text, flush);
}
inline void log_warning(const std::string& text, bool flush = false) {
  log_message(LogLevel::Warning, text, flush);
}
inline void log_notice(const std::string& text, bool flush = false) {
  log_message(LogLevel::Notice, text, flush);
}
inline void log_info(const std::string& text, bool flush = false) {
  log_message(LogLevel::Info, text, flush);
}
inline void log_debug(const std::string& text, bool flush = false) {
  log_message(LogLevel::Debug, text, flush);
}

// A format whose argument-count errors are switched off, so a wrong message still gets logged.
boost::format make_log_format(const char* literal);

// Format the text and log it; a format that fails while producing its text logs nothing.
void log_error_format(const boost::format& format);
void log_warning_format(const boost::format& format);
void log_notice_format(const boost::format& format);
void log_info_format(const boost::format& format);
void log_debug_format(const boost::format& format);

// Routing library bridge: prefix "[libvelquor] " and log at the handler's level.
void library_log_debug_handler(const char* text);
void library_log_warning_handler(const char* text);
void library_log_error_handler(const char* text);
// Registers the three handlers with the routing library (which switches its logging on).
void install_library_log_handlers();

// Qt bridge: passes every message to the handler installed before, then logs it when it maps to
// a level (warnings, critical and fatal errors, info) and the log exists. A line that the console
// writer hands to Qt is only passed on: it comes from the log.
void qt_message_to_log(QtMsgType type, const QMessageLogContext& context, const QString& message);
void install_qt_message_handler();
// Whether Qt's warnings, errors and information lines also reach the terminal (the handler
// installed before) while the log takes them: on by default; a program whose log is not shown on
// the terminal keeps them in the log alone, as its own lines are.
void show_qt_messages_on_terminal(bool shown);
// Debug lines of Qt's categories and of the QML console (console.log, console.debug, qDebug) are
// for whoever asks for them with QT_LOGGING_RULES, which overrides this: a user's terminal shows
// warnings, information and what the program itself prints. The program's log is not affected
// (it takes no Qt debug line). With the console writer attached (`console_log`), Qt's default
// category keeps its debug lines: the writer hands the log's Debug lines to Qt through it.
void hide_qt_debug_output(bool console_log);

// Tests only: drops the process-wide log so that each case starts without one.
void reset_log_for_testing();
