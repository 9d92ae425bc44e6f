// The flow path's process scanner over a /proc of the test's own: folders named by process id
// whose owner, network namespace link and executable link the test sets, on a clock the test
// moves. What it checks is which processes are moved into the steered group and released, and
// how soon after a process became what the filter selects.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "client/platform/linux/flow_process_scanner.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr char kGame[] = "/opt/games/demoarena";
constexpr char kShell[] = "/usr/bin/sh";
constexpr std::uint32_t kPid = 4100001;
// An id that is nobody's here.
constexpr uid_t kOtherUser = 4343;

// A /proc of processes as the scanner reads them: the folder's owner, ns/net (a link to this
// thread's namespace, or to a file of its own for another one) and exe.
class FakeProc {
 public:
  FakeProc() {
    char name[] = "/tmp/vq-scanner-XXXXXX";
    root_ = ::mkdtemp(name);
    std::ofstream(root_ / "other-namespace") << "";
  }
  ~FakeProc() { fs::remove_all(root_); }
  std::string root() const { return root_.string(); }

  void start(std::uint32_t pid, const std::string& exe, bool ours, bool our_namespace) {
    fs::create_directories(folder(pid) / "ns");
    run(pid, exe);
    set_owner(pid, ours);
    set_namespace(pid, our_namespace);
  }
  void run(std::uint32_t pid, const std::string& exe) { relink(folder(pid) / "exe", exe); }
  void set_owner(std::uint32_t pid, bool ours) {
    ASSERT_EQ(::chown(folder(pid).c_str(), ours ? ::getuid() : kOtherUser, -1), 0);
  }
  void set_namespace(std::uint32_t pid, bool ours) {
    relink(folder(pid) / "ns" / "net",
           ours ? "/proc/thread-self/ns/net" : (root_ / "other-namespace").string());
  }
  void end(std::uint32_t pid) { fs::remove_all(folder(pid)); }

 private:
  fs::path folder(std::uint32_t pid) const { return root_ / std::to_string(pid); }
  static void relink(const fs::path& link, const std::string& target) {
    fs::remove(link);
    fs::create_symlink(target, link);
  }
  fs::path root_;
};

// The scanner over the fake /proc, selecting the game, on the test's clock; passes made by hand.
struct Scanning {
  Scanning() {
    FlowProcessScanner::Timing timing;
    timing.now = [now = now] { return *now; };
    this->timing = timing;
    scanner = std::make_unique<FlowProcessScanner>(
        FlowProcessScanner::Callbacks{
            [this](std::uint32_t, const std::string& path) { return path == selected; },
            [this](std::uint32_t pid, const std::string&) {
              moves.push_back(pid);
              return true;
            },
            [this](std::uint32_t pid) { releases.push_back(pid); },
            {}},
        timing, proc.root());
  }
  // Passes every interval until `until` from now; whether the process was moved by then, and
  // after how long.
  std::optional<std::chrono::milliseconds> moved_within(std::uint32_t pid,
                                                        std::chrono::milliseconds until) {
    const auto start = *now;
    while (*now - start <= until) {
      scanner->pass();
      if (scanner->moved().count(pid)) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(*now - start);
      }
      *now += timing.pass;
    }
    return std::nullopt;
  }
  void wait(std::chrono::milliseconds time) {
    for (const auto end = *now + time; *now < end; *now += timing.pass) scanner->pass();
  }

  FakeProc proc;
  std::shared_ptr<FlowProcessScanner::Clock::time_point> now =
      std::make_shared<FlowProcessScanner::Clock::time_point>();
  FlowProcessScanner::Timing timing;
  std::string selected = kGame;
  std::vector<std::uint32_t> moves, releases;
  std::unique_ptr<FlowProcessScanner> scanner;
};

bool root() { return ::geteuid() == 0; }

