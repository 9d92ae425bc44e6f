#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/write.hpp>

#include "libvelquor/api/log.h"
#include "libvelquor/bridge/bridge_pool.h"
#include "libvelquor/bridge/bridge_pool_callbacks.h"
#include "libvelquor/bridge/bridge_pool_environment.h"
#include "libvelquor/bridge/bridge_pool_socket.h"
#include "libvelquor/bridge/packet_buffer.h"
#include "libvelquor/bridge/packet_buffer_writer.h"
#include "libvelquor/bridge/process_information.h"
#include "libvelquor/bridge/proxy_protocol.h"
#include "libvelquor/network_map/final_server.h"

namespace libvelquor {
namespace {

namespace asio = boost::asio;
namespace pp = proxy_protocol;
using namespace std::chrono_literals;
using TimePoint = BridgePool::TimePoint;

// Everything the program's callbacks and the library log report during one test.
struct Events {
  std::vector<std::string> payloads;
  std::vector<bool> buffer_states;
  std::vector<std::string> rejections;
  std::vector<Ping> pings;
  std::vector<Ping> socket_rtts;
  std::vector<std::string> order;  // close-initiated, socket-closed, closed
  int fin = 0;
  int rst = 0;
  std::vector<std::string> lines;

  bool logged(const std::string& part) const {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.find(part) != std::string::npos;
    });
  }
};
Events* g_events = nullptr;

void collect_line(const char* line) {
  if (g_events != nullptr) g_events->lines.emplace_back(line);
}

class ManualEnvironment : public BridgePoolEnvironment {
 public:
  explicit ManualEnvironment(std::shared_ptr<asio::io_context> io) : io_(std::move(io)) {}
  std::shared_ptr<asio::io_context> get_io_context() const override { return io_; }
  TimePoint now() const override { return clock; }
  bool has_packet_lost_handler() const override { return lost_handler; }
  void on_packet_lost(const std::shared_ptr<BridgePool>&,
                      const std::shared_ptr<BridgePoolSocket>& socket,
                      const std::shared_ptr<OutboundPacket>& packet) override {
    lost.emplace_back(socket.get(), packet->number.value_or(0));
  }
  void release_bridge_pool_id_to_id_pool__threadsafe(BridgePoolID id) override {
    released.push_back(id.value());
  }

  TimePoint clock = TimePoint{} + 1000s;
  bool lost_handler = false;
  std::vector<std::pair<const BridgePoolSocket*, uint64_t>> lost;
  std::vector<uint32_t> released;

 private:
  std::shared_ptr<asio::io_context> io_;
};

struct Message {
  std::vector<uint8_t> bytes;
  BufferView view() const { return BufferView(bytes.data(), bytes.size()); }
  uint32_t code() const {
    return pp::read_u32(pp::PacketBuffer::find_field(view(), pp::field_id::message_id));
  }
  uint64_t u64(uint32_t field) const {
    return pp::read_u64(pp::PacketBuffer::find_field(view(), field));
  }
  std::string text(uint32_t field) const {
    return std::string(pp::PacketBuffer::find_field(view(), field).as_string());
  }
};

std::vector<uint8_t> field_packet(uint32_t code,
                                  const std::function<void(pp::PacketBufferWriter&)>& fields = {}) {
  pp::PacketBufferWriter writer;
  writer.add_uint_field(pp::field_id::message_id, code);
  writer.add_u8_field(pp::field_id::fs_marker, pp::kFsMarker);
  if (fields) fields(writer);
  return std::vector<uint8_t>(writer.data(), writer.data() + writer.size());
}

std::vector<uint8_t> data_packet(uint64_t number, const std::string& payload, bool confirm = true) {
  return field_packet(pp::message_code::data, [&](pp::PacketBufferWriter& writer) {
    writer.add_u64_field(pp::field_id::packet_number, number);
    writer.add_string_field(pp::field_id::payload, payload);
    if (confirm) writer.add_u8_field(pp::field_id::need_confirmation, 1);
  });
}

std::vector<uint8_t> u64_packet(uint32_t code, uint32_t field, uint64_t value) {
  return field_packet(code,
                      [&](pp::PacketBufferWriter& writer) { writer.add_u64_field(field, value); });
}

// The bridge's end of one pool socket over loopback, scripted by the test.
class ScriptedBridge {
 public:
  ScriptedBridge(asio::io_context& io, BridgeProtocol protocol)
      : protocol_(protocol), tcp_(io), udp_(io) {}

  std::shared_ptr<BridgePoolSocket> connect(const std::shared_ptr<asio::io_context>& io,
                                            BridgePoolID pool_id) {
    auto socket = std::make_shared<BridgePoolSocket>(io, pool_id, protocol_, Route{}, nullptr);
    const asio::ip::address loopback = asio::ip::make_address("127.0.0.1");
    if (protocol_ == BridgeProtocol::TCP) {
      asio::ip::tcp::acceptor acceptor(*io, asio::ip::tcp::endpoint(loopback, 0));
      socket->as_tcp().connect(acceptor.local_endpoint());
      acceptor.accept(tcp_);
      tcp_.non_blocking(true);
    } else {
      udp_.open(asio::ip::udp::v4());
      udp_.bind(asio::ip::udp::endpoint(loopback, 0));
      socket->as_udp().connect(udp_.local_endpoint());
      udp_.connect(socket->as_udp().local_endpoint());
      udp_.non_blocking(true);
    }
    return socket;
  }

