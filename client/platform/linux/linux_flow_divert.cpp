#include "client/platform/linux/linux_flow_divert.h"

#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pthread.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "client/common/job_waits.h"
#include "client/log/log.h"
#include "client/platform/linux/flow_process_scanner.h"
#include "client/platform/linux/helper_ip_watch.h"
#include "client/platform/linux/helper_link.h"
#include "client/platform/linux/ip_packet_watcher.h"
#include "client/platform/linux/tcp_splicer.h"

namespace asio = boost::asio;
namespace vh = velquor_helper;

namespace {

// The driver version and extensions version that the capture expects of its flow-filter driver:
// this driver answers them while the helper speaks the program's protocol, and something else
// when the installed helper is of another version.
constexpr char kCompatibleVersion[] = "1.7.1.6";
constexpr int kCompatibleExtensions = 8;
constexpr std::size_t kMaxReplySockets = 1024;
// Datagrams one receive call takes: a game's burst arrives in one call, and a read that filled
// every slot is followed by another before the thread (or the program's loop) waits again.
constexpr std::size_t kDatagramsPerRead = 8;
constexpr std::size_t kLargestDatagram = 65536;
// Reads of one socket per wake of the divert's own thread, so that one busy socket cannot keep
// the others waiting.
constexpr std::size_t kReadsPerWake = 8;
// Sockets whose owner is being looked up at once, and what one of them may hold meanwhile (a
// lookup takes milliseconds; a game sends a few datagrams in that time).
constexpr std::size_t kMaxNewSockets = 256;
constexpr std::size_t kMaxHeldBytes = 256 * 1024;
// Events of the divert's own thread beside the routing sockets (0..5).
constexpr std::uint32_t kWakeEvent = 100;
constexpr std::uint32_t kHelperEvent = 101;
// Which transparent socket is which in the helper's reply.
enum Socket { kTcp4, kTcp6, kUdpOut4, kUdpOut6, kUdpIn4, kUdpIn6 };

thread_local FlowEndpointId t_sending = 0;
thread_local bool t_posted = false;
thread_local bool t_receiving = false;

asio::ip::address unmapped(asio::ip::address address) {
  if (address.is_v6() && address.to_v6().is_v4_mapped()) {
    return asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
  }
  return address;
}

bool from_sockaddr(const sockaddr_storage& storage, asio::ip::address& address,
                   std::uint16_t& port) {
  if (storage.ss_family == AF_INET) {
    const auto& in = reinterpret_cast<const sockaddr_in&>(storage);
    asio::ip::address_v4::bytes_type bytes;
    std::memcpy(bytes.data(), &in.sin_addr, 4);
    address = asio::ip::address_v4(bytes);
    port = ntohs(in.sin_port);
    return true;
  }
  if (storage.ss_family == AF_INET6) {
    const auto& in6 = reinterpret_cast<const sockaddr_in6&>(storage);
    asio::ip::address_v6::bytes_type bytes;
    std::memcpy(bytes.data(), &in6.sin6_addr, 16);
    address = unmapped(asio::ip::address_v6(bytes, in6.sin6_scope_id));
    port = ntohs(in6.sin6_port);
    return true;
  }
  return false;
}

socklen_t to_sockaddr(const asio::ip::address& address, std::uint16_t port,
                      sockaddr_storage& storage) {
  std::memset(&storage, 0, sizeof(storage));
  if (address.is_v4()) {
    auto& in = reinterpret_cast<sockaddr_in&>(storage);
    in.sin_family = AF_INET;
    in.sin_port = htons(port);
    const auto bytes = address.to_v4().to_bytes();
    std::memcpy(&in.sin_addr, bytes.data(), 4);
    return sizeof(in);
  }
  auto& in6 = reinterpret_cast<sockaddr_in6&>(storage);
  in6.sin6_family = AF_INET6;
  in6.sin6_port = htons(port);
  const auto bytes = address.to_v6().to_bytes();
  std::memcpy(&in6.sin6_addr, bytes.data(), 16);
  in6.sin6_scope_id = static_cast<std::uint32_t>(address.to_v6().scope_id());
  return sizeof(in6);
}

void reset_and_close(int fd) {
  linger abort{1, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &abort, sizeof(abort));
  ::close(fd);
}

std::string lower_case(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string file_name(const std::string& path) {
  const auto slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

struct LinuxFlowDivert::UdpSocket {
  FlowEndpointId id = 0;
  Endpoint local;
  FlowUdpConnInfo info;
};

struct LinuxFlowDivert::TcpConnection {
  FlowTcpConnInfo info;
};

LinuxFlowDivert::LinuxFlowDivert(std::shared_ptr<HelperLink> link)
    : LinuxFlowDivert(std::move(link), Options()) {}

LinuxFlowDivert::LinuxFlowDivert(std::shared_ptr<HelperLink> link, Options options)
    : link_(std::move(link)),
      options_(std::move(options)),
      flow_controls_(link_),
      owners_([this] { return cgroup_members(); }),
      helper_ip_watch_(std::make_unique<HelperIpWatch>(link_)) {}

LinuxFlowDivert::~LinuxFlowDivert() { release(); }

std::optional<std::string> LinuxFlowDivert::driver_version() {
  std::lock_guard lock(mutex_);
  if (!initialised_) return std::nullopt;
  if (helper_version_ == vh::kProtocolVersion) return std::string(kCompatibleVersion);
  return "helper protocol " + std::to_string(helper_version_);
}

int LinuxFlowDivert::extensions_version() {
  std::lock_guard lock(mutex_);
  return initialised_ && helper_version_ == vh::kProtocolVersion ? kCompatibleExtensions : 0;
}

std::string LinuxFlowDivert::failure_text() {
  std::lock_guard lock(mutex_);
  std::string text = failure_text_;
  const std::string shaping = flow_controls_.failure();
  if (!shaping.empty()) text += (text.empty() ? "" : " ") + shaping;
  return text;
}

bool LinuxFlowDivert::prepare_in_background(Preparation waiting, Preparation done) {
  return link_ && link_->connect_in_background(std::move(waiting), std::move(done));
}

void LinuxFlowDivert::cancel_preparation() {
  if (link_) link_->cancel_start();
}

void LinuxFlowDivert::set_process_filter(ProcessFilter filter) {
  std::lock_guard lock(mutex_);
  filter_ = std::move(filter);
}

bool LinuxFlowDivert::set_datagram_loop(std::shared_ptr<FlowDatagramLoop> loop) {
  std::lock_guard lock(mutex_);
  datagram_loop_ = std::move(loop);
  return true;
}

void LinuxFlowDivert::set_game_names(GameNames names) {
  std::lock_guard lock(mutex_);
  game_names_ = std::move(names);
}

void LinuxFlowDivert::selection_changed(std::function<void()> steered) {
  bool steering = false;
  {
    std::lock_guard lock(mutex_);
    steering = initialised_ && scanner_;
  }
  if (!steering) {
    if (steered) steered();
    return;
  }
  // Processes seen long ago may be selected now: the scan that reads them again comes at once, on
  // the scanner's thread, and hands the helper the new names after it; `steered` follows that
  // scan's moves there. The caller (the window's thread) never waits for the helper.
  scanner_->look_again(std::move(steered));
}

void LinuxFlowDivert::give_game_names() {
  GameNames source;
  {
    std::lock_guard lock(mutex_);
    if (lost_ || !initialised_) return;
    source = game_names_;
  }
  std::vector<std::string> names = source ? source() : std::vector<std::string>();
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  {
    std::lock_guard lock(mutex_);
    if (names_given_ == names) return;
    names_given_ = names;
  }
  // Other names, other processes selected: among those seen long ago too.
  if (scanner_) scanner_->look_again();
  const HelperLink::Result result =
      link_->call(vh::Command::set_game_names, vh::encode_game_names(names));
  // A helper without socket programs still steers a game once it is found.
  if (!result.ok() && log_exists()) {
    log_warning("[FlowDivert] Games' sockets are not steered from their birth: " +
                HelperLink::explain(result));
  }
}

FlowStatus LinuxFlowDivert::init(FlowEventHandler& handler) {
  std::lock_guard lock(mutex_);
  if (initialised_) return FlowStatus::fail;
  failure_text_.clear();
  if (!link_) {
    failure_text_ = "Routing games needs velquor-helper, which this program was built without.";
    return FlowStatus::fail;
  }
  loop_ = datagram_loop_;
  epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
  wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  epoll_event event{};
  event.events = EPOLLIN;
  event.data.u32 = kWakeEvent;
  ::epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &event);
  handler_waiting_ = &handler;
  std::string why = start_routing_locked();
  handler_waiting_ = nullptr;
  if (!why.empty()) {
    failure_text_ = std::move(why);
    loop_.reset();
    ::close(epoll_);
    ::close(wake_);
    epoll_ = wake_ = -1;
    return FlowStatus::fail;
  }
  link_->set_notice_waiting([this] { wake(); });

  handler_ = &handler;
  initialised_ = true;
  stopping_ = false;
  splicer_ = std::make_unique<TcpSplicer>(
      TcpSplicer::Callbacks{[this](std::uint64_t id, bool ok) {
                              std::shared_ptr<TcpConnection> connection;
                              {
                                std::lock_guard guard(mutex_);
                                const auto it = tcp_.find(id);
                                if (it != tcp_.end()) connection = it->second;
                              }
                              if (ok && connection && handler_)
                                handler_->tcp_connected(id, connection->info);
                            },
                            [this](std::uint64_t id) {
                              std::shared_ptr<TcpConnection> connection;
                              {
                                std::lock_guard guard(mutex_);
                                const auto it = tcp_.find(id);
                                if (it == tcp_.end()) return;
                                connection = it->second;
                                tcp_.erase(it);
                              }
                              flow_controls_.forget(true, id);
                              if (handler_) handler_->tcp_closed(id, connection->info);
                            },
                            [this](std::uint64_t id, std::uint64_t up, std::uint64_t down) {
                              flow_controls_.count(true, id, down, up);
                            }});
  scanner_ = std::make_unique<FlowProcessScanner>(
      FlowProcessScanner::Callbacks{
          [this](std::uint32_t pid, const std::string& path) {
            ProcessFilter filter;
            {
              std::lock_guard guard(mutex_);
              filter = filter_;
            }
            return filter && filter(pid, path);
          },
          [this](std::uint32_t pid, const std::string& path) { return move_process(pid, path); },
          [this](std::uint32_t pid) { return release_process(pid); },
          [this] {
            give_game_names();
            sweep_closed_sockets();
            resume_once_steered();
          }},
      FlowProcessScanner::Timing{.pass = options_.scan_interval,
                                 .everything = options_.rescan_interval},
      options_.proc_root);
  lookups_stopping_ = false;
  lookup_thread_ = std::thread([this] { look_up_owners(); });
  thread_ = std::thread([this] { run(); });
  scanner_->start();
  return FlowStatus::success;
}

std::string LinuxFlowDivert::start_routing_locked() {
  FlowEventHandler* waiting_one = handler_waiting_;
  const auto waiting = [waiting_one](const std::string& what) {
    if (waiting_one) waiting_one->driver_waiting(what);
  };
  if (std::string error = link_->connect(waiting); !error.empty()) {
    last_error_ = ECONNREFUSED;
    return error;
  }
  helper_version_ = link_->helper_version();
  HelperLink::Result started = link_->call(vh::Command::routing_start);
  const auto reply = vh::body_as<vh::RoutingStartReply>(started.payload);
  if (!started.ok() || !reply || started.fds.size() != fds_.size()) {
    for (int fd : started.fds) ::close(fd);
    last_error_ = started.detail;
    return started.ok() ? "The helper's answer was incomplete." : HelperLink::explain(started);
  }
  names_given_.reset();
  cgroup_folder_.assign(reply->cgroup_folder,
                        strnlen(reply->cgroup_folder, sizeof(reply->cgroup_folder)));
  for (std::size_t i = 0; i < fds_.size(); ++i) {
    fds_[i] = started.fds[i];
    ::fcntl(fds_[i], F_SETFL, ::fcntl(fds_[i], F_GETFL) | O_NONBLOCK);
    const bool datagrams = i != kTcp4 && i != kTcp6;
    // The program's loop carries each datagram on where it reads it: no hand-over per datagram
    // from this object's thread to the loop's.
    const int given = datagrams && loop_ ? ::fcntl(fds_[i], F_DUPFD_CLOEXEC, 0) : -1;
    if (given >= 0) {
      const int fd = fds_[i];
      const bool outbound = i == kUdpOut4 || i == kUdpOut6;
      if (loop_->watch(given, [this, fd, outbound] { return receive_datagrams(fd, outbound); })) {
        loop_fds_[i] = given;
        continue;
      }
      // A loop that cannot wait on it leaves the socket to this object's own thread.
      ::close(given);
    }
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.u32 = static_cast<std::uint32_t>(i);
    ::epoll_ctl(epoll_, EPOLL_CTL_ADD, fds_[i], &event);
  }
  // The helper's notices (a program started) and the end of its connection (it is gone).
  link_fd_ = link_->watch(epoll_, EPOLLIN | EPOLLRDHUP | EPOLLET, kHelperEvent);
  return {};
}

void LinuxFlowDivert::forget_datagram_sockets() {
  std::array<int, 6> given;
  std::shared_ptr<FlowDatagramLoop> loop;
  {
    std::lock_guard lock(mutex_);
    given = loop_fds_;
    loop_fds_.fill(-1);
    loop = loop_;
  }
  if (!loop) return;
  for (int descriptor : given) {
    if (descriptor >= 0) loop->forget(descriptor);
  }
}

void LinuxFlowDivert::close_routing_sockets_locked() {
  // The loop's reads end first (forget_datagram_sockets): none may find its socket closed.
  for (int& fd : fds_) {
    if (fd >= 0) {
      ::epoll_ctl(epoll_, EPOLL_CTL_DEL, fd, nullptr);
      ::close(fd);
    }
    fd = -1;
  }
  // The link closes its connection itself when the helper goes: only one still open is taken out.
  if (link_fd_ >= 0) link_->unwatch(epoll_, link_fd_);
  link_fd_ = -1;
  for (int& descriptor : loop_fds_) {
    // Given to a loop but not forgotten: only where no read can be running any more.
    if (descriptor >= 0 && loop_) loop_->forget(descriptor);
    descriptor = -1;
  }
  for (auto& [flow, fd] : reply_sockets_) ::close(fd);
  reply_sockets_.clear();
  cgroup_folder_.clear();
  // A new helper, or a new start, holds no rules yet.
  rules_given_.clear();
}

void LinuxFlowDivert::helper_notices() {
  const HelperLink::Notices notices = link_->take_notices();
  if (scanner_) {
    for (std::uint32_t pid : notices.started) scanner_->consider(pid);
  }
  if (notices.lost) helper_lost();
}

void LinuxFlowDivert::helper_lost() {
  if (log_exists()) log_error("[FlowDivert] The helper is gone: nothing is routed until a new one");
  forget_datagram_sockets();
  std::vector<std::shared_ptr<UdpSocket>> sockets;
  FlowEventHandler* handler = nullptr;
  {
    std::lock_guard lock(mutex_);
    if (lost_) return;
    lost_ = true;
    handler = handler_;
    close_routing_sockets_locked();
    for (const auto& [id, socket] : udp_by_id_) sockets.push_back(socket);
    udp_by_id_.clear();
    udp_by_endpoint_.clear();
    lookups_.clear();
    new_sockets_.clear();
  }
  if (scanner_) scanner_->forget_moved();
  flow_controls_.reset();
  // Only the starts from here on are this loss's to report.
  resume_failures_seen_ = link_->failed_starts();
  resume_waiting_.clear();
  resume_refusal_told_.clear();
  rules_refusal_told_.clear();
  resume_unsteered_ = false;
  if (!handler) return;
  for (const auto& socket : sockets) {
    flow_controls_.forget(false, socket->id);
    handler->udp_closed(socket->id, socket->info);
  }
  handler->driver_interrupted(
      QCoreApplication::translate(
          "LinuxFlowDivert",
          "The privileged helper velquor-helper has ended, and with it the routing of games.")
          .toStdString());
}

void LinuxFlowDivert::try_resume() {
  FlowEventHandler* handler = nullptr;
  {
    std::lock_guard lock(mutex_);
    if (!lost_ || stopping_) return;
    handler = handler_;
  }
  // What the system asks for the new helper's start, each time that changes.
  if (std::string asked = link_->start_waiting(); asked != resume_waiting_) {
    resume_waiting_ = std::move(asked);
    if (handler && !resume_waiting_.empty()) {
      handler->driver_waiting(resume_waiting_);
      // The window now says what the start waits for: its refusal is to be said again.
      resume_refusal_told_.clear();
    }
  }
  // A new helper's start waits for the password on the link's thread, never on this one, which
  // release() waits for, nor under this object's lock: a later look finds the helper it started.
  if (link_->connect_in_background(
          [](const std::string& what) {
            if (log_exists()) log_info("[FlowDivert] " + what);
          },
          {})) {
    return;
  }
  std::vector<FlowRule> rules;
  std::string refused;
  {
    std::lock_guard lock(mutex_);
    if (!lost_ || stopping_) return;
    if (std::string why = start_routing_locked(); !why.empty()) {
      if (log_exists() && why != last_resume_failure_) {
        log_warning("[FlowDivert] No new helper yet: " + why);
      }
      // A start that was refused or failed is told with its reason and the next try, once for
      // each reason: the retry goes on, and one that fails as the last did says nothing new
      // (the window's state is that refusal's already).
      const std::uint64_t failed = link_->failed_starts();
      if (failed != resume_failures_seen_ && why != resume_refusal_told_) {
        resume_refusal_told_ = why;
        const auto retry =
            std::chrono::duration_cast<std::chrono::seconds>(link_->options().start_retry);
        refused = QCoreApplication::translate("LinuxFlowDivert",
                                              "A new helper could not be started: %1 Velquor "
                                              "tries again in %2 s.")
                      .arg(QString::fromStdString(why))
                      .arg(std::max<std::int64_t>(retry.count(), 1))
                      .toStdString();
      }
      resume_failures_seen_ = failed;
      last_resume_failure_ = std::move(why);
      if (refused.empty()) return;
    } else {
      lost_ = false;
      last_resume_failure_.clear();
      resume_refusal_told_.clear();
      // Group numbers are given anew with the rules.
      group_names_.clear();
      rules = rules_;
    }
  }
  if (!refused.empty()) {
    if (handler) handler->driver_resume_refused(refused);
    return;
  }
  if (set_rules(rules) != FlowStatus::success) {
    forget_datagram_sockets();
    std::string why;
    {
      std::lock_guard lock(mutex_);
      close_routing_sockets_locked();
      link_->disconnect();
      lost_ = true;
      why = rules_refusal_;
    }
    // The window says why routing is still not back, and that it is tried again: once for each
    // reason, not at every try.
    if (why == rules_refusal_told_) return;
    rules_refusal_told_ = why;
    if (handler) {
      handler->driver_resume_refused(
          QCoreApplication::translate("LinuxFlowDivert",
                                      "A new helper started but refused the routing rules: %1 "
                                      "Velquor tries again.")
              .arg(QString::fromStdString(why))
              .toStdString());
    }
    return;
  }
  rules_refusal_told_.clear();
  if (log_exists()) log_info("[FlowDivert] A new helper has taken over");
  // Every selected game is moved again, those whose moves failed while no helper ran too: the
  // new helper marks the sockets they made meanwhile, as at a first move.
  std::string unsteered;
  if (scanner_) {
    scanner_->forget_moved();
    scanner_->scan_now();
    unsteered = refused_games_text(scanner_->refused());
  }
  if (!handler) return;
  if (unsteered.empty()) {
    handler->driver_resumed();
  } else {
    resume_unsteered_ = true;
    handler->driver_resume_refused(unsteered);
  }
}

void LinuxFlowDivert::resume_once_steered() {
  if (!resume_unsteered_ || lost_ || !scanner_) return;
  // The games the new helper refused have ended or are no longer selected.
  if (!refused_games_text(scanner_->refused()).empty()) return;
  resume_unsteered_ = false;
  FlowEventHandler* handler = nullptr;
  {
    std::lock_guard lock(mutex_);
    handler = handler_;
  }
  if (handler) handler->driver_resumed();
}

std::string LinuxFlowDivert::refused_games_text(const std::set<std::uint32_t>& refused) {
  std::string games;
  for (std::uint32_t pid : refused) {
    // One that ended since is no game left unrouted.
    const std::string path = process_image_path(pid, options_.proc_root);
    if (path.empty()) continue;
    games += (games.empty() ? "" : ", ") + file_name(path) + " (" + std::to_string(pid) + ")";
  }
  if (games.empty()) return {};
  std::string why;
  {
    std::lock_guard lock(mutex_);
    why = move_refusal_;
  }
  return QCoreApplication::translate("LinuxFlowDivert",
                                     "A new helper has taken over, but it refused to route %1: "
                                     "%2")
      .arg(QString::fromStdString(games), QString::fromStdString(why))
      .toStdString();
}

void LinuxFlowDivert::release() {
  set_ip_event_handler(nullptr);
  {
    std::lock_guard lock(mutex_);
    if (!initialised_) return;
  }
  // Routing goes off: a new helper's password question, still asked, goes with it.
  if (lost_) link_->cancel_start();
  // The threads that call the handler end first.
  if (scanner_) scanner_->stop();
  stopping_ = true;
  wake();
  join_thread(thread_);
  // A look for a new helper that had begun before stopping_ was set may have asked for a start
  // after the call-off above: now no look is left to ask for another.
  if (lost_) link_->cancel_start();
  forget_datagram_sockets();
  // After the reads: none holds a datagram for a lookup any more.
  stop_lookups();
  if (splicer_) splicer_->stop();
  std::lock_guard lock(mutex_);
  handler_ = nullptr;
  loop_.reset();
  initialised_ = false;
  // The helper removes its table, route and control groups (the processes go back where they
  // came from) and its classes.
  flow_controls_.reset();
  link_->call(vh::Command::routing_stop);
  link_->set_notice_waiting({});
  close_routing_sockets_locked();
  lost_ = false;
  rules_.clear();
  if (epoll_ >= 0) ::close(epoll_);
  if (wake_ >= 0) ::close(wake_);
  epoll_ = wake_ = -1;
  udp_by_endpoint_.clear();
  udp_by_id_.clear();
  tcp_.clear();
  group_names_.clear();
  scanner_.reset();
  splicer_.reset();
}

void LinuxFlowDivert::wake() {
  if (wake_ < 0) return;
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t written = ::write(wake_, &one, sizeof(one));
}

FlowStatus LinuxFlowDivert::status_of(bool ok) {
  return ok ? FlowStatus::success : FlowStatus::fail;
}

FlowStatus LinuxFlowDivert::set_rules(std::span<const FlowRule> rules) {
  std::vector<vh::RuleRecord> records;
  std::vector<std::string> names;
  {
    std::lock_guard lock(mutex_);
    if (!initialised_) return FlowStatus::not_initialized;
    names = group_names_;
  }
  for (const FlowRule& rule : rules) {
    // IP packets are watched apart (set_ip_event_handler): such a rule steers nothing.
    const std::uint32_t flags = rule.filtering_flag;
    const bool watch_only =
        (flags & (kFlowFilterAsIpPackets | kFlowReadOnly)) != 0 &&
        (flags & (kFlowBlock | kFlowFilter | kFlowIndicateConnectRequests)) == 0;
    if (watch_only) continue;
    vh::RuleRecord record;
    record.protocol = rule.protocol;
    record.direction = rule.direction;
    record.family = rule.family == kFlowFamilyIpv4 ? 4 : rule.family == kFlowFamilyIpv6 ? 6 : 0;
    record.port = rule.remote_port;
    if (record.port != 0 && record.protocol == 0) continue;
    if (rule.remote_address) {
      const asio::ip::address& address = *rule.remote_address;
      if (record.family == 0) record.family = address.is_v4() ? 4 : 6;
      if ((record.family == 4) != address.is_v4()) continue;
      record.has_address = 1;
      if (address.is_v4()) {
        const auto bytes = address.to_v4().to_bytes();
        std::copy(bytes.begin(), bytes.end(), record.address.begin());
      } else {
        record.address = address.to_v6().to_bytes();
      }
    }
    if (!rule.process_name.empty()) {
      const std::string name = lower_case(rule.process_name);
      auto it = std::find(names.begin(), names.end(), name);
      if (it == names.end()) {
        if (names.size() + 1 >= vh::kMaxGroups) continue;
        names.push_back(name);
        it = std::prev(names.end());
      }
      record.group = static_cast<std::uint8_t>(std::distance(names.begin(), it) + 1);
    }
    if (flags & kFlowBlock) {
      record.action = static_cast<std::uint8_t>(vh::RuleAction::block);
    } else if (flags & (kFlowFilter | kFlowIndicateConnectRequests)) {
      record.action = static_cast<std::uint8_t>(vh::RuleAction::divert);
    } else {
      record.action = static_cast<std::uint8_t>(vh::RuleAction::allow);
    }
    records.push_back(record);
  }
  std::vector<std::uint8_t> encoded = vh::encode_rules(records);
  bool given = false;
  {
    // Only a watcher of IP packets came or went (the game-request form watches them): the helper
    // holds these rules already, and is not asked (nor waited for) again.
    std::lock_guard lock(mutex_);
    given = encoded == rules_given_ && names == group_names_;
  }
  if (!given) {
    const HelperLink::Result result = link_->call(vh::Command::set_rules, encoded);
    if (!result.ok()) {
      last_error_ = result.detail;
      const std::string why = HelperLink::explain(result);
      if (log_exists()) log_error("[FlowDivert] Rules refused: " + why);
      std::lock_guard lock(mutex_);
      rules_refusal_ = why;
      failure_text_ = why;
      return FlowStatus::fail;
    }
  }
  std::lock_guard lock(mutex_);
  rules_given_ = std::move(encoded);
  group_names_ = std::move(names);
  // A new helper is given the same list.
  rules_.assign(rules.begin(), rules.end());
  return FlowStatus::success;
}

FlowStatus LinuxFlowDivert::set_ip_event_handler(FlowIpEventHandler* handler) {
  std::lock_guard lock(ip_watch_mutex_);
  if (handler && ip_watcher_ && &ip_watcher_->handler() == handler) return FlowStatus::success;
  if (handler && helper_ip_watch_->handler() == handler) {
    // The helper's refusal, where there is one, is told again.
    helper_ip_watch_->watch(handler);
    return FlowStatus::success;
  }
  // The old watcher's calls end first.
  ip_watcher_.reset();
  helper_ip_watch_->watch(nullptr);
  if (!handler) return FlowStatus::success;
  // The packets are watched apart from the routing, read only: none of them passes the program.
  std::string refused;
  ip_watcher_ = IpPacketWatcher::start(*handler, refused);
  if (ip_watcher_) return FlowStatus::success;
  // A program without CAP_NET_RAW (a user's) has the helper read the packets of its own
  // sockets; the handler hears whether it does once the helper has answered.
  if (log_exists()) {
    log_info("[FlowDivert] No packet socket (" + refused +
             "): the helper is asked for the packets of this user's own sockets");
  }
  helper_ip_watch_->watch(handler);
  return FlowStatus::success;
}

std::string LinuxFlowDivert::ip_events_failure_text() {
  std::lock_guard lock(ip_watch_mutex_);
  return ip_watcher_ ? std::string() : helper_ip_watch_->refusal();
}

std::string LinuxFlowDivert::process_path(std::uint32_t pid) {
  return process_image_path(pid, options_.proc_root);
}

std::uint8_t LinuxFlowDivert::group_of(const std::string& path) const {
  const std::string name = lower_case(file_name(path));
  std::lock_guard lock(mutex_);
  const auto it = std::find(group_names_.begin(), group_names_.end(), name);
  return it == group_names_.end()
             ? 0
             : static_cast<std::uint8_t>(std::distance(group_names_.begin(), it) + 1);
}

std::vector<std::uint32_t> LinuxFlowDivert::cgroup_members() const {
  std::string folder;
  {
    std::lock_guard lock(mutex_);
    folder = cgroup_folder_;
  }
  std::vector<std::uint32_t> pids;
  if (folder.empty()) return pids;
  auto read = [&](const std::string& path) {
    std::ifstream in(path + "/cgroup.procs");
    unsigned long pid = 0;
    while (in >> pid) pids.push_back(static_cast<std::uint32_t>(pid));
  };
  read(folder);
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (dirent* entry = ::readdir(dir)) {
      if (entry->d_type == DT_DIR && entry->d_name[0] == 'g') read(folder + "/" + entry->d_name);
    }
    ::closedir(dir);
  }
  return pids;
}

bool LinuxFlowDivert::move_process(std::uint32_t pid, const std::string& path) {
  vh::ProcessBody body;
  body.pid = pid;
  body.group = group_of(path);
  const HelperLink::Result result = link_->call(vh::Command::move_process, vh::bytes_of(body));
  if (!result.ok()) {
    const std::string why = HelperLink::explain(result);
    if (log_exists()) {
      log_warning("[FlowDivert] Process " + std::to_string(pid) + " (" + path +
                  ") cannot be steered: " + why);
    }
    std::lock_guard lock(mutex_);
    move_refusal_ = why;
    return false;
  }
  if (log_exists()) {
    log_info("[FlowDivert] Steering process " + std::to_string(pid) + " (" + path + ")");
  }
  // What it made before the move the helper has marked: those flows are steered as well.
  return true;
}

bool LinuxFlowDivert::release_process(std::uint32_t pid) {
  vh::ProcessBody body;
  body.pid = pid;
  // A helper's answer ends the matter, whatever it is (one that never had the process has
  // nothing of it to give back), once its routing has started: a new one takes up its
  // predecessor's group only then.
  const HelperLink::Result result = link_->call(vh::Command::release_process, vh::bytes_of(body));
  return result.answered && result.status != vh::Status::not_started;
}

std::set<std::uint32_t> LinuxFlowDivert::steered_processes() const {
  return scanner_ ? scanner_->moved() : std::set<std::uint32_t>();
}

std::size_t LinuxFlowDivert::udp_sockets() const {
  std::lock_guard lock(mutex_);
  return udp_by_id_.size();
}

std::size_t LinuxFlowDivert::tcp_connections() const {
  std::lock_guard lock(mutex_);
  return tcp_.size();
}

LinuxFlowDivert::Counters LinuxFlowDivert::counters() const {
  Counters counters;
  counters.wakeups = wakeups_.load();
  counters.receive_calls = receive_calls_.load();
  counters.datagrams = datagrams_.load();
  counters.answers = answers_.load();
  return counters;
}

void LinuxFlowDivert::scan_now() {
  sweep_asked_ = true;
  if (scanner_) scanner_->scan_now();
}

void LinuxFlowDivert::run() {
  ::pthread_setname_np(::pthread_self(), "vq-flow-divert");
  epoll_event events[8];
  while (!stopping_) {
    // Without a helper only wake-ups come: a new one is looked for every half second. With one,
    // the thread sleeps until a flow, a notice or the stop wakes it (lost_ is set only here).
    const int n = ::epoll_wait(epoll_, events, 8, lost_ ? 500 : -1);
    wakeups_.fetch_add(1, std::memory_order_relaxed);
    if (lost_ &&
        std::chrono::steady_clock::now() - last_resume_try_ >= std::chrono::milliseconds(500)) {
      last_resume_try_ = std::chrono::steady_clock::now();
      try_resume();
    }
    for (int i = 0; i < n && !stopping_; ++i) {
      const std::uint32_t which = events[i].data.u32;
      if (which == kWakeEvent || which == kHelperEvent) {
        if (which == kWakeEvent) {
          std::uint64_t value;
          [[maybe_unused]] const ssize_t read = ::read(wake_, &value, sizeof(value));
        }
        if (!lost_) helper_notices();
        continue;
      }
      switch (which) {
        case kTcp4:
        case kTcp6:
          accept_connections(fds_[which]);
          break;
        default: {
          // Level-triggered: what a wake leaves queued wakes the thread again at once.
          const bool outbound = which == kUdpOut4 || which == kUdpOut6;
          for (std::size_t read = 0; read < kReadsPerWake; ++read) {
            if (receive_datagrams(fds_[which], outbound)) break;
          }
          break;
        }
      }
    }
  }
}

void LinuxFlowDivert::accept_connections(int listener) {
  for (;;) {
    const int fd = ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) return;
    try {
      handle_connection(fd);
    } catch (const std::exception& error) {
      reset_and_close(fd);
      if (log_exists())
        log_error(std::string("[FlowDivert] Connection not handled: ") + error.what());
    }
  }
}

