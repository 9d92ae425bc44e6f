#pragma once

#include <QObject>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "client/common/window_waits.h"

class App;
class Connection;
class ProcessPriorityClasses;
class QThreadPool;

// Process priority classes for games: while "deprioritize_system" is on, a pass every 15 s lowers
// the system's background programs (the platform names them) to the idle class, and the first pass
// after it was turned off gives the processes it lowered back the class they had (where they still
// run, under the same name, at the idle class; one whose change waits for a privileged part of the
// program that does not run yet is tried again at each later pass); while "prioritize_games" is
// on, a game's process is raised to high at its first routed connection and given back the class
// it had at its last one. The switches are read each time it acts. Made and called on the GUI
// thread; the work runs on a thread of its own, one piece at a time: a change may wait for the
// privileged helper, which the window's thread never does.
class ProcessTweaker : public QObject {
 public:
  static constexpr int kPassIntervalMs = 15000;

  struct Switches {
    std::function<bool()> prioritize_games;
    std::function<bool()> deprioritize_system;
  };

  ProcessTweaker(ProcessPriorityClasses* classes, Switches switches, QObject* parent = nullptr);
  ~ProcessTweaker() override;

  void start();
  // Each hands its work to the tweaker's thread and returns.
  void deprioritize_background_processes();
  void prioritize_game_process(const std::shared_ptr<Connection>& connection);
  void prioritize_game_process(std::uint32_t pid, const App* app);
  void revert_priority(std::uint32_t process_id);
  // Waits until the work handed over so far is done.
  void wait_for_work(WaitSite site = WaitSite::here());

 private:
  void run(std::function<void()> work);
  void background_pass();
  void raise_priority(std::uint32_t pid);
  void give_back(std::uint32_t process_id);
  void restore_background_processes();

  struct Lowered {
    std::string name;
    std::uint32_t found_class = 0;
    // Its class's return waits, and the log has said so.
    bool waiting = false;
  };

  ProcessPriorityClasses* classes_;
  Switches switches_;
  bool started_ = false;
  // The work's thread; everything below is its own.
  std::unique_ptr<QThreadPool> worker_;
  // A timer's pass is queued and not begun: the next tick adds none (a helper that hangs would
  // pile them up).
  std::atomic<bool> passQueued_{false};
  std::unordered_set<std::uint32_t> denied_processes_;
  std::unordered_map<std::uint32_t, std::uint32_t> original_priorities_;
  // The background processes this object lowered, with the class each had before.
  std::unordered_map<std::uint32_t, Lowered> lowered_;
};
