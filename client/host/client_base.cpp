#include "client/host/client_base.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/core/demangle.hpp>

#include <chrono>
#include <exception>
#include <stdexcept>

#include "client/common/job_waits.h"
#include "client/host/startup_options.h"
#include "client/log/log.h"
#include "client/platform/stop_event.h"
#include "client/platform/thread_priority.h"
#include "libvelquor/api/api.h"
#include "libvelquor/webservice/web_service.h"

ClientBase::ClientBase(StopEvents& stop_events, ThreadPriority& priority, WebServiceHooks hooks)
    : io_context(std::make_shared<boost::asio::io_context>()),
      api(libvelquor::API::create(io_context)),
      stop_events_(stop_events),
      priority_(priority),
      hooks_(hooks) {}

ClientBase::~ClientBase() {
  if (io_thread_ && io_thread_->joinable()) {
    // Released while running: a fault of its owner. Never end the process over it.
    if (log_exists()) log_error("[ClientBase] Released while its I/O thread runs");
    if (on_io_thread()) {
      io_thread_->detach();
    } else {
      stop();
    }
  }
}

bool ClientBase::init(const LibraryCommandLine& command_line, WaitSite site) {
  std::shared_ptr<ClientBase> self = shared_from_this();
  if (io_thread_) {
    if (log_exists()) log_error("[ClientBase] Already initialized");
    return false;
  }

  std::string reason;
  init_failure_.clear();
  stop_event_.reset();
  stop_event_ = stop_events_.create(*io_context, &reason);
  stopping_ = false;
  if (!stop_event_) {
    if (log_exists()) log_error("[ClientBase] Cannot create stop event");
    init_failure_ = "Cannot create stop event" + (reason.empty() ? std::string() : ": " + reason);
    return false;
  }
  stop_event_->async_wait([api = api](const std::error_code& error) { on_stop_event(error, api); });

  auto started = std::make_shared<std::promise<bool>>();
  std::future<bool> answer = started->get_future();
  io_thread_.emplace(&ClientBase::run_io_thread, this, std::move(self), command_line, started);
  window_waits::check_wait("ClientBase::init", site);
  return answer.get();
}

// `self` keeps the host alive until the thread ends.
void ClientBase::run_io_thread([[maybe_unused]] std::shared_ptr<ClientBase> self,
                               LibraryCommandLine command_line,
                               std::shared_ptr<std::promise<bool>> started) {
  io_thread_id_ = std::this_thread::get_id();
  try {
    velquor_webservice_on_alert_received = hooks_.alert_received;
    velquor_webservice_on_authentication_expired = hooks_.authentication_expired;
    velquor_webservice_on_password_expired = hooks_.password_expired;
    apply_webservice_override(command_line.ws, api);
  } catch (const std::exception& error) {
    if (log_exists())
      log_error(std::string("[ClientBase] Cannot start I/O-thread: ") + error.what());
    init_failure_ = std::string("Cannot start I/O-thread: ") + error.what();
    started->set_value(false);
    return;
  }
  started->set_value(true);

  std::string refusal;
  if (!priority_.raise_current_thread(&refusal) && log_exists()) {
    // A system that keeps a user's threads at their priority refuses the raise at every start:
    // a fact of this system, said once with the system's reason, not an error.
    log_info("[ClientBase] The I/O thread keeps its priority: " +
             (refusal.empty() ? std::string("the system refused to raise it") : refusal));
  }

  // A handler that throws is lost: its function is released unfinished (a task that posted it
  // learns so from what the function held) and the thread goes on with the rest of the queue.
  for (;;) {
    try {
      io_context->run();
      break;
    } catch (const std::exception& error) {
      if (log_exists())
        log_error(std::string("[ClientBase] Exception in I/O-thread: ") + error.what());
    } catch (...) {
      if (log_exists()) log_error("[ClientBase] Exception in I/O-thread: unknown exception");
    }
  }
  if (log_exists()) {
    log_debug("[Proxy] I/O-thread finished");
    log_debug("Leave libvelquor thread");
  }
}

void ClientBase::on_stop_event(const std::error_code& error,
                               const std::shared_ptr<libvelquor::API>& api) {
  if (error) {
    if (log_exists()) log_error("[ClientBase] Cannot wait for stop event: " + error.message());
    return;
  }
  if (log_exists()) log_debug("[ClientBase] libvelquor stop");
  api->stop();
}

void ClientBase::begin_stop() {
  if (stop_event_) stop_event_->signal();
  stopping_ = true;
}

void ClientBase::stop(WaitSite site) {
  begin_stop();
  if (io_thread_ && io_thread_->joinable()) {
    if (log_exists()) log_debug("[ClientBase] Join");
    join_thread(*io_thread_, site);
  }
}

bool ClientBase::on_io_thread() const { return io_thread_id_.load() == std::this_thread::get_id(); }

void ClientBase::post_task(Task task) { boost::asio::post(*io_context, std::move(task)); }

void ClientBase::run_task_and_wait(Task task, const std::type_info& type) {
  if (stopping_.load()) return;
  if (on_io_thread()) {
    const std::string text = "[ClientBase] run_and_wait of `" + boost::core::demangle(type.name()) +
                             "` called on the I/O thread";
    if (log_exists()) log_error(text);
    throw std::logic_error(text);
  }

  // The promise is shared with the queued wrapper: a caller that gave up waiting leaves it to
  // the wrapper, which then writes only into the promise.
  auto done = std::make_shared<std::promise<void>>();
  std::future<void> finished = done->get_future();
  boost::asio::post(*io_context, [done, task = std::move(task)] {
    try {
      task();
      done->set_value();
    } catch (...) {
      done->set_exception(std::current_exception());
    }
  });

  for (;;) {
    if (stopping_.load()) return;
    if (finished.wait_for(std::chrono::seconds(1)) == std::future_status::ready) break;
    if (log_exists()) {
      log_debug_format(make_log_format("[ClientBase] Waiting for `%1%` ...") %
                       boost::core::demangle(type.name()));
    }
  }
  if (!stopping_.load()) finished.get();
}