  void send(const std::vector<uint8_t>& bytes) {
    if (protocol_ == BridgeProtocol::TCP) {
      tcp_.non_blocking(false);
      asio::write(tcp_, asio::buffer(bytes));
      tcp_.non_blocking(true);
    } else {
      udp_.send(asio::buffer(bytes));
    }
  }

  // Reads whatever has arrived and splits it into packets.
  void drain() {
    uint8_t chunk[65536];
    boost::system::error_code error;
    for (;;) {
      std::size_t n = protocol_ == BridgeProtocol::TCP
                          ? tcp_.read_some(asio::buffer(chunk), error)
                          : udp_.receive(asio::buffer(chunk), 0, error);
      if (error) break;
      if (protocol_ == BridgeProtocol::UDP) {
        received.push_back(Message{std::vector<uint8_t>(chunk, chunk + n)});
        continue;
      }
      stream_.insert(stream_.end(), chunk, chunk + n);
      for (;;) {
        const auto extracted =
            pp::PacketBuffer::extract_packet(BufferView(stream_.data(), stream_.size()));
        const auto* packet = std::get_if<pp::PacketBuffer::CompletePacket>(&extracted);
        if (packet == nullptr) break;
        received.push_back(
            Message{std::vector<uint8_t>(stream_.begin(), stream_.begin() + packet->size)});
        stream_.erase(stream_.begin(), stream_.begin() + packet->size);
      }
    }
  }

  std::vector<Message> of(uint32_t code) const {
    std::vector<Message> result;
    for (const auto& message : received) {
      if (message.code() == code) result.push_back(message);
    }
    return result;
  }

  std::vector<Message> received;

 private:
  BridgeProtocol protocol_;
  asio::ip::tcp::socket tcp_;
  asio::ip::udp::socket udp_;
  std::vector<uint8_t> stream_;
};

class BridgePoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_events = &events_;
    velquor_log_set_debug_handler(collect_line);
    velquor_log_set_warning_handler(collect_line);
    velquor_log_set_error_handler(collect_line);
    velquor_callback_connection_payload_received = [](BridgePool&, const uint8_t* data,
                                                      std::size_t size) {
      g_events->payloads.emplace_back(reinterpret_cast<const char*>(data), size);
    };
    velquor_callback_connection_upstream_buffer_state_changed = [](BridgePool&, bool ready) {
      g_events->buffer_states.push_back(ready);
    };
    velquor_callback_connection_rejected = [](BridgePool&, const char* reason) {
      g_events->rejections.emplace_back(reason);
    };
    velquor_callback_connection_ping_measured = [](BridgePool&, Ping rtt) {
      g_events->pings.push_back(rtt);
    };
    velquor_callback_connection_socket_rtt_measured = [](const std::shared_ptr<BridgePoolSocket>&,
                                                         Ping rtt) {
      g_events->socket_rtts.push_back(rtt);
    };
    velquor_callback_connection_tcp_fin_received = [](BridgePool&) { ++g_events->fin; };
    velquor_callback_connection_tcp_rst_received = [](BridgePool&) { ++g_events->rst; };
    velquor_callback_connection_close_initiated = [](BridgePool&) {
      g_events->order.push_back("initiated");
    };
    velquor_callback_connection_closed = [](BridgePool&) { g_events->order.push_back("closed"); };
    velquor_callback_connection_socket_closed = [](const std::shared_ptr<BridgePoolSocket>&) {
      g_events->order.push_back("socket");
    };
  }

  void TearDown() override {
    // Pending receives hold the pool and its sockets; closing cancels them.
    if (pool_) pool_->close("test end");
    for (auto& socket : sockets_) socket->close();
    io_->restart();
    io_->poll();
    sockets_.clear();
    bridges_.clear();
    pool_.reset();
    velquor_callback_connection_payload_received = nullptr;
    velquor_callback_connection_upstream_buffer_state_changed = nullptr;
    velquor_callback_connection_rejected = nullptr;
    velquor_callback_connection_ping_measured = nullptr;
    velquor_callback_connection_socket_rtt_measured = nullptr;
    velquor_callback_connection_tcp_fin_received = nullptr;
    velquor_callback_connection_tcp_rst_received = nullptr;
    velquor_callback_connection_close_initiated = nullptr;
    velquor_callback_connection_closed = nullptr;
    velquor_callback_connection_socket_closed = nullptr;
    g_events = nullptr;
  }

  // A pool for an original connection (2 TCP, 4 UDP) with one socket per given bridge transport,
  // each ready for data.
  void make_pool(int32_t protocol, std::vector<BridgeProtocol> transports, bool ready = true) {
    DesiredRoutes routes;
    for (auto transport : transports)
      ++(transport == BridgeProtocol::TCP ? routes.tcp : routes.udp);
    VELQUOR_HOST_ADDRESS destination{};
    destination.version = 4;
    destination.ipv4 = 0x7F000001;
    pool_ = std::make_shared<BridgePool>(env_, BridgePoolID(42), nullptr, nullptr, protocol, routes,
                                         std::make_shared<FinalServer>(), destination, 27015,
                                         std::make_shared<ProcessInformation>("game.exe", 1234));
    pool_->set_socket_slot_count(transports.size());
    for (auto transport : transports) {
      bridges_.push_back(std::make_unique<ScriptedBridge>(*io_, transport));
      auto socket = bridges_.back()->connect(io_, pool_->get_id());
      sockets_.push_back(socket);
      ASSERT_FALSE(pool_->add_socket(socket));
      if (ready) pool_->on_connection_setup_request_sent(socket, {}, 0);
    }
    settle();
  }

  // Runs the I/O context until `done` holds (or gives up after a generous number of rounds).
  bool pump(const std::function<bool()>& done) {
    for (int round = 0; round < 2000; ++round) {
      io_->restart();
      io_->poll();
      for (auto& bridge : bridges_) bridge->drain();
      if (done()) return true;
      io_->restart();
      io_->run_for(1ms);
    }
    return false;
  }
  // Lets in-flight writes and reads complete.
  void settle() {
    for (int round = 0; round < 20; ++round) {
      io_->restart();
      io_->run_for(1ms);
      for (auto& bridge : bridges_) bridge->drain();
    }
  }

  ScriptedBridge& bridge(std::size_t i = 0) { return *bridges_.at(i); }

  Events events_;
  std::shared_ptr<asio::io_context> io_ = std::make_shared<asio::io_context>();
  std::shared_ptr<ManualEnvironment> env_ = std::make_shared<ManualEnvironment>(io_);
  std::vector<std::unique_ptr<ScriptedBridge>> bridges_;
  std::vector<std::shared_ptr<BridgePoolSocket>> sockets_;
  std::shared_ptr<BridgePool> pool_;
};

