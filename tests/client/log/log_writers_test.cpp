/*
 * Checks the three log writers: the file writer with its stamps, permissions and locking, the
 * console writer that goes through Qt's message output, and the one that sends coloured markup to
 * a console window. File tests write into a temporary folder and read the file back, mostly with a
 * clock of their own. Console tests replace Qt's message handler with a recorder, and those about
 * the Qt bridge install it on top afterwards. Window tests collect the lines a signal delivers.
 * Since handler and log belong to the whole process, the tests restore them through scope objects.
 */
#include <QObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "client/log/log_writers.h"
#include "tests/client/support/log_capture.h"

namespace {

// Opens the file anew, so it sees only what a writer has already handed to the system and not what
// is still in that writer's buffer. A file that cannot be opened reads as empty.
std::string read_file(const std::string& path) {
  std::ifstream in(path);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

// A tick is 100 nanoseconds, so 10,000 of them make a millisecond, the factor used in the stamps
// below.
constexpr std::int64_t kTicksPerSecond = 10'000'000;

TEST(FileLogTest, StampSplitsElapsedTimeWithoutWrappingHours) {
  EXPECT_EQ(FileLog::format_stamp(0), "00:00:00.000");
  // 3,723,456 ms are 3,600,000 for one hour, 120,000 for two minutes and 3,456 for the rest, which
  // gives 01:02:03.456.
  EXPECT_EQ(FileLog::format_stamp(3723456 * 10'000LL), "01:02:03.456");
  EXPECT_EQ(FileLog::format_stamp(100 * 3600 * kTicksPerSecond), "100:00:00.000");
  // One tick short of a millisecond: the stamp cuts off and does not round up.
  EXPECT_EQ(FileLog::format_stamp(9999), "00:00:00.000");
  // A clock set back before the start still gives a stamp that fits.
  EXPECT_EQ(FileLog::format_stamp(-5 * kTicksPerSecond), "00:00:00.000");
  // The largest value is about 256 million hours, nine digits, and with the ten characters of
  // minutes, seconds and milliseconds that makes 19.
  EXPECT_LT(FileLog::format_stamp(INT64_MAX).size(), 20u);
}

TEST(FileLogTest, LinesCarryStampLevelNameAndText) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("client.log").toStdString();
  // Starts away from zero, so a stamp taken from the clock itself and not from the time since the
  // log was opened would be 1,000 seconds off.
  std::int64_t now = 1'000 * kTicksPerSecond;
  {
    FileLog log(path, 0, [&now] { return now; });
    now += 3723456 * 10'000LL;
    log.write(LogLevel::Info, "[Test] info");
    log.write(LogLevel::Warning, "w");
    log.write(static_cast<LogLevel>(9), "odd");
    // Every line is on disk without a flush.
    EXPECT_EQ(read_file(path),
              "01:02:03.456 [Info ] [Test] info\n"
              "01:02:03.456 [Warning] w\n"
              "01:02:03.456 [???] odd\n");
  }
}

TEST(FileLogTest, AppendFlagDecidesWhetherOldLinesStay) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("client.log").toStdString();
  auto clock = [] { return std::int64_t{0}; };
  // The writer is a temporary that dies at the end of the statement, so its file is closed before
  // the next one opens it.
  FileLog(path, 0, clock).write(LogLevel::Error, "old");
  FileLog(path, 1, clock).write(LogLevel::Error, "appended");
  EXPECT_EQ(read_file(path), "00:00:00.000 [Error] old\n00:00:00.000 [Error] appended\n");
  FileLog(path, 0, clock).write(LogLevel::Error, "fresh");
  EXPECT_EQ(read_file(path), "00:00:00.000 [Error] fresh\n");
}

TEST(FileLogTest, TheFileIsTheUsersAloneNewOrOld) {
  QTemporaryDir dir;
  const std::string fresh = dir.filePath("client.log").toStdString();
  const std::string old = dir.filePath("old.log").toStdString();
  { std::ofstream(old) << "before\n"; }
  // Set explicitly, because the mode of a new file depends on the umask. The old file must begin
  // readable by others for the check to show that opening narrows it.
  std::filesystem::permissions(old, std::filesystem::perms(0644));
  for (const std::string& path : {fresh, old}) {
    // Only the first round creates the fresh file; the other three open one that exists, with and
    // without append, and must end with the same mode.
    for (int append : {0, 1}) {
      FileLog log(path, append);
      EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
                std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
          << path << " append " << append;
    }
  }
}

TEST(FileLogTest, UnopenableFileFailsWithItsPathAndLeavesTheLogUnchanged) {
  WithoutLog scope;
  QTemporaryDir dir;
  // Two folder levels are missing, and the writer does not create them.
  const std::string path = dir.filePath("missing/sub/client.log").toStdString();
  try {
    FileLog log(path, 0);
    FAIL() << "expected an error";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()), "Cannot open " + path + " in write mode");
  }
  auto log = Log::instance();
  // The exception passes through add_file_writer, and the writer list must stay empty, so a failed
  // attempt leaves nothing half attached.
  EXPECT_THROW(log->add_file_writer(path, 0), std::runtime_error);
  EXPECT_TRUE(log->writers().empty());
}

