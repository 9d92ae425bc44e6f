// The memory cleanup worker on the simulated memory layer (the process walk with its built-in
// list, the user's exceptions, failures and abort; the system-wide cleanups; the total working
// set) and on this system's /proc.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>

#include <unistd.h>

#include "client/platform/linux/proc_system_memory.h"
#include "client/platform/sim/sim_system_memory.h"
#include "client/tweaks/ram_cleanup.h"
#include "client/tweaks/ram_optimizer.h"
#include "tests/client/support/log_capture.h"

namespace {

using Access = SystemMemory::CleanupAccess;
constexpr uint32_t kOwnPid = 4242;

class RamCleanupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    memory.own_pid = kOwnPid;
    memory.table[0] = {L"System Idle Process", L"", 1};
    memory.table[4] = {L"svchost.exe", L"C:\\Windows\\System32\\svchost.exe", 100};
    memory.table[kOwnPid] = {L"Velquor.exe", L"C:\\Program Files\\Velquor\\Velquor.exe", 1000};
    memory.table[10] = {L"SVCHOST.EXE", L"C:\\Tools\\SVCHOST.EXE", 10000};
    memory.table[11] = {L"game.exe", L"C:\\Games\\game.exe", 100000};
    memory.table[12] = {L"chat.exe", L"C:\\Tools\\chat.exe", 1000000};
  }
  bool debug(const std::string& text) {
    return log.writer->contains(LogLevel::Debug, "[RamCleanup] " + text);
  }
  int trims(uint32_t pid) { return memory.table[pid].trims; }

  ScopedCapturedLog log;
  SimSystemMemory memory;
  const std::atomic<bool> no_abort{false};
};

TEST_F(RamCleanupTest, TrimsEveryProcessButItsOwnTheListedAndTheExcepted) {
  RamCleanup cleanup(memory);
  ASSERT_TRUE(cleanup.isAvailable());
  // A name that matches the list only in letter case is trimmed; an exception matches only the
  // full path exactly as the system reports it.
  const std::unordered_set<std::string> exceptions{"C:\\Games\\game.exe", "C:/Tools/chat.exe",
                                                   "c:\\tools\\chat.exe"};
  EXPECT_TRUE(cleanup.optimizeProcessesWorkingSet(exceptions, &no_abort));
  EXPECT_EQ(trims(10), 1);
  EXPECT_EQ(trims(12), 1);
  EXPECT_EQ(trims(11), 0);
  EXPECT_EQ(trims(4), 0);
  EXPECT_EQ(trims(kOwnPid), 0);
  // The program's own process, pid 0 and listed names are not even opened.
  EXPECT_EQ(memory.opened, (std::vector<uint32_t>{10, 11, 12}));
  EXPECT_TRUE(debug("Optimizing processes working set"));
  EXPECT_TRUE(debug("2 optimized, 3 whitelisted, 1 exceptions"));
  EXPECT_EQ(log.writer->countContaining(LogLevel::Debug, "[RamCleanup] Whitelist: "), 1u);

  // The list is read once; when everything left is excepted nothing is trimmed: false, although
  // nothing failed.
  EXPECT_FALSE(cleanup.optimizeProcessesWorkingSet(
      {"C:\\Games\\game.exe", "C:\\Tools\\chat.exe", "C:\\Tools\\SVCHOST.EXE"}, nullptr));
  EXPECT_TRUE(debug("0 optimized, 3 whitelisted, 3 exceptions"));
  EXPECT_EQ(log.writer->countContaining(LogLevel::Debug, "[RamCleanup] Whitelist: "), 1u);
  EXPECT_EQ(log.writer->countContaining(LogLevel::Warning, "[RamCleanup]"), 0u);
}

