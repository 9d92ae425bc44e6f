#pragma once

#include <exception>
#include <memory>

#include <boost/asio/steady_timer.hpp>

#include "libvelquor/base/with_io_context.h"

namespace libvelquor {

// The steady timer of a pool's one-second loop. The loop holds the only strong reference; the
// pool keeps a weak one (as `std::weak_ptr<void>`) so that `close` can cut the pending wait short.
using BridgePoolTimer = WithIoContext<boost::asio::steady_timer>;

// Cancels the pending wait of the pool's timer if its loop still runs. Never throws.
inline void cancel_bridge_pool_timer(const std::weak_ptr<void>& timer) noexcept {
  try {
    if (auto locked = std::static_pointer_cast<BridgePoolTimer>(timer.lock())) {
      locked->object.cancel();
    }
  } catch (const std::exception&) {
    // Cancelling a steady timer does not fail in practice; a close never throws.
  }
}

}  // namespace libvelquor
