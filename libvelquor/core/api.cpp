// What of the API object needs the whole library: web service, network map, timer.
#include "libvelquor/api/api.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address_v4.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <chrono>
#include <limits>
#include <stdexcept>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/base/steady_clock.h"
#include "libvelquor/network_map/geo_dictionary.h"
#include "libvelquor/network_map/network_map.h"
#include "libvelquor/webservice/web_service.h"

namespace libvelquor {

namespace {

namespace asio = boost::asio;

asio::awaitable<void> run_timer_events_loop(std::shared_ptr<API> api, BorrowedStopFlag stop_flag) {
  auto timer = std::make_shared<asio::steady_timer>(*api->get_io_context());
  api->timer_events_timer = timer;
  for (;;) {
    if (stop_flag.is_stop_requested()) co_return;
    timer->expires_after(std::chrono::seconds(1));
    boost::system::error_code error;
    co_await timer->async_wait(asio::redirect_error(asio::use_awaitable, error));
    if (error == asio::error::operation_aborted) {
      log_debug_line("Event timer has been stopped");
      co_return;
    }
    if (error) {
      log_error_line("Cannot process timer events: " + error.message());
      co_return;
    }
    api->process_timer_event(velquor_steady_clock_now(), stop_flag);
  }
}

}  // namespace

std::shared_ptr<API> API::create(const std::shared_ptr<asio::io_context>& io_context) {
  auto api = std::make_shared<API>(io_context);
  api->web_service = std::make_shared<WebService>(io_context);
  return api;
}

Error API::set_background_routes_update(bool enabled) {
  if (settings.background_routes_update.exchange(enabled) == enabled) return Error::success();
  const std::shared_ptr<NetworkMap> map = network_map;
  if (!map) return Error::success();  // the start honours the setting when it builds the map
  if (enabled) {
    log_debug_line("Bridges will be pinged in background");
    const BorrowedStopFlag flag = get_stop_flag();
    map->background_ping_enabled = true;
    if (const Error error = map->run_background_ping_cycle(flag)) {
      return Error::success();  // retried from the timer
    }
    map->remote_pings_refresh_enabled = true;
    map->refresh_remote_pings(velquor_steady_clock_now(), flag);
  } else {
    log_debug_line("Bridges will not be pinged in background");
    map->stop_background_update();
  }
  return Error::success();
}

void API::stop() {
  log_debug_line("Stop...");
  if (!stop_flag) throw std::logic_error("Stop flag is undefined.");
  stop_flag->exchange(true);
  if (const std::shared_ptr<void> held = timer_events_timer.lock()) {
    try {
      static_cast<asio::steady_timer*>(held.get())->cancel();
    } catch (const std::exception& e) {
      log_error_fmt("Cannot stop background tasks timer: {}", e.what());
    }
  }
  if (network_map) network_map->stop();
  if (web_service) web_service->stop_get_server_events();
  log_debug_line("Stopped");
}

Result<Geolocation> API::get_ip_geolocation(const asio::ip::address_v4& address) {
  if (!geo_dictionary || !network_map) return Error::fixed(VELQUOR_E_NOT_STARTED, "Not started.");
  const auto city = geo_dictionary->find_city(*network_map, address);
  if (!city) return Error::fixed(VELQUOR_E_NOT_FOUND, "Not found");
  return Geolocation{std::string(city->country_code.data(), city->country_code.size()), city->name};
}

void API::start_timer_events(const BorrowedStopFlag& flag) {
  asio::co_spawn(
      *io_context, run_timer_events_loop(shared_from_this(), flag),
      [](std::exception_ptr exception) {
        if (!exception || !log_enabled()) return;
        try {
          std::rethrow_exception(exception);
        } catch (const std::exception& e) {
          log_error_line(std::string("Cannot process timer events (exception): ") + e.what());
        }
      });
}

void API::process_timer_event(int64_t now_ns, const BorrowedStopFlag& flag) {
  if (const std::shared_ptr<NetworkMap> map = network_map)
    map->process_1s_timer_event(now_ns, flag);
}

}  // namespace libvelquor
