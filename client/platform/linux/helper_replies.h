#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "tools/helper/protocol/helper_protocol.h"

// What the program reads from its helper's connection, without any I/O: one message, as a call
// that waits for the answer to its request takes it.
namespace helper_replies {

struct Message {
  enum class Kind {
    // A notice; `started` names the process that a process_started notice reports.
    notice,
    // The answer to the awaited request (or the helper's turn-away, sequence 0): `status`,
    // `detail` and the `payload` after them, a part of the message.
    reply,
    // A reply to another request: a late answer of an earlier call.
    other_reply,
    // Anything else: the connection is no helper's.
    malformed,
  };
  Kind kind = Kind::malformed;
  std::optional<std::uint32_t> started;
  velquor_helper::Status status = velquor_helper::Status::failed;
  std::int32_t detail = 0;
  std::span<const std::uint8_t> payload;
  // The helper's reason, where its replies carry one (the payload then ends before it).
  velquor_helper::Reason reason;
};

// The message in `bytes` (one whole message, as the socket gives them) to a call that waits for
// the answer to `sequence`; `reasons`: the session's replies end with the reason part (a reply
// without a well-formed one is malformed).
Message read_message(std::span<const std::uint8_t> bytes, std::uint32_t sequence,
                     bool reasons = false);

}  // namespace helper_replies
