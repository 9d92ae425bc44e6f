#include "client/tweaks/process_tweaker.h"

#include <QThreadPool>
#include <QTimer>

#include <string>
#include <vector>

#include "client/apps/app.h"
#include "client/common/job_waits.h"
#include "client/log/log.h"
#include "client/platform/process_priority_classes.h"
#include "client/proxy/connection.h"

namespace {

using Classes = ProcessPriorityClasses;

// The lower-case executable name in UTF-8.
std::string lower(const QString& text) { return text.toLower().toStdString(); }

// Why the system refused a change or a reading, for the log.
std::string refusal(int error) {
  switch (error) {
    case Classes::kAccessDenied:
      return "this program may not change it";
    case Classes::kNoSuchProcess:
      return "it has ended";
    case Classes::kNotNow:
      return "that needs the privileged helper, which does not run";
    default:
      return "error " + std::to_string(error);
  }
}

}  // namespace

ProcessTweaker::ProcessTweaker(ProcessPriorityClasses* classes, Switches switches, QObject* parent)
    : QObject(parent),
      classes_(classes),
      switches_(std::move(switches)),
      worker_(std::make_unique<QThreadPool>()) {
  worker_->setMaxThreadCount(1);
}

ProcessTweaker::~ProcessTweaker() {
  // Work not begun is dropped; what runs ends first, since it uses this object.
  worker_->clear();
  wait_for_pool(*worker_);
}

void ProcessTweaker::start() {
  if (started_) return;
  auto* timer = new QTimer(this);
  connect(timer, &QTimer::timeout, this, [this] {
    if (!passQueued_.exchange(true)) deprioritize_background_processes();
  });
  timer->start(kPassIntervalMs);
  started_ = true;
}

void ProcessTweaker::run(std::function<void()> work) { worker_->start(std::move(work)); }

void ProcessTweaker::wait_for_work(WaitSite site) { wait_for_pool(*worker_, site); }

void ProcessTweaker::deprioritize_background_processes() {
  run([this] {
    passQueued_ = false;
    background_pass();
  });
}

void ProcessTweaker::restore_background_processes() {
  std::vector<Classes::Process> processes;
  int error = 0;
  if (!classes_->snapshot(&processes, &error)) {
    log_error_format(make_log_format("Error on restoring the priorities of background programs: "
                                     "the process list could not be read (error %1%)") %
                     error);
    return;  // the next pass tries again
  }
  std::unordered_map<std::uint32_t, Lowered> waiting;
  for (const Classes::Process& process : processes) {
    const auto found = lowered_.find(process.pid);
    // A process id that now names another program, or a class someone else changed since, is
    // left alone.
    if (found == lowered_.end() || found->second.name != lower(process.exe_file)) continue;
    error = 0;
    if (classes_->priority_class(process.pid, &error) != Classes::kIdle) continue;
    if (classes_->set_priority_class(process.pid, found->second.found_class, &error)) {
      log_info_format(
          make_log_format("Priority of process %1% (%2%) was reverted to original value") %
          process.pid % found->second.name);
    } else if (error == Classes::kNotNow) {
      // Nobody is asked for a password in the background: a later pass gives the class back
      // once the right to do so is there.
      if (!found->second.waiting) {
        log_info_format(make_log_format("Priority of process %1% (%2%) is given back once the "
                                        "privileged helper runs") %
                        process.pid % found->second.name);
      }
      found->second.waiting = true;
      waiting.insert(*found);
    } else {
      log_error_format(make_log_format("Failed to change priority of process %1% (%2%): %3%") %
                       process.pid % found->second.name % refusal(error));
    }
  }
  lowered_ = std::move(waiting);
}

