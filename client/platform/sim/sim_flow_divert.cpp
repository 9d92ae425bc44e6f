/*
 * Simulates a flow-diverting driver in process: connects and datagrams are checked against the
 * rules, told to the handler on worker threads and carried over real loopback sockets. Outbound,
 * send_udp() asks the handler through dispatch() or goes straight to transmit(); inbound,
 * receive_next() or deliver_udp() feeds arrive(), which hands the datagram to the handler or the
 * socket's inbox. dispatch() ties an endpoint to one worker, which keeps its events in order.
 * mutex_ guards the shared state and is let go before an event is called. Events need init()
 * first, and release() ends them.
 */
#include "client/platform/sim/sim_flow_divert.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>

#include <algorithm>
#include <cctype>
#include <future>

#include "client/platform/driver_waits.h"

namespace asio = boost::asio;
using namespace std::chrono_literals;

namespace {

// Larger than any UDP payload, so a receive does not cut a datagram short.
constexpr std::size_t kDatagramRoom = 65536;
// The driver's options of a datagram: flags and option length, nothing else here.
constexpr std::array<std::uint8_t, 9> kNoOptions{};

std::uint16_t family_of(const asio::ip::address& address) {
  return address.is_v6() ? kFlowFamilyIpv6 : kFlowFamilyIpv4;
}

asio::ip::address loopback_of(const asio::ip::address& address) {
  if (address.is_v6()) return asio::ip::address_v6::loopback();
  return asio::ip::address_v4::loopback();
}

bool is_loopback(const asio::ip::address& address) {
  // asio's own IPv6 test accepts just the IPv6 loopback address, so a mapped IPv4 address is
  // unpacked and tested as IPv4.
  if (address.is_v6() && address.to_v6().is_v4_mapped()) {
    return asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6()).is_loopback();
  }
  return address.is_loopback();
}

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

asio::ip::udp::endpoint udp_endpoint(const FlowSocketAddress& record) {
  return {flow_socket_address_ip(record), flow_socket_address_port(record)};
}

FlowSocketAddress udp_record(const asio::ip::udp::endpoint& endpoint) {
  return make_flow_socket_address(endpoint.address(), endpoint.port());
}

}  // namespace

// One driver thread with its own queue; queue and flags are guarded by the driver's mutex. busy
// stays set while a call runs outside the mutex, so an empty queue alone does not mean idle.
struct SimFlowDivert::Worker {
  std::thread thread;
  std::deque<std::function<void(FlowEventHandler*)>> queue;
  std::condition_variable cv;
  bool busy = false;
  bool stop = false;
};

// Shared between udp_ and the handlers pending on io_, so a socket outlives close_udp() until the
// last of them has run. Once receiving has begun, real, pacer, buffer and sender belong to the
// thread of io_ until the destructor has joined it.
struct SimFlowDivert::UdpSocket {
  FlowEndpointId id = 0;
  FlowUdpConnInfo info;
  std::unique_ptr<asio::ip::udp::socket> real;
  // Holds an arrival while the socket's flow controls hold it; the next receive waits for it.
  std::unique_ptr<asio::steady_timer> pacer;
  std::array<std::uint8_t, kDatagramRoom> buffer{};
  asio::ip::udp::endpoint sender;
  // Guarded by the driver's mutex.
  bool filtering = true;
  std::set<asio::ip::udp::endpoint> offloaded;
  std::optional<asio::ip::udp::endpoint> connected;
  std::deque<Datagram> inbox;
  std::condition_variable inbox_cv;
  // Ends arrivals and wakes readers; set under the mutex before the real socket is closed.
  bool closed = false;
};

SimFlowDivert::SimFlowDivert(std::size_t driver_threads)
    : thread_count_(std::max<std::size_t>(driver_threads, 1)),
      io_(std::make_unique<asio::io_context>()) {
  io_thread_ = std::thread([io = io_.get()] {
    auto work = asio::make_work_guard(*io);
    io->run();
  });
}

SimFlowDivert::~SimFlowDivert() {
  // Order matters: the workers end while io_ still runs, then its thread is joined, and with no
  // driver thread left the sockets can be closed from here. Like release(), this blocks while
  // hold_release(true) is in force.
  gate_->close();
  release();
  io_->stop();
  io_thread_.join();
  {
    std::lock_guard lock(mutex_);
    for (auto& [id, socket] : udp_) {
      socket->closed = true;
      boost::system::error_code ignored;
      socket->real->close(ignored);
      socket->pacer->cancel();
    }
  }
  // Cancelled receives and queued sends run once more and let their sockets go.
  io_->restart();
  // Each pending handler holds a shared pointer to its socket. Running them out while io_ is alive
  // lets the sockets be destroyed before the context they use.
  io_->poll();
  udp_.clear();
}

std::optional<std::string> SimFlowDivert::driver_version() {
  std::lock_guard lock(mutex_);
  return version_;
}

int SimFlowDivert::extensions_version() {
  std::lock_guard lock(mutex_);
  return extensions_;
}

