#include "client/proxy/io_datagram_loop.h"

#include <boost/asio/error.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/post.hpp>

#include <exception>
#include <string>

#include "client/log/log.h"
#include "libvelquor/bridge/bridge_pool_socket.h"
#include "libvelquor/platform/datagram_batch_reader.h"

namespace asio = boost::asio;

struct IoDatagramLoop::Watch {
  explicit Watch(asio::io_context& io_context) : socket(io_context) {}
  // Held while `drain` runs; forget() takes it to know that no drain runs any more. Recursive: a
  // drain may forget its own socket.
  std::recursive_mutex mutex;
  bool live = true;
  std::function<bool()> drain;
  // The loop's own descriptor of the driver's socket: only its readiness is used here.
  asio::ip::udp::socket socket;
};

IoDatagramLoop::IoDatagramLoop(std::shared_ptr<asio::io_context> io_context)
    : io_context_(std::move(io_context)) {}

IoDatagramLoop::~IoDatagramLoop() {
  std::unordered_map<int, std::shared_ptr<Watch>> left;
  {
    std::lock_guard lock(mutex_);
    left.swap(watches_);
  }
  for (const auto& [descriptor, watch] : left) retire(watch);
}

bool IoDatagramLoop::watch(int descriptor, std::function<bool()> drain) {
  auto watch = std::make_shared<Watch>(*io_context_);
  watch->drain = std::move(drain);
  boost::system::error_code error;
  // Not yet seen by the I/O thread: it may be given its descriptor here.
  watch->socket.assign(asio::ip::udp::v4(), descriptor, error);
  if (error) {
    log_error("[Proxy] The driver's datagrams cannot be read on the I/O thread: " +
              error.message());
    return false;
  }
  std::shared_ptr<Watch> replaced;
  {
    std::lock_guard lock(mutex_);
    std::shared_ptr<Watch>& slot = watches_[descriptor];
    replaced = std::move(slot);
    slot = watch;
  }
  if (replaced) retire(replaced);
  asio::post(*io_context_, [watch] { read(watch); });
  return true;
}

void IoDatagramLoop::forget(int descriptor) {
  std::shared_ptr<Watch> watch;
  {
    std::lock_guard lock(mutex_);
    const auto it = watches_.find(descriptor);
    if (it == watches_.end()) return;
    watch = std::move(it->second);
    watches_.erase(it);
  }
  retire(watch);
}

void IoDatagramLoop::retire(const std::shared_ptr<Watch>& watch) {
  {
    // Waits for a drain running on the I/O thread.
    std::lock_guard lock(watch->mutex);
    watch->live = false;
  }
  // The socket belongs to the I/O thread: it closes there, which ends the waiting read.
  asio::post(*io_context_, [watch] {
    boost::system::error_code ignored;
    watch->socket.close(ignored);
  });
}

void IoDatagramLoop::read(const std::shared_ptr<Watch>& watch) {
  std::lock_guard lock(watch->mutex);
  if (!watch->live || !watch->socket.is_open()) return;
  libvelquor::async_take_datagrams(
      watch->socket,
      [watch](boost::system::error_code& error) {
        std::lock_guard held(watch->mutex);
        if (!watch->live) {
          error = asio::error::operation_aborted;
          return libvelquor::DatagramsTaken{0, true};
        }
        bool drained = true;
        // What the datagrams make the bridge pools send leaves when the batch is carried.
        const libvelquor::SenderTurn turn;
        try {
          drained = watch->drain();
        } catch (const std::exception& exception) {
          log_error(std::string("[Proxy] Reading the driver's datagrams failed: ") +
                    exception.what());
        }
        return libvelquor::DatagramsTaken{1, drained};
      },
      [watch](const boost::system::error_code& error, std::size_t) {
        if (!error) read(watch);
      });
}