TEST_F(BridgePoolTest, ConstructionRejectsBadArguments) {
  VELQUOR_HOST_ADDRESS destination{};
  auto process = std::make_shared<ProcessInformation>("game.exe", 1);
  try {
    BridgePool pool(env_, BridgePoolID(1), nullptr, nullptr, 3, {}, nullptr, destination, 1,
                    process);
    FAIL();
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Invalid connection protocol: 3");
  }
  try {
    BridgePool pool(env_, BridgePoolID(1), nullptr, nullptr, 2, {}, nullptr, destination, 1,
                    nullptr);
    FAIL();
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "Null pointer to process information");
  }
  const uint64_t before = BridgePool::get_live_pool_count();
  {
    BridgePool a(env_, BridgePoolID(5), nullptr, nullptr, 4, {}, nullptr, destination, 1, process);
    BridgePool b(env_, BridgePoolID(6), nullptr, nullptr, 2, {}, nullptr, destination, 1, process);
    EXPECT_EQ(BridgePool::get_live_pool_count(), before + 2);
    EXPECT_NE(a.get_session_gid(), b.get_session_gid());
    EXPECT_EQ(a.get_session_gid()[6] >> 4, 4);
    EXPECT_EQ(a.get_session_gid()[8] >> 6, 2);
    EXPECT_EQ(a.get_last_udp_upstream_payload_at(), a.get_created_at());
    EXPECT_EQ(b.get_last_udp_upstream_payload_at(), TimePoint{});
  }
  EXPECT_EQ(BridgePool::get_live_pool_count(), before);
  EXPECT_EQ(env_->released, (std::vector<uint32_t>{6, 5}));
}

TEST_F(BridgePoolTest, FactoryBuildsCommonHeader) {
  make_pool(2, {});
  auto packet =
      pool_->make_shared_outbound_packet(pp::message_code::keep_alive_request, 40, env_->clock);
  ASSERT_EQ(packet->bytes.size(), 31u);
  EXPECT_EQ(packet->bytes[0], 0x01);
  EXPECT_EQ(packet->bytes[1], 0x1B);
  EXPECT_FALSE(packet->number.has_value());
  EXPECT_THROW(pool_->make_shared_outbound_packet(7, 20, env_->clock), std::runtime_error);
}

TEST_F(BridgePoolTest, ReadySocketSendsProcessInformation) {
  make_pool(2, {BridgeProtocol::TCP});
  ASSERT_TRUE(pump([&] { return !bridge().of(pp::message_code::process_information).empty(); }));
  const Message info = bridge().of(pp::message_code::process_information).front();
  EXPECT_EQ(info.text(pp::field_id::process_name), "game.exe");
  EXPECT_EQ(info.u64(pp::field_id::process_id), 1234u);
  EXPECT_EQ(pp::PacketBuffer::find_field(info.view(), pp::field_id::session_gid).size, 16u);
}

