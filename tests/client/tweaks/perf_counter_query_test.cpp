// The performance-counter query over simulated counters, and this system's counters read from
// fixture /proc and /sys folders and from the machine's own.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "client/platform/linux/proc_performance_counters.h"
#include "client/platform/make_platform.h"
#include "client/platform/sim/sim_performance_counters.h"
#include "client/tweaks/perf_counter_query.h"
#include "tests/client/support/log_capture.h"

namespace {

using Counters = PerformanceCounters;
constexpr char kGpuEngines[] = "\\GPU Engine(*)\\Utilization Percentage";
// The same text as the narrow path above. The simulator records paths as wide strings, so the
// expected "add " calls are built from this one; if the two drift apart, those comparisons fail.
constexpr wchar_t kGpuEnginesWide[] = L"\\GPU Engine(*)\\Utilization Percentage";

// Each test gets its own simulator holding one counter with two named instances and one counter
// without any. The query under test and the test share the simulator, so a test can change its
// answers or read its call history while the query is in use.
class PerfCounterQueryTest : public ::testing::Test {
 protected:
  PerfCounterQueryTest() {
    // One value lies below 100 and has a fraction, the other lies above 100. With these two, a
    // capped read differs from an uncapped one, and an integer read differs from a floating one.
    sim->set_counter(L"GPU Engine", L"Utilization Percentage",
                     {{L"pid_4_luid_0x0_0x1_eng_0_engtype_3D", 37.5},
                      {L"pid_4_luid_0x0_0x1_eng_1_engtype_Copy", 120.0}},
                     true);
    // The fraction is there to be dropped: read as a large integer this gives 2048, not 2049.
    sim->set_single_counter(L"Memory", L"Available MBytes", 2048.7);
  }
  // Tests take this number before and after a step to prove that the step never reached the
  // counter source.
  std::size_t calls() const { return sim->calls().size(); }