TEST(FileLogTest, AttachedFileWriterReceivesLogLines) {
  WithoutLog scope;
  QTemporaryDir dir;
  const std::string path = dir.filePath("client.log").toStdString();
  Log::instance()->add_file_writer(path, 0);
  log_notice("[Test] through the log", true);
  const std::string content = read_file(path);
  // This writer runs on the real clock, so the stamp is unknown and the comparison starts at the
  // blank after it.
  EXPECT_NE(content.find(" [Notice] [Test] through the log\n"), std::string::npos) << content;
}

TEST(FileLogTest, LinesOfSeveralThreadsNeverInterleave) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("client.log").toStdString();
  {
    FileLog log(path, 0, [] { return std::int64_t{0}; });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
      // The log is captured by reference, which holds because all threads are joined before the
      // block ends; t is copied, since the loop goes on changing it.
      threads.emplace_back([&log, t] {
        const std::string text = "[Thread] " + std::string(200, static_cast<char>('a' + t));
        for (int i = 0; i < 200; ++i) log.write(LogLevel::Debug, text);
      });
    }
    for (auto& thread : threads) thread.join();
  }
  std::ifstream in(path);
  std::string line;
  int lines = 0;
  while (std::getline(in, line)) {
    ++lines;
    // A torn or merged line has the wrong length. The check must stop the test, because the next
    // one subtracts 200 from the length, which would wrap around on a shorter line.
    ASSERT_EQ(line.size(), std::string("00:00:00.000 [Debug] [Thread] ").size() + 200) << line;
    // Each thread writes 200 times its own letter, so the last 200 characters must all equal the
    // last one; another letter among them means two threads mixed.
    EXPECT_EQ(line.find_first_not_of(line.back(), line.size() - 200), std::string::npos);
  }
  EXPECT_EQ(lines, 800);
}

// Records what Qt's message output delivers and stands for the terminal. It does not install the
// bridge: a test that needs it does so after this object exists, so that the bridge finds the
// recorder as its previous handler.
struct QtRecorder {
  static std::vector<std::pair<QtMsgType, QString>>& received() {
    static std::vector<std::pair<QtMsgType, QString>> messages;
    return messages;
  }
  static void record(QtMsgType type, const QMessageLogContext&, const QString& message) {
    received().emplace_back(type, message);
  }
  QtRecorder() {
    received().clear();
    original = qInstallMessageHandler(record);
  }
  ~QtRecorder() { qInstallMessageHandler(original); }
  QtMessageHandler original;
};

TEST(ConsoleLogTest, LevelsMapToQtSeverities) {
  QtRecorder recorder;
  ConsoleLog console;
  console.write(LogLevel::Error, "e");
  console.write(LogLevel::Warning, "w \"quoted\"");
  console.write(LogLevel::Notice, "n");
  console.write(LogLevel::Info, "i");
  console.write(LogLevel::Debug, "d");
  // A level outside the known ones yields no Qt message at all, unlike in the file writer.
  console.write(static_cast<LogLevel>(7), "nothing");
  const std::vector<std::pair<QtMsgType, QString>> expected = {{QtCriticalMsg, "e"},
                                                               {QtWarningMsg, "w \"quoted\""},
                                                               {QtInfoMsg, "n"},
                                                               {QtInfoMsg, "i"},
                                                               {QtDebugMsg, "d"}};
  EXPECT_EQ(QtRecorder::received(), expected);
}

// What the process writes to its standard error while it lives: Qt's own output, which a
// message raised inside the message handler goes to.
class StandardErrorCapture {
 public:
  // Standard error is flushed before the switch, so text buffered earlier still goes to the old
  // target. The old descriptor is duplicated first, as dup2 closes the one it replaces.
  StandardErrorCapture() : file_(std::tmpfile()) {
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    ::dup2(::fileno(file_), STDERR_FILENO);
  }
  ~StandardErrorCapture() {
    restore();
    std::fclose(file_);
  }
  // Ends the capture before reading, so later output goes to the real standard error again. The
  // rewind is needed because the duplicated descriptor shares its file position with file_, which
  // stands at the end of the captured text.
  std::string text() {
    restore();
    std::string content;
    std::rewind(file_);
    for (int c = std::fgetc(file_); c != EOF; c = std::fgetc(file_)) content += char(c);
    return content;
  }

