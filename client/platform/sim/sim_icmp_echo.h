#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "client/platform/icmp_echo.h"

// Echoes answered in process by a script: every request is recorded, and the script says what
// comes back and after how long. Without a script every target answers after 1 ms with TTL 64.
class SimIcmpEcho : public IcmpEcho {
 public:
  struct Answer {
    IcmpEchoReply reply;
    std::chrono::milliseconds delay{1};
  };
  // What comes back for a request; nothing: the echo times out after the request's time-out.
  using Script = std::function<std::optional<Answer>(const IcmpEchoRequest&)>;

  void setScript(Script script) { script_ = std::move(script); }
  // The system call error that the next opens fail with (0: they succeed).
  void setOpenError(int error) { open_error_ = error; }
  // How the next sends start (kind and system error).
  void setSendResult(IcmpSendResult result) { send_result_ = result; }

  const std::vector<IcmpEchoRequest>& requests() const { return requests_; }

  std::unique_ptr<IcmpEchoChannel> open(QAbstractSocket::NetworkLayerProtocol family,
                                        int& system_error) override {
    system_error = open_error_;
    if (open_error_ != 0) return nullptr;
    return std::make_unique<Channel>(*this, family);
  }

 private:
  class Channel : public IcmpEchoChannel {
   public:
    Channel(SimIcmpEcho& owner, QAbstractSocket::NetworkLayerProtocol family)
        : owner_(owner), family_(family) {}

    IcmpSendResult send(const IcmpEchoRequest& request, Handler handler) override {
      owner_.requests_.push_back(request);
      if (owner_.send_result_.kind != IcmpSendResult::started) return owner_.send_result_;
      std::optional<Answer> answer = owner_.answer(request, family_);
      if (!answer) {
        answer = Answer{IcmpEchoReply{}, request.timeout};
        answer->reply.round_trip_ms = static_cast<int>(request.timeout.count());
      }
      QTimer::singleShot(answer->delay, &context_,
                         [handler = std::move(handler), reply = answer->reply] { handler(reply); });
      return owner_.send_result_;
    }

   private:
    SimIcmpEcho& owner_;
    QAbstractSocket::NetworkLayerProtocol family_;
    QObject context_;
  };

  std::optional<Answer> answer(const IcmpEchoRequest& request,
                               QAbstractSocket::NetworkLayerProtocol family) const {
    if (script_) return script_(request);
    Answer answer;
    answer.reply.status = IcmpEchoStatus::success;
    answer.reply.round_trip_ms = 1;
    answer.reply.reply_ttl = family == QAbstractSocket::IPv4Protocol ? 64 : -1;
    answer.reply.responder = request.target;
    answer.reply.icmp_type = family == QAbstractSocket::IPv4Protocol ? 0 : 129;
    answer.reply.icmp_code = 0;
    return answer;
  }

  Script script_;
  int open_error_ = 0;
  IcmpSendResult send_result_{IcmpSendResult::started, 0};
  std::vector<IcmpEchoRequest> requests_;
};
