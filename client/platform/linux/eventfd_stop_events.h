#pragma once

#include "client/platform/stop_event.h"

// Stop events on an eventfd, waited for as a readable descriptor on the I/O context.
class EventFdStopEvents : public StopEvents {
 public:
  std::unique_ptr<StopEvent> create(boost::asio::io_context& context, std::string* error) override;
};