TEST_F(RamCleanupTest, AnExceptionIsTheImagePathInUtf8) {
  // Letters beyond Latin-1 and beyond the basic plane: a narrowed or Latin-1 comparison would
  // miss them or take one path for another.
  memory.table[13] = {L"\u0142\u00f3d\u017a.exe", L"C:\\Gry\\\u0142\u00f3d\u017a.exe", 7};
  memory.table[14] = {L"emoji.exe", L"C:\\Games\\\U0001F3AE.exe", 7};
  memory.table[15] = {L"other.exe", L"C:\\Gry\\\u0102\u00f3d\u017a.exe", 7};
  RamCleanup cleanup(memory);
  EXPECT_TRUE(cleanup.optimizeProcessesWorkingSet(
      {"C:\\Gry\\\xc5\x82\xc3\xb3\x64\xc5\xba.exe", "C:\\Games\\\xf0\x9f\x8e\xae.exe"}, &no_abort));
  EXPECT_EQ(trims(13), 0);
  EXPECT_EQ(trims(14), 0);
  EXPECT_EQ(trims(15), 1);
}

TEST_F(RamCleanupTest, AProcessThatFailsIsSkippedAndNamedInItsNarrowForm) {
  memory.table[20] = {L"\u0141ocked.exe", L"C:\\Locked\\locked.exe", 5};
  memory.table[20].open_error = 5;
  memory.table[21] = {L"nopath.exe", L"", 5};
  memory.table[21].path_error = 299;
  memory.table[22] = {L"stuck.exe", L"C:\\stuck.exe", 5};
  memory.table[22].empty_error = 1450;
  RamCleanup cleanup(memory);
  EXPECT_TRUE(cleanup.optimizeProcessesWorkingSet({}, &no_abort));
  struct Case {
    LogLevel level;
    const char* line;
  };
  const Case cases[] = {
      {LogLevel::Warning, "[RamCleanup] Optimizing process Aocked.exe (20) failed: 5"},
      {LogLevel::Debug, "[RamCleanup] The process's executable path cannot be read (299)"},
      {LogLevel::Warning, "[RamCleanup] Optimizing process nopath.exe (21) failed: 299"},
      {LogLevel::Warning, "[RamCleanup] Optimizing process stuck.exe (22) failed: 1450"},
      {LogLevel::Debug, "[RamCleanup] 3 optimized, 3 whitelisted, 0 exceptions"},
  };
  for (const Case& c : cases) EXPECT_TRUE(log.writer->contains(c.level, c.line)) << c.line;
  EXPECT_EQ(trims(11), 1);
}

TEST_F(RamCleanupTest, AProcessWhoseMemoryIsNotTheUsersIsNeitherOpenedNorLogged) {
  // A kernel thread or another user's process: the system names no file for it and nothing of it
  // could be given back.
  memory.table[30] = {L"kworker/0:1", L"", 0};
  memory.table[30].path_error = 31;
  memory.table[30].trimmable = false;
  memory.table[31] = {L"sshd", L"/usr/sbin/sshd", 5000};
  memory.table[31].trimmable = false;
  RamCleanup cleanup(memory);
  EXPECT_TRUE(cleanup.optimizeProcessesWorkingSet({}, &no_abort));
  EXPECT_EQ(memory.opened, (std::vector<uint32_t>{10, 11, 12}));
  EXPECT_EQ(trims(30) + trims(31), 0);
  EXPECT_EQ(log.writer->countContaining(LogLevel::Debug, "executable path cannot be read"), 0u);
  EXPECT_TRUE(debug("3 optimized, 5 whitelisted, 0 exceptions"));
}