FlowStatus SimFlowDivert::init(FlowEventHandler& handler) {
  // The driver's privileged part answers in its turn, as the system's helper does.
  wait_for_turn("SimFlowDivert::init", Guard::check_here);
  std::lock_guard lock(mutex_);
  if (init_status_ != FlowStatus::success) return init_status_;
  // One handler at a time: a second init() fails until release() has cleared the first.
  if (handler_) return FlowStatus::fail;
  handler_ = &handler;
  for (std::size_t i = 0; i < thread_count_; ++i) {
    workers_.push_back(std::make_unique<Worker>());
    Worker& worker = *workers_.back();
    // thread_start and thread_end run on the worker itself. A worker gets into its loop after
    // init() has let go of mutex_.
    worker.thread = std::thread([this, &worker, h = &handler] {
      h->thread_start();
      worker_loop(worker);
      h->thread_end();
    });
  }
  return FlowStatus::success;
}

// A second call, such as the destructor's, finds no handler and stops nothing. A callback on a
// worker must not call this, since the worker would have to join itself.
void SimFlowDivert::release() {
  {
    std::unique_lock lock(release_mutex_);
    release_cv_.wait(lock, [this] { return !release_held_; });
  }
  {
    // A steering posted before this is not told any more, and one being told ends first.
    std::lock_guard lock(mutex_);
    ++releases_;
  }
  gate_->sync();
  stop_workers();
}

void SimFlowDivert::hold_release(bool held) {
  {
    std::lock_guard lock(release_mutex_);
    release_held_ = held;
  }
  release_cv_.notify_all();
}

void SimFlowDivert::hold_steering(bool held) {
  std::lock_guard lock(mutex_);
  steering_held_ = held;
}

bool SimFlowDivert::steer() {
  std::vector<std::function<void()>> waiting;
  {
    std::lock_guard lock(mutex_);
    waiting.swap(unsteered_);
  }
  for (const auto& steered : waiting) steered();
  return !waiting.empty();
}

void SimFlowDivert::selection_changed(std::function<void()> steered) {
  if (!steered) return;
  {
    std::lock_guard lock(mutex_);
    if (steering_held_ && handler_) {
      unsteered_.push_back(std::move(steered));
      return;
    }
  }
  std::uint64_t releases = 0;
  {
    std::lock_guard lock(mutex_);
    releases = releases_;
  }
  // As the system's driver, which moves the processes a moment later on a thread of its own.
  const bool later = post_later(
      "SimFlowDivert::selection_changed",
      [this, releases, steered] {
        {
          // A release in between raises the count, say from 2 to 3, and the callback is dropped,
          // as it belongs to a driver session that has ended.
          std::lock_guard lock(mutex_);
          if (releases != releases_) return;
        }
        steered();
      },
      gate_);
  if (!later) steered();
}

// Clears the handler and empties the queues in one locked step, so that dispatch() takes nothing
// more; then joins the workers and runs the leftover calls itself.
void SimFlowDivert::stop_workers() {
  std::vector<std::unique_ptr<Worker>> workers;
  std::vector<std::function<void(FlowEventHandler*)>> dropped;
  std::vector<std::function<void()>> unsteered;
  {
    std::lock_guard lock(mutex_);
    if (!handler_) return;
    unsteered.swap(unsteered_);
    handler_ = nullptr;
    ip_handler_ = nullptr;
    for (auto& worker : workers_) {
      worker->stop = true;
      for (auto& call : worker->queue) dropped.push_back(std::move(call));
      worker->queue.clear();
      worker->cv.notify_all();
    }
    workers = std::move(workers_);
    workers_.clear();
  }
  // Joined without mutex_, because a worker needs it to finish the call it is in.
  for (auto& worker : workers) worker->thread.join();
  // Leftover calls run with a null handler: they tell nothing, but connect_tcp() or connect_udp()
  // may be waiting on a promise that such a call fulfils.
  for (auto& call : dropped) call(nullptr);
  idle_cv_.notify_all();
}

void SimFlowDivert::worker_loop(Worker& worker) {
  std::unique_lock lock(mutex_);
  for (;;) {
    worker.cv.wait(lock, [&] { return worker.stop || !worker.queue.empty(); });
    if (worker.stop) return;
    auto call = std::move(worker.queue.front());
    worker.queue.pop_front();
    worker.busy = true;
    // Not null here: stop is set in the same locked step that clears handler_. The join in
    // stop_workers() keeps release() from returning during the call.
    FlowEventHandler* handler = handler_;
    handler_threads_.insert(std::this_thread::get_id());
    lock.unlock();
    call(handler);
    lock.lock();
    worker.busy = false;
    idle_cv_.notify_all();
  }
}

// Queues a call for the worker of this endpoint. With 4 workers, ids 5 and 9 both go to worker 1,
// so calls of one endpoint run one after another, while endpoints on other workers may run beside
// it. True promises that the call runs once, perhaps with a null handler; false means that it was
// not taken and the caller carries on alone.
bool SimFlowDivert::dispatch(FlowEndpointId id, std::function<void(FlowEventHandler*)> call) {
  std::lock_guard lock(mutex_);
  if (!handler_ || workers_.empty()) return false;
  Worker& worker = *workers_[id % workers_.size()];
  worker.queue.push_back(std::move(call));
  worker.cv.notify_one();
  return true;
}

// Expects mutex_ held. A watcher alone sees nothing; a rule must ask for IP packets too.
bool SimFlowDivert::watching_ip_packets() const {
  if (!ip_handler_) return false;
  return std::any_of(rules_.begin(), rules_.end(), [](const FlowRule& rule) {
    return (rule.filtering_flag & kFlowFilterAsIpPackets) != 0;
  });
}

