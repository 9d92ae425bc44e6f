// The whole library against the testbed: start, ping the testbed's bridges, route a UDP and a
// TCP flow of a game through bridge pools to loopback echo peers, close the pools and stop.
#include <gtest/gtest.h>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <boost/json.hpp>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "libvelquor/api/api.h"
#include "libvelquor/api/startup_options.h"
#include "libvelquor/bridge/bridge_pool.h"
#include "libvelquor/bridge/bridge_pool_callbacks.h"
#include "libvelquor/bridge/process_information.h"
#include "libvelquor/network_map/network_map.h"
#include "libvelquor/network_map/ping_protocols.h"
#include "libvelquor/network_map/ping_session.h"
#include "libvelquor/webservice/web_service.h"
#include "tests/libvelquor/webservice/test_support.h"
#include "tests/libvelquor/webservice/testbed_process.h"

namespace {

namespace asio = boost::asio;
using libvelquor::API;
using libvelquor::BridgePool;
using libvelquor::Error;
using velquor_test::run_until;
using velquor_test::TestbedProcess;

// What the pools handed to the program, per pool id.
struct Received {
  // Text is appended, so several deliveries to one pool read as one string and a datagram
  // delivered twice would show up as doubled text.
  std::map<uint32_t, std::string> payload;
  // Counts the closed callbacks; a new entry starts at zero, so a value of 1 means exactly one
  // call.
  std::map<uint32_t, int> closed;
};
// The callbacks assigned in the test capture nothing, so they reach the test's local Received
// through this pointer. It is set before the pools are created and cleared after the callbacks
// are.
Received* g_received = nullptr;

// The testbed's data set without its credentials IV: the testbed's bridges then speak the
// protocol's own, as the library does when the program names none.
class DataSetWithoutIv {
 public:
  // Copies the default data set minus one key into a folder of its own, leaving the original file
  // untouched. If the source cannot be opened the text is empty and the JSON parse throws.
  DataSetWithoutIv() {
    std::ifstream file(TestbedProcess::default_data_path());
    std::stringstream text;
    text << file.rdbuf();
    boost::json::object data = boost::json::parse(text.str()).as_object();
    // erase returns the number of members removed, so this fails if the data set no longer carries
    // the key and the copy would equal the original.
    EXPECT_EQ(data.erase("bridge_credentials_iv"), 1u);
    // mkdtemp overwrites the six X in place, so the pattern has to be a writable array. The
    // returned pointer leads into that local array, which is why the name is copied into folder_.
    char pattern[] = "/tmp/vq-e2e-data-XXXXXX";
    const char* folder = mkdtemp(pattern);
    if (folder == nullptr) throw std::runtime_error("no temporary folder for the data set");
    folder_ = folder;
    path_ = folder_ + "/data.json";
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // file is complete before path() is handed out.
    std::ofstream(path_) << boost::json::serialize(data);
  }
  // rmdir removes only an empty folder, so the file has to go first.
  ~DataSetWithoutIv() {
    std::remove(path_.c_str());
    rmdir(folder_.c_str());
  }
  const std::string& path() const { return path_; }

 private:
  std::string folder_;
  std::string path_;
};

// Loopback echo peers: the destinations the testbed's bridges open for the pools.
class EchoPeers {
 public:
  // Port 0 lets the system pick free ports, which tcp_port() and udp_port() then report. accept()
  // and receive() only queue work; nothing is echoed until the context runs. The handlers capture
  // this, so they must not run after the object is gone.
  explicit EchoPeers(asio::io_context& context)
      : tcp_acceptor_(context, {asio::ip::address_v4::loopback(), 0}),
        udp_socket_(context, {asio::ip::address_v4::loopback(), 0}) {
    accept();
    receive();
  }
  uint16_t tcp_port() const { return tcp_acceptor_.local_endpoint().port(); }
  uint16_t udp_port() const { return udp_socket_.local_endpoint().port(); }
  // Closing cancels the pending operations. Their handlers then run with an error and return
  // without queuing another, so the loops end the next time the context runs.
  void close() {
    boost::system::error_code ignored;
    tcp_acceptor_.close(ignored);
    udp_socket_.close(ignored);
    for (auto& socket : tcp_sockets_) socket->close(ignored);
  }