void LinuxFlowDivert::handle_connection(int fd) {
  sockaddr_storage local{}, peer{};
  socklen_t local_length = sizeof(local), peer_length = sizeof(peer);
  Endpoint server, process;
  if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &local_length) != 0 ||
      ::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peer_length) != 0 ||
      !from_sockaddr(local, server.address, server.port) ||
      !from_sockaddr(peer, process.address, process.port)) {
    reset_and_close(fd);
    return;
  }
  auto connection = std::make_shared<TcpConnection>();
  FlowTcpConnInfo& info = connection->info;
  const FlowEndpointId id = next_id_++;
  info.direction = kFlowDirectionOut;
  info.family = server.address.is_v4() ? kFlowFamilyIpv4 : kFlowFamilyIpv6;
  info.local_address = make_flow_socket_address(process.address, process.port);
  info.remote_address = make_flow_socket_address(server.address, server.port);
  info.process_id = owners_.tcp_owner(process.address, process.port, server.address, server.port);
  FlowEventHandler* handler = nullptr;
  {
    std::lock_guard lock(mutex_);
    handler = handler_;
    tcp_[id] = connection;
  }
  if (!handler) {
    reset_and_close(fd);
    return;
  }
  handler->tcp_connect_request(id, info);
  auto forget = [&] {
    {
      std::lock_guard lock(mutex_);
      tcp_.erase(id);
    }
    flow_controls_.forget(true, id);
    handler->tcp_closed(id, info);
  };
  if (info.filtering_flag & kFlowBlock) {
    reset_and_close(fd);
    forget();
    return;
  }
  const asio::ip::address target = unmapped(flow_socket_address_ip(info.remote_address));
  const std::uint16_t target_port = flow_socket_address_port(info.remote_address);
  const int onward =
      ::socket(target.is_v4() ? AF_INET : AF_INET6, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (onward < 0) {
    reset_and_close(fd);
    forget();
    return;
  }
  const int on = 1;
  ::setsockopt(onward, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
  sockaddr_storage bind_to;
  const bool local_server = target.is_loopback();
  if (local_server) {
    // The local server finds the flow by the process's port: the connection comes from it.
    socklen_t length = to_sockaddr(target, process.port, bind_to);
    if (::bind(onward, reinterpret_cast<sockaddr*>(&bind_to), length) != 0) {
      if (log_exists()) {
        log_warning("[FlowDivert] Port " + std::to_string(process.port) +
                    " is taken on loopback: the local server will not know the connection");
      }
      length = to_sockaddr(target, 0, bind_to);
      ::bind(onward, reinterpret_cast<sockaddr*>(&bind_to), length);
    }
  }
  sockaddr_storage to;
  const socklen_t to_length = to_sockaddr(target, target_port, to);
  if (::connect(onward, reinterpret_cast<sockaddr*>(&to), to_length) != 0 && errno != EINPROGRESS) {
    ::close(onward);
    reset_and_close(fd);
    forget();
    return;
  }
  if (!local_server) {
    // The onward connection carries the endpoint's bytes on the uplink: it goes into the
    // endpoint's class (its first segment, already sent, aside).
    sockaddr_storage bound{};
    socklen_t bound_length = sizeof(bound);
    Endpoint leg;
    if (::getsockname(onward, reinterpret_cast<sockaddr*>(&bound), &bound_length) == 0 &&
        from_sockaddr(bound, leg.address, leg.port)) {
      HelperFlowControls::Leg flow;
      flow.tcp = true;
      flow.local = leg.address;
      flow.local_port = leg.port;
      flow.remote = target;
      flow.remote_port = target_port;
      flow_controls_.set_leg(true, id, flow);
    }
  }
  // What goes to the local server is carried by the program itself: its bytes count for the
  // endpoint's flow control.
  splicer_->add(id, fd, onward, local_server);
}

std::shared_ptr<LinuxFlowDivert::UdpSocket> LinuxFlowDivert::udp_socket(FlowEndpointId id) const {
  std::lock_guard lock(mutex_);
  const auto it = udp_by_id_.find(id);
  return it == udp_by_id_.end() ? nullptr : it->second;
}

void LinuxFlowDivert::hand_on(FlowEventHandler& handler, const Endpoint& local,
                              const Endpoint& remote, bool outbound,
                              std::span<const std::uint8_t> data) {
  std::shared_ptr<UdpSocket> socket;
  {
    std::lock_guard lock(mutex_);
    auto waiting = new_sockets_.find(local);
    if (waiting == new_sockets_.end()) {
      const auto known = udp_by_endpoint_.find(local);
      if (known != udp_by_endpoint_.end()) {
        socket = known->second;
      } else {
        // Lost like any datagram the network drops, never passed by another way.
        if (lookups_stopping_ || new_sockets_.size() >= kMaxNewSockets) return;
        waiting = new_sockets_.emplace(local, std::make_shared<NewSocket>()).first;
        lookups_.push_back(local);
        lookup_wake_.notify_one();
      }
    }
    if (!socket) {
      NewSocket& held = *waiting->second;
      if (held.held_bytes + data.size() > kMaxHeldBytes) return;
      held.held.push_back(HeldDatagram{outbound, remote, {data.begin(), data.end()}});
      held.held_bytes += data.size();
      return;
    }
  }
  deliver(handler, *socket, remote, outbound, data);
}

void LinuxFlowDivert::deliver(FlowEventHandler& handler, const UdpSocket& socket,
                              const Endpoint& remote, bool outbound,
                              std::span<const std::uint8_t> data) {
  const FlowSocketAddress remote_address = make_flow_socket_address(remote.address, remote.port);
  if (outbound) {
    t_sending = socket.id;
    t_posted = false;
    handler.udp_send(socket.id, remote_address, data, {});
    // Not posted: it went to the local server (or was dropped), carried by the program.
    if (!t_posted) flow_controls_.count(false, socket.id, 0, data.size());
    t_sending = 0;
  } else {
    t_receiving = true;
    handler.udp_receive(socket.id, remote_address, data, {});
    t_receiving = false;
  }
}

void LinuxFlowDivert::look_up_owners() {
  ::pthread_setname_np(::pthread_self(), "vq-udp-owners");
  std::unique_lock lock(mutex_);
  for (;;) {
    lookup_wake_.wait(lock, [this] { return lookups_stopping_ || !lookups_.empty(); });
    if (lookups_stopping_) return;
    const Endpoint local = lookups_.front();
    lookups_.pop_front();
    lock.unlock();
    settle_new_socket(local);
    lock.lock();
  }
}

void LinuxFlowDivert::settle_new_socket(const Endpoint& local) {
  {
    std::lock_guard lock(mutex_);
    // Forgotten since it was asked for (its helper went): nothing to look up.
    if (!new_sockets_.count(local)) return;
  }
  if (options_.owner_lookup_started) options_.owner_lookup_started();
  auto socket = std::make_shared<UdpSocket>();
  socket->id = next_id_++;
  socket->local = local;
  socket->info.family = local.address.is_v4() ? kFlowFamilyIpv4 : kFlowFamilyIpv6;
  socket->info.local_address = make_flow_socket_address(local.address, local.port);
  socket->info.process_id = owners_.udp_owner(local.address, local.port);
  FlowEventHandler* handler = nullptr;
  bool created = false;
  {
    std::lock_guard lock(mutex_);
    handler = handler_;
    // Routing stopped or its helper went meanwhile: what it held goes with it.
    if (!handler || !new_sockets_.count(local)) return;
    const auto [it, inserted] = udp_by_endpoint_.emplace(local, socket);
    if (inserted) {
      udp_by_id_[socket->id] = socket;
      created = true;
    } else {
      socket = it->second;
    }
  }
  if (created) {
    HelperFlowControls::Leg leg;
    leg.local = local.address;
    leg.local_port = local.port;
    flow_controls_.set_leg(false, socket->id, leg);
    handler->udp_created(socket->id, socket->info);
  }
  // The held datagrams in their order; one that comes meanwhile joins them, until none is left
  // and the socket's datagrams go on where they are read.
  for (;;) {
    HeldDatagram datagram;
    {
      std::lock_guard lock(mutex_);
      const auto it = new_sockets_.find(local);
      if (it == new_sockets_.end()) return;
      if (it->second->held.empty()) {
        new_sockets_.erase(it);
        return;
      }
      datagram = std::move(it->second->held.front());
      it->second->held.pop_front();
      it->second->held_bytes -= datagram.data.size();
    }
    deliver(*handler, *socket, datagram.remote, datagram.outbound, datagram.data);
  }
}

void LinuxFlowDivert::stop_lookups() {
  {
    std::lock_guard lock(mutex_);
    lookups_stopping_ = true;
    lookups_.clear();
    new_sockets_.clear();
  }
  lookup_wake_.notify_all();
  join_thread(lookup_thread_);
}

bool LinuxFlowDivert::receive_datagrams(int fd, bool outbound) {
  // One set of slots per reading thread (the divert's own, or the program's loop), kept: the
  // pages a small datagram never touches cost nothing.
  struct Slots {
    std::vector<std::uint8_t> buffer =
        std::vector<std::uint8_t>(kDatagramsPerRead * kLargestDatagram);
    std::array<sockaddr_storage, kDatagramsPerRead> senders{};
    std::array<std::array<std::uint8_t, 128>, kDatagramsPerRead> controls{};
    std::array<iovec, kDatagramsPerRead> parts{};
    std::array<mmsghdr, kDatagramsPerRead> messages{};
  };
  static thread_local Slots batch;
  for (std::size_t i = 0; i < kDatagramsPerRead; ++i) {
    batch.parts[i] = iovec{batch.buffer.data() + i * kLargestDatagram, kLargestDatagram};
    msghdr& message = batch.messages[i].msg_hdr;
    message = msghdr{};
    message.msg_name = &batch.senders[i];
    message.msg_namelen = sizeof(sockaddr_storage);
    message.msg_iov = &batch.parts[i];
    message.msg_iovlen = 1;
    message.msg_control = batch.controls[i].data();
    message.msg_controllen = batch.controls[i].size();
    batch.messages[i].msg_len = 0;
  }
  const int received =
      ::recvmmsg(fd, batch.messages.data(), kDatagramsPerRead, MSG_DONTWAIT, nullptr);
  receive_calls_.fetch_add(1, std::memory_order_relaxed);
  if (received <= 0) return true;
  datagrams_.fetch_add(static_cast<std::uint64_t>(received), std::memory_order_relaxed);
  FlowEventHandler* handler = nullptr;
  {
    std::lock_guard lock(mutex_);
    handler = handler_;
  }
  for (int index = 0; index < received && handler; ++index) {
    msghdr& message = batch.messages[static_cast<std::size_t>(index)].msg_hdr;
    // A datagram cut to its slot is not handed on as if it were whole.
    if (message.msg_flags & MSG_TRUNC) continue;
    Endpoint from, to;
    bool have_destination = false;
    for (cmsghdr* cmsg = CMSG_FIRSTHDR(&message); cmsg; cmsg = CMSG_NXTHDR(&message, cmsg)) {
      if ((cmsg->cmsg_level == SOL_IP && cmsg->cmsg_type == IP_ORIGDSTADDR) ||
          (cmsg->cmsg_level == SOL_IPV6 && cmsg->cmsg_type == IPV6_ORIGDSTADDR)) {
        sockaddr_storage destination{};
        std::memcpy(&destination, CMSG_DATA(cmsg),
                    std::min<std::size_t>(cmsg->cmsg_len - CMSG_LEN(0), sizeof(destination)));
        have_destination = from_sockaddr(destination, to.address, to.port);
      }
    }
    const auto& sender = *static_cast<const sockaddr_storage*>(message.msg_name);
    if (!have_destination || !from_sockaddr(sender, from.address, from.port)) continue;
    const std::span<const std::uint8_t> data(
        static_cast<const std::uint8_t*>(message.msg_iov->iov_base),
        batch.messages[static_cast<std::size_t>(index)].msg_len);
    // Outbound: from the process to its server; inbound: from a server to the process.
    const Endpoint& local = outbound ? from : to;
    const Endpoint& remote = outbound ? to : from;
    hand_on(*handler, local, remote, outbound, data);
  }
  return static_cast<std::size_t>(received) < kDatagramsPerRead;
}

FlowStatus LinuxFlowDivert::udp_post_send(FlowEndpointId id, const FlowSocketAddress& remote,
                                          std::span<const std::uint8_t> data, FlowUdpOptions) {
  const std::shared_ptr<UdpSocket> socket = udp_socket(id);
  if (!socket) return initialised_ ? FlowStatus::invalid_endpoint_id : FlowStatus::not_initialized;
  if (t_sending == id) t_posted = true;
  Endpoint to;
  to.address = unmapped(flow_socket_address_ip(remote));
  to.port = flow_socket_address_port(remote);
  if (to.address.is_v4() != socket->local.address.is_v4()) return FlowStatus::fail;
  return send_through_helper(socket->local, to, data);
}

FlowStatus LinuxFlowDivert::send_through_helper(const Endpoint& from, const Endpoint& to,
                                                std::span<const std::uint8_t> data) {
  const auto body = vh::encode_send_as(helper_endpoint_of(from.address, from.port),
                                       helper_endpoint_of(to.address, to.port), data);
  const HelperLink::Result result = link_->call(vh::Command::send_as, body);
  if (!result.ok()) last_error_ = result.detail;
  return status_of(result.ok());
}

int LinuxFlowDivert::reply_socket_for(const Endpoint& remote, const Endpoint& local) {
  const std::pair<Endpoint, Endpoint> flow{remote, local};
  {
    std::lock_guard lock(mutex_);
    const auto it = reply_sockets_.find(flow);
    if (it != reply_sockets_.end()) return it->second;
  }
  vh::ReplySocketBody body;
  body.bind = helper_endpoint_of(remote.address, remote.port);
  body.peer = helper_endpoint_of(local.address, local.port);
  HelperLink::Result result = link_->call(vh::Command::reply_socket, vh::bytes_of(body));
  if (!result.ok() || result.fds.size() != 1) {
    for (int fd : result.fds) ::close(fd);
    last_error_ = result.detail;
    return -1;
  }
  std::lock_guard lock(mutex_);
  if (!initialised_) {
    ::close(result.fds[0]);
    return -1;
  }
  const auto [it, inserted] = reply_sockets_.emplace(flow, result.fds[0]);
  if (!inserted) {
    ::close(result.fds[0]);
    return it->second;
  }
  if (reply_sockets_.size() > kMaxReplySockets) {
    // The oldest flows first would be better; all but this one will do, they come back on use.
    for (auto other = reply_sockets_.begin(); other != reply_sockets_.end();) {
      if (other->first != flow) {
        ::close(other->second);
        other = reply_sockets_.erase(other);
      } else {
        ++other;
      }
    }
  }
  return it->second;
}

FlowStatus LinuxFlowDivert::udp_post_receive(FlowEndpointId id, const FlowSocketAddress& remote,
                                             std::span<const std::uint8_t> data, FlowUdpOptions) {
  const std::shared_ptr<UdpSocket> socket = udp_socket(id);
  if (!socket) return initialised_ ? FlowStatus::invalid_endpoint_id : FlowStatus::not_initialized;
  Endpoint from;
  from.address = unmapped(flow_socket_address_ip(remote));
  from.port = flow_socket_address_port(remote);
  if (from.address.is_v4() != socket->local.address.is_v4()) return FlowStatus::fail;
  // A server of this machine (a local resolver) holds its address itself, which no answer
  // socket may take: the helper hands its answer to the socket as from there.
  const int fd = from.address.is_loopback() ? -1 : reply_socket_for(from, socket->local);
  if (fd < 0) {
    const FlowStatus status = send_through_helper(from, socket->local, data);
    if (status != FlowStatus::success) return status;
  } else {
    sockaddr_storage to;
    const socklen_t length = to_sockaddr(socket->local.address, socket->local.port, to);
    if (::sendto(fd, data.data(), data.size(), MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&to),
                 length) < 0) {
      last_error_ = errno;
      return FlowStatus::io_error;
    }
  }
  answers_.fetch_add(1, std::memory_order_relaxed);
  // An answer the program carried from the local server, not one the network brought.
  if (!t_receiving) flow_controls_.count(false, id, data.size(), 0);
  return FlowStatus::success;
}