bool SimFlowDivert::dispatch_ip(FlowEndpointId id, bool outbound,
                                std::vector<std::uint8_t> packet) {
  FlowIpEventHandler* watcher = nullptr;
  {
    std::lock_guard lock(mutex_);
    if (!watching_ip_packets()) return false;
    watcher = ip_handler_;
  }
  return dispatch(id, [this, watcher, outbound, packet = std::move(packet)](FlowEventHandler* h) {
    if (!h) return;
    {
      // The watcher may have been removed since.
      std::lock_guard lock(mutex_);
      // Compares the pointer, so a packet queued for one watcher does not go to another that
      // replaced it.
      if (ip_handler_ != watcher) return;
    }
    FlowIpOptions options;
    // The high half of the first byte is the IP version: 0x45 gives 4, 0x60 gives 6. An empty
    // packet counts as IPv4.
    options.family = (packet.empty() || (packet[0] >> 4) == 4) ? kFlowFamilyIpv4 : kFlowFamilyIpv6;
    if (outbound) {
      watcher->ip_send(packet, options);
    } else {
      watcher->ip_receive(packet, options);
    }
  });
}

namespace {

// The rules that steer flows: a rule that only watches IP packets steers nothing, and a driver
// with a privileged part holds the others there.
std::vector<FlowRule> steering_rules(std::span<const FlowRule> rules) {
  std::vector<FlowRule> steering;
  for (const FlowRule& rule : rules) {
    const std::uint32_t flags = rule.filtering_flag;
    // A rule that both watches and filters still steers, and so does one without a watching flag,
    // even if it merely allows.
    const bool watch_only =
        (flags & (kFlowFilterAsIpPackets | kFlowReadOnly)) != 0 &&
        (flags & (kFlowBlock | kFlowFilter | kFlowIndicateConnectRequests)) == 0;
    if (!watch_only) steering.push_back(rule);
  }
  return steering;
}

bool same_rules(const std::vector<FlowRule>& a, const std::vector<FlowRule>& b) {
  // Order counts, because match() takes the first rule that fits. Names are compared without case,
  // as match() does.
  return std::equal(
      a.begin(), a.end(), b.begin(), b.end(), [](const FlowRule& x, const FlowRule& y) {
        return x.protocol == y.protocol && x.direction == y.direction && x.family == y.family &&
               x.remote_address == y.remote_address && x.remote_port == y.remote_port &&
               lower(x.process_name) == lower(y.process_name) &&
               x.filtering_flag == y.filtering_flag;
      });
}

}  // namespace

FlowStatus SimFlowDivert::set_rules(std::span<const FlowRule> rules) {
  bool held = false;
  {
    std::lock_guard lock(mutex_);
    // rule_updates_ is above 0 once a set was accepted, so the very first one takes its turn even
    // when it steers nothing.
    held =
        handler_ && rule_updates_ > 0 && same_rules(steering_rules(rules), steering_rules(rules_));
  }
  // Only a watcher of IP packets came or went: the privileged part holds these rules already
  // and is not asked again.
  if (!held) wait_for_turn("SimFlowDivert::set_rules", Guard::check_here);
  std::lock_guard lock(mutex_);
  // mutex_ was free during the wait, so the driver may have been released since. A refusal leaves
  // the former rules in force.
  if (!handler_) return FlowStatus::not_initialized;
  if (rules_status_ != FlowStatus::success) return rules_status_;
  rules_.assign(rules.begin(), rules.end());
  ++rule_updates_;
  return FlowStatus::success;
}

FlowStatus SimFlowDivert::set_ip_event_handler(FlowIpEventHandler* handler) {
  std::lock_guard lock(mutex_);
  if (!handler_) return FlowStatus::not_initialized;
  ip_events_failure_.clear();
  // The injected refusal hits a new watcher and also removes the present one; taking the watcher
  // off with null still works.
  if (handler && !ip_events_refusal_.empty()) {
    ip_handler_ = nullptr;
    ip_events_failure_ = ip_events_refusal_;
    return FlowStatus::fail;
  }
  ip_handler_ = handler;
  return FlowStatus::success;
}

void SimFlowDivert::refuse_ip_events(std::string reason) {
  std::lock_guard lock(mutex_);
  ip_events_refusal_ = std::move(reason);
}

std::string SimFlowDivert::ip_events_failure_text() {
  std::lock_guard lock(mutex_);
  return ip_events_failure_;
}

std::string SimFlowDivert::process_path(std::uint32_t pid) {
  std::lock_guard lock(mutex_);
  const auto it = processes_.find(pid);
  // A process not marked as known hides its path here, yet file_name_of() ignores that flag, so
  // rules still match it by name.
  if (it == processes_.end() || !it->second.known) return {};
  return it->second.path;
}

// Expects mutex_ held. Takes what follows the last slash or backslash, in lower case:
// C:\Apps\Tool.EXE becomes tool.exe.
std::string SimFlowDivert::file_name_of(std::uint32_t pid) const {
  const auto it = processes_.find(pid);
  if (it == processes_.end()) return {};
  const std::string& path = it->second.path;
  const auto slash = path.find_last_of("/\\");
  return lower(slash == std::string::npos ? path : path.substr(slash + 1));
}

