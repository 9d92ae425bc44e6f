// Feeds arbitrary bridge packets to a pool's dispatcher, as its receive paths do.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>

#include <boost/asio/io_context.hpp>

#include "libvelquor/bridge/bridge_pool.h"
#include "libvelquor/bridge/bridge_pool_environment.h"
#include "libvelquor/bridge/bridge_pool_socket.h"
#include "libvelquor/bridge/process_information.h"
#include "libvelquor/wire/packet_buffer.h"

namespace {

using namespace libvelquor;

// Time stands still here unless the fuzz loop moves the public clock, so the same input meets the
// same times in each run.
class FuzzEnvironment : public BridgePoolEnvironment {
 public:
  using TimePoint = BridgePool::TimePoint;

  explicit FuzzEnvironment(std::shared_ptr<boost::asio::io_context> io) : io_(std::move(io)) {}
  std::shared_ptr<boost::asio::io_context> get_io_context() const override { return io_; }
  TimePoint now() const override { return clock; }
  bool has_packet_lost_handler() const override { return true; }

  TimePoint clock = TimePoint{} + std::chrono::seconds(100);

 private:
  std::shared_ptr<boost::asio::io_context> io_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  // The first byte picks the set-up: bit 0 the constructor's 4 or 2, bit 1 a TCP route, the high
  // four bits the payloads sent beforehand. 0x53 gives 4, one TCP route and five payloads.
  const uint8_t mode = data[0];
  ++data;
  --size;
  // This function never runs the context: the pool is driven by the direct calls below.
  auto io = std::make_shared<boost::asio::io_context>();
  auto env = std::make_shared<FuzzEnvironment>(io);
  DesiredRoutes routes;
  routes.tcp = (mode & 0x02) != 0 ? 1 : 0;
  routes.udp = 1;
  VELQUOR_HOST_ADDRESS destination{};
  destination.version = 4;
  auto pool = std::make_shared<BridgePool>(env, BridgePoolID(1), nullptr, nullptr,
                                           (mode & 0x01) != 0 ? 4 : 2, routes, nullptr, destination,
                                           1, std::make_shared<ProcessInformation>("fuzz", 1));
  // Sockets that are never connected: whatever the pool sends stays in their queues.
  pool->set_socket_slot_count(2);
  auto first = std::make_shared<BridgePoolSocket>(io, BridgePoolID(1), BridgeProtocol::UDP, Route{},
                                                  nullptr);
  auto second = std::make_shared<BridgePoolSocket>(io, BridgePoolID(1), BridgeProtocol::TCP,
                                                   Route{}, nullptr);
  (void)pool->add_socket(first);
  (void)pool->add_socket(second);
  const uint8_t payload[8] = {};
  // Up to 15 payloads go in before the first packet is read, so the input also meets a pool that
  // has already been given data to send.
  for (int i = 0; i < (mode >> 4); ++i) pool->send_payload(payload, sizeof(payload));

  using proxy_protocol::PacketBuffer;
  std::size_t offset = 0;
  bool use_first = true;
  // Handling a packet may close the pool, so this is asked again before each one.
  while (offset < size && !pool->is_closed()) {
    const BufferView rest(data + offset, size - offset);
    const auto extracted = PacketBuffer::extract_packet(rest);
    const auto* packet = std::get_if<PacketBuffer::CompletePacket>(&extracted);
    // An incomplete tail ends the run just as bad framing does: neither gives a size to step over.
    if (packet == nullptr) break;
    auto& socket = use_first ? first : second;
    // An unreadable packet is returned; the receive paths log it and give the socket up.
    (void)pool->process_packet_from_bridge(socket, subview(rest, 0, packet->size), *packet,
                                           env->clock);
    // Each packet is handled at the old time and the upkeep after it at the new one, 300 ms later.
    // After ten packets the clock has gone from 100 s to 103 s.
    env->clock += std::chrono::milliseconds(300);
    pool->erase_obsolete_outbound_packets(env->clock);
    pool->ensure_data_sequences_integrity(env->clock);
    pool->detect_lost_packets(env->clock);
    // Packets alternate between the two sockets, UDP first, so consecutive ones reach the pool by
    // different protocols.
    use_first = !use_first;
    offset += packet->size;
  }
  // Runs the closing path for each input that got this far, including one whose packets have
  // already closed the pool.
  pool->close("end of input");
  return 0;
}