  // Declared before the query, so it is already capturing when the query is made and is destroyed
  // after it.
  ScopedCapturedLog log;
  std::shared_ptr<SimPerformanceCounters> sim = std::make_shared<SimPerformanceCounters>();
  PerfCounterQuery query{sim};
};

TEST_F(PerfCounterQueryTest, ReadsEveryInstanceOfAWildcardCounter) {
  const auto counter = query.add_counter(kGpuEngines);
  // Zero stands for a counter that could not be added, so nothing below would mean anything with
  // it.
  ASSERT_NE(counter, 0u);
  const auto values = query.get_formatted_values(counter, PerfCounterQuery::kDoubleNoCap100);
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(values[0].name, "pid_4_luid_0x0_0x1_eng_0_engtype_3D");
  EXPECT_DOUBLE_EQ(values[0].as_double(), 37.5);
  EXPECT_DOUBLE_EQ(values[1].as_double(), 120.0);  // not capped
  // An object without instances gives one value without a name.
  const auto memory = query.add_counter("\\Memory\\Available MBytes");
  // Read without the no-cap flag, and still 2048 rather than 100: the cap that applies to the GPU
  // percentages does not touch this counter.
  const auto available = query.get_formatted_values(memory, Counters::kFormatLarge);
  ASSERT_EQ(available.size(), 1u);
  EXPECT_TRUE(available[0].name.empty());
  EXPECT_EQ(available[0].as_large(), 2048);
  // Successful adds and reads write nothing to the log.
  EXPECT_TRUE(log.writer->lines.empty());
}

TEST_F(PerfCounterQueryTest, TheFormatDecidesHowTheValueFieldIsFilled) {
  const auto counter = query.add_counter(kGpuEngines);
  // The expected values are doubles even for the integer formats. Whole numbers this small are
  // exact as doubles, so comparing an integer with them is reliable.
  struct Case {
    std::uint32_t format;
    double first;
    double second;
  };
  // The integer formats cut the fraction off, so 37.5 becomes 37; rounding would give 38. The cap
  // works apart from the type: 120 stays 120 with the no-cap flag and becomes 100 without it, for
  // doubles and for longs alike.
  const Case cases[] = {
      {Counters::kFormatDouble, 37.5, 100.0},  // percentages capped at 100
      {Counters::kFormatDouble | Counters::kFormatNoCap100, 37.5, 120.0},
      {Counters::kFormatLarge | Counters::kFormatNoCap100, 37, 120},
      {Counters::kFormatLong, 37, 100},
  };
  for (const Case& c : cases) {
    const auto values = query.get_formatted_values(counter, c.format);
    ASSERT_EQ(values.size(), 2u) << c.format;
    // The format is a set of bits, so the type is tested with a mask; comparing for equality would
    // miss the cases that also carry the no-cap flag. The type bit picks which accessor may read
    // the value.
    if (c.format & Counters::kFormatDouble) {
      EXPECT_DOUBLE_EQ(values[0].as_double(), c.first) << c.format;
      EXPECT_DOUBLE_EQ(values[1].as_double(), c.second) << c.format;
    } else if (c.format & Counters::kFormatLarge) {
      EXPECT_EQ(values[0].as_large(), c.first) << c.format;
      EXPECT_EQ(values[1].as_large(), c.second) << c.format;
    } else {
      EXPECT_EQ(values[0].as_long(), c.first) << c.format;
      EXPECT_EQ(values[1].as_long(), c.second) << c.format;
    }
  }
}

TEST_F(PerfCounterQueryTest, AddingAPathTwiceGivesTheSameCounterAndAddsNothing) {
  const auto first = query.add_counter(kGpuEngines);
  // Taken after the first add, so that what opening and first sampling cost is not counted against
  // the second add.
  const auto before = calls();
  EXPECT_EQ(query.add_counter(kGpuEngines), first);
  EXPECT_EQ(calls(), before);
  EXPECT_EQ(sim->counters_in_queries(), 1u);
  // The whole history of two adds. It also shows that adding a counter collects a first sample at
  // once, before anyone asks for values.
  EXPECT_EQ(sim->calls(), (std::vector<std::wstring>{
                              L"open", std::wstring(L"add ") + kGpuEnginesWide, L"collect"}));
}

TEST_F(PerfCounterQueryTest, ANullCounterCallsNothing) {
  // With a counter in place a query is open, so the zero below is turned down for being zero and
  // not because there is no query.
  query.add_counter(kGpuEngines);
  const auto before = calls();
  EXPECT_TRUE(query.get_formatted_values(0, PerfCounterQuery::kDoubleNoCap100).empty());
  EXPECT_FALSE(query.remove_counter(0));
  EXPECT_EQ(calls(), before);
}

TEST_F(PerfCounterQueryTest, RemovingTheLastCounterClosesTheQueryAndAFreshOneOpensLater) {
  EXPECT_FALSE(query.remove_counter(5));  // no query yet
  const auto gpu = query.add_counter(kGpuEngines);
  const auto memory = query.add_counter("\\Memory\\Available MBytes");
  // Both handles are positive numbers, so their sum plus 100 is neither of them, whatever values
  // the simulator hands out.
  EXPECT_FALSE(query.remove_counter(memory + gpu + 100));  // not one of ours
  EXPECT_TRUE(query.remove_counter(gpu));
  // A removed handle is forgotten, so removing it again reports failure.
  EXPECT_FALSE(query.remove_counter(gpu));
  // The memory counter is still there, and one counter is enough to keep the query open.
  EXPECT_TRUE(query.has_query());
  EXPECT_EQ(sim->open_queries(), 1u);
  EXPECT_TRUE(query.remove_counter(memory));
  EXPECT_FALSE(query.has_query());
  EXPECT_EQ(sim->open_queries(), 0u);
  const auto again = query.add_counter(kGpuEngines);
  EXPECT_NE(again, 0u);
  EXPECT_EQ(sim->open_queries(), 1u);
  const auto history = sim->calls();
  // Two opens for three adds: the second counter joined the open query, and the third add came
  // after the close and needed a new one. The single close belongs to the removal of the last
  // counter.
  EXPECT_EQ(std::count(history.begin(), history.end(), L"open"), 2);
  EXPECT_EQ(std::count(history.begin(), history.end(), L"close"), 1);
  // The handle from the reopened query works like the first one did and gives both instances.
  EXPECT_EQ(query.get_formatted_values(again, PerfCounterQuery::kDoubleNoCap100).size(), 2u);
}

TEST_F(PerfCounterQueryTest, FailuresAreLoggedAndGiveNothing) {
  // One way to fail, set up by a function that changes the simulator before the query is made,
  // with the complete log line expected from it.
  struct Case {
    const char* what;
    std::function<void(SimPerformanceCounters&)> refuse;
    const char* path;
    bool added;  // the counter comes back; its values do not
    std::string line;
  };
  // The status is printed in two ways. A failed open shows it as a signed decimal, the others as
  // hex: -1073738824 is 0xc0000bb8 read as a signed 32-bit number. The lines are compared whole,
  // so a change of number format breaks this test.
  const Case cases[] = {
      {"unknown path", [](SimPerformanceCounters&) {}, "\\No Such Object(*)\\Nothing", false,
       "Can't open Windows Performance counter \\No Such Object(*)\\Nothing with error: "
       "PdhAddCounter failed with 0xc0000bb9"},
      {"no query", [](SimPerformanceCounters& s) { s.set_open_answer(Counters::kNoObject); },
       kGpuEngines, false,
       "Can't open Windows Performance counter \\GPU Engine(*)\\Utilization Percentage with "
       "error: PdhOpenQuery failed with -1073738824"},
      {"first sample",
       [](SimPerformanceCounters& s) { s.set_collect_answer(Counters::kInvalidArgument); },
       kGpuEngines, false,
       "Can't open Windows Performance counter \\GPU Engine(*)\\Utilization Percentage with "
       "error: PdhCollectQueryData failed with 0xc0000bbd"},
      {"array", [](SimPerformanceCounters& s) { s.set_array_answer(Counters::kInvalidHandle); },
       kGpuEngines, true,
       "Can't get Windows Performance counter values with error: PdhGetFormattedCounterArray "
       "failed with 0xc0000bbc"},
      {"no instances",
       [](SimPerformanceCounters& s) {
         // The counter still exists but has no instances. Adding it works, and the array call
         // succeeds with an empty result, which is why the log line ends with status 0x0.
         s.set_counter(L"GPU Engine", L"Utilization Percentage", {});
       },
       kGpuEngines, true,
       "Can't get Windows Performance counter values with error: PdhGetFormattedCounterArray "
       "failed with 0x0"},
  };
  for (const Case& c : cases) {
    // A capture for each case, so that the count below covers the lines of this case alone.
    ScopedCapturedLog captured;
    auto counters = std::make_shared<SimPerformanceCounters>();
    counters->set_counter(L"GPU Engine", L"Utilization Percentage", {{L"e", 1.0}}, true);
    // Runs after the working counter was set, because the case without instances replaces that
    // counter.
    c.refuse(*counters);
    PerfCounterQuery q(counters);
    const auto counter = q.add_counter(c.path);
    EXPECT_EQ(counter != 0, c.added) << c.what;
    // Asked for in all cases, also where the add failed and the handle is zero. That read must
    // stay silent, or the single line expected below would become two.
    EXPECT_TRUE(q.get_formatted_values(counter, PerfCounterQuery::kDoubleNoCap100).empty())
        << c.what;
    // Exactly one line from the add and the read together. It also guards the access to the first
    // line that follows.
    ASSERT_EQ(captured.writer->lines.size(), 1u) << c.what;
    EXPECT_EQ(captured.writer->lines[0], std::make_pair(LogLevel::Error, c.line)) << c.what;
  }
}

TEST_F(PerfCounterQueryTest, ACounterWhoseFirstSampleFailedIsAddedAgainNextTime) {
  // The add itself is accepted and the sample after it fails, so the counter has to be given up
  // again.
  sim->set_collect_answer(Counters::kInvalidArgument);
  EXPECT_EQ(query.add_counter(kGpuEngines), 0u);
  sim->set_collect_answer(Counters::kSuccess);
  const auto counter = query.add_counter(kGpuEngines);
  EXPECT_NE(counter, 0u);
  const auto history = sim->calls();
  // The path is added twice, because the failed counter was not remembered as present. The query
  // opened for the first attempt is kept and used again, hence one open.
  EXPECT_EQ(std::count(history.begin(), history.end(), std::wstring(L"add ") + kGpuEnginesWide), 2);
  EXPECT_EQ(std::count(history.begin(), history.end(), L"open"), 1);
}

TEST_F(PerfCounterQueryTest, DestructionReleasesCountersAndTheQuery) {
  {
    // The inner scope ends the query object while the simulator lives on, so what the destructor
    // released can be counted afterwards.
    PerfCounterQuery q(sim);
    q.add_counter(kGpuEngines);
    q.add_counter("\\Memory\\Available MBytes");
    EXPECT_EQ(sim->counters_in_queries(), 2u);
  }
  EXPECT_EQ(sim->open_queries(), 0u);
  EXPECT_EQ(sim->counters_in_queries(), 0u);
  // A query opened for a counter that could not be added is closed too.
  {
    PerfCounterQuery q(sim);
    EXPECT_EQ(q.add_counter("\\Nothing\\Here"), 0u);
    // The failed add leaves its query open with no counter in it. The destructor must therefore
    // close the query even when there are no counters to remove.
    EXPECT_EQ(sim->open_queries(), 1u);
  }
  EXPECT_EQ(sim->open_queries(), 0u);
}

// --- this system's counters ---------------------------------------------------------------------

TEST(CounterPaths, AreTakenApart) {
  // Cases that must be refused name only the path and the flag. Their remaining pointers are null
  // and must not be read.
  struct Case {
    const wchar_t* path;
    bool ok;
    const wchar_t* object;
    const wchar_t* instance;
    const wchar_t* counter;
  };
  // An instance may itself contain parentheses or a comma: "Process(a(b))" gives the object
  // "Process" and the instance "a(b)". A missing instance is fine, but empty parentheses, an
  // unmatched parenthesis, an empty object or counter, and a path that names a host are refused.
  const Case cases[] = {
      {L"\\GPU Engine(*)\\Utilization Percentage", true, L"GPU Engine", L"*",
       L"Utilization Percentage"},
      {L"\\Processor(_Total)\\% Processor Time", true, L"Processor", L"_Total",
       L"% Processor Time"},
      {L"\\Processor Information(0,_Total)\\Processor Frequency", true, L"Processor Information",
       L"0,_Total", L"Processor Frequency"},
      {L"\\Memory\\Available MBytes", true, L"Memory", L"", L"Available MBytes"},
      {L"\\Process(a(b))\\Working Set", true, L"Process", L"a(b)", L"Working Set"},
      {L"\\\\host\\Memory\\Available MBytes", false},
      {L"Memory\\Available MBytes", false},
      {L"\\Memory\\", false},
      {L"\\Memory", false},
      {L"\\Processor()\\% Processor Time", false},
      {L"\\Processor(0\\% Processor Time", false},
      {L"\\Processor)\\% Processor Time", false},
      {L"\\(0)\\% Processor Time", false},
      {L"", false},
  };
  for (const Case& c : cases) {
    CounterPath parsed;
    // The message shows the length of the path to tell the cases apart, since a wide string does
    // not print as text on a narrow stream.
    ASSERT_EQ(parse_counter_path(c.path, &parsed), c.ok) << std::wstring(c.path).size();
    // Without this the null pointers of the refused cases would be read below.
    if (!c.ok) continue;
    EXPECT_EQ(parsed.object, c.object);
    EXPECT_EQ(parsed.instance, c.instance);
    EXPECT_EQ(parsed.counter, c.counter);
    // The flag is set exactly when the path names an instance, so "\\Memory\\Available MBytes"
    // leaves it false.
    EXPECT_EQ(parsed.has_instance, *c.instance != 0);
  }
}

// A /proc and /sys of the test's making.
class ProcCountersFixture : public ::testing::Test {
 protected:
  // Creates missing folders and replaces earlier content, so a test can rewrite a file between two
  // collections. The file is closed on return, which puts the text on disk before the counters
  // read it. A failed assertion here leaves this helper, not the calling test.
  void write(const QString& relative, const QByteArray& text) {
    const QString path = dir.filePath(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
  }
  // Puts all busy time into the user column and all idle time into the idle column, with zeros
  // elsewhere. The total line and the cpu0 line are set independently and need not add up.
  void stat(int total_busy, int total_idle, int cpu0_busy, int cpu0_idle) {
    // user nice system idle iowait irq softirq steal
    write("proc/stat", QByteArray("cpu  ") + QByteArray::number(total_busy) + " 0 0 " +
                           QByteArray::number(total_idle) + " 0 0 0 0 0 0\ncpu0 " +
                           QByteArray::number(cpu0_busy) + " 0 0 " + QByteArray::number(cpu0_idle) +
                           " 0 0 0 0\nintr 1 2 3\n");
  }
  // Adds the counter and reads it after one collection. When the add is refused the status goes to
  // the caller and the list is empty. The counter is not removed, so the query grows with each
  // call in a test.
  std::vector<std::pair<std::wstring, double>> read(const wchar_t* path, std::uint32_t* added) {
    PerformanceCounters::Counter counter = 0;
    *added = counters.add_english_counter(query, path, &counter);
    if (*added != PerformanceCounters::kSuccess) return {};
    return collect(counter);
  }
  // Every call takes a new sample for the whole query, not just for the counter asked for. Reading
  // one rate counter therefore also moves the starting point of the others.
  std::vector<std::pair<std::wstring, double>> collect(PerformanceCounters::Counter counter) {
    std::vector<std::pair<std::wstring, double>> result;
    EXPECT_EQ(counters.collect_query_data(query), PerformanceCounters::kSuccess);
    std::vector<PerformanceCounters::Item> items;
    EXPECT_EQ(counters.formatted_counter_array(counter, PerfCounterQuery::kDoubleNoCap100, &items),
              PerformanceCounters::kSuccess);
    for (const auto& item : items)
      result.emplace_back(item.name, CounterValue{{}, item.value}.as_double());
    return result;
  }

  // Must stay above the counters, whose initialiser takes both folder paths from it.
  QTemporaryDir dir;
  ProcPerformanceCounters counters{dir.filePath("proc").toStdString(),
                                   dir.filePath("sys").toStdString()};
  PerformanceCounters::Query query = 0;
  void SetUp() override { ASSERT_EQ(counters.open_query(&query), PerformanceCounters::kSuccess); }
};

TEST_F(ProcCountersFixture, ProcessorTimeIsTheBusyShareBetweenTwoCollections) {
  // Cumulative figures from which the next sample is measured: 100 busy and 900 idle in total, 50
  // and 450 for cpu0.
  stat(100, 900, 50, 450);
  PerformanceCounters::Counter counter = 0;
  ASSERT_EQ(counters.add_english_counter(query, L"\\Processor(*)\\% Processor Time", &counter),
            PerformanceCounters::kSuccess);
  // The first sample has nothing to compare with.
  const auto first = collect(counter);
  // Single processors come first and "_Total" last; the checks by index rely on that order.
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0], std::make_pair(std::wstring(L"0"), 0.0));
  EXPECT_EQ(first[1], std::make_pair(std::wstring(L"_Total"), 0.0));
  stat(400, 1000, 50, 550);  // total: 300 busy of 400; cpu0: idle only
  const auto second = collect(counter);
  EXPECT_EQ(second[0], std::make_pair(std::wstring(L"0"), 0.0));
  EXPECT_EQ(second[1], std::make_pair(std::wstring(L"_Total"), 75.0));
  // One named instance.
  PerformanceCounters::Counter total = 0;
  // Written in lower case on purpose: object, instance and counter names are matched without
  // regard to case.
  ASSERT_EQ(counters.add_english_counter(query, L"\\processor(_total)\\% idle time", &total),
            PerformanceCounters::kSuccess);
  stat(400, 1100, 50, 550);
  // This collection uses up the 100 idle ticks just written.
  collect(counter);
  // Collects again over an unchanged file, so the difference is zero ticks. The share must then
  // come out as 0 rather than as a division by zero.
  const auto idle = collect(total);
  ASSERT_EQ(idle.size(), 1u);
  EXPECT_EQ(idle[0].second, 0.0);  // the last collection changed nothing
}

