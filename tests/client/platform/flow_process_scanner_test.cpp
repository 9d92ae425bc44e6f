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
// thread's namespace, or to a file of its own for another one), exe and status (the thread group
// it leads). One that `tells_last_pid` is this process's namespace's, as the real one is: "self"
// names this process, and sys/kernel/ns_last_pid the last id the kernel gave out, which a start
// moves on to the new process's id.
class FakeProc {
 public:
  explicit FakeProc(bool tells_last_pid = false) : tells_last_pid_(tells_last_pid) {
    char name[] = "/tmp/vq-scanner-XXXXXX";
    root_ = ::mkdtemp(name);
    std::ofstream(root_ / "other-namespace") << "";
    if (tells_last_pid_) {
      fs::create_symlink(std::to_string(::getpid()), root_ / "self");
      fs::create_directories(root_ / "sys" / "kernel");
      give_out(kPid - 10);
    }
  }
  ~FakeProc() { fs::remove_all(root_); }
  std::string root() const { return root_.string(); }

  void start(std::uint32_t pid, const std::string& exe, bool ours, bool our_namespace) {
    start_thread(pid, pid, exe, ours, our_namespace);
  }
  // A thread of the process `leader`, as /proc shows it when asked by its id (every one of them
  // is a process of its own in this fake's listing, which is never what the real one lists).
  void start_thread(std::uint32_t tid, std::uint32_t leader, const std::string& exe, bool ours,
                    bool our_namespace) {
    fs::create_directories(folder(tid) / "ns");
    std::ofstream(folder(tid) / "status") << "Name:\tx\nUmask:\t0022\nState:\tS (sleeping)\nTgid:\t"
                                          << leader << "\nNgid:\t0\nPid:\t" << tid << "\n";
    run(tid, exe);
    set_owner(tid, ours);
    set_namespace(tid, our_namespace);
    if (tells_last_pid_) give_out(tid);
  }
  // A process that runs no program: a kernel thread (its stat's flags say so), with no executable.
  void start_kernel_thread(std::uint32_t pid) {
    start(pid, kShell, true, true);
    fs::remove(folder(pid) / "exe");
    std::ofstream(folder(pid) / "stat")
        << pid << " (kworker/0:1-events) I 2 0 0 0 -1 69238880 0 0\n";
  }
  // The last id the kernel gave out.
  void give_out(std::uint32_t last) {
    std::ofstream(root_ / "sys" / "kernel" / "ns_last_pid") << last << "\n";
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
  const bool tells_last_pid_;
  fs::path root_;
};

// The scanner over the fake /proc, selecting the game, on the test's clock; passes made by hand.
struct Scanning {
  explicit Scanning(bool tells_last_pid = false) : proc(tells_last_pid) {
    FlowProcessScanner::Timing timing;
    timing.now = [now = now] { return *now; };
    this->timing = timing;
    scanner = std::make_unique<FlowProcessScanner>(
        FlowProcessScanner::Callbacks{
            [this](std::uint32_t, const std::string& path) { return path == selected; },
            [this](std::uint32_t pid, const std::string&) {
              moves.push_back(pid);
              return helper_answers;
            },
            [this](std::uint32_t pid) {
              releases.push_back(pid);
              return helper_answers;
            },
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
  // Whether a move or a release reaches a helper (none runs after it was killed).
  bool helper_answers = true;
  std::unique_ptr<FlowProcessScanner> scanner;
};

bool root() { return ::geteuid() == 0; }

// The two kinds of /proc: one that tells the last id given out (the scanner then looks up the
// new ids one by one, a few at a pass) and one that does not (the scanner lists the processes).
struct ProcKind {
  const char* what;
  bool tells_last_pid;
};
constexpr ProcKind kProcKinds[] = {{"a /proc that tells the last id given out", true},
                                   {"a /proc that does not tell it", false}};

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
  const auto nothing = [](FakeProc&) {};
  const auto among_many = [](FakeProc& proc) {
    proc.start(kPid, kGame, true, true);
    proc.give_out(kPid + 1000);
  };
  const Case cases[] = {
      {"a new game process", 0ms, nothing, ours(kGame), 0ms, false},
      {"a new game process long after the scanner started", 61000ms, nothing, ours(kGame), 0ms,
       false},
      {"a new game process among a thousand new ids", 61000ms, nothing, among_many, 0ms, false},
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
  for (const ProcKind& kind : kProcKinds) {
    SCOPED_TRACE(kind.what);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      if (c.needs_root && !root()) {
        std::printf("skipped (needs root to own a folder as another user): %s\n", c.what);
        continue;
      }
      Scanning scanning(kind.tells_last_pid);
      c.before(scanning.proc);
      scanning.wait(c.after);
      EXPECT_TRUE(scanning.moves.empty());
      c.change(scanning.proc);
      const auto moved = scanning.moved_within(kPid, c.within);
      ASSERT_TRUE(moved) << "not moved within " << c.within.count() << " ms";
      EXPECT_EQ(scanning.moves, std::vector<std::uint32_t>{kPid});
    }
  }
}

// Where the new ids are looked up one by one: what the kernel gives out is not always a process,
// nor one that shows in /proc at once, nor an id never seen before.
TEST(FlowProcessScanner, LooksUpTheNewIdsAsTheKernelGivesThemOut) {
  {
    SCOPED_TRACE("a thread of the game, which has an id of its own, is not moved as a process");
    Scanning scanning(true);
    scanning.proc.start(kPid, kGame, true, true);
    scanning.wait(61s);
    scanning.scanner->scan();
    scanning.proc.start_thread(kPid + 1, kPid, kGame, true, true);
    *scanning.now += scanning.timing.pass;
    scanning.scanner->pass();
    EXPECT_EQ(scanning.moves, std::vector<std::uint32_t>{kPid});
  }
  {
    SCOPED_TRACE("a game that shows in /proc only after the pass that saw its id given out");
    Scanning scanning(true);
    scanning.wait(61s);
    scanning.scanner->scan();
    scanning.proc.give_out(kPid);
    scanning.scanner->pass();
    *scanning.now += scanning.timing.pass;
    scanning.proc.start(kPid, kGame, true, true);
    EXPECT_EQ(scanning.moved_within(kPid, 0ms), 0ms);
  }
  // An id seen long ago given out again to the game: the ids went round once (the next pass
  // lists the processes, the one seen still runs) and come to it again, with few or many others.
  struct Again {
    const char* what;
    std::function<void(FakeProc&)> seen;
    std::uint32_t last_given_out;
  };
  const Again again[] = {
      {"the id of a shell", [](FakeProc& proc) { proc.start(kPid, kShell, true, true); }, kPid},
      {"the id of a kernel thread, among many new ids",
       [](FakeProc& proc) { proc.start_kernel_thread(kPid); }, kPid + 1000},
  };
  for (const Again& c : again) {
    SCOPED_TRACE(c.what);
    Scanning scanning(true);
    c.seen(scanning.proc);
    scanning.wait(61s);
    scanning.proc.give_out(kPid - 5);
    scanning.scanner->scan();
    scanning.wait(750ms);
    scanning.proc.end(kPid);
    scanning.proc.start(kPid, kGame, true, true);
    scanning.proc.give_out(c.last_given_out);
    EXPECT_EQ(scanning.moved_within(kPid, 0ms), 0ms);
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

// The helper killed while a game is moved, and the game switched off before a new helper takes
// over (which keeps its predecessor's group and members): the scanner forgot the move with the
// helper, but still asks for the game to be let go, at every pass until a helper answers, and then
// no more. Still selected at the take-over, it is moved again instead.
TEST(FlowProcessScanner, AGameSwitchedOffWhileNoHelperRanIsReleasedOnceOneAnswers) {
  for (const bool switched_off : {true, false}) {
    SCOPED_TRACE(switched_off ? "switched off during the loss" : "still selected");
    Scanning scanning;
    scanning.proc.start(kPid, kGame, true, true);
    scanning.wait(61s);
    ASSERT_EQ(scanning.scanner->moved(), std::set<std::uint32_t>{kPid});
    // The loss.
    scanning.helper_answers = false;
    scanning.scanner->forget_moved();
    if (switched_off) scanning.selected = "/opt/games/other";
    scanning.scanner->look_again();
    scanning.wait(3s);
    // The take-over.
    scanning.helper_answers = true;
    scanning.scanner->forget_moved();
    scanning.scanner->scan();
    const std::size_t asked = scanning.releases.size();
    scanning.wait(61s);
    EXPECT_EQ(scanning.releases.size(), asked) << "released again after a helper answered";
    if (switched_off) {
      ASSERT_GE(asked, 2u) << "not asked while no helper ran, or not after the take-over";
      EXPECT_EQ(scanning.releases, std::vector<std::uint32_t>(asked, kPid));
      EXPECT_EQ(scanning.moves, std::vector<std::uint32_t>{kPid});
      EXPECT_TRUE(scanning.scanner->moved().empty());
    } else {
      EXPECT_TRUE(scanning.releases.empty());
      EXPECT_EQ(scanning.moves.back(), kPid);
      EXPECT_EQ(scanning.scanner->moved(), std::set<std::uint32_t>{kPid});
    }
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
  for (const ProcKind& kind : kProcKinds) {
    SCOPED_TRACE(kind.what);
    {
      SCOPED_TRACE("a shell");
      Scanning scanning(kind.tells_last_pid);
      scanning.proc.start(kPid, kShell, true, true);
      scanning.wait(61s);
      scanning.proc.end(kPid);
      // The kernel went round its ids before it gives this one out again.
      scanning.proc.give_out(kPid - 1);
      scanning.scanner->pass();
      scanning.proc.start(kPid, kGame, true, true);
      EXPECT_EQ(scanning.moved_within(kPid, 0ms), 0ms);
    }
    {
      SCOPED_TRACE("a game moved, which is no longer counted as moved at the next pass");
      Scanning scanning(kind.tells_last_pid);
      scanning.proc.start(kPid, kGame, true, true);
      scanning.wait(61s);
      ASSERT_EQ(scanning.scanner->moved(), std::set<std::uint32_t>{kPid});
      scanning.proc.end(kPid);
      *scanning.now += scanning.timing.pass;
      scanning.scanner->pass();
      EXPECT_TRUE(scanning.scanner->moved().empty());
      EXPECT_TRUE(scanning.releases.empty());
    }
  }
}

}  // namespace
