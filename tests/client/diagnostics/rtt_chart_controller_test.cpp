// The chart controller's thinning (one point per interval of window / 400, in milliseconds), the
// values its change signals carry, and lines that follow new samples without a full refill.
#include <QDateTime>
#include <QSignalSpy>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QLineSeries>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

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
  controller.setClock([=] { return QDateTime::fromMSecsSinceEpoch(end); });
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
  controller.setClock([=] { return QDateTime::fromMSecsSinceEpoch(end); });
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
  controller.setClock([=] { return QDateTime::fromMSecsSinceEpoch(end); });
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

// A paced chart leaves its lines and its window as they are while samples come, and draws them at
// drawPending() (the page's tick) in one replacement of each line's points, or once it is no longer
// paced, as an unpaced chart drew them at each sample; a clearing of the source draws what came
// before it first.
TEST(RttChartController, APacedChartDrawsItsSamplesAtItsTick) {
  const qint64 end = 1'700'000'000'000;
  enum class Then { Tick, Unpace, Clear };
  for (const Then then : {Then::Tick, Then::Unpace, Then::Clear}) {
    SCOPED_TRACE(static_cast<int>(then));
    RTT_SamplesGenerator generator;
    for (qint64 t = end - 30'000; t <= end; t += 500) generator.samples.addSample(20, at_ms(t));
    RttChartController paced;
    RttChartController unpaced;
    for (RttChartController* controller : {&paced, &unpaced})
      controller->setClock([=] { return QDateTime::fromMSecsSinceEpoch(end); });
    paced.setPaced(true);
    QLineSeries drawn;
    QLineSeries reference;
    paced.addSeries(&drawn, &generator);
    unpaced.addSeries(&reference, &generator);
    drain_events();
    const QList<QPointF> before = drawn.points();
    ASSERT_EQ(before, reference.points());
    QSignalSpy moved(&paced, &RttChartController::xAxisMaxChanged);

    for (qint64 t = end + 500; t <= end + 1000; t += 500) {
      generator.samples.addSample(static_cast<uint16_t>(20 + t % 7), at_ms(t));
    }
    drain_events();
    EXPECT_EQ(drawn.points(), before);
    EXPECT_TRUE(moved.isEmpty());
    ASSERT_NE(reference.points(), before);

    QSignalSpy replaced(&drawn, &QXYSeries::pointsReplaced);
    switch (then) {
      case Then::Tick:
        paced.drawPending();
        // Both samples at once: the chart lays the line out once.
        EXPECT_EQ(replaced.size(), 1);
        break;
      case Then::Unpace:
        paced.setPaced(false);
        break;
      case Then::Clear:
        generator.samples.clear();
        drain_events();
        break;
    }
    EXPECT_EQ(drawn.points(), reference.points());
    EXPECT_EQ(paced.xAxisMax(), unpaced.xAxisMax());
    EXPECT_EQ(paced.yAxisMax(), unpaced.yAxisMax());
    if (then != Then::Clear) {
      EXPECT_EQ(paced.xAxisMax().toMSecsSinceEpoch(), end + 1000);
    }
  }
}

// Bindings to canScrollLeft and canScrollRight are told when either answer changes, and not for
// every sample that leaves both as they were.
TEST(RttChartController, TheScrollAnswersAreToldWhenTheyChange) {
  const qint64 end = 1'700'000'000'000;
  RTT_SamplesGenerator source;
  for (qint64 t = end - 30'000; t <= end; t += 1000) source.samples.addSample(20, at_ms(t));
  RttChartController controller;
  controller.setClock([=] { return QDateTime::fromMSecsSinceEpoch(end); });
  QLineSeries series;
  controller.addSeries(&series, &source);
  controller.setVisibleDatapoints(0.25);
  drain_events();
  ASSERT_TRUE(controller.canScrollLeft());
  ASSERT_FALSE(controller.canScrollRight());
  QSignalSpy told(&controller, &RttChartController::canScrollChanged);

  struct Step {
    const char* what;
    std::function<void()> act;
    bool left;
    bool right;
    int told;
  };
  qint64 next = end;
  const auto add = [&] {
    next += 1000;
    source.samples.addSample(21, at_ms(next));
    drain_events();
  };
  const std::vector<Step> steps = {
      {"a new second at the newest", add, true, false, 0},
      {"another one", add, true, false, 0},
      {"scrolled back", [&] { controller.scrollRight(-5000); }, true, true, 1},
      {"a new second while scrolled back", add, true, true, 1},
      {"scrolled to the oldest", [&] { controller.scrollRight(-60'000); }, false, true, 2},
      {"back to the newest", [&] { controller.scrollRight(120'000); }, true, false, 3},
      {"removed", [&] { controller.removeAllSeries(); }, false, false, 4},
  };
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(controller.canScrollLeft(), step.left) << step.what;
    EXPECT_EQ(controller.canScrollRight(), step.right) << step.what;
    EXPECT_EQ(told.size(), step.told) << step.what;
  }
}

// A line follows new samples and a moving window by extending its points; whatever it does, the
// points must be those that drawing the line again from its whole source gives.
namespace {

using Points = std::vector<std::pair<qint64, int>>;

// Every sample of the window and its 10 s lead-in, oldest first, up to the first one after the
// window's end; windows over 400 s keep the first sample of each interval of window / 400.
Points full_refill(const RttChartController& controller, const RTT_SamplesGenerator& source) {
  const qint64 start = controller.xAxisMin().toMSecsSinceEpoch() - 10'000;
  const qint64 end = controller.xAxisMax().toMSecsSinceEpoch() + 1;
  const double seconds = controller.visibleDatapoints() * 60.0;
  const qint64 step = seconds > 400.0 ? std::llround(seconds * 1000.0 / 400.0) : 0;
  Points points;
  std::optional<qint64> last_step;
  for (const RTT_Sample& sample : source.samples.copyOldestFirst()) {
    const qint64 t =
        std::chrono::duration_cast<std::chrono::milliseconds>(sample.time.time_since_epoch())
            .count();
    if (t < start) continue;
    if (t > end) break;
    if (step > 0) {
      if (last_step == t / step) continue;
      last_step = t / step;
    }
    points.emplace_back(t, sample.value);
  }
  return points;
}

Points drawn(const QLineSeries& series) {
  Points points;
  for (const QPointF& p : series.points())
    points.emplace_back(static_cast<qint64>(p.x()), static_cast<int>(p.y()));
  return points;
}

struct Line {
  std::unique_ptr<RTT_SamplesGenerator> source = std::make_unique<RTT_SamplesGenerator>();
  std::unique_ptr<QLineSeries> series = std::make_unique<QLineSeries>();
};

// `count` samples one second apart ending at `last_ms`, values varying with the time.
void add_history(RTT_SamplesGenerator& source, qint64 last_ms, int count) {
  for (qint64 t = last_ms - (count - 1) * 1000LL; t <= last_ms; t += 1000)
    source.samples.addSample(static_cast<uint16_t>(20 + (t / 1000) % 13), at_ms(t));
}

constexpr qint64 kNow = 1'700'000'000'000;

}  // namespace

// The chart's case: a visible line that moves the window and hidden lines whose samples run ahead
// of the window's end, round by round, each with an hour of history, for each time frame.
TEST(RttChartControllerIncremental, NewSamplesDrawWhatAFullRefillDraws) {
  struct Case {
    const char* name;
    double minutes;
    int history;  // seconds of history per line
    int rounds;
  };
  const Case cases[] = {
      {"1 min, full hour: points leave at the left, the oldest samples go", 1, 3600, 150},
      {"1 min, short history: the window fills up, then moves", 1, 20, 120},
      {"5 min", 5, 3600, 80},
      {"15 min, thinned", 15, 3600, 60},
      {"30 min, thinned", 30, 1800, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Line> lines(4);
    for (std::size_t i = 0; i < lines.size(); ++i)
      add_history(*lines[i].source, kNow + static_cast<qint64>(i) * 1000, c.history);
    RttChartController controller;
    controller.setClock([] { return QDateTime::fromMSecsSinceEpoch(kNow); });
    controller.setVisibleDatapoints(c.minutes);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // Only the first line shows; the others are ticked off in the legend, as after a reload.
      if (i > 0) lines[i].series->setVisible(false);
      controller.addSeries(lines[i].series.get(), lines[i].source.get());
    }
    drain_events();
    for (int round = 1; round <= c.rounds; ++round) {
      // The hidden lines lead the visible one, as routes lead the merged ping of their minima.
      for (std::size_t i = lines.size(); i-- > 0;) {
        const qint64 t = kNow + round * 1000LL + static_cast<qint64>(i) * 1000;
        lines[i].source->samples.addSample(static_cast<uint16_t>(15 + (round * 7 + i) % 40),
                                           at_ms(t));
        drain_events();
        ASSERT_EQ(drawn(*lines[i].series), full_refill(controller, *lines[i].source))
            << "round " << round << ", line " << i;
      }
    }
    // A new time frame draws every line for the window it gives.
    controller.setVisibleDatapoints(c.minutes == 1 ? 5 : 1);
    drain_events();
    for (std::size_t i = 0; i < lines.size(); ++i)
      EXPECT_EQ(drawn(*lines[i].series), full_refill(controller, *lines[i].source)) << "line " << i;
  }
}

// Samples the line cannot follow by extending: several before the line saw the first, one older
// than the newest, a replaced history, a cleared source; a window scrolled back and forth; a line
// added later and one whose source goes.
TEST(RttChartControllerIncremental, IrregularChangesStillDrawWhatAFullRefillDraws) {
  Line visible;
  Line route;
  add_history(*visible.source, kNow, 300);
  add_history(*route.source, kNow, 300);
  RttChartController controller;
  controller.setClock([] { return QDateTime::fromMSecsSinceEpoch(kNow); });
  controller.addSeries(visible.series.get(), visible.source.get());
  controller.addSeries(route.series.get(), route.source.get());
  drain_events();
  qint64 t = kNow;
  const auto check = [&](const char* step) {
    drain_events();
    EXPECT_EQ(drawn(*visible.series), full_refill(controller, *visible.source)) << step;
    EXPECT_EQ(drawn(*route.series), full_refill(controller, *route.source)) << step;
  };

  for (int i = 0; i < 3; ++i) {
    t += 1000;
    visible.source->samples.addSample(30, at_ms(t));
    route.source->samples.addSample(40, at_ms(t));
  }
  check("three samples per line before the event loop ran");

  t += 1000;
  route.source->samples.addSample(41, at_ms(t));
  route.source->samples.addSample(99, at_ms(t - 20'500));
  visible.source->samples.addSample(31, at_ms(t));
  check("a sample older than the newest");
  t += 1000;
  route.source->samples.addSample(42, at_ms(t));
  visible.source->samples.addSample(32, at_ms(t));
  check("the line after an out-of-order sample");

  std::vector<RTT_Sample> replaced;
  for (qint64 s = t - 90'000; s <= t; s += 500) replaced.push_back({at_ms(s), 77});
  route.source->samples.setSamples(replaced);
  t += 1000;
  route.source->samples.addSample(43, at_ms(t));
  visible.source->samples.addSample(33, at_ms(t));
  check("a replaced history, then a new sample");

  controller.scrollRight(-30'000);
  check("scrolled back 30 s");
  t += 1000;
  route.source->samples.addSample(44, at_ms(t));
  visible.source->samples.addSample(34, at_ms(t));
  check("new samples while scrolled back");
  controller.scrollRight(10'000);
  check("scrolled forward 10 s");
  controller.scrollRight(60'000);
  check("scrolled forward to the newest");

  route.source->samples.clear();
  check("a cleared source");
  t += 1000;
  route.source->samples.addSample(45, at_ms(t));
  visible.source->samples.addSample(35, at_ms(t));
  check("a first sample after the clear");

  // A route that appears with its history, then lives on with the others.
  Line added;
  add_history(*added.source, t, 120);
  controller.addSeries(added.series.get(), added.source.get());
  for (int i = 0; i < 5; ++i) {
    t += 1000;
    added.source->samples.addSample(static_cast<uint16_t>(50 + i), at_ms(t));
    visible.source->samples.addSample(36, at_ms(t));
    check("a route that appeared");
    EXPECT_EQ(drawn(*added.series), full_refill(controller, *added.source));
  }

  // A route that goes: its line keeps what it drew, the others go on.
  const Points kept = drawn(*route.series);
  route.source.reset();
  t += 1000;
  visible.source->samples.addSample(37, at_ms(t));
  drain_events();
  EXPECT_EQ(drawn(*route.series), kept);
  EXPECT_EQ(drawn(*visible.series), full_refill(controller, *visible.source));
}

// A full hour of samples keeps its size by dropping the oldest with each new one: a window as
// long as the hour still draws what a full refill draws while the dropped samples are its own.
TEST(RttChartControllerIncremental, AWindowAsLongAsTheHourLosesItsOldestPoints) {
  Line line;
  add_history(*line.source, kNow, 3600);
  RttChartController controller;
  controller.setClock([] { return QDateTime::fromMSecsSinceEpoch(kNow); });
  controller.addSeries(line.series.get(), line.source.get());
  controller.setVisibleDatapoints(60);
  drain_events();
  const qsizetype before = line.series->count();
  for (int i = 1; i <= 30; ++i) {
    line.source->samples.addSample(static_cast<uint16_t>(10 + i), at_ms(kNow + i * 1000LL));
    drain_events();
    ASSERT_EQ(drawn(*line.series), full_refill(controller, *line.source)) << "sample " << i;
  }
  EXPECT_LE(line.series->count(), before + 1);
}

// With the chart's time axis in its hands, the controller moves both ends of it in one step: the
// chart lays its lines out once per move, and the axis shows the controller's window.
TEST(RttChartController, AMovingWindowSetsBothEndsOfTheTimeAxisAtOnce) {
  Line line;
  add_history(*line.source, kNow, 120);
  RttChartController controller;
  controller.setClock([] { return QDateTime::fromMSecsSinceEpoch(kNow); });
  QDateTimeAxis axis;
  controller.setTimeAxis(&axis);
  controller.addSeries(line.series.get(), line.source.get());
  drain_events();
  EXPECT_EQ(axis.min().toMSecsSinceEpoch(), kNow - 60'000);
  EXPECT_EQ(axis.max().toMSecsSinceEpoch(), kNow);

  QSignalSpy ranges(&axis, &QDateTimeAxis::rangeChanged);
  const auto expect_window = [&](qint64 max_ms, qint64 length_ms, const char* step) {
    EXPECT_EQ(ranges.size(), 1) << step;
    EXPECT_EQ(axis.max().toMSecsSinceEpoch(), max_ms) << step;
    EXPECT_EQ(axis.min().toMSecsSinceEpoch(), max_ms - length_ms) << step;
    EXPECT_EQ(controller.xAxisMax(), axis.max()) << step;
    EXPECT_EQ(controller.xAxisMin(), axis.min()) << step;
    ranges.clear();
  };
  line.source->samples.addSample(30, at_ms(kNow + 1000));
  drain_events();
  expect_window(kNow + 1000, 60'000, "a new sample");
  controller.scrollRight(-20'000);
  expect_window(kNow - 19'000, 60'000, "scrolled back");
  controller.setVisibleDatapoints(5);
  expect_window(kNow + 1000, 300'000, "a longer time frame");
}

// A chart that does not draw its hidden lines: they hold no points while hidden, follow their
// sources and the window all the same, and show on their first frame what a full refill draws;
// a line whose source went while it was hidden shows what it had drawn until then.
TEST(RttChartControllerIncremental, HiddenLinesLeftUndrawnShowWhatAFullRefillDraws) {
  Line visible;
  Line route;
  Line lost;
  add_history(*visible.source, kNow, 3600);
  add_history(*route.source, kNow, 3600);
  add_history(*lost.source, kNow, 3600);
  RttChartController controller;
  controller.setClock([] { return QDateTime::fromMSecsSinceEpoch(kNow); });
  controller.setDrawsHiddenSeries(false);
  route.series->setVisible(false);
  lost.series->setVisible(false);
  controller.addSeries(visible.series.get(), visible.source.get());
  controller.addSeries(route.series.get(), route.source.get());
  controller.addSeries(lost.series.get(), lost.source.get());
  drain_events();
  EXPECT_EQ(drawn(*visible.series), full_refill(controller, *visible.source));
  EXPECT_EQ(route.series->count(), 0);
  EXPECT_EQ(lost.series->count(), 0);

  qint64 t = kNow;
  const auto advance = [&](int seconds) {
    for (int i = 0; i < seconds; ++i) {
      t += 1000;
      route.source->samples.addSample(static_cast<uint16_t>(40 + i % 9), at_ms(t));
      visible.source->samples.addSample(static_cast<uint16_t>(30 + i % 5), at_ms(t));
      drain_events();
    }
  };
  advance(25);
  EXPECT_EQ(route.series->count(), 0) << "a hidden line gets no points";
  route.series->setVisible(true);
  EXPECT_EQ(drawn(*route.series), full_refill(controller, *route.source)) << "shown";
  advance(5);
  EXPECT_EQ(drawn(*route.series), full_refill(controller, *route.source)) << "shown, then on";
  route.series->setVisible(false);
  EXPECT_EQ(route.series->count(), 0) << "hidden again";

  // Held while its source lived: the points it drew are kept for it.
  const Points before_loss = [&] {
    lost.series->setVisible(true);
    const Points points = drawn(*lost.series);
    lost.series->setVisible(false);
    return points;
  }();
  ASSERT_FALSE(before_loss.empty());
  lost.source.reset();
  advance(3);
  lost.series->setVisible(true);
  EXPECT_EQ(drawn(*lost.series), before_loss) << "a lost source keeps what it drew";

  // The range follows the shown lines only.
  EXPECT_EQ(controller.yAxisMax(), 34.0 + 1.0);
  route.series->setVisible(true);
  EXPECT_EQ(controller.yAxisMax(), 48.0 + 1.0);

  // Drawing hidden lines again hands them their points at once.
  route.series->setVisible(false);
  controller.setDrawsHiddenSeries(true);
  EXPECT_EQ(drawn(*route.series), full_refill(controller, *route.source));
}

// The instants of the time marks, and their texts.
std::pair<std::vector<qint64>, QStringList> marks_of(const RttChartController& controller) {
  std::pair<std::vector<qint64>, QStringList> marks;
  for (const QVariant& mark : controller.timeMarks()) {
    const QVariantMap map = mark.toMap();
    marks.first.push_back(qint64(map.value(QStringLiteral("at")).toDouble()));
    marks.second << map.value(QStringLiteral("text")).toString();
  }
  return marks;
}

// The time marks of each time frame the page offers: a step that leaves at most six steps in the
// window, whole multiples of it in local time from the window's start to its end, each labelled
// with its time of day (seconds only under a minute's step).
TEST(RttChartController, TimeMarksStepThroughEachTimeFrame) {
  const qint64 end = 1'700'000'040'000 + 3'000;  // 3 s past a whole minute
  RttChartController controller;
  controller.setClock([=] { return QDateTime::fromMSecsSinceEpoch(end); });
  struct Case {
    double minutes;
    qint64 step_ms;
    const char* format;
  };
  for (const Case& c : {Case{1, 10'000, "hh:mm:ss"}, Case{2, 30'000, "hh:mm:ss"},
                        Case{5, 60'000, "hh:mm"}, Case{15, 180'000, "hh:mm"},
                        Case{30, 300'000, "hh:mm"}, Case{240, 3600'000, "hh:mm"}}) {
    SCOPED_TRACE(c.minutes);
    controller.setVisibleDatapoints(c.minutes);
    const qint64 start = end - qint64(c.minutes * 60'000);
    const auto [ats, texts] = marks_of(controller);
    ASSERT_FALSE(ats.empty());
    EXPECT_LE(ats.size(), 7u);
    EXPECT_GE(ats.front(), start);
    EXPECT_LT(ats.front() - start, c.step_ms) << "a mark left out at the start";
    EXPECT_LE(ats.back(), end);
    EXPECT_GT(ats.back() + c.step_ms, end) << "a mark left out at the end";
    for (std::size_t i = 0; i < ats.size(); ++i) {
      const QDateTime local = QDateTime::fromMSecsSinceEpoch(ats[i], Qt::LocalTime);
      EXPECT_EQ((local.toMSecsSinceEpoch() + local.offsetFromUtc() * 1000LL) % c.step_ms, 0);
      EXPECT_EQ(texts[int(i)], QLocale().toString(local, QString::fromLatin1(c.format)));
      if (i > 0) EXPECT_EQ(ats[i] - ats[i - 1], c.step_ms);
    }
  }
}

// A zone three quarters of an hour off UTC: hourly marks fall on its whole hours.
TEST(RttChartController, TimeMarksFallOnTheLocalZonesWholeSteps) {
  const QByteArray zone = qgetenv("TZ");
  qputenv("TZ", "XXX-5:45");
  tzset();
  const std::shared_ptr<void> restore(nullptr, [&](void*) {
    if (zone.isNull()) qunsetenv("TZ");
    else qputenv("TZ", zone);
    tzset();
  });
  const qint64 end = 1'700'000'040'000;
  RttChartController controller;
  controller.setClock([=] { return QDateTime::fromMSecsSinceEpoch(end); });
  controller.setVisibleDatapoints(240);
  const auto [ats, texts] = marks_of(controller);
  ASSERT_FALSE(ats.empty());
  for (std::size_t i = 0; i < ats.size(); ++i) {
    EXPECT_EQ((ats[i] + 345 * 60'000) % 3600'000, 0) << ats[i];
    EXPECT_TRUE(texts[int(i)].endsWith(QStringLiteral(":00"))) << texts[int(i)].toStdString();
  }
}

// While a live window moves second by second the marks keep their instants: they are told only
// when one comes into the window or the oldest leaves it, over a minute at ten-second steps.
TEST(RttChartController, TimeMarksAreToldOnlyWhenOneComesOrGoes) {
  const qint64 end = 1'700'000'040'000 + 3'000;
  RTT_SamplesGenerator generator;
  for (qint64 t = end - 60'000; t <= end; t += 1000) generator.samples.addSample(20, at_ms(t));
  RttChartController controller;
  controller.setClock([=] { return QDateTime::fromMSecsSinceEpoch(end); });
  QDateTimeAxis time;
  controller.setTimeAxis(&time);
  QLineSeries series;
  controller.addSeries(&series, &generator);
  drain_events();
  QSignalSpy told(&controller, &RttChartController::timeMarksChanged);
  const auto before = marks_of(controller);
  for (int s = 1; s <= 6; ++s) {
    generator.samples.addSample(21, at_ms(end + s * 1000));
    drain_events();
    ASSERT_EQ(time.max().toMSecsSinceEpoch(), end + s * 1000);
  }
  EXPECT_EQ(told.size(), 0) << "no mark came or went";
  EXPECT_EQ(marks_of(controller), before);
  generator.samples.addSample(21, at_ms(end + 7000));  // the window's end reaches a tenth second
  drain_events();
  EXPECT_EQ(told.size(), 1);
  auto after = marks_of(controller);
  ASSERT_EQ(after.first.size(), before.first.size() + 1);
  EXPECT_EQ(after.first.back(), before.first.back() + 10'000);
  EXPECT_EQ(after.first.front(), before.first.front());
  generator.samples.addSample(21, at_ms(end + 8000));  // and its start leaves one behind
  drain_events();
  EXPECT_EQ(told.size(), 2);
  after = marks_of(controller);
  ASSERT_EQ(after.first.size(), before.first.size());
  EXPECT_EQ(after.first.front(), before.first.front() + 10'000);
  // Dragged back by two seconds in one move, told once: the marks are those of the start again.
  controller.scrollRight(-2000);
  EXPECT_EQ(told.size(), 3);
  EXPECT_EQ(marks_of(controller), before);
}

// The labels are told when one of them reads otherwise, not for every second that moves the
// window, and the frame axis takes the window only then: over thirty minutes labelled "hh:mm", a
// tick each three minutes crosses a minute once a minute.
TEST(RttChartController, TimeLabelsMoveTheFrameAxisWhenOneReadsOtherwise) {
  const qint64 end = 1'700'000'040'000;  // on a whole minute
  RTT_SamplesGenerator generator;
  for (qint64 t = end - 1800'000; t <= end; t += 1000) generator.samples.addSample(20, at_ms(t));
  RttChartController controller;
  controller.setClock([=] { return QDateTime::fromMSecsSinceEpoch(end); });
  QDateTimeAxis time;
  QDateTimeAxis frame;
  frame.setTickCount(11);
  frame.setFormat(QStringLiteral("hh:mm"));
  controller.setTimeAxis(&time);
  controller.setFrameAxis(&frame);
  QLineSeries series;
  controller.addSeries(&series, &generator);
  controller.setVisibleDatapoints(30);
  drain_events();
  const auto labels = [](qint64 first) {
    QStringList list;
    for (int i = 0; i <= 10; ++i)
      list << QDateTime::fromMSecsSinceEpoch(first + i * 180'000).toString(QStringLiteral("hh:mm"));
    return list;
  };
  EXPECT_EQ(controller.timeLabels(), labels(end - 1800'000));
  EXPECT_EQ(frame.min().toMSecsSinceEpoch(), end - 1800'000);
  EXPECT_EQ(frame.max().toMSecsSinceEpoch(), end);

  QSignalSpy told(&controller, &RttChartController::timeLabelsChanged);
  for (int s = 1; s < 60; ++s) {
    generator.samples.addSample(21, at_ms(end + s * 1000));
    drain_events();
    ASSERT_EQ(time.max().toMSecsSinceEpoch(), end + s * 1000);
  }
  EXPECT_EQ(told.size(), 0) << "no tick crossed a minute";
  EXPECT_EQ(frame.min().toMSecsSinceEpoch(), end - 1800'000) << "the frame axis stayed";
  generator.samples.addSample(21, at_ms(end + 60'000));
  drain_events();
  EXPECT_EQ(told.size(), 1);
  EXPECT_EQ(controller.timeLabels(), labels(end - 1740'000));
  EXPECT_EQ(frame.min().toMSecsSinceEpoch(), end - 1740'000);
  EXPECT_EQ(frame.max().toMSecsSinceEpoch(), end + 60'000);

  // Scrolled back by half a minute: every label reads the minute before.
  controller.scrollRight(-30'000);
  EXPECT_EQ(told.size(), 2);
  EXPECT_EQ(controller.timeLabels(), labels(end - 1770'000));
  EXPECT_EQ(frame.min().toMSecsSinceEpoch(), end - 1770'000);
  // Fewer ticks, labelled again.
  frame.setTickCount(4);
  EXPECT_EQ(told.size(), 3);
  EXPECT_EQ(controller.timeLabels().size(), 4);
}