 private:
  // Called from text() and again from the destructor; saved_ at -1 marks the work as done, so the
  // descriptor is not closed twice.
  void restore() {
    if (saved_ < 0) return;
    // Buffered text has to go out while the descriptor still points at the temporary file, or it
    // would miss the capture.
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    saved_ = -1;
  }
  std::FILE* file_;
  int saved_ = -1;
};

// With the console writer attached, each line of the log, the program's own and Qt's alike,
// reaches the log and the terminal once: the writer hands the log's lines to Qt's output, which
// passes them to the Qt bridge, and the bridge hands Qt's messages to the log, whose console
// writer would show them a second time.
TEST(ConsoleLogTest, EachLineReachesTheLogAndTheTerminalOnce) {
  WithoutLog scope;
  // Must exist before the bridge is installed in the next line, or the bridge would pass messages
  // to whatever handler was there before.
  QtRecorder terminal;
  install_qt_message_handler();
  auto writer = std::make_shared<RecordingWriter>();
  auto log = Log::instance();
  log->add_writer(writer);
  log->add_writer(std::make_shared<ConsoleLog>());
  StandardErrorCapture standardError;
  log_warning("[Test] once");
  log_info("[Test] info once");
  log_debug("[Test] debug once");
  QMessageLogger("widget.cpp", 7, "f").warning("went wrong");
  const std::string unhandled = standardError.text();
  const std::vector<std::pair<LogLevel, std::string>> logged = {
      {LogLevel::Warning, "[Test] once"},
      {LogLevel::Info, "[Test] info once"},
      {LogLevel::Debug, "[Test] debug once"},
      {LogLevel::Warning, "widget.cpp:7 f: went wrong"}};
  EXPECT_EQ(writer->lines, logged);
  // The last line differs from its logged form: the bridge passes Qt's own message on unchanged,
  // and the source position is added only for the log.
  const std::vector<std::pair<QtMsgType, QString>> shown = {{QtWarningMsg, "[Test] once"},
                                                            {QtInfoMsg, "[Test] info once"},
                                                            {QtDebugMsg, "[Test] debug once"},
                                                            {QtWarningMsg, "went wrong"}};
  EXPECT_EQ(QtRecorder::received(), shown);
  // Qt does not call the handler for a message raised while the handler is running but prints it
  // to standard error, so any text here would mean a line went round a second time.
  EXPECT_EQ(unhandled, "") << "lines that came back into the handler";
}

// The pages' console.info lines reach the log and stay off the terminal; their warnings, and
// information of the program's own, reach both.
TEST(ConsoleLogTest, PageInformationStaysOffTheTerminal) {
  WithoutLog scope;
  QtRecorder terminal;
  install_qt_message_handler();
  auto writer = std::make_shared<RecordingWriter>();
  Log::instance()->add_writer(writer);
  QMessageLogger(nullptr, 0, nullptr, "qml").info("[OverlayHud] moved");
  QMessageLogger(nullptr, 0, nullptr, "js").info("[Page] js info");
  QMessageLogger(nullptr, 0, nullptr, "qml").warning("[Page] broken binding");
  // Has the same severity as the two lines above but Qt's default category, so it is the category
  // that keeps page information off the terminal.
  QMessageLogger(nullptr, 0, nullptr).info("[Program] info");
  const std::vector<std::pair<QtMsgType, QString>> shown = {{QtWarningMsg, "[Page] broken binding"},
                                                            {QtInfoMsg, "[Program] info"}};
  EXPECT_EQ(QtRecorder::received(), shown);
  // All four lines are in the log, against two on the terminal, so hiding a line there does not
  // lose it.
  ASSERT_EQ(writer->lines.size(), 4u);
  EXPECT_EQ(writer->lines[0],
            std::make_pair(LogLevel::Info, std::string("qml: [OverlayHud] moved")));
}

