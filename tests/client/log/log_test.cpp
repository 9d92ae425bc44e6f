/*
 * Checks the process-wide log: when it comes into being, which levels pass, in what order writers
 * are served, and how formatted, library and Qt messages enter it. Most tests create the log with
 * Log::instance(), attach a recording writer and compare the recorded lines. The Qt tests also put
 * a recorder beneath the message handler, which shows what would have gone to the terminal. Log,
 * handler and terminal switch are shared state, so each test has to start clean and put back what
 * it changed.
 */
#include "client/log/log.h"

#include <QMessageLogger>
#include <QString>

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

#include "tests/client/support/log_capture.h"

namespace {

// The test framework makes a new object for each test, so the WithoutLog base gives every one of
// them a start without a log.
class LogTest : public ::testing::Test, public WithoutLog {};

TEST_F(LogTest, WithoutLogNothingIsDeliveredAndNothingExists) {
  EXPECT_FALSE(log_exists());
  EXPECT_TRUE(log_instance_is_null());
  // Logging does not create the log as a side effect; the line is dropped and log_exists() stays
  // false.
  log_error("lost");
  log_debug_format(make_log_format("[Test] %1%") % 1);
  EXPECT_FALSE(log_exists());
}

TEST_F(LogTest, LevelNames) {
  EXPECT_STREQ(log_level_name(LogLevel::Error), "Error");
  EXPECT_STREQ(log_level_name(LogLevel::Warning), "Warning");
  EXPECT_STREQ(log_level_name(LogLevel::Notice), "Notice");
  // Padded to five characters, the length of Error and Debug, so that those lines align; the
  // longer Warning and Notice stay as they are.
  EXPECT_STREQ(log_level_name(LogLevel::Info), "Info ");
  EXPECT_STREQ(log_level_name(LogLevel::Debug), "Debug");
  EXPECT_STREQ(log_level_name(static_cast<LogLevel>(5)), "???");
  EXPECT_STREQ(log_level_name(static_cast<LogLevel>(-1)), "???");
}

TEST_F(LogTest, EachLevelFunctionLogsAtItsLevel) {
  auto writer = std::make_shared<RecordingWriter>();
  Log::instance()->add_writer(writer);
  log_error("e");
  log_warning("w");
  log_notice("n");
  log_info("i");
  log_debug("d");
  const std::vector<std::pair<LogLevel, std::string>> expected = {{LogLevel::Error, "e"},
                                                                  {LogLevel::Warning, "w"},
                                                                  {LogLevel::Notice, "n"},
                                                                  {LogLevel::Info, "i"},
                                                                  {LogLevel::Debug, "d"}};
  EXPECT_EQ(writer->lines, expected);
}

TEST_F(LogTest, SecondInstanceLogsAnErrorAndReturnsTheSameLog) {
  auto log = Log::instance();
  auto writer = std::make_shared<RecordingWriter>();
  log->add_writer(writer);
  // The error goes through the log that already exists, so the writer has to be attached before
  // this call. For the same reason tests that compare all recorded lines call instance() once and
  // keep or use the result directly.
  auto again = Log::instance();
  EXPECT_EQ(again, log);
  EXPECT_TRUE(writer->contains(LogLevel::Error, "Log has been already created"));
}

TEST_F(LogTest, ThresholdDropsLevelsAboveDebugAndPassesNegativeOnes) {
  auto writer = std::make_shared<RecordingWriter>();
  Log::instance()->add_writer(writer);
  log_message(static_cast<LogLevel>(5), "too verbose", false);
  log_message(static_cast<LogLevel>(-1), "negative", false);
  ASSERT_EQ(writer->lines.size(), 1u);
  EXPECT_EQ(writer->lines[0].second, "negative");
  EXPECT_STREQ(log_level_name(writer->lines[0].first), "???");
}

TEST_F(LogTest, NewestWriterFirstAndFlushRightAfterEachWrite) {
  // Both writers append to this one list, which makes the order between them visible; their own
  // events lists show only what each received.
  std::vector<std::string> order;
  auto first = std::make_shared<RecordingWriter>("first", &order);
  auto second = std::make_shared<RecordingWriter>("second", &order);
  auto log = Log::instance();
  log->add_writer(first);
  log->add_writer(second);
  // Only this line asks for a flush, hence write, flush, write in each writer: the flush comes
  // before the next line and not at the end.
  log_info("a", true);
  log_info("b");
  EXPECT_EQ(order, (std::vector<std::string>{"second", "first", "second", "first"}));
  EXPECT_EQ(first->events, (std::vector<std::string>{"write", "flush", "write"}));
  EXPECT_EQ(second->events, (std::vector<std::string>{"write", "flush", "write"}));
}

class ThrowingWriter : public Log::Writer {
 public:
  void write(LogLevel, const std::string&) override { throw std::runtime_error("disk gone"); }
};

TEST_F(LogTest, ThrowingWriterEndsDeliveryOfThatLineOnly) {
  auto earlier = std::make_shared<RecordingWriter>();
  auto log = Log::instance();
  log->add_writer(earlier);
  // Added last and therefore served first, so its exception ends the delivery before the earlier
  // writer gets the line. The exception itself must not reach the code that logs.
  log->add_writer(std::make_shared<ThrowingWriter>());
  EXPECT_NO_THROW(log_error("x"));
  EXPECT_TRUE(earlier->lines.empty());
}

TEST_F(LogTest, FormatsNeverThrowOnWrongArgumentCounts) {
  auto writer = std::make_shared<RecordingWriter>();
  Log::instance()->add_writer(writer);
  // One argument short: the text up to the gap is kept, and only this beginning is compared, with
  // rfind at position 0 serving as a starts-with test.
  log_info_format(make_log_format("[Test] %1% and %2%") % "one");
  // One argument too many: the surplus is ignored and the line reads [Test] one.
  log_warning_format(make_log_format("[Test] %1%") % "one" % "two");
  log_error_format(make_log_format("[Test] %1%") % 42);
  ASSERT_EQ(writer->lines.size(), 3u);
  EXPECT_EQ(writer->lines[0].first, LogLevel::Info);
  EXPECT_EQ(writer->lines[0].second.rfind("[Test] one and ", 0), 0u);
  EXPECT_EQ(writer->lines[1], std::make_pair(LogLevel::Warning, std::string("[Test] one")));
  EXPECT_EQ(writer->lines[2], std::make_pair(LogLevel::Error, std::string("[Test] 42")));
}

TEST_F(LogTest, LibraryLinesArePrefixedAtTheirLevel) {
  auto writer = std::make_shared<RecordingWriter>();
  Log::instance()->add_writer(writer);
  library_log_debug_handler("dbg");
  library_log_warning_handler("warn");
  library_log_error_handler("Bridge pool failed");
  const std::vector<std::pair<LogLevel, std::string>> expected = {
      {LogLevel::Debug, "[libvelquor] dbg"},
      {LogLevel::Warning, "[libvelquor] warn"},
      {LogLevel::Error, "[libvelquor] Bridge pool failed"}};
  EXPECT_EQ(writer->lines, expected);
}

// Qt's handler is process-wide: each case installs its recorder and restores what it found.
struct QtHandlerScope {
  // Static because Qt takes a plain function pointer as handler, which cannot carry an object. The
  // list therefore outlives a scope, and the constructor has to empty it.
  static std::vector<std::pair<QtMsgType, QString>>& received() {
    static std::vector<std::pair<QtMsgType, QString>> messages;
    return messages;
  }
  static void record(QtMsgType type, const QMessageLogContext&, const QString& message) {
    received().emplace_back(type, message);
  }
  QtHandlerScope() {
    received().clear();
    // The recorder goes in first, so that the bridge installed next finds it as the previous
    // handler and passes messages on to it. In the other order the recorder would replace the
    // bridge and nothing would reach the log.
    original = qInstallMessageHandler(record);
    install_qt_message_handler();
  }
  // Puts back the handler from before the recorder, which removes the bridge and the recorder in
  // one step.
  ~QtHandlerScope() { qInstallMessageHandler(original); }
  QtMessageHandler original;
};

TEST_F(LogTest, QtMessagesReachTheLogAndThePreviousHandler) {
  auto writer = std::make_shared<RecordingWriter>();
  Log::instance()->add_writer(writer);
  QtHandlerScope scope;
  QMessageLogger("widget.cpp", 42, "void Widget::show()").warning("went %s", "wrong");
  QMessageLogger("widget.cpp", 43, "f").critical("bad %d", 100);
  QMessageLogger("widget.cpp", 44, "f").info("%s", "info");
  QMessageLogger("widget.cpp", 45, "f").debug("%s", "debug only");
  // With no file and no category of its own the message gets no prefix, and the %1 in it must come
  // through as plain text.
  QMessageLogger(nullptr, 0, nullptr).warning("%s", "no context %1");

  const std::vector<std::pair<LogLevel, std::string>> expected = {
      {LogLevel::Warning, "widget.cpp:42 void Widget::show(): went wrong"},
      {LogLevel::Error, "widget.cpp:43 f: bad 100"},
      {LogLevel::Info, "widget.cpp:44 f: info"},
      {LogLevel::Warning, "no context %1"}};
  EXPECT_EQ(writer->lines, expected);
  // The recorder gets all five messages but the log only four: Qt debug output goes to the
  // previous handler alone, without the file and line prefix.
  ASSERT_EQ(QtHandlerScope::received().size(), 5u);
  EXPECT_EQ(QtHandlerScope::received()[3], std::make_pair(QtDebugMsg, QString("debug only")));
}

// A program whose log is not on the terminal keeps Qt's lines in the log alone; debug lines asked
// for, and the lines of a run without a log, still reach the terminal.
TEST_F(LogTest, QtMessagesStayOffTheTerminalWhereTheLogIsNotShownThere) {
  auto writer = std::make_shared<RecordingWriter>();
  Log::instance()->add_writer(writer);
  QtHandlerScope scope;
  show_qt_messages_on_terminal(false);
  QMessageLogger("socket.cpp", 7, "f").warning("%s", "bind() was not called");
  QMessageLogger("socket.cpp", 8, "f").critical("%s", "broken");
  QMessageLogger("socket.cpp", 9, "f").info("%s", "fyi");
  QMessageLogger("socket.cpp", 10, "f").debug("%s", "asked for");
  // The switch is process-wide, so it is turned back on before the checks; an ASSERT that fails
  // leaves the test at once and would skip it.
  show_qt_messages_on_terminal(true);

  // Warning, critical and info go to the log only, and the debug message to the terminal only, so
  // each of the four is delivered exactly once.
  ASSERT_EQ(writer->lines.size(), 3u);
  EXPECT_EQ(writer->lines[0], std::make_pair(LogLevel::Warning,
                                             std::string("socket.cpp:7 f: bind() was not called")));
  ASSERT_EQ(QtHandlerScope::received().size(), 1u);
  EXPECT_EQ(QtHandlerScope::received()[0], std::make_pair(QtDebugMsg, QString("asked for")));
}

TEST_F(LogTest, QtMessagesWithoutLogGoOnlyToThePreviousHandler) {
  QtHandlerScope scope;
  show_qt_messages_on_terminal(false);
  QMessageLogger("a.cpp", 1, "f").warning("%s", "hello");
  show_qt_messages_on_terminal(true);
  // The bridge does not create a log either. With none to take the line, it reaches the terminal
  // although the switch is off, so it is not lost.
  EXPECT_FALSE(log_exists());
  ASSERT_EQ(QtHandlerScope::received().size(), 1u);
}

}  // namespace