TEST_F(BridgePoolTest, SetupResponsesByStatus) {
  make_pool(2, {BridgeProtocol::TCP, BridgeProtocol::UDP});
  auto status = [](uint32_t value) {
    return field_packet(
        pp::message_code::connection_setup_response,
        [&](pp::PacketBufferWriter& w) { w.add_uint_field(pp::field_id::status, value); });
  };
  bridge(0).send(status(2));
  ASSERT_TRUE(pump([&] { return sockets_[0]->has_flag(BridgePoolSocket::kAccepted); }));
  EXPECT_TRUE(events_.rejections.empty());

  bridge(1).send(status(0));
  ASSERT_TRUE(pump([&] { return events_.logged("does not contain status"); }));
  bridge(1).send(status(7));
  ASSERT_TRUE(pump([&] { return !events_.rejections.empty(); }));
  EXPECT_EQ(events_.rejections,
            std::vector<std::string>{"Too many connections on FS for this user"});
  EXPECT_TRUE(sockets_[1]->has_flag(BridgePoolSocket::kFailed));
  EXPECT_FALSE(pool_->is_closed());
}

TEST_F(BridgePoolTest, UpstreamChunksOverUnreliableBridges) {
  make_pool(2, {BridgeProtocol::UDP});
  ASSERT_EQ(
      pool_->send_payload(reinterpret_cast<const uint8_t*>(std::string(1000, 'x').data()), 1000),
      0);
  ASSERT_TRUE(pump([&] { return bridge().of(pp::message_code::data).size() == 3; }));
  const auto data = bridge().of(pp::message_code::data);
  const std::size_t sizes[] = {444, 444, 112};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(data[i].u64(pp::field_id::packet_number), i + 1);
    EXPECT_EQ(data[i].text(pp::field_id::payload).size(), sizes[i]);
    EXPECT_EQ(data[i].u64(pp::field_id::need_confirmation), 1u);
  }
  EXPECT_EQ(pool_->get_unconfirmed_data_packets(), 3u);
}

TEST_F(BridgePoolTest, UpstreamWholePayloadWithTcpBridge) {
  make_pool(2, {BridgeProtocol::TCP});
  ASSERT_EQ(
      pool_->send_payload(reinterpret_cast<const uint8_t*>(std::string(1000, 'x').data()), 1000),
      0);
  ASSERT_TRUE(pump([&] { return bridge().of(pp::message_code::data).size() == 1; }));
  EXPECT_EQ(bridge().of(pp::message_code::data)[0].text(pp::field_id::payload).size(), 1000u);
}

TEST_F(BridgePoolTest, PayloadWithoutSocketsIsQueued) {
  make_pool(4, {});
  const uint8_t byte = 1;
  EXPECT_EQ(pool_->send_payload(&byte, 1), 0);
  EXPECT_EQ(pool_->send_payload(&byte, 0), 0);
  EXPECT_EQ(pool_->get_outbound_packet_count(), 1u);
  EXPECT_EQ(pool_->get_last_upstream_number(), 1u);
}

TEST_F(BridgePoolTest, FlowControlPausesAtHundredUnconfirmed) {
  make_pool(2, {BridgeProtocol::TCP});
  const uint8_t byte = 'a';
  for (int i = 0; i < 99; ++i) ASSERT_EQ(pool_->send_payload(&byte, 1), 0);
  EXPECT_TRUE(events_.buffer_states.empty());
  ASSERT_EQ(pool_->send_payload(&byte, 1), 0);
  ASSERT_EQ(pool_->send_payload(&byte, 1), 0);
  EXPECT_EQ(events_.buffer_states, std::vector<bool>{false});
  EXPECT_EQ(pool_->get_unconfirmed_data_packets(), 101u);

  env_->clock += 30ms;
  bridge().send(u64_packet(pp::message_code::confirmation, pp::field_id::confirmed_number, 1));
  ASSERT_TRUE(pump([&] { return pool_->get_unconfirmed_data_packets() == 100; }));
  EXPECT_EQ(events_.buffer_states, std::vector<bool>{false});
  bridge().send(u64_packet(pp::message_code::confirmation, pp::field_id::confirmed_number, 2));
  ASSERT_TRUE(pump([&] { return events_.buffer_states.size() == 2; }));
  EXPECT_EQ(events_.buffer_states, (std::vector<bool>{false, true}));
  EXPECT_EQ(events_.pings, (std::vector<Ping>{30, 30}));
  EXPECT_EQ(pool_->get_outbound_packet_count(), 99u);
}

TEST_F(BridgePoolTest, UdpOriginalIsNeverPaused) {
  make_pool(4, {BridgeProtocol::UDP});
  const uint8_t byte = 'a';
  for (int i = 0; i < 120; ++i) ASSERT_EQ(pool_->send_payload(&byte, 1), 0);
  EXPECT_TRUE(events_.buffer_states.empty());
}