TEST_F(ProcCountersFixture, MemoryFrequencyAndGpuFigures) {
  write("proc/meminfo",
        "MemTotal:       16000000 kB\nMemAvailable:    4194304 kB\nCommitLimit:    10000000 kB\n"
        "Committed_AS:   12500000 kB\n");
  write("sys/devices/system/cpu/cpu0/cpufreq/scaling_cur_freq", "3200000\n");
  write("sys/devices/system/cpu/cpu1/cpufreq/scaling_cur_freq", "1600000\n");
  // A policy folder sits beside the cpu folders and is not a processor. If it were counted, its
  // tiny figure would add an instance and pull the averages below 2400.
  write("sys/devices/system/cpu/cpufreq/policy0/scaling_cur_freq", "1\n");
  write("sys/class/drm/card1/device/gpu_busy_percent", "42\n");
  // A connector's folder also starts with the card's name but has no busy figure, so it must not
  // appear as an engine.
  write("sys/class/drm/card1-DP-1/status", "connected\n");
  write("sys/class/drm/card0/device/vendor", "0x8086\n");  // no busy figure
  std::uint32_t added = 0;
  using Values = std::vector<std::pair<std::wstring, double>>;
  // 4194304 kB divided by 1024 is 4096 MB. The next line multiplies the same figure by 1024, which
  // gives 4294967296, one more than 32 bits can hold.
  EXPECT_EQ(read(L"\\Memory\\Available MBytes", &added), (Values{{L"", 4096.0}}));
  EXPECT_EQ(read(L"\\Memory\\Available Bytes", &added), (Values{{L"", 4294967296.0}}));
  // 12500000 of 10000000 kB is 125 percent, and it stays above 100 because the values are read
  // with the no-cap format.
  EXPECT_EQ(read(L"\\Memory\\% Committed Bytes In Use", &added), (Values{{L"", 125.0}}));
  // The files hold kHz and the counter gives MHz, so 3200000 becomes 3200. Both total instances
  // show the mean: (3200 + 1600) / 2 = 2400.
  EXPECT_EQ(
      read(L"\\Processor Information(*)\\Processor Frequency", &added),
      (Values{{L"0,0", 3200.0}, {L"0,1", 1600.0}, {L"0,_Total", 2400.0}, {L"_Total", 2400.0}}));
  EXPECT_EQ(read(kGpuEnginesWide, &added),
            (Values{{L"pid_0_luid_0x00000000_0x00000001_phys_0_eng_0_engtype_3D", 42.0}}));
}