FlowStatus LinuxFlowDivert::udp_disable_filtering(FlowEndpointId id) {
  const std::shared_ptr<UdpSocket> socket = udp_socket(id);
  if (!socket) return FlowStatus::invalid_endpoint_id;
  vh::SocketBody body;
  body.add = 1;
  body.local = helper_endpoint_of(socket->local.address, socket->local.port);
  return status_of(link_->call(vh::Command::bypass_socket, vh::bytes_of(body)).ok());
}

FlowStatus LinuxFlowDivert::udp_enable_filtering(FlowEndpointId id) {
  const std::shared_ptr<UdpSocket> socket = udp_socket(id);
  if (!socket) return FlowStatus::invalid_endpoint_id;
  vh::SocketBody body;
  body.add = 0;
  body.local = helper_endpoint_of(socket->local.address, socket->local.port);
  return status_of(link_->call(vh::Command::forget_socket, vh::bytes_of(body)).ok());
}

FlowStatus LinuxFlowDivert::udp_add_remote_address_rule(FlowEndpointId id,
                                                        const asio::ip::address& address,
                                                        std::uint16_t port) {
  const std::shared_ptr<UdpSocket> socket = udp_socket(id);
  if (!socket) return FlowStatus::invalid_endpoint_id;
  const asio::ip::address remote = unmapped(address);
  if (remote.is_v4() != socket->local.address.is_v4() || port == 0) return FlowStatus::fail;
  vh::FlowBody body;
  body.add = 1;
  body.local = helper_endpoint_of(socket->local.address, socket->local.port);
  body.remote = helper_endpoint_of(remote, port);
  return status_of(link_->call(vh::Command::bypass_flow, vh::bytes_of(body)).ok());
}