TEST_F(BridgePoolTest, ConfirmationsThroughTwoSockets) {
  make_pool(2, {BridgeProtocol::TCP, BridgeProtocol::TCP});
  const uint8_t byte = 'a';
  ASSERT_EQ(pool_->send_payload(&byte, 1), 0);
  env_->clock += 20ms;
  bridge(0).send(u64_packet(pp::message_code::confirmation, pp::field_id::confirmed_number, 1));
  ASSERT_TRUE(pump([&] { return events_.socket_rtts.size() == 1; }));
  EXPECT_EQ(events_.pings, std::vector<Ping>{20});
  EXPECT_EQ(pool_->get_unconfirmed_data_packets(), 0u);
  EXPECT_EQ(pool_->get_outbound_packet_count(), 1u);
  bridge(1).send(u64_packet(pp::message_code::confirmation, pp::field_id::confirmed_number, 1));
  ASSERT_TRUE(pump([&] { return events_.socket_rtts.size() == 2; }));
  EXPECT_EQ(events_.pings.size(), 1u);
  EXPECT_TRUE(events_.logged("Received duplicate confirmation for outbound packet 1"));
  EXPECT_EQ(pool_->get_outbound_packet_count(), 0u);
  // A confirmation of a packet no longer queued and one without a number.
  bridge(1).send(u64_packet(pp::message_code::confirmation, pp::field_id::confirmed_number, 1));
  bridge(1).send(field_packet(pp::message_code::confirmation));
  ASSERT_TRUE(pump([&] { return events_.logged("Cannot process confirmation"); }));
  EXPECT_EQ(events_.socket_rtts.size(), 2u);
}

TEST_F(BridgePoolTest, QueueExpiry) {
  make_pool(4, {BridgeProtocol::UDP});
  const uint8_t byte = 'a';
  ASSERT_EQ(pool_->send_payload(&byte, 1), 0);
  EXPECT_EQ(pool_->erase_obsolete_outbound_packets(env_->clock + 4999ms), 0);
  EXPECT_EQ(pool_->get_outbound_packet_count(), 1u);
  EXPECT_EQ(pool_->erase_obsolete_outbound_packets(env_->clock + 5s), 0);
  EXPECT_EQ(pool_->get_outbound_packet_count(), 0u);
  EXPECT_EQ(pool_->get_unconfirmed_data_packets(), 0u);
}

TEST_F(BridgePoolTest, TcpQueueKeepsUnconfirmedAndDropsConfirmedAfterOneSecond) {
  make_pool(2, {BridgeProtocol::TCP, BridgeProtocol::TCP});
  const uint8_t byte = 'a';
  ASSERT_EQ(pool_->send_payload(&byte, 1), 0);
  ASSERT_EQ(pool_->send_payload(&byte, 1), 0);
  bridge(0).send(u64_packet(pp::message_code::confirmation, pp::field_id::confirmed_number, 1));
  ASSERT_TRUE(pump([&] { return pool_->get_unconfirmed_data_packets() == 1; }));
  pool_->erase_obsolete_outbound_packets(env_->clock + 999ms);
  EXPECT_EQ(pool_->get_outbound_packet_count(), 2u);
  pool_->erase_obsolete_outbound_packets(env_->clock + 1h);
  EXPECT_EQ(pool_->get_outbound_packet_count(), 1u);  // packet 2: never confirmed, never dropped
}

TEST_F(BridgePoolTest, TcpDownstreamInOrderWithOneRetransmissionRequest) {
  make_pool(2, {BridgeProtocol::UDP});
  for (uint64_t number : {1, 3, 4, 2}) bridge().send(data_packet(number, std::to_string(number)));
  ASSERT_TRUE(pump([&] { return events_.payloads.size() == 4; }));
  EXPECT_EQ(events_.payloads, (std::vector<std::string>{"1", "2", "3", "4"}));
  ASSERT_TRUE(pump([&] { return bridge().of(pp::message_code::confirmation).size() == 4; }));
  const auto requests = bridge().of(pp::message_code::retransmission_request);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].u64(pp::field_id::first_expected_number), 2u);
  EXPECT_EQ(requests[0].u64(pp::field_id::last_expected_number), 2u);
  EXPECT_EQ(pool_->get_next_downstream_number(), 5u);
  // A duplicate is dropped but still confirmed.
  bridge().send(data_packet(2, "again"));
  ASSERT_TRUE(pump([&] { return bridge().of(pp::message_code::confirmation).size() == 5; }));
  EXPECT_EQ(events_.payloads.size(), 4u);
}