void ProcessTweaker::background_pass() {
  if (!classes_ || !switches_.deprioritize_system) return;
  if (!switches_.deprioritize_system()) {
    if (!lowered_.empty()) restore_background_processes();
    return;
  }
  std::vector<Classes::Process> processes;
  int error = 0;
  if (!classes_->snapshot(&processes, &error)) {
    log_error_format(make_log_format("Error on lowering the priorities of background programs: "
                                     "the process list could not be read (error %1%)") %
                     error);
    return;
  }
  for (const Classes::Process& process : processes) {
    if (denied_processes_.count(process.pid)) continue;
    const std::string name = lower(process.exe_file);
    if (!classes_->background_executables().count(name)) continue;
    error = 0;
    const std::uint32_t current = classes_->priority_class(process.pid, &error);
    if (current == Classes::kIdle) continue;
    if (current != 0 && classes_->set_priority_class(process.pid, Classes::kIdle, &error)) {
      lowered_[process.pid] = {name, current};
      log_info_format(make_log_format("Priority of process %1% (%2%) has been decreased to IDLE") %
                      process.pid % name);
      continue;
    }
    if (error == Classes::kAccessDenied) {
      denied_processes_.insert(process.pid);
      log_error_format(make_log_format("Access to process %1% (%2%) is denied") % process.pid %
                       name);
    } else {
      log_error_format(make_log_format("Failed to change priority of process %1% (%2%): %3%") %
                       process.pid % name % refusal(error));
    }
  }
}

void ProcessTweaker::prioritize_game_process(const std::shared_ptr<Connection>& connection) {
  if (!connection || !connection->owner) return;
  prioritize_game_process(connection->owner->pid, connection->app);
}

void ProcessTweaker::prioritize_game_process(std::uint32_t pid, const App* app) {
  if (!app || !app->is_game()) {
    log_debug_format(make_log_format("Process %1% is not a game, so priority won't be changed") %
                     pid);
    return;
  }
  if (!classes_ || !switches_.prioritize_games) return;
  run([this, pid] {
    if (switches_.prioritize_games()) raise_priority(pid);
  });
}

void ProcessTweaker::raise_priority(std::uint32_t pid) {
  int error = 0;
  const std::uint32_t current = classes_->priority_class(pid, &error);
  switch (current) {
    case 0:
      if (error == Classes::kNoSuchProcess) {
        // A game that ended before its first connection was seen is no failure.
        log_info_format(make_log_format("Process %1% has ended before its priority was raised") %
                        pid);
      } else {
        log_error_format(make_log_format("Cannot get priority class of process %1%: %2%") % pid %
                         refusal(error));
      }
      return;
    case Classes::kHigh:
    case Classes::kRealtime:
      log_debug_format(make_log_format("Priority of process %1% is already high") % pid);
      return;
    case Classes::kIdle:
    case Classes::kBelowNormal:
    case Classes::kNormal:
    case Classes::kAboveNormal:
      if (classes_->set_priority_class(pid, Classes::kHigh, &error)) {
        original_priorities_[pid] = current;
        log_info_format(make_log_format("Priority of process %1% is set to high") % pid);
      } else {
        log_error_format(make_log_format("Cannot set priority class of process %1%: %2%") % pid %
                         refusal(error));
      }
      return;
    default:
      return;
  }
}

void ProcessTweaker::revert_priority(std::uint32_t process_id) {
  run([this, process_id] { give_back(process_id); });
}

void ProcessTweaker::give_back(std::uint32_t process_id) {
  const auto found = original_priorities_.find(process_id);
  if (found == original_priorities_.end()) return;
  const std::uint32_t original = found->second;
  original_priorities_.erase(found);
  int error = 0;
  if (classes_->set_priority_class(process_id, original, &error)) {
    log_info_format(make_log_format("Priority of process %1% was reverted to original value") %
                    process_id);
  } else if (error == Classes::kNoSuchProcess) {
    // A game that exited has no priority to give back.
    log_info_format(make_log_format("Process %1% has ended: its priority needs no revert") %
                    process_id);
  } else {
    log_error_format(make_log_format("Cannot revert the priority of process %1%: %2%") %
                     process_id % refusal(error));
  }
}