// The first rule that fits decides. A zero, an absent address or an empty name in a rule fits
// anything, so a rule with just port 443 catches that port for each process and protocol. Takes
// mutex_, so a caller must not hold it.
std::uint32_t SimFlowDivert::match(std::uint8_t protocol, std::uint8_t direction,
                                   const asio::ip::address& remote, std::uint16_t remote_port,
                                   std::uint32_t pid) const {
  std::lock_guard lock(mutex_);
  const std::string name = file_name_of(pid);
  for (const FlowRule& rule : rules_) {
    if (rule.protocol != 0 && rule.protocol != protocol) continue;
    if (rule.direction != 0 && rule.direction != direction) continue;
    if (rule.family != 0 && rule.family != family_of(remote)) continue;
    if (rule.remote_address && *rule.remote_address != remote) continue;
    if (rule.remote_port != 0 && rule.remote_port != remote_port) continue;
    if (!rule.process_name.empty() && lower(rule.process_name) != name) continue;
    return rule.filtering_flag;
  }
  return kFlowAllow;
}

void SimFlowDivert::set_driver_version(std::optional<std::string> version, int extensions) {
  std::lock_guard lock(mutex_);
  version_ = std::move(version);
  extensions_ = extensions;
}

void SimFlowDivert::fail_init(FlowStatus status) {
  std::lock_guard lock(mutex_);
  init_status_ = status;
}

void SimFlowDivert::ask_at_start(std::string question) {
  std::lock_guard lock(mutex_);
  start_question_ = std::move(question);
}

// Takes the question out, so it is asked once per ask_at_start(). False means that there is
// nothing to wait for; done is then not kept.
bool SimFlowDivert::prepare_in_background(Preparation waiting, Preparation done) {
  std::string question;
  {
    std::lock_guard lock(mutex_);
    if (!start_question_) return false;
    question = std::move(*start_question_);
    start_question_.reset();
    start_done_ = std::move(done);
  }
  if (!waiting) return true;
  // The system's question is told from the driver's thread, after this has returned.
  if (!post_later(
          "SimFlowDivert::prepare_in_background", [waiting, question] { waiting(question); },
          gate_)) {
    waiting(question);
  }
  return true;
}

bool SimFlowDivert::answer_start(const std::string& failure) {
  Preparation done;
  {
    std::lock_guard lock(mutex_);
    done = std::move(start_done_);
    // A moved-from function has no certain content; clearing it makes a second answer return
    // false.
    start_done_ = {};
  }
  if (!done) return false;
  if (!post_later(
          "SimFlowDivert::answer_start", [done, failure] { done(failure); }, gate_)) {
    done(failure);
  }
  return true;
}

void SimFlowDivert::cancel_preparation() {
  std::lock_guard lock(mutex_);
  // Counts just a preparation still unanswered; a callback that answer_start() has already taken
  // is out of reach here.
  if (!start_done_) return;
  start_done_ = {};
  ++preparations_called_off_;
}

std::size_t SimFlowDivert::preparations_called_off() const {
  std::lock_guard lock(mutex_);
  return preparations_called_off_;
}

// Tells the handler on the caller's thread, not on a worker, and without mutex_, so the handler
// may call back into the driver. False when no handler is set.
bool SimFlowDivert::tell_handler(const std::function<void(FlowEventHandler&)>& tell) {
  FlowEventHandler* handler = nullptr;
  {
    std::lock_guard lock(mutex_);
    handler = handler_;
  }
  if (handler) tell(*handler);
  return handler != nullptr;
}

bool SimFlowDivert::interrupt(const std::string& why) {
  return tell_handler([&](FlowEventHandler& handler) { handler.driver_interrupted(why); });
}

bool SimFlowDivert::refuse_resume(const std::string& why) {
  return tell_handler([&](FlowEventHandler& handler) { handler.driver_resume_refused(why); });
}

bool SimFlowDivert::resume() {
  return tell_handler([](FlowEventHandler& handler) { handler.driver_resumed(); });
}

void SimFlowDivert::fail_set_rules(FlowStatus status) {
  std::lock_guard lock(mutex_);
  rules_status_ = status;
}

bool SimFlowDivert::initialised() const {
  std::lock_guard lock(mutex_);
  return handler_ != nullptr;
}

std::vector<FlowRule> SimFlowDivert::rules() const {
  std::lock_guard lock(mutex_);
  return rules_;
}

std::size_t SimFlowDivert::rule_updates() const {
  std::lock_guard lock(mutex_);
  return rule_updates_;
}

bool SimFlowDivert::has_ip_event_handler() const {
  std::lock_guard lock(mutex_);
  return ip_handler_ != nullptr;
}

std::size_t SimFlowDivert::handler_threads_seen() const {
  std::lock_guard lock(mutex_);
  return handler_threads_.size();
}

void SimFlowDivert::set_process(std::uint32_t pid, std::string path, bool known) {
  std::lock_guard lock(mutex_);
  processes_[pid] = {std::move(path), known};
}

void SimFlowDivert::map_tcp_destination(const asio::ip::tcp::endpoint& destination,
                                        const asio::ip::tcp::endpoint& loopback) {
  std::lock_guard lock(mutex_);
  tcp_map_[destination] = loopback;
}

void SimFlowDivert::map_udp_destination(const asio::ip::udp::endpoint& destination,
                                        const asio::ip::udp::endpoint& loopback) {
  std::lock_guard lock(mutex_);
  udp_map_[destination] = loopback;
}