TEST_F(BridgePoolTest, OutstandingGapIsReRequestedEachTickOverUnreliableBridges) {
  make_pool(2, {BridgeProtocol::UDP});
  bridge().send(data_packet(3, "3"));
  ASSERT_TRUE(
      pump([&] { return bridge().of(pp::message_code::retransmission_request).size() == 1; }));
  env_->clock += 100ms;
  EXPECT_EQ(pool_->ensure_data_sequences_integrity(env_->clock), 0);
  ASSERT_TRUE(
      pump([&] { return bridge().of(pp::message_code::retransmission_request).size() == 2; }));
  // One number of the outstanding gap 1..2, as a single-number range.
  const Message again = bridge().of(pp::message_code::retransmission_request)[1];
  const uint64_t number = again.u64(pp::field_id::first_expected_number);
  EXPECT_TRUE(number == 1 || number == 2);
  EXPECT_EQ(again.u64(pp::field_id::last_expected_number), number);
}

TEST_F(BridgePoolTest, UdpDownstreamWithoutDuplicates) {
  make_pool(4, {BridgeProtocol::UDP});
  for (uint64_t number : {1, 4, 2, 3, 2})
    bridge().send(data_packet(number, std::to_string(number)));
  ASSERT_TRUE(pump([&] { return events_.logged("Received duplicate packet 2"); }));
  EXPECT_EQ(events_.payloads, (std::vector<std::string>{"1", "4", "2", "3"}));
  EXPECT_TRUE(bridge().of(pp::message_code::retransmission_request).empty());
}

TEST_F(BridgePoolTest, UdpMissingNumbersExpire) {
  make_pool(4, {BridgeProtocol::UDP});
  bridge().send(data_packet(3, "3"));  // 1 and 2 noted missing
  ASSERT_TRUE(pump([&] { return events_.payloads.size() == 1; }));
  env_->clock += 5001ms;
  bridge().send(data_packet(5, "5"));  // purges 1 and 2, notes 4
  bridge().send(data_packet(2, "2"));
  bridge().send(data_packet(4, "4"));
  ASSERT_TRUE(pump([&] { return events_.payloads.size() == 3; }));
  settle();
  EXPECT_EQ(events_.payloads, (std::vector<std::string>{"3", "5", "4"}));
}

TEST_F(BridgePoolTest, FinRelayAndClose) {
  make_pool(2, {BridgeProtocol::TCP});
  bridge().send(field_packet(pp::message_code::tcp_fin));
  bridge().send(field_packet(pp::message_code::tcp_fin));
  ASSERT_TRUE(pump([&] { return events_.fin == 1; }));
  settle();
  EXPECT_EQ(events_.fin, 1);
  EXPECT_FALSE(pool_->is_closed());
  pool_->send_tcp_fin();
  EXPECT_TRUE(pool_->is_closed());
  EXPECT_TRUE(events_.logged("Close: DS and app sent TCP FIN"));
  EXPECT_EQ(events_.order, (std::vector<std::string>{"initiated", "socket", "closed"}));
  ASSERT_TRUE(pump([&] { return bridge().of(pp::message_code::tcp_fin).size() == 1; }));
}

TEST_F(BridgePoolTest, RstFromBridgeClosesOnce) {
  make_pool(2, {BridgeProtocol::TCP});
  bridge().send(field_packet(pp::message_code::tcp_rst));
  bridge().send(field_packet(pp::message_code::tcp_rst));
  ASSERT_TRUE(pump([&] { return pool_->is_closed(); }));
  settle();
  EXPECT_EQ(events_.rst, 1);
  EXPECT_EQ(std::count(events_.order.begin(), events_.order.end(), "closed"), 1);
  pool_->close("again");
  EXPECT_EQ(std::count(events_.order.begin(), events_.order.end(), "closed"), 1);
}

TEST_F(BridgePoolTest, RstFromAppIsSentAndCloses) {
  make_pool(2, {BridgeProtocol::TCP});
  pool_->send_tcp_rst();
  EXPECT_TRUE(pool_->is_closed());
  ASSERT_TRUE(pump([&] { return bridge().of(pp::message_code::tcp_rst).size() == 1; }));
}

TEST_F(BridgePoolTest, CloseFlushesQueuedPacketsOfTcpOriginal) {
  make_pool(2, {BridgeProtocol::TCP}, /*ready=*/false);
  const uint8_t byte = 'z';
  ASSERT_EQ(pool_->send_payload(&byte, 1), 0);
  EXPECT_EQ(sockets_[0]->get_send_queue_size(), 1u);
  pool_->close("test");
  EXPECT_GT(sockets_[0]->get_bytes_sent(), 0u);
  ASSERT_TRUE(pump([&] { return bridge().of(pp::message_code::data).size() == 1; }));
  // The flushed packet no longer asks for a confirmation.
  EXPECT_EQ(bridge().of(pp::message_code::data)[0].u64(pp::field_id::need_confirmation), 0u);
}

TEST_F(BridgePoolTest, CloseDoesNotHangOnStalledBridge) {
  make_pool(2, {BridgeProtocol::TCP}, /*ready=*/false);
  const std::string big(1024 * 1024, 'b');
  for (int i = 0; i < 64; ++i) {
    ASSERT_EQ(pool_->send_payload(reinterpret_cast<const uint8_t*>(big.data()), big.size()), 0);
  }
  pool_->close("stalled");  // the bridge never reads: the bounded flush must give up
  EXPECT_TRUE(sockets_[0]->has_flag(BridgePoolSocket::kFailed));
  EXPECT_TRUE(events_.logged("Cannot send packet synchronously"));
}

