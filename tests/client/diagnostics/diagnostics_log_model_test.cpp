// The log panel's rows over a monitored server's event log: they follow the filtered log as lines
// come and the oldest go, list the lines again once after filter changes, and keep the minutes
// the lines fall in, each once, in the order they first appear.
#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/diagnostics/diagnostics_log_model.h"
#include "tests/client/diagnostics/monitor_test_support.h"

using namespace std::chrono_literals;

namespace {

struct Listed {
  std::vector<QString> messages;
  std::vector<QString> minutes;
};

// What the panel lists for the server's filtered log: each line, and each minute once.
Listed expected_for(const DiagnosticServer& server) {
  Listed listed;
  for (const DiagnosticsLogLine* line : server.filteredLog()) {
    listed.messages.push_back(line->message());
    const QString text = DiagnosticsLogModel::minuteText(line->time());
    if (std::find(listed.minutes.begin(), listed.minutes.end(), text) == listed.minutes.end())
      listed.minutes.push_back(text);
  }
  return listed;
}

Listed listed_by(const DiagnosticsLogModel& model) {
  Listed listed;
  for (int row = 0; row < model.rowCount(); ++row) {
    const QModelIndex index = model.index(row);
    listed.messages.push_back(model.data(index, DiagnosticsLogModel::MessageRole).toString());
    EXPECT_EQ(model.data(index, DiagnosticsLogModel::TimeRole),
              model.get(row).value(QStringLiteral("time")));
  }
  for (const QVariant& entry : model.minutes()) {
    const QVariantMap minute = entry.toMap();
    const qlonglong from = minute.value(QStringLiteral("fromTime")).toLongLong();
    EXPECT_EQ(from % 60, 0);
    EXPECT_EQ(minute.value(QStringLiteral("toTime")).toLongLong(), from + 59);
    EXPECT_EQ(minute.value(QStringLiteral("time")).toString(),
              DiagnosticsLogModel::minuteText(from));
    listed.minutes.push_back(minute.value(QStringLiteral("time")).toString());
  }
  EXPECT_EQ(model.minuteCount(), static_cast<int>(listed.minutes.size()));
  return listed;
}

void expect_as_server(const DiagnosticsLogModel& model, const DiagnosticServer& server,
                      const std::string& step) {
  const Listed want = expected_for(server);
  const Listed got = listed_by(model);
  EXPECT_EQ(got.messages, want.messages) << step;
  EXPECT_EQ(got.minutes, want.minutes) << step;
  EXPECT_EQ(model.count(), static_cast<int>(want.messages.size())) << step;
}

class LogModel : public ::testing::Test {
 protected:
  LogModel() { server.setClock(clock.clock()); }

  // `count` lines `apart` from each other, of `kind`.
  void log(int count, std::chrono::seconds apart, int kind = DiagnosticsLogLine::General) {
    for (int i = 0; i < count; ++i) {
      server.logMessage(QStringLiteral("line %1").arg(next++), kind);
      clock.advance(apart);
    }
  }

  FakeClock clock;
  DiagnosticServer server;
  int next = 0;
};

TEST_F(LogModel, FollowsAFullLogAsLinesComeAndTheOldestGo) {
  server.setLogLimit(30);
  log(30, 7s);
  DiagnosticsLogModel model;
  QSignalSpy appended(&model, &DiagnosticsLogModel::lineAppended);
  model.setServer(&server);
  expect_as_server(model, server, "opened");
  struct Step {
    int lines;
    std::chrono::seconds apart;
  };
  // One line, a minute's worth, several minutes' worth, lines a minute and more apart, and more
  // lines than the log keeps: each takes the oldest one with it.
  for (const Step& step : {Step{1, 7s}, Step{9, 7s}, Step{40, 20s}, Step{5, 61s}, Step{31, 1s}}) {
    const int before = static_cast<int>(appended.size());
    log(step.lines, step.apart);
    EXPECT_EQ(appended.size(), before + step.lines);
    expect_as_server(model, server, "after " + std::to_string(next) + " lines");
  }
}

TEST_F(LogModel, AChangedFilterListsTheLinesOnceTheLoopRuns) {
  log(3, 20s, DiagnosticsLogLine::General);
  log(2, 20s, DiagnosticsLogLine::PacketLoss);
  log(3, 20s, DiagnosticsLogLine::Spike);
  DiagnosticsLogModel model;
  model.setServer(&server);
  QSignalSpy rebuilt(&model, &DiagnosticsLogModel::rebuilt);
  const std::vector<QString> all = listed_by(model).messages;
  ASSERT_EQ(all.size(), 8u);

  server.setOnlyPacketLoss(true);
  server.setLogFromTimestamp(server.allLog().at(4)->time());
  EXPECT_EQ(listed_by(model).messages, all) << "not before the loop runs";
  QCoreApplication::processEvents();
  EXPECT_EQ(rebuilt.size(), 1);
  expect_as_server(model, server, "filtered");
  EXPECT_EQ(listed_by(model).messages, std::vector<QString>{"line 4"});

  // A new line joins the rows only when it passes the filter.
  log(1, 1s, DiagnosticsLogLine::General);
  log(1, 1s, DiagnosticsLogLine::PacketLoss);
  expect_as_server(model, server, "new lines under the filter");

  // A closing panel clears the filter and lists nothing more.
  model.setFollowsFilter(false);
  server.setOnlyPacketLoss(false);
  server.setLogFromTimestamp(0);
  QCoreApplication::processEvents();
  EXPECT_EQ(rebuilt.size(), 1);
}

TEST_F(LogModel, ListsNothingWithoutItsServer) {
  log(4, 30s);
  DiagnosticsLogModel model;
  auto other = std::make_unique<DiagnosticServer>();
  other->setClock(clock.clock());
  other->logMessage(QStringLiteral("other"), DiagnosticsLogLine::General);
  model.setServer(other.get());
  EXPECT_EQ(listed_by(model).messages, std::vector<QString>{"other"});
  model.setServer(&server);
  expect_as_server(model, server, "another server");
  other->logMessage(QStringLiteral("not listed"), DiagnosticsLogLine::General);
  expect_as_server(model, server, "the first server's new line");
  model.setServer(other.get());
  other.reset();
  EXPECT_EQ(model.count(), 0);
  EXPECT_EQ(model.minuteCount(), 0);
  EXPECT_TRUE(model.get(0).isEmpty());
  EXPECT_TRUE(model.minuteAt(0).isEmpty());
}

}  // namespace