// Where a rule asks for connect requests, blocks until the handler has judged this one, then
// connects a real loopback socket in place of the destination. The id is used up even when the
// connect fails.
SimFlowDivert::TcpConnect SimFlowDivert::connect_tcp(std::uint32_t pid,
                                                     asio::ip::tcp::socket& socket,
                                                     const asio::ip::tcp::endpoint& destination) {
  TcpConnect result;
  result.id = next_id_++;
  const auto family = destination.address().is_v6() ? asio::ip::tcp::v6() : asio::ip::tcp::v4();
  socket.open(family, result.error);
  // Bound before the rules are asked, so the handler sees the local port the connection will
  // really have.
  if (!result.error) socket.bind({loopback_of(destination.address()), 0}, result.error);
  if (result.error) return result;

  FlowTcpConnInfo info;
  info.filtering_flag = match(6, kFlowDirectionOut, destination.address(), destination.port(), pid);
  info.process_id = pid;
  info.direction = kFlowDirectionOut;
  info.family = family_of(destination.address());
  const auto local = socket.local_endpoint();
  info.local_address = make_flow_socket_address(local.address(), local.port());
  info.remote_address = make_flow_socket_address(destination.address(), destination.port());

  bool filtered = false;
  if (info.filtering_flag & kFlowIndicateConnectRequests) {
    auto done = std::make_shared<std::promise<FlowTcpConnInfo>>();
    const FlowEndpointId id = result.id;
    filtered = dispatch(id, [done, info, id](FlowEventHandler* h) mutable {
      if (h) h->tcp_connect_request(id, info);
      done->set_value(info);
    });
    // The handler's changes to the flags and the remote address come back through the future. If
    // the driver is released before the call starts, stop_workers() fulfils the promise with info
    // unchanged.
    if (filtered) info = done->get_future().get();
  }
  boost::system::error_code ignored;
  if (info.filtering_flag & kFlowBlock) {
    socket.close(ignored);
    result.error = asio::error::connection_refused;
    return result;
  }
  asio::ip::tcp::endpoint target(flow_socket_address_ip(info.remote_address),
                                 flow_socket_address_port(info.remote_address));
  // A loopback target, for instance a local listener the handler chose, is used as it stands;
  // others must be mapped or the connect ends as unreachable.
  if (!is_loopback(target.address())) {
    std::lock_guard lock(mutex_);
    const auto mapped = tcp_map_.find(target);
    if (mapped == tcp_map_.end()) {
      result.error = asio::error::network_unreachable;
    } else {
      target = mapped->second;
    }
  }
  if (!result.error) socket.connect(target, result.error);
  if (result.error) {
    socket.close(ignored);
    return result;
  }
  {
    // Entered after the connect has worked, so close_tcp() reports nothing for a failed one. info
    // holds the remote address as the handler left it.
    std::lock_guard lock(mutex_);
    tcp_[result.id] = {info, filtered};
  }
  if (filtered) {
    const FlowEndpointId id = result.id;
    dispatch(id, [id, info](FlowEventHandler* h) {
      if (h) h->tcp_connected(id, info);
    });
  }
  return result;
}

void SimFlowDivert::close_tcp(FlowEndpointId id) {
  TcpConnection connection;
  {
    std::lock_guard lock(mutex_);
    const auto it = tcp_.find(id);
    if (it == tcp_.end()) return;
    connection = it->second;
    tcp_.erase(it);
  }
  if (connection.filtered) {
    dispatch(id, [id, info = connection.info](FlowEventHandler* h) {
      if (h) h->tcp_closed(id, info);
    });
  }
}

std::size_t SimFlowDivert::send_tcp(FlowEndpointId id, asio::ip::tcp::socket& socket,
                                    std::span<const std::uint8_t> data,
                                    boost::system::error_code& error) {
  // Charged before the write, so the bytes leave when the limit lets them; the whole size counts
  // even if the write fails.
  flow_controls_.transmit(true, id, false, data.size());
  return asio::write(socket, asio::buffer(data.data(), data.size()), error);
}

std::size_t SimFlowDivert::receive_tcp(FlowEndpointId id, asio::ip::tcp::socket& socket,
                                       std::span<std::uint8_t> buffer,
                                       boost::system::error_code& error) {
  const std::size_t n = socket.read_some(asio::buffer(buffer.data(), buffer.size()), error);
  // The size is known after the read, so the hold delays its delivery to the caller. End of stream
  // charges nothing.
  if (n > 0) flow_controls_.transmit(true, id, true, n);
  return n;
}

FlowEndpointId SimFlowDivert::open_udp(std::uint32_t pid, const asio::ip::address& local) {
  auto socket = std::make_shared<UdpSocket>();
  socket->id = next_id_++;
  socket->real = std::make_unique<asio::ip::udp::socket>(*io_);
  socket->pacer = std::make_unique<asio::steady_timer>(*io_);
  socket->real->open(local.is_v6() ? asio::ip::udp::v6() : asio::ip::udp::v4());
  socket->real->bind({loopback_of(local), 0});
  socket->info.process_id = pid;
  socket->info.family = family_of(local);
  // Shows the address asked for with the port the loopback socket really got; udp_local_port() and
  // the built IP packets use it.
  socket->info.local_address =
      make_flow_socket_address(local, socket->real->local_endpoint().port());
  {
    std::lock_guard lock(mutex_);
    udp_[socket->id] = socket;
  }
  asio::post(*io_, [this, socket] { receive_next(socket); });
  dispatch(socket->id, [id = socket->id, info = socket->info](FlowEventHandler* h) {
    if (h) h->udp_created(id, info);
  });
  return socket->id;
}