TEST_F(BridgePoolTest, RetransmissionRequestResendsUnconfirmedInRange) {
  make_pool(2, {BridgeProtocol::TCP});
  const uint8_t byte = 'r';
  for (int i = 0; i < 6; ++i) ASSERT_EQ(pool_->send_payload(&byte, 1), 0);
  bridge().send(u64_packet(pp::message_code::confirmation, pp::field_id::confirmed_number, 4));
  ASSERT_TRUE(pump([&] { return pool_->get_unconfirmed_data_packets() == 5; }));
  bridge().send(
      field_packet(pp::message_code::retransmission_request, [](pp::PacketBufferWriter& w) {
        w.add_u64_field(pp::field_id::first_expected_number, 3);
        w.add_u64_field(pp::field_id::last_expected_number, 5);
      }));
  ASSERT_TRUE(pump([&] { return bridge().of(pp::message_code::data).size() == 8; }));
  const auto data = bridge().of(pp::message_code::data);
  EXPECT_EQ(data[6].u64(pp::field_id::packet_number), 3u);
  EXPECT_EQ(data[7].u64(pp::field_id::packet_number), 5u);
  // A request without its last number is a clear error; the socket stays in use.
  bridge().send(field_packet(
      pp::message_code::retransmission_request,
      [](pp::PacketBufferWriter& w) { w.add_u64_field(pp::field_id::first_expected_number, 3); }));
  ASSERT_TRUE(pump([&] { return events_.logged("Last expected packet number not found"); }));
  EXPECT_FALSE(sockets_[0]->has_flag(BridgePoolSocket::kClosed));
}

TEST_F(BridgePoolTest, KeepAlive) {
  make_pool(2, {BridgeProtocol::TCP});
  bridge().send(field_packet(pp::message_code::keep_alive_request));
  ASSERT_TRUE(pump([&] { return bridge().of(pp::message_code::keep_alive_response).size() == 1; }));

  // The dispatcher noted the request's arrival with the clock of that moment.
  env_->clock += 999ms;
  pool_->ensure_data_sequences_integrity(env_->clock);
  settle();
  EXPECT_TRUE(bridge().of(pp::message_code::keep_alive_request).empty());
  env_->clock += 1ms;
  pool_->ensure_data_sequences_integrity(env_->clock);
  ASSERT_TRUE(pump([&] { return bridge().of(pp::message_code::keep_alive_request).size() == 1; }));
  // The request renewed the send time: nothing more within the next second.
  pool_->ensure_data_sequences_integrity(env_->clock + 500ms);
  settle();
  EXPECT_EQ(bridge().of(pp::message_code::keep_alive_request).size(), 1u);

  bridge().send(field_packet(pp::message_code::keep_alive_response));
  ASSERT_TRUE(pump([&] { return events_.logged("Received keep-alive response"); }));
  env_->clock += 10s;
  pool_->ensure_data_sequences_integrity(env_->clock);
  EXPECT_TRUE(pool_->is_closed());
  EXPECT_TRUE(events_.logged("Close: No alive bridges"));
}

TEST_F(BridgePoolTest, LossDetectionReportsEachDeliveryOnce) {
  env_->lost_handler = true;
  make_pool(2, {BridgeProtocol::TCP, BridgeProtocol::TCP});
  const uint8_t byte = 'l';
  ASSERT_EQ(pool_->send_payload(&byte, 1), 0);
  pool_->detect_lost_packets(env_->clock + 999ms);
  EXPECT_TRUE(env_->lost.empty());
  bridge(0).send(u64_packet(pp::message_code::confirmation, pp::field_id::confirmed_number, 1));
  ASSERT_TRUE(pump([&] { return pool_->get_unconfirmed_data_packets() == 0; }));
  pool_->detect_lost_packets(env_->clock + 1s);
  ASSERT_EQ(env_->lost.size(), 1u);
  EXPECT_EQ(env_->lost[0].first, sockets_[1].get());
  pool_->detect_lost_packets(env_->clock + 2s);
  EXPECT_EQ(env_->lost.size(), 1u);
}

TEST_F(BridgePoolTest, SuspendedDownstreamResumesThroughDelayTimer) {
  make_pool(4, {BridgeProtocol::UDP});
  bridge().send(data_packet(1, "1"));
  ASSERT_TRUE(pump([&] { return events_.payloads.size() == 1; }));
  pool_->suspend_downstream(-5);  // already passed: the next receive still goes through the timer
  bridge().send(data_packet(2, "2"));
  bridge().send(data_packet(3, "3"));
  ASSERT_TRUE(pump([&] { return events_.payloads.size() == 3; }));
  EXPECT_TRUE(events_.logged("Continue receiving data for socket"));
}

