#include "client/platform/linux/eventfd_stop_events.h"

#include <errno.h>
#include <string.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>

#include <cstdint>

namespace {

class EventFdStopEvent : public StopEvent {
 public:
  EventFdStopEvent(boost::asio::io_context& context, int fd) : fd_(fd), descriptor_(context, fd) {}
  // The descriptor closes the eventfd and cancels a pending wait.
  ~EventFdStopEvent() override = default;

  void signal() override {
    const std::uint64_t one = 1;
    // Only the counter's overflow fails, and a raised event stays raised then.
    [[maybe_unused]] const ssize_t written = ::write(fd_, &one, sizeof one);
  }

  void async_wait(std::function<void(const std::error_code&)> handler) override {
    descriptor_.async_wait(
        boost::asio::posix::stream_descriptor::wait_read,
        [this, handler = std::move(handler)](const boost::system::error_code& error) {
          if (!error) {
            // Lower the event; the object is alive, since a destroyed descriptor completes
            // its waits with an error.
            std::uint64_t value = 0;
            [[maybe_unused]] const ssize_t read = ::read(fd_, &value, sizeof value);
          }
          handler(error);
        });
  }

 private:
  int fd_;
  boost::asio::posix::stream_descriptor descriptor_;
};

}  // namespace

std::unique_ptr<StopEvent> EventFdStopEvents::create(boost::asio::io_context& context,
                                                     std::string* error) {
  const int fd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (fd < 0) {
    if (error) *error = std::string("eventfd: ") + ::strerror(errno);
    return nullptr;
  }
  return std::make_unique<EventFdStopEvent>(context, fd);
}