void LinuxFlowDivert::sweep_closed_sockets() {
  const auto now = std::chrono::steady_clock::now();
  if (!sweep_asked_.exchange(false) && now - last_sweep_ < options_.sweep_interval) return;
  last_sweep_ = now;
  {
    // With no datagram socket shown, none can have closed: the machine's table is not read.
    std::lock_guard lock(mutex_);
    if (udp_by_id_.empty()) return;
  }
  std::set<std::pair<int, std::uint16_t>> ports;
  if (!SocketOwners::udp_ports(ports)) return;
  std::vector<std::shared_ptr<UdpSocket>> closed;
  FlowEventHandler* handler = nullptr;
  {
    std::lock_guard lock(mutex_);
    handler = handler_;
    for (auto it = udp_by_id_.begin(); it != udp_by_id_.end();) {
      const int family = it->second->local.address.is_v4() ? 4 : 6;
      if (ports.count({family, it->second->local.port})) {
        ++it;
        continue;
      }
      closed.push_back(it->second);
      udp_by_endpoint_.erase(it->second->local);
      it = udp_by_id_.erase(it);
    }
  }
  for (const auto& socket : closed) {
    {
      // Its answer sockets go with it (the helper takes their transparency away as well).
      std::lock_guard lock(mutex_);
      for (auto it = reply_sockets_.begin(); it != reply_sockets_.end();) {
        if (it->first.second.address == socket->local.address &&
            it->first.second.port == socket->local.port) {
          ::close(it->second);
          it = reply_sockets_.erase(it);
        } else {
          ++it;
        }
      }
    }
    vh::SocketBody body;
    body.add = 0;
    body.local = helper_endpoint_of(socket->local.address, socket->local.port);
    link_->call(vh::Command::forget_socket, vh::bytes_of(body));
    flow_controls_.forget(false, socket->id);
    if (handler) handler->udp_closed(socket->id, socket->info);
  }
}