 private:
  void accept() {
    tcp_acceptor_.async_accept([this](boost::system::error_code error, asio::ip::tcp::socket s) {
      if (error) return;
      // Shared by the list, through which close() reaches it, and by the handlers of its echo
      // loop. Each connection also gets its own buffer, so connections cannot overwrite each
      // other's bytes.
      auto socket = std::make_shared<asio::ip::tcp::socket>(std::move(s));
      tcp_sockets_.push_back(socket);
      echo(socket, std::make_shared<std::array<char, 4096>>());
      accept();
    });
  }
  // Alternates strictly between one read and one full write: the next read starts only after the
  // write has finished, because both use the same buffer. An error in either ends the loop for
  // this socket.
  void echo(std::shared_ptr<asio::ip::tcp::socket> socket,
            std::shared_ptr<std::array<char, 4096>> buffer) {
    socket->async_read_some(
        asio::buffer(*buffer), [=, this](boost::system::error_code error, std::size_t size) {
          if (error) return;
          asio::async_write(*socket, asio::buffer(buffer->data(), size),
                            [=, this](boost::system::error_code e, std::size_t) {
                              if (!e) echo(socket, buffer);
                            });
        });
  }
  // One buffer and one sender endpoint serve all datagrams. That works because the reply is sent
  // synchronously before the next receive is queued and may overwrite them.
  void receive() {
    udp_socket_.async_receive_from(asio::buffer(udp_buffer_), udp_sender_,
                                   [this](boost::system::error_code error, std::size_t size) {
                                     if (error) return;
                                     boost::system::error_code ignored;
                                     udp_socket_.send_to(asio::buffer(udp_buffer_.data(), size),
                                                         udp_sender_, 0, ignored);
                                     receive();
                                   });
  }

