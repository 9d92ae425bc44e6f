#pragma once

#include <atomic>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/container/small_vector.hpp>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <variant>

#include "libvelquor/base/borrowed_stop_flag.h"
#include "libvelquor/base/error.h"
#include "libvelquor/base/with_io_context.h"
#include "libvelquor/export.h"
#include "libvelquor/webservice/http_request.h"
#include "libvelquor/webservice/https_connection.h"
#include "libvelquor/webservice/web_service_endpoint.h"

namespace libvelquor {

using WebServiceEndpoints = boost::container::small_vector<std::shared_ptr<WebServiceEndpoint>, 4>;
using PingedWebServices = boost::container::small_vector<PingedWebService, 5>;
using SteadyTimerWithIoContext = WithIoContext<boost::asio::steady_timer>;

// What the server-events poll needs of the library's API object: the session's token.
class VELQUOR_API ServerEventsSource {
 public:
  virtual ~ServerEventsSource() = default;
  virtual std::string get_authentication_token() const = 0;
};

// The library's client of the service's web API: an ordered endpoint list, one idle kept-alive
// connection, and the server-events poll. Always owned by a shared pointer.
class VELQUOR_API WebService : public std::enable_shared_from_this<WebService> {
 public:
  explicit WebService(const std::shared_ptr<boost::asio::io_context>& io_context);
  ~WebService();

  WebServiceEndpoints get_endpoints_threadsafe() const;
  // Replaces the list by `count` endpoints (hosts[i], ports[i]), in the order given.
  void set_endpoints_threadsafe(const char** hosts, const uint16_t* ports, size_t count);

  // Sends one request over the idle connection or a new one to the fastest endpoint, retrying once
  // on a fresh connection. Success means that an HTTP response arrived, whatever its status.
  boost::asio::awaitable<Error> send_http_request(const std::shared_ptr<HttpRequest>& request,
                                                  VELQUOR_HTTP_CODE& http_code, std::string& body,
                                                  const BorrowedStopFlag& stop_flag,
                                                  bool send_content_version);

  // Blocking: pings every endpoint on a private I/O context from the calling thread, stores each
  // time in its endpoint and returns the list sorted by it.
  WebServiceEndpoints ping_webservices_and_sort_by_ping_threadsafe();

  // Starts the poll for server events, first request one interval after the start.
  Error start_get_server_events(const std::shared_ptr<ServerEventsSource>& api,
                                const BorrowedStopFlag& stop_flag);
  void stop_get_server_events();
  // Stores the time of the newest alert handled (seconds since the Unix epoch, 0 for none).
  void mark_alert_as_read_threadsafe(int64_t timestamp);

  // Interval of the server-events poll (600 s) and step limit of the synchronous ping (1 s);
  // tests shorten them.
  void set_server_events_interval(std::chrono::nanoseconds interval);
  void set_sync_ping_step_timeout(std::chrono::nanoseconds timeout);

  std::shared_ptr<boost::asio::io_context> io_context;
  std::shared_ptr<HttpsConnection> connection;
  std::shared_ptr<HttpRequest> ping_request;
  mutable std::mutex endpoints_mutex;
  WebServiceEndpoints endpoints;
  std::atomic<int64_t> last_alert_timestamp{0};
  std::string content_version = "no-cache";
  std::function<void(const PingedWebServices&)> on_pinged;
  std::weak_ptr<SteadyTimerWithIoContext> server_events_timer;

 private:
  struct Server;

  boost::asio::awaitable<Result<std::shared_ptr<HttpsConnection>>> connect(
      VELQUOR_SECONDS timeout, const BorrowedStopFlag& stop_flag);
  boost::asio::awaitable<Error> get_server_events(ServerEventsSource& api,
                                                  const BorrowedStopFlag& stop_flag);
  static boost::asio::awaitable<void> server_events_loop(
      std::shared_ptr<ServerEventsSource> api, BorrowedStopFlag stop_flag,
      std::shared_ptr<WebService> self, std::shared_ptr<SteadyTimerWithIoContext> timer);

  std::chrono::nanoseconds server_events_interval_ = std::chrono::seconds(600);
  std::chrono::nanoseconds sync_ping_step_timeout_ = std::chrono::seconds(1);
};

}  // namespace libvelquor

// Server-event callbacks; called on the library's I/O thread when set.
extern "C" {
VELQUOR_API extern void (*velquor_webservice_on_authentication_expired)();
VELQUOR_API extern void (*velquor_webservice_on_password_expired)();
VELQUOR_API extern void (*velquor_webservice_on_authentication_token_expired)();
VELQUOR_API extern void (*velquor_webservice_on_authentication_token_outdated)();
VELQUOR_API extern void (*velquor_webservice_on_alert_received)(int64_t timestamp, const char* text,
                                                                uint64_t length);
}
