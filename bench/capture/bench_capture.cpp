// The packet path of the capture: classifying a new flow, frames through the capture thread on
// the simulated driver, and finding a flow's owner in the socket tables.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <atomic>
#include <cstring>
#include <functional>
#include <cstdlib>
#include <new>
#include <sstream>
#include <thread>

#include "client/capture/frame_queues.h"
#include "client/capture/proxy_conn_owner_cache.h"
#include "client/capture/static_filter_table.h"
#include "client/log/log.h"
#include "tests/client/capture/capture_harness.h"

namespace {

// Atomic because the capture thread allocates as well as the benchmark's thread. Readers only
// subtract two totals, so relaxed increments are enough.
std::atomic<std::uint64_t> allocations{0};

}  // namespace

// Replaces the global allocator for the whole program, so the count takes in every thread, the
// simulated driver and the benchmark library too. The default array form ends up here as well. A
// benchmark therefore reads the counter just before and just after its loop and uses the
// difference.
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like a failure here, so a size of 0 asks for one
  // byte.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// The memory comes from malloc, so both the plain and the sized form have to hand it to free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

// The frame handlers of the capture object called directly, on the benchmark's thread.
struct CaptureTestAccess {
  static bool outbound(WinpkFilterThread& capture, PacketDivert& api, CapturedFrame& frame,
                       FrameSendQueue& stack_queue) {
    return capture.on_outbound_frame(api, frame, std::nullopt, stack_queue);
  }
  static bool inbound(WinpkFilterThread& capture, PacketDivert& api, CapturedFrame& frame) {
    return capture.on_inbound_frame(api, frame);
  }
};