TEST_F(RamCleanupTest, AnAbortStopsTheWalk) {
  RamCleanup cleanup(memory);
  // Seen before the first process: nothing opened, no summary.
  const std::atomic<bool> aborted{true};
  EXPECT_FALSE(cleanup.optimizeProcessesWorkingSet({}, &aborted));
  EXPECT_TRUE(memory.opened.empty());
  EXPECT_EQ(log.writer->countContaining(LogLevel::Debug, "optimized,"), 0u);
  // Set while the walk runs: the processes after it are left alone.
  std::atomic<bool> abort{false};
  memory.on_open = [&](uint32_t pid) {
    if (pid == 11) abort = true;
  };
  EXPECT_FALSE(cleanup.optimizeProcessesWorkingSet({}, &abort));
  EXPECT_EQ(trims(10), 1);
  EXPECT_EQ(trims(11), 1);
  EXPECT_EQ(trims(12), 0);
  EXPECT_EQ(log.writer->countContaining(LogLevel::Debug, "optimized,"), 0u);
}

TEST_F(RamCleanupTest, TheTotalWorkingSetCountsEveryProcessThatCanBeRead) {
  memory.table[30] = {L"hidden.exe", L"", 7};
  memory.table[30].open_error = 5;
  memory.table[31] = {L"unread.exe", L"", 70};
  memory.table[31].working_set_readable = false;
  RamCleanup cleanup(memory);
  // pid 0, the program's own, listed and excepted processes all count.
  EXPECT_EQ(cleanup.totalWorkingSetSize(), 1111101u);
  EXPECT_EQ(log.writer->countContaining(LogLevel::Warning, "[RamCleanup]"), 0u);
  memory.snapshot_error = 24;
  EXPECT_EQ(cleanup.totalWorkingSetSize(), 0u);
  EXPECT_FALSE(cleanup.optimizeProcessesWorkingSet({}, &no_abort));
  EXPECT_EQ(log.writer->count(LogLevel::Error, "[RamCleanup] Getting processes list failed"), 2u);
}

TEST_F(RamCleanupTest, SystemWideCleanupsReportTheirStatus) {
  RamCleanup cleanup(memory);
  EXPECT_TRUE(cleanup.optimizeSystemWorkingSet());
  EXPECT_TRUE(cleanup.flushModifiedPageList());
  EXPECT_TRUE(cleanup.combinePages());
  EXPECT_TRUE(debug("Optimizing system working set"));
  EXPECT_TRUE(debug("Flushing the modified pages list"));
  EXPECT_TRUE(debug("Combining pages"));
  memory.system_status = static_cast<int32_t>(0xC0000022);  // access denied
  EXPECT_FALSE(cleanup.flushModifiedPageList());
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "[RamCleanup] Error: -1073741790"));
  memory.system_status = SystemMemory::kStatusNotSupported;
  EXPECT_FALSE(cleanup.combinePages());
  EXPECT_TRUE(log.writer->contains(LogLevel::Warning,
                                   "[RamCleanup] Combining pages: not available on this system"));
  EXPECT_EQ(memory.system_calls, 5);
}

TEST_F(RamCleanupTest, WithoutTheSystemCallOrItsRightsNothingRuns) {
  struct Case {
    Access access;
    const char* line;
  };
  const Case cases[] = {
      {Access::no_system_call, "[RamCleanup] API unavailable"},
      {Access::no_quota_right, "[RamCleanup] Quota privilege unavailable"},
      {Access::no_profiling_right, "[RamCleanup] Profiling privilege unavailable"},
  };
  for (const Case& c : cases) {
    ScopedCapturedLog captured;
    SimSystemMemory sim;
    sim.table = memory.table;
    sim.access = c.access;
    RamCleanup cleanup(sim);
    EXPECT_FALSE(cleanup.isAvailable()) << c.line;
    ASSERT_EQ(captured.writer->lines.size(), 1u) << c.line;
    EXPECT_EQ(captured.writer->lines[0], std::make_pair(LogLevel::Warning, std::string(c.line)));
    // The two availability-checked cleanups answer false at once, logging nothing.
    EXPECT_FALSE(cleanup.optimizeProcessesWorkingSet({}, nullptr)) << c.line;
    EXPECT_FALSE(cleanup.optimizeSystemWorkingSet()) << c.line;
    EXPECT_EQ(captured.writer->lines.size(), 1u) << c.line;
    EXPECT_TRUE(sim.opened.empty()) << c.line;
    EXPECT_EQ(sim.system_calls, 0) << c.line;
  }
}