// The shared pointer keeps the socket alive when close_udp() removes it meanwhile. Takes mutex_,
// so callers lock after this, not before.
std::shared_ptr<SimFlowDivert::UdpSocket> SimFlowDivert::udp_socket(FlowEndpointId id) const {
  std::lock_guard lock(mutex_);
  const auto it = udp_.find(id);
  return it == udp_.end() ? nullptr : it->second;
}

std::uint16_t SimFlowDivert::udp_local_port(FlowEndpointId id) const {
  const auto socket = udp_socket(id);
  return socket ? flow_socket_address_port(socket->info.local_address) : 0;
}

// Settles where later sends of this socket go, perhaps rewritten by the handler, whose answer it
// waits for. A block flag is not acted on here; send_udp() matches each datagram on its own.
asio::ip::udp::endpoint SimFlowDivert::connect_udp(FlowEndpointId id,
                                                   const asio::ip::udp::endpoint& remote) {
  const auto socket = udp_socket(id);
  if (!socket) return remote;
  FlowUdpConnRequest request;
  request.filtering_flag =
      match(17, kFlowDirectionOut, remote.address(), remote.port(), socket->info.process_id);
  request.process_id = socket->info.process_id;
  request.family = socket->info.family;
  request.local_address = socket->info.local_address;
  request.remote_address = udp_record(remote);
  if (request.filtering_flag & kFlowIndicateConnectRequests) {
    auto done = std::make_shared<std::promise<FlowUdpConnRequest>>();
    if (dispatch(id, [done, request, id](FlowEventHandler* h) mutable {
          if (h) h->udp_connect_request(id, request);
          done->set_value(request);
        })) {
      request = done->get_future().get();
    }
  }
  const auto connected = udp_endpoint(request.remote_address);
  std::lock_guard lock(mutex_);
  socket->connected = connected;
  return connected;
}

void SimFlowDivert::send_udp(FlowEndpointId id, const asio::ip::udp::endpoint& remote,
                             std::span<const std::uint8_t> data) {
  const auto socket = udp_socket(id);
  if (!socket) return;
  // The process's send passes the socket's flow controls first (it waits while they hold it).
  flow_controls_.transmit(false, id, false, data.size());
  asio::ip::udp::endpoint to = remote;
  bool filtering = false;
  {
    std::lock_guard lock(mutex_);
    // From here on rules, offloading and the handler see the connected address, not the one passed
    // in.
    if (socket->connected) to = *socket->connected;
    filtering = socket->filtering && !socket->offloaded.contains(to);
  }
  const std::uint32_t flag =
      match(17, kFlowDirectionOut, to.address(), to.port(), socket->info.process_id);
  if (flag & kFlowBlock) return;
  // A filtered datagram goes no further by itself: the handler must send it on with
  // udp_post_send(). Offloaded remotes and sockets with filtering off skip this, but the block
  // above still holds for them.
  if ((flag & kFlowFilter) && filtering) {
    std::vector<std::uint8_t> copy(data.begin(), data.end());
    if (dispatch(id, [id, record = udp_record(to), copy = std::move(copy)](FlowEventHandler* h) {
          if (h) h->udp_send(id, record, copy, kNoOptions);
        })) {
      return;
    }
  }
  transmit(socket, to, {data.begin(), data.end()});
}

void SimFlowDivert::transmit(const std::shared_ptr<UdpSocket>& socket,
                             const asio::ip::udp::endpoint& to, std::vector<std::uint8_t> data) {
  asio::ip::udp::endpoint target = to;
  if (!is_loopback(to.address())) {
    std::lock_guard lock(mutex_);
    const auto mapped = udp_map_.find(to);
    if (mapped == udp_map_.end()) {
      // No mapping, no route: the datagram is counted and dropped without an error.
      ++unroutable_;
      return;
    }
    target = mapped->second;
  }
  asio::ip::udp::endpoint source(flow_socket_address_ip(socket->info.local_address),
                                 flow_socket_address_port(socket->info.local_address));
  // The watcher sees the address before mapping. Sends that a rule blocks end earlier and do not
  // show up here.
  dispatch_ip(socket->id, true, udp_packet(source, to, data));
  asio::post(*io_, [socket, target, data = std::move(data)] {
    boost::system::error_code ignored;
    if (socket->real->is_open()) socket->real->send_to(asio::buffer(data), target, 0, ignored);
  });
}

// Keeps one receive pending at a time, because buffer and sender are reused by each. An abort or a
// closed socket ends the chain; other errors just start the next receive.
void SimFlowDivert::receive_next(const std::shared_ptr<UdpSocket>& socket) {
  socket->real->async_receive_from(
      asio::buffer(socket->buffer), socket->sender,
      [this, socket](const boost::system::error_code& error, std::size_t n) {
        if (error == asio::error::operation_aborted || !socket->real->is_open()) return;
        if (!error) {
          asio::ip::udp::endpoint from = socket->sender;
          {
            std::lock_guard lock(mutex_);
            for (const auto& [destination, loopback] : udp_map_) {
              // Turns the loopback peer back into the destination it stands for. If several
              // destinations share it, the first in the map's order wins.
              if (loopback == from) {
                from = destination;
                break;
              }
            }
          }
          // What arrives passes the socket's flow controls; while they hold it, this socket
          // reads nothing more (its later datagrams wait in the system's buffer, as behind a
          // slow link) and the other sockets go on.
          const auto wait = flow_controls_.charge(false, socket->id, true, n);
          if (wait > std::chrono::nanoseconds::zero()) {
            socket->pacer->expires_after(wait);
            // No receive is pending meanwhile, so buffer stays untouched. The error is not needed:
            // closing comes before cancelling, so a cancelled wait finds the socket closed.
            socket->pacer->async_wait([this, socket, from, n](const boost::system::error_code&) {
              if (!socket->real->is_open()) return;
              arrive(socket, from, {socket->buffer.begin(), socket->buffer.begin() + n});
              receive_next(socket);
            });
            return;
          }
          arrive(socket, from, {socket->buffer.begin(), socket->buffer.begin() + n});
        }
        receive_next(socket);
      });
}

