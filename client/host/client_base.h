#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "client/common/service_hooks.h"
#include "client/common/window_waits.h"
#include "client/host/library_command_line.h"

namespace boost::asio {
class io_context;
}  // namespace boost::asio
namespace libvelquor {
class API;
}  // namespace libvelquor

class StopEvent;
class StopEvents;
class ThreadPriority;

// The routing library's web-service notices, installed by every host on its I/O thread; a null
// entry leaves the library's variable empty. They run on the I/O thread and must only queue work.
struct WebServiceHooks {
  void (*alert_received)(int64_t timestamp, const char* text, std::size_t size) = nullptr;
  void (*authentication_expired)() = nullptr;
  void (*password_expired)() = nullptr;
  // The notices above, for the check of the one who gives them.
  ServiceHooks hooks() const {
    return {{"alert_received", alert_received != nullptr},
            {"authentication_expired", authentication_expired != nullptr},
            {"password_expired", password_expired != nullptr}};
  }
};

// Hosts the routing library: owns the I/O context on which every library object, socket and
// timer runs, the library's API object on it, and the I/O thread that runs the context. Other
// threads reach the library only through `post` (queue and return) and `run_and_wait` (block
// until the task has run). Always owned by a shared pointer; stopped before it is released.
class ClientBase : public std::enable_shared_from_this<ClientBase> {
 public:
  // Creates the context and the API object; starts nothing. `stop_events` and `priority` must
  // outlive the host.
  ClientBase(StopEvents& stop_events, ThreadPriority& priority, WebServiceHooks hooks = {});
  ~ClientBase();

  ClientBase(const ClientBase&) = delete;
  ClientBase& operator=(const ClientBase&) = delete;

  // Once per host, on the GUI thread: starts the I/O thread, which installs the web-service
  // notices and the command line's web-service address, and returns its answer. False at once
  // when the stop event cannot be made. Throws std::bad_weak_ptr when no shared pointer owns
  // the host. The wait for the thread's answer passes the guard against waiting on the window's
  // thread, named for the caller's `site`.
  bool init(const LibraryCommandLine& command_line, WaitSite site = WaitSite::here());
  // Why the last init() failed, in the system's or the library's words (empty when it gave none).
  const std::string& init_failure() const { return init_failure_; }

  // Never on the I/O thread: stops the library (on the I/O thread) and joins the thread once the
  // context has run out of work, which may take as long as a name resolution of the library's
  // under way (the join passes the guard against waiting on the window's thread, named for the
  // caller's `site`). Before `init`, and a second time, it only marks the host stopping.
  void stop(WaitSite site = WaitSite::here());
  // The first half of `stop`, which waits for nothing: the host is stopping from now on (posts
  // are dropped) and the library is asked to stop; `stop` then joins the thread. Any thread.
  void begin_stop();

  // Queues `handler` on the I/O thread and returns; never runs it inline. Dropped without
  // notice once the host is stopping.
  template <typename Handler>
  void post(Handler&& handler) {
    if (stopping_.load()) return;
    post_task(erase(std::forward<Handler>(handler)));
  }

  // Runs `task` (no arguments, no result) on the I/O thread and blocks until it has run; its
  // exception is thrown here. Returns at once without running it once the host is stopping, and
  // stops waiting when the host begins to stop. Logs a Debug line for every second it waits.
  // Called on the I/O thread itself (where the task could never run) it logs an error and
  // throws std::logic_error. Both this and `ask` pass the guard against waiting on the window's
  // thread first, named for the caller's `site`.
  template <typename Task>
  void run_and_wait(Task&& task, WaitSite site = WaitSite::here()) {
    window_waits::check_wait("ClientBase::run_and_wait", site);
    run_task_and_wait(erase(std::forward<Task>(task)), typeid(std::decay_t<Task>));
  }

  // Runs `read` (no arguments) on the I/O thread and gives its value; none when the host began
  // to stop before the read ran. The value lives in state the read shares with this caller, so a
  // read that runs after the caller stopped waiting writes into nothing that is gone: use this,
  // never a `run_and_wait` task that writes into the caller's locals. Throws what `read` throws
  // (unless the host is stopping) and std::logic_error on the I/O thread, as `run_and_wait`.
  template <typename Read>
  auto ask(Read&& read, WaitSite site = WaitSite::here())
      -> std::optional<std::remove_cvref_t<std::invoke_result_t<std::decay_t<Read>&>>> {
    window_waits::check_wait("ClientBase::ask", site);
    using Value = std::remove_cvref_t<std::invoke_result_t<std::decay_t<Read>&>>;
    struct Answer {
      std::optional<Value> value;
      std::atomic<bool> done{false};
    };
    auto answer = std::make_shared<Answer>();
    run_task_and_wait(erase([answer, read = std::forward<Read>(read)]() mutable {
                        answer->value.emplace(read());
                        answer->done.store(true, std::memory_order_release);
                      }),
                      typeid(std::decay_t<Read>));
    if (!answer->done.load(std::memory_order_acquire)) return std::nullopt;
    return std::move(answer->value);
  }

  bool is_stopping() const { return stopping_.load(); }
  // True on the host's own I/O thread.
  bool on_io_thread() const;

  const std::shared_ptr<boost::asio::io_context> io_context;
  const std::shared_ptr<libvelquor::API> api;

 private:
  using Task = std::function<void()>;

  template <typename F>
  static Task erase(F&& f) {
    using Stored = std::decay_t<F>;
    if constexpr (std::is_copy_constructible_v<Stored>) {
      return Task(std::forward<F>(f));
    } else {
      auto shared = std::make_shared<Stored>(std::forward<F>(f));
      return [shared] { (*shared)(); };
    }
  }

  void post_task(Task task);
  void run_task_and_wait(Task task, const std::type_info& type);
  void run_io_thread(std::shared_ptr<ClientBase> self, LibraryCommandLine command_line,
                     std::shared_ptr<std::promise<bool>> started);
  static void on_stop_event(const std::error_code& error,
                            const std::shared_ptr<libvelquor::API>& api);

  StopEvents& stop_events_;
  ThreadPriority& priority_;
  const WebServiceHooks hooks_;
  std::unique_ptr<StopEvent> stop_event_;
  std::atomic<bool> stopping_{false};
  std::optional<std::thread> io_thread_;
  // Written before the thread's answer is given, read after it was taken.
  std::string init_failure_;
  std::atomic<std::thread::id> io_thread_id_{};
};
