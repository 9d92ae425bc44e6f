#pragma once

// What every end-to-end fixture of the relay has around its case: the program's log, with the
// routing library's lines in it as the program installs them, printed when the case failed;
// and the way down of a relay run (capture, local server, the I/O thread's last work).

#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/write.hpp>

#include <array>
#include <cstdlib>
#include <functional>
#include <future>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "client/log/log.h"
#include "client/platform/sim/sim_flow_divert.h"
#include "client/proxy/local_server.h"
#include "libvelquor/api/log.h"
#include "tests/client/capture/capture_harness.h"
#include "tests/client/proxy/routing_library_fixture.h"
#include "tests/client/support/log_capture.h"

namespace proxy_test {

// A fresh log for the case with the library's three log handlers pointing into it; the handlers
// go with the object, before the log does.
class CaseLog {
 public:
  CaseLog() { install_library_log_handlers(); }
  ~CaseLog() {
    velquor_log_set_debug_handler(nullptr);
    velquor_log_set_warning_handler(nullptr);
    velquor_log_set_error_handler(nullptr);
  }
  CaseLog(const CaseLog&) = delete;
  CaseLog& operator=(const CaseLog&) = delete;

  // What the program said, for a failure's cause (VQ_DUMP_LOG=1: always).
  void print_if_failed() const {
    if (!::testing::Test::HasFailure() && !std::getenv("VQ_DUMP_LOG")) return;
    for (const auto& [level, line] : captured.writer->lines) {
      std::cerr << static_cast<int>(level) << " " << line << "\n";
    }
  }

  ScopedCapturedLog captured;
};

// The end of a relay run that a fixture made by hand: the log printed when the case failed,
// the capture stopped, then the local server, whose stop posts its teardown to the I/O thread;
// returns once that thread has run it.
inline void tear_down_relay(const CaseLog& log, CaptureHarness& harness,
                            const std::shared_ptr<LocalServer>& local_server,
                            RoutingLibrary* library) {
  log.print_if_failed();
  harness.stop();
  if (!local_server) return;
  local_server->stop();
  if (library) library->on_io([] {});
}

// Bytes that show where a cut or a reordering happened.
inline std::vector<std::uint8_t> pattern(std::size_t size, std::uint8_t seed) {
  std::vector<std::uint8_t> data(size);
  for (std::size_t i = 0; i < size; ++i)
    data[i] = static_cast<std::uint8_t>(i * 31 + seed + i / 251);
  return data;
}

// A TCP request of the game process `pid` on the simulated flow driver: `request` out, the
// game's end of stream, everything back until the other end's. `midway` runs once half of the
// request has gone.
inline std::vector<std::uint8_t> tcp_exchange(SimFlowDivert& flow, std::uint32_t pid,
                                              const boost::asio::ip::tcp::endpoint& server,
                                              const std::vector<std::uint8_t>& request,
                                              const std::function<void()>& midway = {}) {
  namespace asio = boost::asio;
  asio::io_context context;
  asio::ip::tcp::socket socket(context);
  const auto connect = flow.connect_tcp(pid, socket, server);
  EXPECT_FALSE(connect.error) << connect.error.message();
  if (connect.error) return {};
  auto writer = std::async(std::launch::async, [&] {
    const std::size_t half = request.size() / 2;
    asio::write(socket, asio::buffer(request.data(), half));
    if (midway) midway();
    asio::write(socket, asio::buffer(request.data() + half, request.size() - half));
    socket.shutdown(asio::ip::tcp::socket::shutdown_send);
  });
  std::vector<std::uint8_t> answer;
  std::array<std::uint8_t, 65536> buffer;
  boost::system::error_code error;
  for (;;) {
    const std::size_t n = socket.read_some(asio::buffer(buffer), error);
    answer.insert(answer.end(), buffer.begin(), buffer.begin() + n);
    if (error) break;
  }
  writer.get();
  flow.close_tcp(connect.id);
  return answer;
}

inline std::string tcp_exchange(SimFlowDivert& flow, std::uint32_t pid,
                                const boost::asio::ip::tcp::endpoint& server,
                                const std::string& request) {
  const std::vector<std::uint8_t> bytes(request.begin(), request.end());
  const std::vector<std::uint8_t> answer = tcp_exchange(flow, pid, server, bytes);
  return std::string(answer.begin(), answer.end());
}

// One datagram of a new socket of the game process `pid` and the answer it gets ("no answer"
// when none comes); the answer must come as if from `server`.
inline std::string udp_exchange(SimFlowDivert& flow, std::uint32_t pid,
                                const boost::asio::ip::udp::endpoint& server,
                                const std::string& text) {
  const FlowEndpointId socket = flow.open_udp(pid);
  flow.send_udp(socket, server, std::vector<std::uint8_t>(text.begin(), text.end()));
  const auto answer = flow.receive_udp(socket, std::chrono::seconds(30));
  flow.close_udp(socket);
  if (!answer) return "no answer";
  EXPECT_EQ(answer->from, server);
  return {answer->data.begin(), answer->data.end()};
}

}  // namespace proxy_test