  asio::ip::tcp::acceptor tcp_acceptor_;
  asio::ip::udp::socket udp_socket_;
  std::vector<std::shared_ptr<asio::ip::tcp::socket>> tcp_sockets_;
  std::array<char, 2048> udp_buffer_{};
  asio::ip::udp::endpoint udp_sender_;
};

// Neither side is given a credentials IV: the library's and the testbed's own are the protocol's.
TEST(EndToEnd, StartRouteThroughTheTestbedsBridgesAndStop) {
  // Declared before the testbed and so destroyed after it: the file stays in place for as long as
  // the testbed exists.
  const DataSetWithoutIv data_set;
  TestbedProcess::Options testbed_options;
  testbed_options.data_path = data_set.path();
  TestbedProcess testbed(testbed_options);
  ASSERT_EQ(testbed.bridge_tcp_ports().size(), 3u);
  auto context = std::make_shared<asio::io_context>();
  EchoPeers echo(*context);

  // Start: log in with the data set's demo account and build the network map.
  auto api = API::create(context);
  const char* hosts[] = {"localhost"};
  const uint16_t ports[] = {testbed.https_ports().front()};
  api->web_service->set_endpoints_threadsafe(hosts, ports, 1);
  libvelquor::StartupOptions options;
  options.email = "demo@velquor.test";
  options.credentials = libvelquor::PlainPassword{"testbed-demo-password"};
  options.hwid = "e2e-hwid";
  // An Error converts to true when it holds a failure, so ASSERT_FALSE demands success.
  const Error started = velquor_test::run_awaitable(*context, api->start(options));
  ASSERT_FALSE(started) << started.c_str();
  const auto map = api->get_nullable_network_map();
  ASSERT_TRUE(map);

  // Measure the client's pings to the bridges over TCP and UDP (loopback has no ICMP here).
  libvelquor::UpperPingProtocols::m_user_protocols = libvelquor::UpperPingProtocols::tcp_and_udp;
  // These settings are static members that outlive the test, so both are put back to not_set at
  // the end.
  libvelquor::LowerPingProtocols::m_user_protocols = libvelquor::LowerPingProtocols::ipv4_only;
  static int ping_done = -1;
  // The static's initializer runs only once per process, so a repeated run needs this reset or it
  // would see the previous result. -1 stands for "not reported yet".
  ping_done = -1;
  libvelquor::PingRoutesOptions ping;
  ping.on_done = [](int code, const libvelquor::VELQUOR_PING_RATE_LIMIT_DETECTOR_STATISTIC*,
                    VELQUOR_USER_DATA) { ping_done = code; };
  // Success here only means that the pings were started; the outcome arrives later through on_done
  // while run_until turns the context.
  ASSERT_FALSE(map->ping_routes(ping));
  ASSERT_TRUE(run_until(
      *context, [] { return ping_done >= 0; }, std::chrono::seconds(60)));
  EXPECT_EQ(ping_done, 0);

  // Route one UDP and one TCP flow of the demo game over two UDP bridges and one TCP bridge.
  Received received;
  g_received = &received;
  velquor_callback_connection_payload_received = [](BridgePool& pool, const uint8_t* data,
                                                    std::size_t size) {
    g_received->payload[pool.get_id().value()].append(reinterpret_cast<const char*>(data), size);
  };
  velquor_callback_connection_closed = [](BridgePool& pool) {
    ++g_received->closed[pool.get_id().value()];
  };
  velquor_callback_connection_upstream_buffer_state_changed = [](BridgePool&, bool) {};
  // Builds a pool for one flow to an echo peer. ASSERT macros cannot be used in a lambda that
  // returns a value, so a failure is recorded with ADD_FAILURE and a null pointer is returned,
  // which the ASSERT_TRUE after both calls catches.
  const auto create = [&](int32_t protocol, uint16_t port, uint8_t tcp, uint8_t udp) {
    libvelquor::CreateConnectionArgs args;
    args.target = libvelquor::AppID(5000);
    args.protocol = protocol;
    args.tcp_routes = tcp;
    args.udp_routes = udp;
    args.final_server = libvelquor::FinalServerID(100);
    args.destination.version = 4;
    args.destination.ipv4 = 0x7F000001;
    args.port = port;
    args.process = std::make_shared<libvelquor::ProcessInformation>("arena.exe", 4242);
    auto result = api->create_bridge_pool(args);
    if (auto* error = std::get_if<Error>(&result)) {
      ADD_FAILURE() << error->c_str();
      return std::shared_ptr<BridgePool>();
    }
    return std::get<std::shared_ptr<BridgePool>>(result);
  };
  // The last two arguments are the TCP and UDP route counts: 0 and 2 here, 1 and 0 for the stream.
  // The socket counts checked after start() must match them.
  auto udp_pool = create(4, echo.udp_port(), 0, 2);
  auto tcp_pool = create(2, echo.tcp_port(), 1, 0);
  ASSERT_TRUE(udp_pool && tcp_pool);
  const std::string datagram(128, 'u');
  const std::string stream = "hello through the bridge";
  ASSERT_EQ(udp_pool->start(reinterpret_cast<const uint8_t*>(datagram.data()), datagram.size()), 0);
  ASSERT_EQ(tcp_pool->start(reinterpret_cast<const uint8_t*>(stream.data()), stream.size()), 0);
  EXPECT_EQ(udp_pool->get_sockets().size(), 2u);
  EXPECT_EQ(tcp_pool->get_sockets().size(), 1u);

  const uint32_t udp_id = udp_pool->get_id().value();
  const uint32_t tcp_id = tcp_pool->get_id().value();
  // Waiting for "at least" 128 and 24 bytes also ends the wait when too much arrives; the exact
  // comparisons below then show the surplus.
  EXPECT_TRUE(run_until(
      *context,
      [&] {
        return received.payload[udp_id].size() >= datagram.size() &&
               received.payload[tcp_id].size() >= stream.size();
      },
      std::chrono::seconds(30)));
  // Two UDP bridges carry the datagram; the program gets it once.
  EXPECT_EQ(received.payload[udp_id], datagram);
  EXPECT_EQ(received.payload[tcp_id], stream);

  // More payload on the open flows.
  const std::string more = "and back again";
  // The payload text keeps growing, so the wait is for 24 + 14 = 38 bytes and the comparison is
  // with both parts joined.
  ASSERT_EQ(tcp_pool->send_payload(reinterpret_cast<const uint8_t*>(more.data()), more.size()), 0);
  EXPECT_TRUE(run_until(
      *context, [&] { return received.payload[tcp_id].size() >= stream.size() + more.size(); },
      std::chrono::seconds(30)));
  EXPECT_EQ(received.payload[tcp_id], stream + more);

  udp_pool->close("Test ends");
  tcp_pool->close("Test ends");
  // The context is not run between close() and these checks, so the closed callback has to come
  // before close() returns, and only once.
  EXPECT_EQ(received.closed[udp_id], 1);
  EXPECT_EQ(received.closed[tcp_id], 1);
  // Drops the test's own references, so that it is not what keeps a pool alive during the checks
  // after the stop.
  udp_pool.reset();
  tcp_pool.reset();

  api->stop();
  echo.close();
  // Every loop lets go of the API once it has seen the stop; pools gave their ids back.
  EXPECT_TRUE(run_until(
      *context, [&] { return api.use_count() == 1; }, std::chrono::seconds(20)));
  {
    std::lock_guard<std::mutex> lock(api->bridge_pool_id_pool.mutex);
    EXPECT_TRUE(api->bridge_pool_id_pool.in_use.empty());
  }
  // The callbacks go before g_received does, so none of them can be called with the pointer
  // already null.
  velquor_callback_connection_payload_received = nullptr;
  velquor_callback_connection_closed = nullptr;
  velquor_callback_connection_upstream_buffer_state_changed = nullptr;
  libvelquor::UpperPingProtocols::m_user_protocols = libvelquor::UpperPingProtocols::not_set;
  libvelquor::LowerPingProtocols::m_user_protocols = libvelquor::LowerPingProtocols::not_set;
  g_received = nullptr;
}

}  // namespace
