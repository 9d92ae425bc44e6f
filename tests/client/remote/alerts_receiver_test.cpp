// The alerts receiver: the timestamp rule, alerts held until the main screen shows, the program
// contract, and programs that loop or are too large.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <iterator>
#include <limits>
#include <thread>

#include "client/remote/alerts_receiver.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"
#include "tests/client/support/window_ticks.h"

namespace {

class AlertsReceiverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::instance()->add_writer(log);
    receiver = make();
  }
  void TearDown() override { library_callbacks::set_alerts(nullptr); }

  std::unique_ptr<AlertsReceiver> make() {
    auto made = std::make_unique<AlertsReceiver>();
    made->user = [this] { return facts; };
    made->showToast = [this](const QString& title, const QString& content) {
      toasts.push_back({title, content});
    };
    made->markAsRead = [this](int64_t seconds) { marked.push_back(seconds); };
    made->scriptRunner = QStringLiteral(VQ_ALERT_SCRIPT_RUNNER);
    library_callbacks::set_alerts(made.get());
    return made;
  }
  static void arrive(int64_t created_at, const QByteArray& script) {
    library_callbacks::web_service_hooks().alert_received(created_at, script.constData(),
                                                          static_cast<std::size_t>(script.size()));
    drain_events();
  }
  // Waits until every program taken has had its runner's answer.
  bool settled() {
    return wait_for([this] { return receiver->alertsRunning() == 0; }, 30000);
  }
  static std::string show(const char* title, const char* content) {
    return std::string("alert.title = '") + title + "'; alert.content = '" + content + "';";
  }

  WithoutLog without_log;
  std::shared_ptr<RecordingWriter> log = std::make_shared<RecordingWriter>();
  std::optional<AlertUser> facts = AlertUser{"a@b.c", 7,  "Lisboa",  "PT",      "Lisboa", "3243",
                                             "ISP",   30, "monthly", "zh_Hant", true};
  std::unique_ptr<AlertsReceiver> receiver;
  std::vector<std::pair<QString, QString>> toasts;
  std::vector<int64_t> marked;
};

TEST_F(AlertsReceiverTest, OnlyNewerAlertsAreTaken) {
  receiver->on_main_screen_shown();
  struct Case {
    int64_t first;
    int64_t second;
    size_t toasts;
  };
  for (const Case c : {Case{100, 100, 1}, Case{100, 99, 1}, Case{100, 101, 2}}) {
    toasts.clear();
    receiver = make();
    receiver->on_main_screen_shown();
    receiver->process_alert(QString::fromStdString(show("t", "one")), c.first);
    receiver->process_alert(QString::fromStdString(show("t", "two")), c.second);
    ASSERT_TRUE(settled());
    EXPECT_EQ(toasts.size(), c.toasts) << c.first << " then " << c.second;
  }
  EXPECT_EQ(log->countContaining(LogLevel::Debug, "Ignore alert due to timestamp: ("), 2u);
}

TEST_F(AlertsReceiverTest, AlertsWaitForTheMainScreenInArrivalOrder) {
  arrive(200, QByteArray::fromStdString(show("first", "200")));
  arrive(150, QByteArray::fromStdString(show("second", "150")));
  EXPECT_TRUE(toasts.empty());
  EXPECT_EQ(library_callbacks::waiting_alert_count(), 2);
  receiver->on_main_screen_shown();
  EXPECT_EQ(marked, std::vector<int64_t>{0});
  ASSERT_TRUE(settled());
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0].second, "200");
  EXPECT_EQ(library_callbacks::waiting_alert_count(), 0);
  // Once ready, alerts are shown as they come; the next showing reports the last one taken.
  arrive(300, QByteArray::fromStdString(show("third", "300")));
  ASSERT_TRUE(settled());
  EXPECT_EQ(toasts.size(), 2u);
  receiver->on_main_screen_shown();
  EXPECT_EQ(marked.back(), 300);

  // A new login starts over: an older alert is taken again.
  receiver = make();
  receiver->on_main_screen_shown();
  receiver->process_alert(QString::fromStdString(show("t", "old")), 50);
  ASSERT_TRUE(settled());
  EXPECT_EQ(toasts.back().second, "old");
}