namespace {

using H = CaptureHarness;
using boost::asio::ip::make_address;

// A log that takes every line and keeps none: the cost of formatting at Debug.
class DiscardingWriter : public Log::Writer {
 public:
  void write(LogLevel, const std::string&) override {}
};

// The reset comes first, so repeated calls leave one discarding writer at most, and
// set_logging(false) adds none.
void set_logging(bool debug) {
  reset_log_for_testing();
  if (debug) Log::instance()->add_writer(std::make_shared<DiscardingWriter>());
}

// `count` IPv4 prefixes that never hold 93.1.2.3, different per seed.
std::string ranges(int seed, int count) {
  std::ostringstream text;
  for (int i = 0; i < count; ++i) {
    if (i) text << ", ";
    text << 20 + (seed * 7 + i) % 60 << '.' << (i * 13) % 256 << '.' << (i * 29 + seed) % 256
         << ".0/24";
  }
  return text.str();
}

// 50 games of 10 rules each: address ranges of 1,000 prefixes, domain names and file patterns.
// Game 49's last rule takes 93.1.2.3.
struct Catalogue {
  Catalogue() {
    for (int game = 0; game < 50; ++game) {
      std::ostringstream rules;
      rules << "define { far: " << ranges(game, 1000) << "; }\n";
      for (int rule = 0; rule < 7; ++rule) {
        // The seven port ranges follow on from each other: 27000-27009, 27010-27019, up to
        // 27060-27069. The flow in classify() goes to port 27015, inside the second range, so for
        // game 49 only the address keeps that rule from matching.
        rules << "proxify udp { file: game" << game << ".exe; remote_ip: $far; remote_port: "
              << 27000 + rule * 10 << "-" << 27009 + rule * 10 << "; }\n";
      }
      rules << "proxify { file: game" << game << ".exe; domain_name: eu" << game
            << ".game.test; }\n";
      rules << "pass udp { file: game" << game << "_*.exe; remote_port: 53; }\n";
      rules << "proxify udp { file: game" << game << ".exe, game" << game
            << "_*.exe; remote_ip: " << (game == 49 ? "93.1.0.0/16" : "94.0.0.0/8") << "; }\n";
      harness.add_app(static_cast<std::uint32_t>(100 + game), rules.str().c_str());
    }
    harness.create();
  }
  H harness;
};

// Times one verdict for a UDP flow that differs between benchmarks only in process name and
// destination. The catalogue is static, so the 50 rule sets are built once and shared by the three
// benchmarks and by the repeated calls the library makes to settle its iteration count.
void classify(benchmark::State& state, const char* process, const char* destination) {
  set_logging(false);
  static Catalogue catalogue;
  WinpkFilterThread& capture = *catalogue.harness.capture;
  const ConnectionInfo flow(17, 50000, 27015, make_address("81.2.3.4"), make_address(destination));
  ProxyConnOwner owner;
  owner.pid = H::kGamePid;
  owner.name = process;
  App* app = nullptr;
  std::shared_ptr<ProxyRule> rule;
  bool reserved = false;
  // One call before the counter is read, so that anything set up on first use is not charged to
  // the loop.
  capture.decide_connection_verdict(flow, owner, app, rule, reserved);
  const std::uint64_t before = allocations.load();
  for (auto _ : state) {
    // The outputs of the previous pass are cleared so that each call starts with no app and no
    // rule. Dropping the rule reference is part of the measured time.
    app = nullptr;
    rule.reset();
    benchmark::DoNotOptimize(capture.decide_connection_verdict(flow, owner, app, rule, reserved));
  }
  state.counters["allocations"] =
      benchmark::Counter(static_cast<double>(allocations.load() - before),
                         benchmark::Counter::kAvgIterations);
}

void BM_ClassifyHit(benchmark::State& state) { classify(state, "game49.exe", "93.1.2.3"); }
void BM_ClassifyMissKnownGame(benchmark::State& state) {
  classify(state, "game49.exe", "95.1.2.3");
}
// The destination is the one that hits for game49.exe; here no file pattern fits the process.
void BM_ClassifyMissOtherProcess(benchmark::State& state) {
  classify(state, "browser.exe", "93.1.2.3");
}
BENCHMARK(BM_ClassifyHit);
BENCHMARK(BM_ClassifyMissKnownGame);
BENCHMARK(BM_ClassifyMissOtherProcess);

enum class Traffic { pass_through, proxied_tcp, proxied_udp, dns_answer };

// A game and another process with their sockets; the driver counts what it sends.
void add_processes(H& harness) {
  // The rule names no protocol, address or port, so the process alone decides. In prepare() the
  // local port picks the process: 27005 and 50000 for the game, 27009 for the other one.
  harness.add_app(7, "proxify { file: game.exe; }");
  harness.add_socket(17, "0.0.0.0", 27005, "0.0.0.0", 0);
  harness.add_socket(17, "0.0.0.0", 27009, "0.0.0.0", 0, H::kOtherPid);
  harness.add_socket(6, "81.2.3.4", 50000, "93.1.2.3", 443);
  // The loops send a great many frames; keeping them would add memory and allocations to the
  // figures.
  harness.device->set_keep_sent_frames(false);
}

// The game-sized frame of one kind of traffic; `send` carries the frames that set its flow up
// (outbound, as the stack sends them).
struct TrafficFrame {
  testframes::Frame frame;
  bool inbound = false;
};
// `send` lets both callers share this set-up: frames() passes the frames through the capture
// thread, handler() through a direct call. The returned frame is then repeated unchanged for the
// whole benchmark.
TrafficFrame prepare(H& harness, Traffic traffic,
                     const std::function<void(const testframes::Frame&)>& send) {
  const std::vector<std::uint8_t> payload(200, 0x5a);
  TrafficFrame result;
  switch (traffic) {
    case Traffic::pass_through: {
      // Port 27009 belongs to the other process, which no rule names, and no set-up frames are
      // needed.
      auto spec = H::outbound(17, "81.2.3.4", 27009, "93.1.2.3", 27015);
      spec.payload = payload;
      result.frame = testframes::build(spec);
      break;
    }
    case Traffic::proxied_tcp: {
      // The handshake has to run in order before the data frame, so that what is measured is a
      // packet of an open connection and not the start of one.
      auto syn = H::outbound(6, "81.2.3.4", 50000, "93.1.2.3", 443);
      syn.tcp_flags = testframes::kSyn;
      send(testframes::build(syn));
      // The local server's answer also leaves through the stack, hence outbound. It goes from
      // kLocalTcp4 to the remote address with the game's own port, 50000, as destination port.
      auto syn_ack = H::outbound(6, "81.2.3.4", H::kLocalTcp4, "93.1.2.3", 50000);
      syn_ack.tcp_flags = testframes::kSyn | testframes::kAck;
      send(testframes::build(syn_ack));
      auto data = H::outbound(6, "81.2.3.4", 50000, "93.1.2.3", 443);
      data.tcp_flags = testframes::kAck;
      send(testframes::build(data));
      data.tcp_flags = testframes::kPsh | testframes::kAck;
      data.payload = payload;
      result.frame = testframes::build(data);
      break;
    }
    case Traffic::proxied_udp: {
      auto spec = H::outbound(17, "81.2.3.4", 27005, "93.1.2.3", 27015);
      spec.payload = payload;
      result.frame = testframes::build(spec);
      // Sent before the loop below, which can only reach entries already in udp_blocks.
      send(result.frame);
      // The local server made the flow's connection.
      static const auto relay = std::make_shared<ConnectionMarks>();
      // In frames() the capture thread is running by now and shares these blocks, so the map is
      // changed under its mutex.
      std::lock_guard lock(harness.blocks->udp_mutex);
      for (auto& [key, block] : harness.blocks->udp_blocks) block.connection = relay;
      break;
    }
    case Traffic::dns_answer: {
      // Port 53 as the source and the inbound direction are what make this a DNS answer; the
      // payload is the same 200 filler bytes as in the other cases.
      auto spec = H::inbound(17, "8.8.8.8", 53, "81.2.3.4", 27005);
      spec.payload = payload;
      result.frame = testframes::build(spec);
      result.inbound = true;
      break;
    }
  }
  return result;
}

// Frames of one kind through the capture thread.
void frames(benchmark::State& state, Traffic traffic) {
  const bool debug = state.range(0) != 0;
  // Set-up and warm-up run without a writer even in the debug variant; logging is switched on just
  // before the counter is read.
  set_logging(false);
  H harness;
  add_processes(harness);
  if (!harness.start()) {
    // SkipWithError only marks the run as failed, so the function has to return by itself.
    state.SkipWithError("capture did not start");
    return;
  }
  const TrafficFrame traffic_frame =
      prepare(harness, traffic, [&](const testframes::Frame& f) { harness.send(f); });
  const testframes::Frame& frame = traffic_frame.frame;
  const bool inbound = traffic_frame.inbound;
  constexpr int kBurst = 256;
  // Injects 256 frames and then waits once, which spreads the cost of the wait and the thread
  // wake-up over the burst.
  const auto burst = [&] {
    for (int i = 0; i < kBurst; ++i) {
      if (inbound) {
        harness.device->inject_inbound(harness.adapter, frame);
      } else {
        harness.device->inject_outbound(harness.adapter, frame);
      }
    }
    harness.device->wait_until_idle();
  };
  burst();  // the owner is cached, the tables have grown
  set_logging(debug);
  const std::uint64_t before = allocations.load();
  for (auto _ : state) burst();
  // An iteration is a whole burst, so 1,000 iterations are 256,000 frames.
  const double frames_sent = static_cast<double>(state.iterations()) * kBurst;
  state.SetItemsProcessed(static_cast<std::int64_t>(frames_sent));
  // The inverted rate is in seconds per frame, and the library prints it with a unit prefix:
  // 256,000 frames in 0.128 s give 0.0000005, shown as 500n.
  state.counters["ns_per_frame"] = benchmark::Counter(
      frames_sent, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  // Divided by hand because kAvgIterations would give the figure per burst. Allocations of the
  // driver and of both threads are included.
  state.counters["allocations_per_frame"] =
      static_cast<double>(allocations.load() - before) / frames_sent;
  set_logging(false);
  harness.stop();
}

void BM_FramesPassThrough(benchmark::State& s) { frames(s, Traffic::pass_through); }
void BM_FramesProxiedTcp(benchmark::State& s) { frames(s, Traffic::proxied_tcp); }
void BM_FramesProxiedUdp(benchmark::State& s) { frames(s, Traffic::proxied_udp); }
void BM_FramesDnsAnswers(benchmark::State& s) { frames(s, Traffic::dns_answer); }
// The work is done on the capture thread, which the CPU time of the benchmark's thread would leave
// out; wall time covers both.
BENCHMARK(BM_FramesPassThrough)->ArgName("debug")->Arg(0)->Arg(1)->UseRealTime();
BENCHMARK(BM_FramesProxiedTcp)->ArgName("debug")->Arg(0)->Arg(1)->UseRealTime();
BENCHMARK(BM_FramesProxiedUdp)->ArgName("debug")->Arg(0)->Arg(1)->UseRealTime();
BENCHMARK(BM_FramesDnsAnswers)->ArgName("debug")->Arg(0)->Arg(1)->UseRealTime();

// The same frames through the simulated driver and a program that sends each batch on unchanged
// (the capture's filter table, batches of ten, one wait per batch): the share of the figures
// above that is the driver's and the thread hand-off's, not the capture's.
void BM_FramesDriverRoundTrip(benchmark::State& state) {
  set_logging(false);
  auto device = SimPacketDivertDevice::create(1);
  device->set_keep_sent_frames(false);
  const auto adapter = device->adapters()[0];
  auto divert = device->open();
  auto packets = divert->create_event();
  auto stop = divert->create_event();
  // Event, mode and filter table are all set before the thread starts and the first frame is
  // injected.
  divert->set_packet_event(adapter, packets);
  divert->set_adapter_mode(adapter, kDivertModeTunnel);
  divert->set_filter_table(build_static_filter_table(false, true));
  std::thread program([&] {
    DivertFrame batch[10];
    DivertFrame* reads[10];
    const DivertFrame* sent[10];
    for (int i = 0; i < 10; ++i) reads[i] = &batch[i];
    // The order fixes the indexes: 0 is stop, 1 is packets. The loop goes on only while packets is
    // the one reported.
    DivertEvent* events[] = {stop.get(), packets.get()};
    while (divert->wait_any(events).index == 1) {
      // Reset before reading, not after: a frame that arrives during the drain sets the event
      // again, and a later reset would wipe out that wake-up.
      packets->reset();
      std::size_t returned = 0;
      // Reads until nothing is left, since one wake-up may stand for many frames. With 25 waiting,
      // the batches are 10, 10 and 5, and the next read ends the loop.
      while (divert->read_frames(adapter, reads, returned) && returned > 0) {
        for (std::size_t i = 0; i < returned; ++i) sent[i] = reads[i];
        divert->send_to_adapter(adapter, {sent, returned});
      }
    }
  });
  // The same frame as the pass-through case, so the two figures can be set side by side.
  auto spec = H::outbound(17, "81.2.3.4", 27009, "93.1.2.3", 27015);
  spec.payload.assign(200, 0x5a);
  const auto frame = testframes::build(spec);
  constexpr int kBurst = 256;
  for (auto _ : state) {
    for (int i = 0; i < kBurst; ++i) device->inject_outbound(adapter, frame);
    device->wait_until_idle();
  }
  const double frames_sent = static_cast<double>(state.iterations()) * kBurst;
  state.counters["ns_per_frame"] = benchmark::Counter(
      frames_sent, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  // The thread uses this function's locals by reference, so it must be stopped and joined before
  // they go away.
  stop->set();
  program.join();
}
BENCHMARK(BM_FramesDriverRoundTrip)->UseRealTime();

// The capture object's own share of a frame: the handler on this thread with a fresh copy of
// the frame each time, no driver thread, no wait and no hand-off (the simulated driver only
// counts what it is sent). The copy of the frame is part of the figure.
class DirectFrames {
 public:
  // Keeps a reference, so the harness must outlive this object, and its capture must have been
  // created before the first call. The one buffer is allocated here and reused, so copying a frame
  // into it costs no allocation.
  explicit DirectFrames(H& harness) : harness_(harness), api_(harness.device->open()) {
    buffer_ = std::make_unique<DivertFrame>();
  }
  bool outbound(const testframes::Frame& frame) {
    CapturedFrame captured = load(frame, kDivertFrameOutbound);
    // Takes what the handler sends back to the stack. It is flushed before returning, so nothing
    // is still queued when the next load() overwrites the buffer. Building and flushing the queue
    // are part of the figure.
    FrameSendQueue queue(FrameSendQueue::Target::stack, FrameReadBatch::kFrames);
    const bool taken = CaptureTestAccess::outbound(*harness_.capture, *api_, captured, queue);
    queue.flush(*api_, harness_.adapter);
    return taken;
  }
  bool inbound(const testframes::Frame& frame) {
    CapturedFrame captured = load(frame, kDivertFrameInbound);
    return CaptureTestAccess::inbound(*harness_.capture, *api_, captured);
  }

 private:
  // The result points into buffer_, so it is good only until the next load(). The frame must fit
  // in buffer.data and be at least 14 bytes long, or the length given to the parser would wrap
  // around.
  CapturedFrame load(const testframes::Frame& frame, std::uint32_t direction) {
    DivertFrame& buffer = *buffer_;
    buffer.device_flags = direction;
    buffer.length = static_cast<std::uint32_t>(frame.size());
    std::memcpy(buffer.data, frame.data(), frame.size());
    CapturedFrame captured{&buffer, harness_.adapter, {}};
    // Skips the 14-byte Ethernet header. It parses the copy, not the caller's frame, so the parsed
    // packet belongs to the bytes the handler works on.
    parse_ip_packet(buffer.data + 14, frame.size() - 14, captured.packet);
    return captured;
  }

  H& harness_;
  std::shared_ptr<PacketDivert> api_;
  std::unique_ptr<DivertFrame> buffer_;
};

void handler(benchmark::State& state, Traffic traffic) {
  const bool debug = state.range(0) != 0;
  set_logging(false);
  H harness;
  add_processes(harness);
  // create() without start(): the handlers are called from this thread, and the set-up frames take
  // the same direct path.
  harness.create();
  DirectFrames direct(harness);
  const TrafficFrame traffic_frame =
      prepare(harness, traffic, [&](const testframes::Frame& f) { direct.outbound(f); });
  const testframes::Frame& frame = traffic_frame.frame;
  const bool inbound = traffic_frame.inbound;
  const auto one = [&] { return inbound ? direct.inbound(frame) : direct.outbound(frame); };
  one();  // the owner is cached, the tables have grown
  set_logging(debug);
  const std::uint64_t before = allocations.load();
  for (auto _ : state) benchmark::DoNotOptimize(one());
  // One iteration is one frame here, so the average per iteration is already the figure per frame.
  state.counters["allocations_per_frame"] = benchmark::Counter(
      static_cast<double>(allocations.load() - before), benchmark::Counter::kAvgIterations);
  set_logging(false);
}

void BM_HandlerPassThrough(benchmark::State& s) { handler(s, Traffic::pass_through); }
void BM_HandlerProxiedTcp(benchmark::State& s) { handler(s, Traffic::proxied_tcp); }
void BM_HandlerProxiedUdp(benchmark::State& s) { handler(s, Traffic::proxied_udp); }
void BM_HandlerDnsAnswers(benchmark::State& s) { handler(s, Traffic::dns_answer); }
// No UseRealTime here, as all the work is on the benchmark's own thread and its CPU time covers
// it.
BENCHMARK(BM_HandlerPassThrough)->ArgName("debug")->Arg(0)->Arg(1);
BENCHMARK(BM_HandlerProxiedTcp)->ArgName("debug")->Arg(0)->Arg(1);
BENCHMARK(BM_HandlerProxiedUdp)->ArgName("debug")->Arg(0)->Arg(1);
BENCHMARK(BM_HandlerDnsAnswers)->ArgName("debug")->Arg(0)->Arg(1);

void owner_lookup(benchmark::State& state, bool hit) {
  set_logging(false);
  const int sockets = static_cast<int>(state.range(0));
  auto tables = std::make_shared<SimSocketTables>();
  tables->set_process(H::kGamePid, {"Game.exe", 1});
  for (int i = 0; i < sockets; ++i) {
    // Each socket differs only in its local port, counted up from 10000. With 10,000 sockets the
    // last is 19999; the port has 16 bits, so a count above 55,535 would no longer leave room for
    // the missing one.
    tables->add_tcp({make_address("81.2.3.4"), static_cast<std::uint16_t>(10000 + i),
                     make_address("93.1.2.3"), 443, TcpRowState::established, H::kGamePid});
  }
  std::chrono::steady_clock::time_point now{std::chrono::hours(1)};
  // The cache reads the time through this lambda, so the loop can age its entries by moving `now`
  // instead of waiting.
  ProxyConnOwnerCache cache(tables, [&] { return now; });
  // The last socket of the table, or one that is not there.
  const ConnectionInfo flow(6, static_cast<std::uint16_t>(10000 + (hit ? sockets - 1 : sockets)),
                            443, make_address("81.2.3.4"), make_address("93.1.2.3"));
  for (auto _ : state) {
    now += std::chrono::seconds(2);  // never fresh: every call reads the table
    benchmark::DoNotOptimize(cache.find_owner(flow));
  }
}

void BM_OwnerLookupHit(benchmark::State& s) { owner_lookup(s, true); }
void BM_OwnerLookupMiss(benchmark::State& s) { owner_lookup(s, false); }
BENCHMARK(BM_OwnerLookupHit)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_OwnerLookupMiss)->Arg(100)->Arg(1000)->Arg(10000);

void BM_OwnerLookupCached(benchmark::State& state) {
  auto tables = std::make_shared<SimSocketTables>();
  tables->set_process(H::kGamePid, {"Game.exe", 1});
  tables->add_tcp({make_address("81.2.3.4"), 10000, make_address("93.1.2.3"), 443,
                   TcpRowState::established, H::kGamePid});
  ProxyConnOwnerCache cache(tables);
  const ConnectionInfo flow(6, 10000, 443, make_address("81.2.3.4"), make_address("93.1.2.3"));
  // Fills the cache, so the loop does not start with a first lookup. Unlike owner_lookup(), no
  // clock is passed in and nothing moves the time forward.
  cache.find_owner(flow);
  for (auto _ : state) benchmark::DoNotOptimize(cache.find_owner(flow));
}
BENCHMARK(BM_OwnerLookupCached);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  // Takes the benchmark library's own flags out of argc and argv.
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  set_logging(false);
  return 0;
}