// A logged Qt message says where it came from: its file, line and function where Qt names them,
// else its category (Qt's own messages of a release build name no file), never an empty ":0 :".
TEST(ConsoleLogTest, QtMessagesNameWhereTheyCameFrom) {
  WithoutLog scope;
  QtRecorder terminal;
  install_qt_message_handler();
  auto writer = std::make_shared<RecordingWriter>();
  Log::instance()->add_writer(writer);
  QMessageLogger("qrc:/qt/qml/velquor/content/Main.qml", 12, "onClicked").warning("binding loop");
  QMessageLogger(nullptr, 0, nullptr, "qt.qpa.xcb").warning("could not connect to display");
  // Neither a file nor a category of its own: the default category is not named, and the text
  // stands without a prefix.
  QMessageLogger(nullptr, 0, nullptr).critical("no context at all");
  QMessageLogger(nullptr, 0, nullptr, "qml").warning("50%% of %1 done");
  const std::vector<std::pair<LogLevel, std::string>> logged = {
      {LogLevel::Warning, "qrc:/qt/qml/velquor/content/Main.qml:12 onClicked: binding loop"},
      {LogLevel::Warning, "qt.qpa.xcb: could not connect to display"},
      {LogLevel::Error, "no context at all"},
      {LogLevel::Warning, "qml: 50% of %1 done"}};
  EXPECT_EQ(writer->lines, logged);
}

// A QObject with Q_OBJECT in a source file needs the generated moc code included at the end of
// that same file; without that include its signal has no definition.
class ConsoleWindowStandIn : public QObject {
  Q_OBJECT
 signals:
  void newLogLine(QString msg);
};

class QmlConsoleLogTest : public ::testing::Test {
 protected:
  QmlConsoleLogTest() {
    // A connection to a lambda without a receiver object calls it directly within the emit, so the
    // lines can be checked right after a write, without running events.
    QObject::connect(&window, &ConsoleWindowStandIn::newLogLine,
                     [this](const QString& line) { lines.push_back(line); });
  }
  ConsoleWindowStandIn window;
  std::vector<QString> lines;
};

TEST_F(QmlConsoleLogTest, StartUpFiltersPassOnlyTheirComponents) {
  QmlConsoleLog console(&window);
  console.add_filter("[ImagesCache]");
  // Filters are plain substrings and one match is enough. Without brackets this one passes both
  // [BannerCarousel] next and a mention of BannerCarousel.qml, while the cut-off [ImagesCach
  // matches none.
  console.add_filter("BannerCarousel");
  console.add_filter("[RemoteConfig]");
  console.write(LogLevel::Info, "[Proxy] dropped");
  console.write(LogLevel::Info, "[RemoteConfig] loaded");
  console.write(LogLevel::Info, "[BannerCarousel] next");
  console.write(LogLevel::Info, "at BannerCarousel.qml:12");
  console.write(LogLevel::Info, "[ImagesCach");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "<font color=''>[Info ] [RemoteConfig] loaded</font>");
}

TEST_F(QmlConsoleLogTest, ColoursFollowTheLevel) {
  QmlConsoleLog console(&window);
  // With no filter set, every line passes. Only Error and Warning have a colour; for the other
  // levels the attribute stays empty.
  console.write(LogLevel::Error, "e");
  console.write(LogLevel::Warning, "w");
  console.write(LogLevel::Notice, "n");
  const std::vector<QString> expected = {"<font color='red'>[Error] e</font>",
                                         "<font color='orange'>[Warning] w</font>",
                                         "<font color=''>[Notice] n</font>"};
  EXPECT_EQ(lines, expected);
}

TEST_F(QmlConsoleLogTest, MarkupInMessagesIsShownAsText) {
  QmlConsoleLog console(&window);
  // The characters <, > and & are escaped so that the window shows them and does not read them as
  // markup. The %1 must survive as well, which a text used as an argument pattern could lose.
  console.write(LogLevel::Info, "<img src='x'> & %1");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "<font color=''>[Info ] &lt;img src='x'&gt; &amp; %1</font>");
}

TEST_F(QmlConsoleLogTest, EmptyFilterMatchesEverything) {
  QmlConsoleLog console(&window);
  console.add_filter("[Nothing]");
  // Any text contains the empty string, so this filter opens the window to every line, whatever
  // the other filters say.
  console.add_filter("");
  console.write(LogLevel::Debug, "anything");
  EXPECT_EQ(lines.size(), 1u);
}

TEST_F(QmlConsoleLogTest, FiltersAreFixedOnceTheFirstLineIsWritten) {
  QmlConsoleLog console(&window);
  console.add_filter("[RemoteConfig]");
  // The line is dropped, but writing it already counts as the start, so the filters are fixed from
  // here on.
  console.write(LogLevel::Info, "[Other] dropped");
  try {
    console.add_filter("[Other]");
    FAIL() << "expected an error";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "Filters cannot be set after log starts");
  }
  // The refused filter must not have been added before the exception was thrown, or this line
  // would get through.
  console.write(LogLevel::Info, "[Other] still dropped");
  EXPECT_TRUE(lines.empty());
}

}  // namespace

#include "log_writers_test.moc"