TEST_F(ProcCountersFixture, CountersThatAreNotThereAreRefused) {
  // The one fixture file of this test, with cpu0 as its one processor. That is why instance 7 is
  // unknown and no graphics card is found.
  stat(1, 1, 1, 1);
  struct Case {
    const wchar_t* path;
    std::uint32_t status;
  };
  // The statuses tell apart an unknown object, an unknown counter of a known object, and an
  // unknown instance. Leaving out the instance where the object has them, or giving one where it
  // has none, counts as a malformed name.
  const Case cases[] = {
      {L"\\GPU Engine(*)\\Utilization Percentage", PerformanceCounters::kNoObject},  // no card
      {L"\\Network Interface(*)\\Bytes Total/sec", PerformanceCounters::kNoObject},
      {L"\\Processor(*)\\Interrupts/sec", PerformanceCounters::kNoCounter},
      {L"\\Processor(7)\\% Processor Time", PerformanceCounters::kNoInstance},
      {L"\\Processor\\% Processor Time", PerformanceCounters::kBadCounterName},
      {L"\\Memory(*)\\Available MBytes", PerformanceCounters::kBadCounterName},
      {L"not a path", PerformanceCounters::kBadCounterName},
  };
  for (const Case& c : cases) {
    PerformanceCounters::Counter counter = 0;
    EXPECT_EQ(counters.add_english_counter(query, c.path, &counter), c.status)
        << std::wstring(c.path).size();
  }
  PerformanceCounters::Counter counter = 0;
  // A query handle that was never opened; the path is well formed, so the handle decides the
  // answer.
  EXPECT_EQ(counters.add_english_counter(query + 1, L"\\Memory\\Available MBytes", &counter),
            PerformanceCounters::kInvalidHandle);
  std::vector<PerformanceCounters::Item> items;
  EXPECT_EQ(counters.formatted_counter_array(99, 0, &items), PerformanceCounters::kInvalidHandle);
  EXPECT_EQ(counters.close_query(query), PerformanceCounters::kSuccess);
  // Closing forgets the handle, so a second close is refused.
  EXPECT_EQ(counters.close_query(query), PerformanceCounters::kInvalidHandle);
}

