#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <vector>
#include <memory>
#include <optional>
#include <string>

#include "client/host/client_base.h"
#include "client/netmap/initial_data.h"
#include "client/platform/sim/sim_stop_events.h"
#include "client/platform/sim/sim_thread_priority.h"
#include "libvelquor/network_map/dual_stack_ping.h"
#include "libvelquor/network_map/ids.h"
#include "tests/libvelquor/webservice/testbed_process.h"

class NetworkMap;
namespace libvelquor {
class NetworkMap;
}

// The demo catalogue of velquor-testbed as the tests name it.
namespace demo {
inline constexpr int32_t kGame = 5000;
inline constexpr int32_t kFrankfurt = 100;
inline constexpr int32_t kAshburn = 101;
inline constexpr int32_t kBerlinBridge = 200;
inline constexpr int32_t kParisBridge = 201;
inline constexpr int32_t kNewYorkBridge = 202;
}  // namespace demo

// velquor-testbed with a routing-library host logged in to it: the host's I/O thread runs the
// library, the login's bridges and final servers are collected as the program's initial data.
class TestbedLogin {
 public:
  explicit TestbedLogin(velquor_test::TestbedProcess::Options options = {});
  ~TestbedLogin();

  // Empty when the login succeeded, else the library's reason.
  const std::string& login_error() const { return login_error_; }

  // A client network map bound to the host and loaded from the login's records.
  std::shared_ptr<NetworkMap> client_map() const;

  // Runs `fn` with the library's map on the I/O thread and waits for it.
  void with_library_map(const std::function<void(libvelquor::NetworkMap&)>& fn) const;
  // Sets the pings of the default interface to a bridge as if a ping run had measured them.
  void set_client_ping(int32_t bridge, libvelquor::DualStackPing ping) const;
  // A ping run of the library over TCP and UDP (loopback answers no ICMP here); true when done.
  bool measure_client_pings() const;

  // The session's token the login answered with, and the account document's own API token.
  std::string authentication_token;
  std::string api_token;
  velquor_test::TestbedProcess testbed;
  SimStopEvents stop_events;
  SimThreadPriority priority;
  std::shared_ptr<ClientBase> host;
  InitialData initial_data;

 private:
  std::string login_error_;
  mutable std::vector<std::shared_ptr<std::promise<int>>> pending_runs_;
};