// A process that becomes the game the filter selects, some time after the scanner first saw it
// (0: it is the game when first seen), and the longest the scanner may take to move it: one
// pass for a process that is new or young, the interval of the scans of every process for one
// seen long before.
TEST(FlowProcessScanner, MovesAProcessOnceItBecomesTheSelectedGame) {
  struct Case {
    const char* what;
    std::chrono::milliseconds after;
    std::function<void(FakeProc&)> before, change;
    std::chrono::milliseconds within;
    bool needs_root;
  };
  const auto ours = [](const char* exe) {
    return [exe](FakeProc& proc) { proc.start(kPid, exe, true, true); };
  };
  const auto another_users_game = [](FakeProc& proc) { proc.start(kPid, kGame, false, true); };
  const auto game_elsewhere = [](FakeProc& proc) { proc.start(kPid, kGame, true, false); };
  const auto runs_game = [](FakeProc& proc) { proc.run(kPid, kGame); };
  const auto takes_our_id = [](FakeProc& proc) { proc.set_owner(kPid, true); };
  const auto joins_us = [](FakeProc& proc) { proc.set_namespace(kPid, true); };
  const Case cases[] = {
      {"a new game process", 0ms, [](FakeProc&) {}, ours(kGame), 0ms, false},
      {"a shell that runs the game right after the fork", 1000ms, ours(kShell), runs_game, 250ms,
       false},
      {"another user's game that takes this user's id as it starts", 1000ms, another_users_game,
       takes_our_id, 250ms, true},
      {"a game that joins this namespace as it starts", 1000ms, game_elsewhere, joins_us, 250ms,
       false},
      {"another user's game that takes this user's id long after it started", 61000ms,
       another_users_game, takes_our_id, 2000ms, true},
      {"a game that joins this namespace long after it started", 61000ms, game_elsewhere, joins_us,
       2000ms, false},
      {"a shell that runs the game long after it started, with no word of the helper", 61000ms,
       ours(kShell), runs_game, 2000ms, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.needs_root && !root()) {
      std::printf("skipped (needs root to own a folder as another user): %s\n", c.what);
      continue;
    }
    Scanning scanning;
    c.before(scanning.proc);
    scanning.wait(c.after);
    EXPECT_TRUE(scanning.moves.empty());
    c.change(scanning.proc);
    const auto moved = scanning.moved_within(kPid, c.within);
    ASSERT_TRUE(moved) << "not moved within " << c.within.count() << " ms";
    EXPECT_EQ(scanning.moves, std::vector<std::uint32_t>{kPid});
  }
}

TEST(FlowProcessScanner, ReleasesAMovedGameAtTheNextPassOnceItRunsAnotherProgram) {
  for (const auto after : {1000ms, 61000ms}) {
    SCOPED_TRACE(after.count());
    Scanning scanning;
    scanning.proc.start(kPid, kGame, true, true);
    scanning.wait(after);
    ASSERT_EQ(scanning.scanner->moved(), std::set<std::uint32_t>{kPid});
    scanning.proc.run(kPid, kShell);
    scanning.scanner->pass();
    EXPECT_EQ(scanning.releases, std::vector<std::uint32_t>{kPid});
    EXPECT_TRUE(scanning.scanner->moved().empty());
  }
}

TEST(FlowProcessScanner, AProcessSeenLongAgoIsDecidedAtOnceOnTheHelpersWordOrANewSelection) {
  {
    SCOPED_TRACE("the helper's word that it started a program");
    Scanning scanning;
    scanning.proc.start(kPid, kShell, true, true);
    scanning.wait(61s);
    scanning.proc.run(kPid, kGame);
    scanning.scanner->consider(kPid);
    EXPECT_EQ(scanning.moves, std::vector<std::uint32_t>{kPid});
  }
  {
    SCOPED_TRACE("the filter selects its program now");
    Scanning scanning;
    scanning.selected = "/opt/games/other";
    scanning.proc.start(kPid, kGame, true, true);
    scanning.wait(61s);
    scanning.selected = kGame;
    scanning.scanner->look_again();
    scanning.scanner->pass();
    EXPECT_EQ(scanning.moves, std::vector<std::uint32_t>{kPid});
  }
}

// What waits for a look again runs on the scanner's thread once that look has moved what the
// filter now selects (a game seen long before, which no other pass reads again): the caller
// closes the game's connections then, for them to come back steered.
TEST(FlowProcessScanner, WhatWaitsForALookAgainFollowsItsMoves) {
  Scanning scanning;
  scanning.selected = "/opt/games/other";
  scanning.proc.start(kPid, kGame, true, true);
  scanning.wait(61s);
  scanning.selected = kGame;
  scanning.scanner->start();
  std::promise<std::vector<std::uint32_t>> moved_then;
  scanning.scanner->look_again([&] { moved_then.set_value(scanning.moves); });
  std::future<std::vector<std::uint32_t>> moved = moved_then.get_future();
  ASSERT_EQ(moved.wait_for(30s), std::future_status::ready);
  EXPECT_EQ(moved.get(), std::vector<std::uint32_t>{kPid});
  scanning.scanner->stop();
}

TEST(FlowProcessScanner, AProcessThatEndedIsForgottenAndItsIdMayComeBackAsTheGame) {
  Scanning scanning;
  scanning.proc.start(kPid, kShell, true, true);
  scanning.wait(61s);
  scanning.proc.end(kPid);
  scanning.scanner->pass();
  scanning.proc.start(kPid, kGame, true, true);
  EXPECT_EQ(scanning.moved_within(kPid, 0ms), 0ms);
}

}  // namespace