// Hands in a datagram without a real peer. The caller's thread waits out the flow controls here,
// whereas receive_next() uses a timer so as not to stall io_.
void SimFlowDivert::deliver_udp(FlowEndpointId id, const asio::ip::udp::endpoint& from,
                                std::span<const std::uint8_t> data) {
  const auto socket = udp_socket(id);
  if (!socket) return;
  // What arrives for the socket passes its flow controls before the socket sees it.
  flow_controls_.transmit(false, id, true, data.size());
  arrive(socket, from, {data.begin(), data.end()});
}

void SimFlowDivert::arrive(const std::shared_ptr<UdpSocket>& socket,
                           const asio::ip::udp::endpoint& from, std::vector<std::uint8_t> data) {
  bool filtering = false;
  {
    std::lock_guard lock(mutex_);
    if (socket->closed) return;
    filtering = socket->filtering && !socket->offloaded.contains(from);
  }
  asio::ip::udp::endpoint local(flow_socket_address_ip(socket->info.local_address),
                                flow_socket_address_port(socket->info.local_address));
  // Done before the rules are asked, so the watcher also sees arrivals that are then blocked.
  dispatch_ip(socket->id, false, udp_packet(from, local, data));
  const std::uint32_t flag =
      match(17, kFlowDirectionIn, from.address(), from.port(), socket->info.process_id);
  if (flag & kFlowBlock) return;
  if ((flag & kFlowFilter) && filtering) {
    const FlowEndpointId id = socket->id;
    if (dispatch(id, [id, record = udp_record(from), data](FlowEventHandler* h) {
          if (h) h->udp_receive(id, record, data, kNoOptions);
        })) {
      return;
    }
  }
  to_inbox(socket, from, data);
}

void SimFlowDivert::to_inbox(const std::shared_ptr<UdpSocket>& socket,
                             const asio::ip::udp::endpoint& from,
                             std::span<const std::uint8_t> data) {
  {
    std::lock_guard lock(mutex_);
    if (socket->closed) return;
    socket->inbox.push_back({from, {data.begin(), data.end()}});
  }
  // Woken after the lock is free, a reader does not block on it again at once: one wake of the
  // reader's thread a datagram, not two.
  socket->inbox_cv.notify_all();
}

std::optional<SimFlowDivert::Datagram> SimFlowDivert::receive_udp(FlowEndpointId id,
                                                                  std::chrono::milliseconds wait) {
  const auto socket = udp_socket(id);
  if (!socket) return std::nullopt;
  std::unique_lock lock(mutex_);
  // A close wakes the reader as well. A datagram still in the inbox is then handed out; an empty
  // inbox, like a timeout, gives no value.
  if (!socket->inbox_cv.wait_for(lock, wait,
                                 [&] { return socket->closed || !socket->inbox.empty(); }) ||
      socket->inbox.empty()) {
    return std::nullopt;
  }
  Datagram datagram = std::move(socket->inbox.front());
  socket->inbox.pop_front();
  return datagram;
}

void SimFlowDivert::close_udp(FlowEndpointId id) {
  std::shared_ptr<UdpSocket> socket;
  {
    std::lock_guard lock(mutex_);
    const auto it = udp_.find(id);
    if (it == udp_.end()) return;
    socket = it->second;
    // The id is unknown from here on: a handler that still posts for it gets invalid_endpoint_id.
    udp_.erase(it);
    socket->closed = true;
    socket->inbox_cv.notify_all();
  }
  asio::post(*io_, [socket] {
    boost::system::error_code ignored;
    // Closed on the thread of io_, since an asio socket must not be used by two threads at once,
    // and before the cancel, because the pacer's handler checks for a closed socket.
    socket->real->close(ignored);
    socket->pacer->cancel();
  });
  dispatch(id, [id, info = socket->info](FlowEventHandler* h) {
    if (h) h->udp_closed(id, info);
  });
}

FlowStatus SimFlowDivert::udp_post_send(FlowEndpointId id, const FlowSocketAddress& remote,
                                        std::span<const std::uint8_t> data, FlowUdpOptions) {
  const auto socket = udp_socket(id);
  if (!socket) return FlowStatus::invalid_endpoint_id;
  ++posted_sends_;
  // Goes straight to transmit(), past rules, filtering and flow controls, so a datagram is not
  // shown to the handler again or charged twice. remote may differ from the original target.
  transmit(socket, udp_endpoint(remote), {data.begin(), data.end()});
  return FlowStatus::success;
}

