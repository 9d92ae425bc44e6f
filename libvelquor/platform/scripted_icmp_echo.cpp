#include "libvelquor/platform/scripted_icmp_echo.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <utility>

namespace libvelquor {

class ScriptedIcmpEcho final : public IcmpEcho {
 public:
  ScriptedIcmpEcho(boost::asio::io_context& io_context, std::shared_ptr<IcmpEchoScript> script)
      : m_io_context(io_context), m_script(std::move(script)) {}

  int open(uint8_t ip_version) override {
    m_step = m_script->next_step();
    m_index = m_script->m_recorded.size();
    IcmpEchoScript::Recorded record;
    record.opened_version = ip_version;
    m_script->m_recorded.push_back(record);
    return m_step.open_error;
  }

  IcmpSendOutcome send(const IcmpEchoRequest& request, Handler handler) override {
    IcmpEchoScript::Recorded& record = m_script->m_recorded.at(m_index);
    record.source = request.source;
    record.target = request.target;
    record.payload.assign(static_cast<const char*>(request.payload), request.payload_size);
    record.timeout_ms = request.timeout_ms;
    if (m_step.outcome.kind != IcmpSendOutcome::started) return m_step.outcome;
    record.sent = true;
    if (m_step.hold) {
      m_script->m_held.push_back({&m_io_context, std::move(handler), m_step.result});
    } else {
      boost::asio::post(m_io_context, [handler = std::move(handler), result = m_step.result] {
        handler(result);
      });
    }
    return m_step.outcome;
  }

 private:
  boost::asio::io_context& m_io_context;
  std::shared_ptr<IcmpEchoScript> m_script;
  IcmpEchoScript::Step m_step;
  std::size_t m_index = 0;
};

std::shared_ptr<IcmpEchoScript> IcmpEchoScript::create() {
  return std::shared_ptr<IcmpEchoScript>(new IcmpEchoScript());
}

void IcmpEchoScript::push(Step step) { m_steps.push_back(std::move(step)); }

IcmpEchoScript::Step IcmpEchoScript::next_step() {
  if (m_steps.empty()) {
    Step step;
    step.result.round_trip_ms = 1000;
    return step;
  }
  Step step = std::move(m_steps.front());
  m_steps.pop_front();
  return step;
}

void IcmpEchoScript::release_held() {
  std::vector<Held> held = std::move(m_held);
  m_held.clear();
  for (Held& entry : held) {
    boost::asio::post(*entry.io_context, [handler = std::move(entry.handler),
                                          result = std::move(entry.result)] { handler(result); });
  }
}

IcmpEchoFactory IcmpEchoScript::factory() {
  return [script = shared_from_this()](boost::asio::io_context& io_context) {
    return std::make_unique<ScriptedIcmpEcho>(io_context, script);
  };
}

}  // namespace libvelquor
