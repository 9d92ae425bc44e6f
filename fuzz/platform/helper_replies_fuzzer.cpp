// Any bytes as one message of velquor-helper to the program, read as a call waiting for the
// answer to its request 1 reads it (and as the wait between calls reads notices): a reply's
// payload is the message's rest after its status, only a process_started notice of a process's
// own body names a process, and a message that is no helper's is malformed. Read as a session that
// asked for reasons reads it, a reply's payload and reason fill its rest exactly, the reason's
// words within their bound and free of NULs.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "client/platform/linux/helper_replies.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace vh = velquor_helper;
  using Kind = helper_replies::Message::Kind;
  const std::span<const std::uint8_t> bytes(data, size);
  const helper_replies::Message message = helper_replies::read_message(bytes, 1);
  const auto header = vh::decode_header(bytes);
  if (!header && message.kind != Kind::malformed) __builtin_trap();
  if (message.started && message.kind != Kind::notice) __builtin_trap();
  if (message.kind == Kind::reply) {
    if (header->sequence != 1 && header->sequence != 0) __builtin_trap();
    const std::size_t rest = size - sizeof(vh::Header) - sizeof(vh::ReplyStatus);
    if (message.payload.size() != rest || message.payload.data() != data + size - rest) {
      __builtin_trap();
    }
    (void)vh::body_as<vh::HelloReply>(message.payload);
  } else if (!message.payload.empty()) {
    __builtin_trap();
  }
  const helper_replies::Message reasoned = helper_replies::read_message(bytes, 1, true);
  if (reasoned.kind == Kind::reply) {
    if (message.kind != Kind::reply) __builtin_trap();
    const std::size_t rest = size - sizeof(vh::Header) - sizeof(vh::ReplyStatus);
    const std::size_t words = reasoned.reason.text.size();
    if (words > vh::kMaxReasonText || reasoned.reason.text.find('\0') != std::string::npos ||
        reasoned.payload.size() + words + sizeof(vh::ReplyReason) != rest ||
        reasoned.payload.data() != message.payload.data()) {
      __builtin_trap();
    }
  } else if (reasoned.kind != message.kind && message.kind != Kind::reply) {
    __builtin_trap();
  }
  // Between calls only notices count, whatever sequence they carry.
  if ((helper_replies::read_message(bytes, 0).kind == Kind::notice) !=
      (message.kind == Kind::notice)) {
    __builtin_trap();
  }
  return 0;
}
