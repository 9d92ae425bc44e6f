// The chart controller's thinning (one point per interval of window / 400, in milliseconds) and
// the values its change signals carry.
#include <QDateTime>
#include <QSignalSpy>
#include <QtCharts/QLineSeries>

#include <gtest/gtest.h>

#include <set>

#include "client/diagnostics/rtt_chart_controller.h"
#include "tests/client/support/event_loop.h"

namespace {

time_point at_ms(qint64 ms) { return time_point(std::chrono::milliseconds(ms)); }

}  // namespace

TEST(RttChartController, LongWindowsKeepOnePointPerInterval) {
  const qint64 end = 1'700'000'000'000;
  RTT_SamplesGenerator generator;
  // A sample every 250 ms over the last 15 minutes.
  for (qint64 t = end - 15 * 60 * 1000; t <= end; t += 250) {
    generator.samples.addSample(static_cast<uint16_t>(20 + (t / 250) % 7), at_ms(t));
  }
  RttChartController controller;
  controller.setClock([end] { return QDateTime::fromMSecsSinceEpoch(end); });
  QLineSeries series;
  controller.addSeries(&series, &generator);
  drain_events();
  controller.setVisibleDatapoints(15);
  drain_events();
  const QList<QPointF> points = series.points();
  // 900 s window plus the 10 s lead-in, one point per 2.25 s.
  ASSERT_GT(points.size(), 350);
  EXPECT_LE(points.size(), 410);
  std::set<qint64> intervals;
  for (const QPointF& p : points) {
    EXPECT_TRUE(intervals.insert(static_cast<qint64>(p.x()) / 2250).second);
    EXPECT_GE(p.x(), double(end - 910'000));  // x values are milliseconds since the epoch
  }
  // One minute: every sample of the window is drawn.
  controller.setVisibleDatapoints(1);
  drain_events();
  EXPECT_GE(series.points().size(), 60 * 4);
  EXPECT_EQ(controller.yAxisMax(), 27.0);
}

TEST(RttChartController, ChangeSignalsCarryTheNewValue) {
  const qint64 end = 1'700'000'000'000;
  RTT_SamplesGenerator generator;
  for (qint64 t = end - 30'000; t <= end; t += 1000) {
    generator.samples.addSample(static_cast<uint16_t>(t == end - 5000 ? 80 : 20), at_ms(t));
  }
  RttChartController controller;
  controller.setClock([end] { return QDateTime::fromMSecsSinceEpoch(end); });
  QSignalSpy yMax(&controller, &RttChartController::yAxisMaxChanged);
  QSignalSpy yMin(&controller, &RttChartController::yAxisMinChanged);
  QLineSeries series;
  controller.addSeries(&series, &generator);
  controller.setVisibleDatapoints(1);
  drain_events();
  // The signal gives the largest value drawn; the axis adds its margin of 1.
  ASSERT_FALSE(yMax.isEmpty());
  EXPECT_EQ(yMax.last().at(0).toDouble(), 80.0);
  EXPECT_EQ(controller.yAxisMax(), 81.0);
  EXPECT_TRUE(yMin.isEmpty());

  QSignalSpy xMin(&controller, &RttChartController::xAxisMinChanged);
  QSignalSpy xMax(&controller, &RttChartController::xAxisMaxChanged);
  QSignalSpy autoscroll(&controller, &RttChartController::autoscrollChanged);
  const QDateTime left = QDateTime::fromMSecsSinceEpoch(end - 20'000);
  const QDateTime right = QDateTime::fromMSecsSinceEpoch(end - 10'000);
  controller.setXAxisMin(left);
  controller.setXAxisMax(right);
  const bool before = controller.autoscroll();
  controller.setAutoscroll(!before);
  ASSERT_EQ(xMin.size(), 1);
  EXPECT_EQ(xMin[0].at(0).toDateTime(), left);
  ASSERT_EQ(xMax.size(), 1);
  EXPECT_EQ(xMax[0].at(0).toDateTime(), right);
  ASSERT_EQ(autoscroll.size(), 1);
  EXPECT_EQ(autoscroll[0].at(0).toBool(), !before);

  // Removing the series leaves nothing drawn.
  controller.removeAllSeries();
  EXPECT_EQ(yMax.last().at(0).toDouble(), 0.0);
  EXPECT_EQ(controller.yAxisMax(), 1.0);
}

TEST(RttChartController, OneSecondOnEverySeriesMovesTheWindowOnce) {
  const qint64 end = 1'700'000'000'000;
  RTT_SamplesGenerator first;
  RTT_SamplesGenerator second;
  for (qint64 t = end - 30'000; t <= end; t += 1000) {
    first.samples.addSample(20, at_ms(t));
    second.samples.addSample(30, at_ms(t));
  }
  RttChartController controller;
  controller.setClock([end] { return QDateTime::fromMSecsSinceEpoch(end); });
  QLineSeries a;
  QLineSeries b;
  controller.addSeries(&a, &first);
  controller.addSeries(&b, &second);
  drain_events();
  QSignalSpy xMin(&controller, &RttChartController::xAxisMinChanged);
  QSignalSpy xMax(&controller, &RttChartController::xAxisMaxChanged);
  for (int s = 1; s <= 3; ++s) {
    const qint64 t = end + s * 1000;
    first.samples.addSample(21, at_ms(t));
    second.samples.addSample(31, at_ms(t));
    drain_events();
    ASSERT_EQ(xMax.size(), s) << "second " << s;
    ASSERT_EQ(xMin.size(), s) << "second " << s;
    EXPECT_EQ(xMax.last().at(0).toDateTime().toMSecsSinceEpoch(), t);
    EXPECT_EQ(controller.xAxisMin().toMSecsSinceEpoch(), t - 60'000);
    // Both lines end at the new second.
    EXPECT_EQ(a.points().last().x(), double(t));
    EXPECT_EQ(b.points().last().x(), double(t));
  }
}