TEST_F(AlertsReceiverTest, TheProgramContract) {
  struct Case {
    const char* name;
    const char* script;
    const char* title;
    const char* content;
    const char* error;
  };
  const Case cases[] = {
      {"assignments", "alert.title = 'Hi'; alert.content = 'There';", "Hi", "There", ""},
      {"function", "(function() { alert.title = 'Hi'; alert.content = user.client_language; })",
       "Hi", "zh_Hant", ""},
      {"last value a string", "alert.content = 'x'; 'done'", "", "x", ""},
      {"facts", "alert.content = user.id + ':' + user.has_isp_contract + ':' + user.vip_days", "",
       "7:true:30", ""},
      {"title only", "alert.title = 'only';", "only", "", ""},
      {"null content", "alert.content = null;", "", "null", ""},
      {"syntax error", "var a = 1;\nvar b = 2;\nvar = ;", "", "", "Line 3: SyntaxError"},
      {"thrown string", "throw 'boom'", "", "", "Line 0: boom)"},
      {"throwing function", "(function() { throw 'inside'; })", "", "", "Bad call result: inside"},
      {"no leaks", "alert.content = typeof leaked;", "", "undefined", ""},
  };
  receiver->evaluate_alert("var leaked = 1;");
  for (const Case& c : cases) {
    const AlertScriptResult result = receiver->evaluate_alert(c.script);
    EXPECT_EQ(result.title, c.title) << c.name;
    EXPECT_EQ(result.content, c.content) << c.name;
    if (*c.error == '\0') {
      EXPECT_TRUE(result.error.isEmpty()) << c.name << ": " << result.error.toStdString();
    } else {
      EXPECT_TRUE(result.error.startsWith(QString::fromUtf8(c.error)))
          << c.name << ": " << result.error.toStdString();
    }
  }
}

TEST_F(AlertsReceiverTest, ALoopingOrHugeProgramIsStopped) {
  receiver->timeLimitMs = 200;
  receiver->on_main_screen_shown();
  QElapsedTimer timer;
  timer.start();
  receiver->process_alert("while (true) {}", 10);
  receiver->process_alert("(function() { for (;;) {} })", 11);
  ASSERT_TRUE(settled());
  EXPECT_LT(timer.elapsed(), 10000);
  EXPECT_EQ(
      log->countContaining(LogLevel::Error, "Cannot evaluate alert: Script stopped after 200 ms"),
      2u);
  receiver->process_alert(QString(AlertsReceiver::kMaxScriptBytes + 1, ' ') + "alert.content='x'",
                          12);
  ASSERT_TRUE(settled());
  EXPECT_EQ(log->countContaining(LogLevel::Error, "Cannot evaluate alert: Script too large"), 1u);
  EXPECT_TRUE(toasts.empty());
  // The receiver still works afterwards.
  receiver->process_alert(QString::fromStdString(show("t", "fine")), 13);
  ASSERT_TRUE(settled());
  ASSERT_EQ(toasts.size(), 1u);
}

// What a program allocates is bounded: a greedy one fails as an alert that cannot be evaluated,
// at once and without taking the machine's memory, and the next alert is shown as usual.
TEST_F(AlertsReceiverTest, AProgramThatAllocatesTooMuchFailsAlone) {
  receiver->on_main_screen_shown();
  const char* greedy[] = {
      "new ArrayBuffer(2e9); alert.content = 'allocated';",
      "alert.content = 'x'.repeat(1 << 29);",
      "var s = 'x'; for (var i = 0; i < 31; i++) s += s; alert.content = s.length;",
      "var a = []; for (;;) a.push('x'.repeat(1 << 20) + a.length);",
  };
  int64_t time = 100;
  for (const char* script : greedy) {
    receiver->process_alert(QString::fromLatin1(script), ++time);
  }
  ASSERT_TRUE(settled());
  EXPECT_TRUE(toasts.empty());
  EXPECT_EQ(log->countContaining(LogLevel::Error, "Cannot evaluate alert: "), std::size(greedy));
  receiver->process_alert(QString::fromStdString(show("t", "after")), ++time);
  ASSERT_TRUE(settled());
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0].second, "after");
}