TEST(SystemPerformanceCounters, ReadThisMachinesProcessorAndMemory) {
  ScopedCapturedLog log;
  const Platform platform = make_platform(PlatformKind::system, {});
  ASSERT_TRUE(platform.performance_counters);
  // A reference to the object, because typeid then gives the type it really has behind the
  // interface.
  const PerformanceCounters& counters = *platform.performance_counters;
  EXPECT_EQ(typeid(counters), typeid(ProcPerformanceCounters));
  PerfCounterQuery query(platform.performance_counters);
  const auto processor = query.add_counter("\\Processor(_Total)\\% Processor Time");
  const auto memory = query.add_counter("\\Memory\\Available MBytes");
  ASSERT_NE(processor, 0u);
  ASSERT_NE(memory, 0u);
  const auto load = query.get_formatted_values(processor, Counters::kFormatDouble);
  ASSERT_EQ(load.size(), 1u);
  EXPECT_EQ(load[0].name, "_Total");
  // The load of the machine running the test is unknown, so the range is checked and not a value.
  EXPECT_GE(load[0].as_double(), 0.0);
  EXPECT_LE(load[0].as_double(), 100.0);
  const auto available = query.get_formatted_values(memory, Counters::kFormatLarge);
  ASSERT_EQ(available.size(), 1u);
  EXPECT_GT(available[0].as_large(), 0);
  const Platform sim = make_platform(PlatformKind::sim, {});
  ASSERT_TRUE(sim.performance_counters);
  const PerformanceCounters& simulated = *sim.performance_counters;
  EXPECT_EQ(typeid(simulated), typeid(SimPerformanceCounters));
}

}  // namespace