TEST(ThisSystemsMemory, ProcessesAreReadButNotTrimmed) {
  ScopedCapturedLog log;
  ProcSystemMemory memory;
  uint32_t error = 0;
  const auto processes = memory.processes(&error);
  ASSERT_TRUE(processes);
  const uint32_t own = memory.current_process_id();
  EXPECT_TRUE(std::any_of(processes->begin(), processes->end(),
                          [own](const SystemMemory::ProcessEntry& e) { return e.pid == own; }));
  auto self = memory.open_process(own, &error);
  ASSERT_TRUE(self);
  std::wstring path;
  EXPECT_EQ(self->image_path(&path), 0u);
  EXPECT_NE(path.find(L"test_client_tweaks"), std::wstring::npos);
  ASSERT_TRUE(self->working_set_size());
  EXPECT_GT(*self->working_set_size(), 0u);
  EXPECT_EQ(self->empty_working_set(), SystemMemory::kNotSupported);
  EXPECT_FALSE(memory.open_process(0, &error));
  EXPECT_NE(error, 0u);
  EXPECT_EQ(memory.combine_pages(), SystemMemory::kStatusNotSupported);

  // The cleanup worker here, without the helper: figures and totals, and no cleanup on offer.
  RamCleanup cleanup(memory);
  EXPECT_FALSE(cleanup.isAvailable());
  EXPECT_TRUE(log.writer->contains(LogLevel::Warning, "[RamCleanup] API unavailable"));
  EXPECT_GT(cleanup.totalWorkingSetSize(), *self->working_set_size());
  EXPECT_FALSE(cleanup.optimizeProcessesWorkingSet({}, nullptr));
  EXPECT_FALSE(cleanup.optimizeSystemWorkingSet());
  EXPECT_FALSE(ProcSystemMemory("/nonexistent").processes(&error));

  // So the RAM cleaner says it is not available here rather than offering a cleanup that can
  // only fail.
  RamOptimizer::Environment environment;
  environment.memory = &memory;
  RamOptimizer optimizer(environment);
  EXPECT_FALSE(optimizer.isAvailable());
  EXPECT_FALSE(optimizer.manualOptimizeRam());
  EXPECT_FALSE(optimizer.optimizationRunning());
}