// A time whose milliseconds do not fit is refused, and later alerts still count: one that wrapped
// would have lain in a far future and hidden every later alert until the program restarts.
TEST_F(AlertsReceiverTest, AnAlertTimeOutOfRangeIsRefused) {
  receiver->on_main_screen_shown();
  // 1.8e16 seconds: its milliseconds pass 2^64 and would wrap to the year 5138.
  for (const int64_t created_at : {int64_t{18446844073709552}, std::numeric_limits<int64_t>::max(),
                                   std::numeric_limits<int64_t>::min()}) {
    receiver->process_alert(QString::fromStdString(show("t", "far")), created_at);
  }
  EXPECT_TRUE(toasts.empty());
  EXPECT_TRUE(receiver->lastAlertTime().isNull());
  EXPECT_EQ(log->countContaining(LogLevel::Error, "Ignore alert due to a time out of range"), 3u);
  receiver->process_alert(QString::fromStdString(show("t", "now")), 1700000000);
  ASSERT_TRUE(settled());
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0].second, "now");
}

TEST_F(AlertsReceiverTest, NothingRunsWithoutAnAccountOrAProgram) {
  receiver->on_main_screen_shown();
  facts.reset();
  receiver->process_alert("alert.content = 'x';", 5);
  ASSERT_TRUE(settled());
  EXPECT_TRUE(toasts.empty());
  EXPECT_FALSE(receiver->lastAlertTime().isNull());
  facts = AlertUser{};
  receiver->process_alert("", 9);
  EXPECT_EQ(receiver->lastAlertTime().toSecsSinceEpoch(), 5);
}

// A runner that hangs (the program's script runner slow to start, or stuck) holds no window: an
// alert that waited for the main screen runs as it shows, and the window's timer ticks on until
// the runner answers, whose toast then follows. Alerts taken meanwhile run after it, in order.
TEST_F(AlertsReceiverTest, ARunnerThatHangsHoldsNoWindow) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString started = dir.filePath("started");
  const QString release = dir.filePath("release");
  const QString runner = dir.filePath("runner");
  {
    QFile script(runner);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\necho >>'%1'\nwhile [ ! -e '%2' ]; do sleep 0.02; done\n"
                                "cat >/dev/null\n"
                                "echo '{\"title\":\"Hung\",\"content\":\"late\",\"error\":\"\"}'\n")
                     .arg(started, release)
                     .toUtf8());
  }
  QFile::setPermissions(runner, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  receiver->scriptRunner = runner;
  arrive(100, QByteArray::fromStdString(show("t", "first")));
  EXPECT_TRUE(window_ticks_through(
      [&](std::chrono::milliseconds limit) {
        QDeadlineTimer until(limit);
        while (!QFile::exists(started) && !until.hasExpired()) {
          std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return QFile::exists(started);
      },
      [&] { QFile(release).open(QIODevice::WriteOnly); },
      [&] {
        receiver->on_main_screen_shown();
        receiver->process_alert(QString::fromStdString(show("t", "second")), 101);
      }));
  ASSERT_TRUE(settled());
  ASSERT_EQ(toasts.size(), 2u);
  EXPECT_EQ(toasts[0].first, "Hung");
  EXPECT_EQ(toasts[1].first, "Hung");
  QFile count(started);
  ASSERT_TRUE(count.open(QIODevice::ReadOnly));
  EXPECT_EQ(count.readAll().count('\n'), 2) << "the runs did not come one after the other";
}

// A run still under way when the object it was started for goes ends with it, and its end is
// told to no one: whoever asked has gone.
TEST_F(AlertsReceiverTest, ARunWhoseOwnerGoesEndsWithItAndTellsNoOne) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString started = dir.filePath("started");
  const QString runner = dir.filePath("runner");
  {
    QFile script(runner);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\necho >'%1'\nwhile :; do sleep 0.02; done\n")
                     .arg(started)
                     .toUtf8());
  }
  QFile::setPermissions(runner, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  bool told = false;
  {
    QObject owner;
    start_in_script_runner(runner, QString::fromStdString(show("t", "gone")), *facts, 60000, &owner,
                           [&told](const AlertScriptResult&) { told = true; });
    ASSERT_TRUE(wait_for([&] { return QFile::exists(started); }, 10000));
  }
  drain_events();
  EXPECT_FALSE(told);
}

}  // namespace