FlowStatus SimFlowDivert::udp_post_receive(FlowEndpointId id, const FlowSocketAddress& remote,
                                           std::span<const std::uint8_t> data, FlowUdpOptions) {
  const auto socket = udp_socket(id);
  if (!socket) return FlowStatus::invalid_endpoint_id;
  ++posted_receives_;
  to_inbox(socket, udp_endpoint(remote), data);
  return FlowStatus::success;
}

FlowStatus SimFlowDivert::udp_disable_filtering(FlowEndpointId id) {
  const auto socket = udp_socket(id);
  if (!socket) return FlowStatus::invalid_endpoint_id;
  std::lock_guard lock(mutex_);
  // Affects what the handler is shown; block rules and the IP watcher stay in force.
  socket->filtering = false;
  return FlowStatus::success;
}

FlowStatus SimFlowDivert::udp_enable_filtering(FlowEndpointId id) {
  const auto socket = udp_socket(id);
  if (!socket) return FlowStatus::invalid_endpoint_id;
  std::lock_guard lock(mutex_);
  socket->filtering = true;
  socket->offloaded.clear();
  return FlowStatus::success;
}

FlowStatus SimFlowDivert::udp_add_remote_address_rule(FlowEndpointId id,
                                                      const asio::ip::address& address,
                                                      std::uint16_t port) {
  const auto socket = udp_socket(id);
  if (!socket) return FlowStatus::invalid_endpoint_id;
  std::lock_guard lock(mutex_);
  // Matches address and port exactly, for sends and arrivals alike. Adding the same remote twice
  // counts once.
  socket->offloaded.insert({address, port});
  return FlowStatus::success;
}

bool SimFlowDivert::udp_filtering_enabled(FlowEndpointId id) const {
  const auto socket = udp_socket(id);
  std::lock_guard lock(mutex_);
  return socket && socket->filtering;
}

std::size_t SimFlowDivert::udp_remote_address_rules(FlowEndpointId id) const {
  const auto socket = udp_socket(id);
  std::lock_guard lock(mutex_);
  return socket ? socket->offloaded.size() : 0;
}

void SimFlowDivert::inject_ip_packet(bool outbound, std::span<const std::uint8_t> packet) {
  // A new id each time spreads packets over the workers, so with several workers their order is
  // not assured.
  dispatch_ip(next_id_++, outbound, {packet.begin(), packet.end()});
}

// Builds the IP and UDP headers for the watcher; checksums stay zero. 100 bytes of payload over
// IPv4 give a UDP length of 108 and a packet of 128; over IPv6 the packet has 148.
std::vector<std::uint8_t> SimFlowDivert::udp_packet(const asio::ip::udp::endpoint& source,
                                                    const asio::ip::udp::endpoint& destination,
                                                    std::span<const std::uint8_t> payload) const {
  const bool v6 = source.address().is_v6() || destination.address().is_v6();
  const std::size_t ip_header = v6 ? 40 : 20;
  const std::size_t udp_length = 8 + payload.size();
  std::vector<std::uint8_t> packet(ip_header + udp_length);
  auto put16 = [&](std::size_t at, std::size_t value) {
    packet[at] = static_cast<std::uint8_t>(value >> 8);
    packet[at + 1] = static_cast<std::uint8_t>(value);
  };
  auto as_v6 = [](const asio::ip::address& address) {
    return address.is_v6() ? address.to_v6()
                           : asio::ip::make_address_v6(asio::ip::v4_mapped, address.to_v4());
  };
  if (v6) {
    packet[0] = 0x60;
    // The IPv6 length leaves out the 40 header bytes; the IPv4 one below includes its 20.
    put16(4, udp_length);
    packet[6] = 17;
    packet[7] = 64;
    const auto s = as_v6(source.address()).to_bytes();
    const auto d = as_v6(destination.address()).to_bytes();
    std::copy(s.begin(), s.end(), packet.begin() + 8);
    std::copy(d.begin(), d.end(), packet.begin() + 24);
  } else {
    packet[0] = 0x45;
    put16(2, packet.size());
    packet[8] = 64;
    packet[9] = 17;
    const auto s = source.address().to_v4().to_bytes();
    const auto d = destination.address().to_v4().to_bytes();
    std::copy(s.begin(), s.end(), packet.begin() + 12);
    std::copy(d.begin(), d.end(), packet.begin() + 16);
  }
  put16(ip_header, source.port());
  put16(ip_header + 2, destination.port());
  put16(ip_header + 4, udp_length);
  std::copy(payload.begin(), payload.end(), packet.begin() + ip_header + 8);
  return packet;
}

// Rounds alternate because work moves both ways: io_ hands arrivals to the workers, and a worker's
// post goes back to io_. One deadline covers all rounds. A datagram held by a pacer is not waited
// for. Called from a worker it would time out, as that worker is busy.
bool SimFlowDivert::wait_until_idle() {
  const auto give_up = std::chrono::steady_clock::now() + kDriverHelperWaitLimit;
  for (int round = 0; round < 3; ++round) {
    auto flushed = std::make_shared<std::promise<void>>();
    auto done = flushed->get_future();
    asio::post(*io_, [flushed] { flushed->set_value(); });
    if (done.wait_until(give_up) != std::future_status::ready) return false;
    std::unique_lock lock(mutex_);
    const bool idle = idle_cv_.wait_until(lock, give_up, [&] {
      return std::all_of(workers_.begin(), workers_.end(),
                         [](const auto& worker) { return worker->queue.empty() && !worker->busy; });
    });
    if (!idle) return false;
  }
  return true;
}
