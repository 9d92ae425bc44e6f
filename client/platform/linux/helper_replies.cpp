#include "client/platform/linux/helper_replies.h"

#include <cstring>

namespace helper_replies {

namespace vh = velquor_helper;

Message read_message(std::span<const std::uint8_t> bytes, std::uint32_t sequence, bool reasons) {
  Message message;
  const auto header = vh::decode_header(bytes);
  if (!header) return message;
  const std::span<const std::uint8_t> body = bytes.subspan(sizeof(vh::Header));
  if ((header->command & vh::kNoticeBit) && !(header->command & vh::kReplyBit)) {
    message.kind = Message::Kind::notice;
    const auto notice = static_cast<vh::Notice>(header->command & ~vh::kNoticeBit);
    const auto process = vh::body_as<vh::ProcessBody>(body);
    if (notice == vh::Notice::process_started && process) message.started = process->pid;
    return message;
  }
  if (!(header->command & vh::kReplyBit) || body.size() < sizeof(vh::ReplyStatus)) {
    return message;
  }
  // A turn-away (sequence 0) answers whatever was asked first.
  if (header->sequence != sequence && header->sequence != 0) {
    message.kind = Message::Kind::other_reply;
    return message;
  }
  vh::ReplyStatus status;
  std::memcpy(&status, body.data(), sizeof(status));
  std::span<const std::uint8_t> rest = body.subspan(sizeof(vh::ReplyStatus));
  if (reasons) {
    std::optional<vh::Reason> reason = vh::take_reason(rest);
    if (!reason) return message;
    message.reason = std::move(*reason);
  }
  message.kind = Message::Kind::reply;
  message.status = static_cast<vh::Status>(status.status);
  message.detail = status.detail;
  message.payload = rest;
  return message;
}

}  // namespace helper_replies