// A /proc of the test's own: the processes' owners and resident sets, and the memory figures.
class FakeProcRoot : public ::testing::Test {
 protected:
  void SetUp() override {
    root = std::filesystem::temp_directory_path() /
           ("vq-fake-proc-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(root);
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
  void process(uint32_t pid, const std::string& name, const std::string& uids, bool resident) {
    const auto folder = root / std::to_string(pid);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "stat") << pid << " (" << name << ") S 1 1 1 0 -1\n";
    std::ofstream status(folder / "status");
    status << "Name:\t" << name << "\nUid:\t" << uids << "\nGid:\t0\t0\t0\t0\n";
    if (resident) status << "VmRSS:\t    4096 kB\n";
  }

  std::filesystem::path root;
};

TEST_F(FakeProcRoot, OnlyTheUsersOwnProcessesWithAMemoryOfTheirOwnAreTrimmable) {
  const std::string user = std::to_string(::geteuid());
  const std::string other = std::to_string(::geteuid() + 1);
  process(100, "game", user + "\t" + user + "\t" + user + "\t" + user, true);
  process(101, "other", other + "\t" + other + "\t" + other + "\t" + other, true);
  // A kernel thread has no resident set line.
  process(102, "kworker/0:1", user + "\t" + user + "\t" + user + "\t" + user, false);
  // Started by the user but running with another user's rights (set-user-id).
  process(103, "setuid", user + "\t" + other + "\t" + other + "\t" + other, true);
  ProcSystemMemory memory(root.string());
  uint32_t error = 0;
  const auto processes = memory.processes(&error);
  ASSERT_TRUE(processes);
  std::map<uint32_t, bool> trimmable;
  for (const SystemMemory::ProcessEntry& entry : *processes) trimmable[entry.pid] = entry.trimmable;
  EXPECT_EQ(trimmable,
            (std::map<uint32_t, bool>{{100, true}, {101, false}, {102, false}, {103, false}}));
}

TEST_F(FakeProcRoot, UsedMemoryIsTheTotalLessWhatIsAvailableAsFreeCountsIt) {
  // Free pages alone would say 14 GB in use; buffers and caches the kernel can give back count
  // as available.
  std::ofstream(root / "meminfo") << "MemTotal:       16000000 kB\n"
                                     "MemFree:         2000000 kB\n"
                                     "MemAvailable:    8500000 kB\n"
                                     "Buffers:          500000 kB\n"
                                     "Cached:          6000000 kB\n";
  ProcSystemMemory memory(root.string());
  uint32_t error = 0;
  const auto status = memory.status(&error);
  ASSERT_TRUE(status);
  EXPECT_EQ(status->total_physical, 16000000ull * 1024);
  EXPECT_EQ(status->total_physical - status->available_physical, 7500000ull * 1024);
  std::ofstream(root / "meminfo") << "MemTotal:       16000000 kB\nMemFree:    2000000 kB\n";
  EXPECT_FALSE(memory.status(&error));
  EXPECT_NE(error, 0u);
}

// A /proc of two processes with rollups of 100 and 20 kB of proportional pages, and a meminfo
// with or without the kernel's counts of mapped pages.
class FakeProc {
 public:
  explicit FakeProc(bool mapped_counts) {
    root_ = std::filesystem::temp_directory_path() /
            ("vq-fake-proc-" + std::to_string(::getpid()) + (mapped_counts ? "-m" : "-n"));
    std::filesystem::remove_all(root_);
    write("meminfo",
          std::string("MemTotal:       16000000 kB\nMemAvailable:    8000000 kB\n") +
              (mapped_counts ? "AnonPages:        300000 kB\nMapped:            45000 kB\n" : ""));
    const std::pair<const char*, int> processes[] = {{"101", 100}, {"102", 20}};
    for (const auto& [pid, pss] : processes) {
      write(std::string(pid) + "/stat", std::string(pid) + " (game) S 1 0\n");
      write(std::string(pid) + "/smaps_rollup",
            "Rss: 999 kB\nPss: " + std::to_string(pss) + " kB\n");
    }
  }
  ~FakeProc() { std::filesystem::remove_all(root_); }
  std::string root() const { return root_.string(); }

 private:
  void write(const std::string& name, const std::string& text) {
    const auto path = root_ / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }
  std::filesystem::path root_;
};

// The total is the kernel's count of pages mapped into processes, one read of meminfo and no walk
// of every process's page tables; a kernel without those counts still gets the rollups' sum.
TEST(ProcMemoryTotal, TheKernelsMappedPagesCountEveryProcessOnceInOneRead) {
  ScopedCapturedLog log;
  {
    FakeProc proc(true);
    ProcSystemMemory memory(proc.root());
    EXPECT_EQ(memory.total_working_set(), std::optional<uint64_t>((300000u + 45000u) * 1024u));
    EXPECT_EQ(RamCleanup(memory).totalWorkingSetSize(), (300000u + 45000u) * 1024u);
  }
  {
    FakeProc proc(false);
    ProcSystemMemory memory(proc.root());
    EXPECT_FALSE(memory.total_working_set());
    EXPECT_EQ(RamCleanup(memory).totalWorkingSetSize(), 120u * 1024u);
  }
  EXPECT_FALSE(ProcSystemMemory("/nonexistent").total_working_set());
}

}  // namespace
