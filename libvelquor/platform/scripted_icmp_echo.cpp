/*
 * Plays scripted ICMP echoes without a network. A script's factory makes channels that share the
 * script: open() takes the next step and adds a record, and send() fills in that record and posts
 * the step's result, or parks it until release_held(). open() must come before send(), which
 * relies on the step and index it stored.
 */
#include "libvelquor/platform/scripted_icmp_echo.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <utility>

namespace libvelquor {

class ScriptedIcmpEcho final : public IcmpEcho {
 public:
  ScriptedIcmpEcho(boost::asio::io_context& io_context, std::shared_ptr<IcmpEchoScript> script)
      : io_context_(io_context), script_(std::move(script)) {}

  int open(uint8_t ip_version) override {
    step_ = script_->next_step();
    // An index rather than a reference, because records of later channels may reallocate the
    // vector.
    index_ = script_->recorded_.size();
    IcmpEchoScript::Recorded record;
    record.opened_version = ip_version;
    script_->recorded_.push_back(record);
    return step_.open_error;
  }

  IcmpSendOutcome send(const IcmpEchoRequest& request, Handler handler) override {
    IcmpEchoScript::Recorded& record = script_->recorded_.at(index_);
    record.source = request.source;
    record.target = request.target;
    record.payload.assign(static_cast<const char*>(request.payload), request.payload_size);
    record.timeout_ms = request.timeout_ms;
    // A step that refuses the send leaves `sent` false and never calls the handler, though the
    // request is recorded.
    if (step_.outcome.kind != IcmpSendOutcome::started) return step_.outcome;
    record.sent = true;
    if (step_.hold) {
      script_->held_.push_back({&io_context_, std::move(handler), step_.result});
    } else {
      // Posted, so that the handler runs from the I/O context and never inside send().
      boost::asio::post(io_context_,
                        [handler = std::move(handler), result = step_.result] { handler(result); });
    }
    return step_.outcome;
  }

 private:
  boost::asio::io_context& io_context_;
  std::shared_ptr<IcmpEchoScript> script_;
  IcmpEchoScript::Step step_;
  std::size_t index_ = 0;
};

std::shared_ptr<IcmpEchoScript> IcmpEchoScript::create() {
  // The constructor is private, which rules out make_shared; factory() needs the script to be
  // owned by a shared pointer.
  return std::shared_ptr<IcmpEchoScript>(new IcmpEchoScript());
}

void IcmpEchoScript::push(Step step) { steps_.push_back(std::move(step)); }

IcmpEchoScript::Step IcmpEchoScript::next_step() {
  if (steps_.empty()) {
    Step step;
    step.result.round_trip_ms = 1000;
    return step;
  }
  Step step = std::move(steps_.front());
  steps_.pop_front();
  return step;
}

void IcmpEchoScript::release_held() {
  // The list is emptied first, so a second call posts nothing twice. The I/O contexts are plain
  // pointers and must still exist.
  std::vector<Held> held = std::move(held_);
  held_.clear();
  for (Held& entry : held) {
    boost::asio::post(*entry.io_context, [handler = std::move(entry.handler),
                                          result = std::move(entry.result)] { handler(result); });
  }
}

IcmpEchoFactory IcmpEchoScript::factory() {
  // The factory shares ownership, so the script lives as long as it or its channels.
  return [script = shared_from_this()](boost::asio::io_context& io_context) {
    return std::make_unique<ScriptedIcmpEcho>(io_context, script);
  };
}

}  // namespace libvelquor