struct MalformedCase {
  const char* name;
  std::vector<uint8_t> bytes;
  bool closes_socket;
  const char* line;
};

TEST_F(BridgePoolTest, MalformedInputOverTcp) {
  const std::vector<MalformedCase> cases = {
      {"bad first byte", {0x07, 0x00, 0x00, 0x00, 0x00}, true, "is corrupted"},
      {"typed packet over 1 MiB", {0x02, 0, 0, 15, 0x00, 0x20, 0x00, 0x00}, true, "is corrupted"},
      {"huge packet number", data_packet(uint64_t{1} << 40, "x"), true,
       "beyond the receive window"},
      {"field length beyond packet",
       {0x01, 0x03, 0x00, 0x00, 0x05, 0x01, 0x09},
       false,
       "No message ID found"},
      {"unknown message type", field_packet(99), false, nullptr},
      {"truncated error message",
       {0x02, 0, 0, 15, 0, 0, 0, 2, 0x0A, 0x05},
       true,
       "Cannot process incoming data"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    events_ = Events{};
    if (pool_) pool_->close("next case");
    for (auto& socket : sockets_) socket->close();
    io_->restart();
    io_->poll();
    pool_.reset();
    bridges_.clear();
    sockets_.clear();
    make_pool(2, {BridgeProtocol::TCP});
    bridge().send(test.bytes);
    bridge().send(data_packet(1, "after"));
    if (test.closes_socket) {
      ASSERT_TRUE(pump([&] { return events_.logged(test.line); }));
      settle();
      EXPECT_TRUE(sockets_[0]->has_flag(BridgePoolSocket::kFailed));
      EXPECT_TRUE(events_.payloads.empty());
      EXPECT_TRUE(bridge().of(pp::message_code::confirmation).empty());
    } else {
      ASSERT_TRUE(pump([&] { return events_.payloads.size() == 1; }));
      if (test.line != nullptr) {
        EXPECT_TRUE(events_.logged(test.line));
      }
      EXPECT_FALSE(sockets_[0]->has_flag(BridgePoolSocket::kFailed));
    }
    EXPECT_FALSE(pool_->is_closed());
  }
}

TEST_F(BridgePoolTest, HugePacketNumberOverUdpClosesSocket) {
  make_pool(4, {BridgeProtocol::UDP});
  bridge().send({0x09, 0x09});  // not a packet: logged and dropped, the socket keeps receiving
  bridge().send(data_packet(1, "1"));
  ASSERT_TRUE(pump([&] { return events_.payloads.size() == 1; }));
  EXPECT_TRUE(events_.logged("is incomplete or/and corrupted"));
  bridge().send(data_packet(uint64_t{1} << 40, "x"));
  ASSERT_TRUE(pump([&] { return sockets_[0]->has_flag(BridgePoolSocket::kClosed); }));
  EXPECT_TRUE(sockets_[0]->has_flag(BridgePoolSocket::kFailed));
  EXPECT_EQ(events_.payloads.size(), 1u);
}

TEST_F(BridgePoolTest, ErrorMessageIsLogged) {
  make_pool(2, {BridgeProtocol::TCP});
  bridge().send({0x02, 0, 0, 15, 0, 0, 0, 6, 0x0A, 0x04, 'b', 'o', 'o', 'm'});
  ASSERT_TRUE(pump([&] { return events_.logged("sent error: boom"); }));
  EXPECT_FALSE(sockets_[0]->has_flag(BridgePoolSocket::kFailed));
}

TEST_F(BridgePoolTest, SocketSenderKeepsQueueUntilReady) {
  make_pool(2, {BridgeProtocol::TCP}, /*ready=*/false);
  const uint8_t byte = 'q';
  ASSERT_EQ(pool_->send_payload(&byte, 1), 0);
  ASSERT_EQ(pool_->send_payload(&byte, 1), 0);
  EXPECT_TRUE(events_.logged("Not connected yet, the packet will be sent later"));
  EXPECT_EQ(sockets_[0]->get_send_queue_size(), 2u);
  pool_->on_connection_setup_request_sent(sockets_[0], {}, 0);
  ASSERT_TRUE(pump([&] { return !bridge().of(pp::message_code::process_information).empty(); }));
  const auto data = bridge().of(pp::message_code::data);
  ASSERT_EQ(data.size(), 2u);
  EXPECT_EQ(data[0].u64(pp::field_id::packet_number), 1u);
  EXPECT_EQ(data[1].u64(pp::field_id::packet_number), 2u);
  EXPECT_EQ(bridge().received.back().code(), pp::message_code::process_information);
  sockets_[0]->close();
  sockets_[0]->close();
  EXPECT_EQ(std::count(events_.order.begin(), events_.order.end(), "socket"), 1);
  EXPECT_EQ(sockets_[0]->as_nullable_tcp(), nullptr);
  EXPECT_THROW(sockets_[0]->as_tcp(), std::bad_variant_access);
}

}  // namespace
}  // namespace libvelquor
