// The chart controller's thinning: one point per interval of window / 400, in milliseconds.
#include <QDateTime>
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
