#include "client/platform/sim/sim_stop_events.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>

#include <mutex>
#include <optional>

namespace {

class SimStopEvent : public StopEvent {
 public:
  explicit SimStopEvent(boost::asio::io_context& context)
      : state_(std::make_shared<State>(context)) {}

  ~SimStopEvent() override {
    std::lock_guard lock(state_->mutex);
    state_->destroyed = true;
    complete(*state_, std::make_error_code(std::errc::operation_canceled));
  }

  void signal() override {
    std::lock_guard lock(state_->mutex);
    if (state_->destroyed) return;
    state_->raised = true;
    if (state_->handler) complete(*state_, {});
  }

  void async_wait(std::function<void(const std::error_code&)> handler) override {
    std::lock_guard lock(state_->mutex);
    state_->handler = std::move(handler);
    state_->work.emplace(state_->context.get_executor());
    if (state_->raised) complete(*state_, {});
  }

 private:
  struct State {
    explicit State(boost::asio::io_context& c) : context(c) {}
    std::mutex mutex;
    boost::asio::io_context& context;
    bool raised = false;
    bool destroyed = false;
    std::function<void(const std::error_code&)> handler;
    std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> work;
  };

  // Under the state's mutex: hands a pending wait its result on the context.
  static void complete(State& state, std::error_code result) {
    if (!state.handler) return;
    if (!result) state.raised = false;
    boost::asio::post(state.context,
                      [handler = std::move(state.handler), result] { handler(result); });
    state.handler = nullptr;
    state.work.reset();
  }

  std::shared_ptr<State> state_;
};

}  // namespace

std::unique_ptr<StopEvent> SimStopEvents::create(boost::asio::io_context& context,
                                                 std::string* error) {
  if (refuse) {
    std::lock_guard lock(refusal_mutex_);
    if (error) *error = refusal_.empty() ? "refused by simulation" : refusal_;
    return nullptr;
  }
  ++created;
  return std::make_unique<SimStopEvent>(context);
}
