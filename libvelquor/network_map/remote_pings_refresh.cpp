/*
 * Refreshes the map's table of server-measured pings in the background once the last one is old
 * enough. A coroutine on the I/O context downloads the packed message, a one-thread pool owned by
 * the map inflates and parses it, and the finished table is posted back to the I/O context to be
 * installed. The pool thread therefore never changes the map, it only carries a reference to it. A
 * failure at any stage is logged and leaves the current table in place.
 */
#include "libvelquor/network_map/remote_pings_refresh.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/numeric/conversion/cast.hpp>
#include <cstdlib>
#include <exception>
#include <memory>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/base/log.h"
#include "libvelquor/base/steady_clock.h"
#include "libvelquor/network_map/network_map.h"
#include "libvelquor/network_map/remote_pings.h"
#include "libvelquor/platform/thread_priority.h"
#include "libvelquor/webservice/decompressor.h"
#include "libvelquor/webservice/proto/velquor_webservice.pb.h"
#include "libvelquor/webservice/web_service.h"
#include "libvelquor/webservice/web_service_constants.h"

namespace libvelquor {

namespace asio = boost::asio;

namespace {

// Unpacking must not compete with the I/O thread: a few steps below normal, like the lowest
// normal priority class elsewhere.
constexpr int kUnpackerNice = 5;

// Changes the calling thread, so it has to run as a task on the pool. A refusal is only logged,
// and unpacking then goes on at normal priority.
void lower_unpacker_priority() {
  if (set_current_thread_niceness(kUnpackerNice) == 0) {
    log_debug_line("[NerworkMap] Reduced priority of the thread to unpack remote pings.");
  } else {
    log_error_line("[NerworkMap] Cannot reduce unpacker thread priority.");
  }
}

void apply_remote_pings(const std::shared_ptr<NetworkMap>& map,
                        std::shared_ptr<RemotePings> remote_pings) {
  map->remote_pings = remote_pings;
  // Restarts the interval from the moment of installation, replacing the start time noted when the
  // download was spawned.
  map->last_remote_pings_refresh =
      map->steady_clock ? map->steady_clock() : velquor_steady_clock_now();
  map->print_remote_pings("Applied remote pings");
  // Called last, so the listener already finds the new table and time in the map.
  if (map->remote_pings_listener) map->remote_pings_listener(std::move(remote_pings));
}

void unpack_remote_pings(const std::shared_ptr<asio::io_context>& io_context,
                         std::shared_ptr<NetworkMap> map, const std::string& body) {
  // On success the map reference moves into the posted task and is null afterwards; on failure it
  // is still set, and the empty task below carries it back to the I/O context.
  if (std::shared_ptr<RemotePings> remote_pings = remote_pings_from_body(body)) {
    asio::post(*io_context, [map = std::move(map), remote_pings = std::move(remote_pings)] {
      apply_remote_pings(map, remote_pings);
    });
  }
  // The map owns this thread's pool: its last reference must not be let go here.
  if (map) asio::post(*io_context, [map = std::move(map)] {});
}

// Parameters are taken by value because the coroutine frame outlives the call that spawned it.
asio::awaitable<void> update_remote_pings(std::shared_ptr<asio::io_context> io_context,
                                          std::shared_ptr<NetworkMap> map,
                                          BorrowedStopFlag stop_flag) {
  auto request = std::make_shared<HttpRequest>(HttpRequest::GET, kRemotePingsTarget);
  VELQUOR_HTTP_CODE http_code{0};
  std::string body;
  Error error =
      co_await map->web_service->send_http_request(request, http_code, body, stop_flag, false);
  if (error) {
    log_error_fmt("[NetworkMap] Cannot send request to update remote pings: {}", error);
    co_return;
  }
  if (http_code.code != 200) {
    log_error_fmt("[NetworkMap] Received HTTP {} instead of remote pings", http_code.code);
    co_return;
  }
  // After a stop the map has joined its pool already; a new one would never be joined.
  if (stop_flag.is_stop_requested()) co_return;
  if (!map->unpack_pool) {
    map->unpack_pool = std::make_shared<asio::thread_pool>(1);
    // Queued before any unpacking, and with one thread it also runs first.
    asio::post(*map->unpack_pool, lower_unpacker_priority);
  }
  // The lambda is mutable so that the map reference is really moved out; a const capture would be
  // copied and leave one behind on the pool thread.
  asio::post(*map->unpack_pool, [io_context, map, body = std::move(body)]() mutable {
    unpack_remote_pings(io_context, std::move(map), body);
  });
}

}  // namespace

std::shared_ptr<RemotePings> remote_pings_from_body(const std::string& body) {
  try {
    log_debug_line("[NetworkMap] Decompress remote pings...");
    void* raw = nullptr;
    size_t size = 0;
    // A message without entries serializes to no bytes: its complete gzip member inflates to
    // nothing and installs four empty tables.
    const int code = decompress_gzip(body.data(), body.size(), &raw, &size, EmptyMember::accepted);
    if (code != VELQUOR_E_SUCCESS) {
      log_error_fmt("[WebService] Cannot decompress remote pings: {}",
                    velquor_error_to_string(code));
      return nullptr;
    }
    std::unique_ptr<void, decltype(&std::free)> buffer(raw, &std::free);
    log_debug_line("[NetworkMap] Deserialize remote pings...");
    Velquor_WebService_Protocol_L2::RemotePings3 message;
    // The parser takes a signed 32-bit length. A size of 3000000000 makes the cast throw, which
    // the handler below turns into null, instead of wrapping to -1294967296.
    if (!message.ParseFromArray(buffer.get(), boost::numeric_cast<int32_t>(size))) {
      log_error_line("[NetworkMap] Cannot parse protobuf message.");
      return nullptr;
    }
    return std::make_shared<RemotePings>(message);
  } catch (const std::exception& e) {
    log_error_fmt("[NetworkMap] Cannot apply remote pings due to exception: {}", e.what());
    return nullptr;
  }
}

void async_update_remote_pings_if_obsolete(NetworkMap& map, int64_t now_ns,
                                           const BorrowedStopFlag& stop_flag) {
  if (now_ns - map.last_remote_pings_refresh < kRemotePingsRefreshIntervalNs) return;
  std::shared_ptr<NetworkMap> self = map.shared_from_this();
  asio::co_spawn(
      *map.io_context, update_remote_pings(map.io_context, self, stop_flag),
      [](std::exception_ptr exception) {
        if (!exception) return;
        try {
          std::rethrow_exception(exception);
        } catch (const std::exception& e) {
          log_error_line(std::string("[NetworkMap] Cannot update remote pings due to exception: ") +
                         e.what());
        } catch (...) {
        }
      });
  // Set at the start, not on success, so calls during a running download start no second one and a
  // failed download is retried only after a full interval.
  map.last_remote_pings_refresh = now_ns;
}

}  // namespace libvelquor
