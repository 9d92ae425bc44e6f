#pragma once

#include <boost/asio/ip/address.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "client/platform/flow_controls.h"

// The flow-filter driver: it shows the program every new TCP connection and every UDP socket
// and datagram of the host as they happen, on threads of its own, and lets the program block or
// re-address a connection before it is made, take datagrams out of the network and put
// datagrams back in either direction. It redirects at connection level; the program never sees
// frames, except through the IP event handler, which only watches.

// A connection or socket of the driver.
using FlowEndpointId = std::uint64_t;

enum class FlowStatus : int {
  success = 0,
  fail = -1,
  invalid_endpoint_id = -2,
  not_initialized = -3,
  io_error = -4,
  reboot_required = -5,
};

// Address families of the driver's records.
inline constexpr std::uint16_t kFlowFamilyIpv4 = 2;
inline constexpr std::uint16_t kFlowFamilyIpv6 = 23;

// Directions of a rule.
inline constexpr std::uint8_t kFlowDirectionIn = 1;
inline constexpr std::uint8_t kFlowDirectionOut = 2;

// Filtering flags of a rule and of a connect request.
inline constexpr std::uint32_t kFlowAllow = 0;
inline constexpr std::uint32_t kFlowBlock = 1;
inline constexpr std::uint32_t kFlowFilter = 2;
inline constexpr std::uint32_t kFlowIndicateConnectRequests = 16;
inline constexpr std::uint32_t kFlowFilterAsIpPackets = 128;
inline constexpr std::uint32_t kFlowReadOnly = 256;
inline constexpr std::uint32_t kFlowControlFlow = 512;

// A socket address as the driver hands it over, 28 bytes: the family code (16 bits, host
// order) at 0 and the port (network order) at 2; IPv4: the address at 4; IPv6: flow
// information at 4, the address at 8 and the scope id (host order) at 24.
using FlowSocketAddress = std::array<std::uint8_t, 28>;

FlowSocketAddress make_flow_socket_address(const boost::asio::ip::address& address,
                                           std::uint16_t port);
std::uint16_t flow_socket_address_family(const FlowSocketAddress& record);
std::uint16_t flow_socket_address_port(const FlowSocketAddress& record);
// IPv6 with its scope id; an unknown family reads as the IPv4 unspecified address.
boost::asio::ip::address flow_socket_address_ip(const FlowSocketAddress& record);
// Writes the address (and its family) and keeps the port; IPv6 keeps its flow information.
void set_flow_socket_address_ip(FlowSocketAddress& record, const boost::asio::ip::address& address);
void set_flow_socket_address_port(FlowSocketAddress& record, std::uint16_t port);

// A TCP connection: the connect request's record, which the handler may change (the remote
// address, the filtering flag), and the record of its later events.
struct FlowTcpConnInfo {
  std::uint32_t filtering_flag = 0;
  std::uint32_t process_id = 0;
  std::uint8_t direction = kFlowDirectionOut;
  std::uint16_t family = 0;
  FlowSocketAddress local_address{};
  FlowSocketAddress remote_address{};
};

// A UDP socket.
struct FlowUdpConnInfo {
  std::uint32_t process_id = 0;
  std::uint16_t family = 0;
  FlowSocketAddress local_address{};
};

// A UDP socket's connect request; the handler may change its remote address.
struct FlowUdpConnRequest {
  std::uint32_t filtering_flag = 0;
  std::uint32_t process_id = 0;
  std::uint16_t family = 0;
  FlowSocketAddress local_address{};
  FlowSocketAddress remote_address{};
};

// One rule of the driver's list; a zero field matches anything. The first rule that matches a
// connection or datagram decides; without one it is allowed.
struct FlowRule {
  std::uint8_t protocol = 0;  // 6 TCP, 17 UDP
  std::uint8_t direction = 0;
  std::uint16_t family = 0;
  std::optional<boost::asio::ip::address> remote_address;
  std::uint16_t remote_port = 0;  // host order
  // The executable's file name, compared without regard to letter case.
  std::string process_name;
  std::uint32_t filtering_flag = kFlowAllow;
};

// The driver's options of a datagram are opaque bytes: taken with a datagram, given back with
// the datagram that answers or replaces it.
using FlowUdpOptions = std::span<const std::uint8_t>;

// What the driver calls, in the driver's slot order; every call comes on one of its threads,
// several at a time, also for one socket. Every datagram handed to udp_receive or udp_send is
// lost unless the handler (or someone later) posts it back. Empty bodies: a handler overrides
// only what it needs.
class FlowEventHandler {
 public:
  virtual ~FlowEventHandler() = default;

  virtual void thread_start() {}
  virtual void thread_end() {}
  virtual void tcp_connect_request(FlowEndpointId, FlowTcpConnInfo&) {}
  virtual void tcp_connected(FlowEndpointId, const FlowTcpConnInfo&) {}
  virtual void tcp_closed(FlowEndpointId, const FlowTcpConnInfo&) {}
  virtual void tcp_receive(FlowEndpointId, std::span<const std::uint8_t>) {}
  virtual void tcp_send(FlowEndpointId, std::span<const std::uint8_t>) {}
  virtual void tcp_can_receive(FlowEndpointId) {}
  virtual void tcp_can_send(FlowEndpointId) {}
  virtual void udp_created(FlowEndpointId, const FlowUdpConnInfo&) {}
  virtual void udp_connect_request(FlowEndpointId, FlowUdpConnRequest&) {}
  virtual void udp_closed(FlowEndpointId, const FlowUdpConnInfo&) {}
  virtual void udp_receive(FlowEndpointId, const FlowSocketAddress& /*remote*/,
                           std::span<const std::uint8_t> /*data*/, FlowUdpOptions) {}
  virtual void udp_send(FlowEndpointId, const FlowSocketAddress& /*remote*/,
                        std::span<const std::uint8_t> /*data*/, FlowUdpOptions) {}
  virtual void udp_can_receive(FlowEndpointId) {}
  virtual void udp_can_send(FlowEndpointId) {}
  // A driver made of a separate privileged process lost it: nothing is redirected until
  // driver_resumed(), which follows once the driver has taken up a new one by itself. The sockets
  // and connections it had shown are reported closed first.
  virtual void driver_interrupted(const std::string& /*why*/) {}
  // The driver's start waits for the user (a password that the system asks for, and where):
  // told during init(), on its caller's thread, and while the driver takes up a new privileged
  // part after driver_interrupted(), on the driver's thread.
  virtual void driver_waiting(const std::string& /*what*/) {}
  // After driver_interrupted(): a start of a new privileged part was refused or failed; `why`
  // says why and when the driver tries again. Once for each such start, on the driver's thread.
  virtual void driver_resume_refused(const std::string& /*why*/) {}
  virtual void driver_resumed() {}
};

// The driver's options of an IP packet.
struct FlowIpOptions {
  std::uint16_t family = 0;
};

// Watches every IP packet that the host sends or receives while a rule asks for IP packets;
// it cannot change, drop or delay them. Called on the driver's threads.
class FlowIpEventHandler {
 public:
  virtual ~FlowIpEventHandler() = default;
  // `packet` starts at the IP header.
  virtual void ip_receive(std::span<const std::uint8_t> packet, const FlowIpOptions& options) = 0;
  virtual void ip_send(std::span<const std::uint8_t> packet, const FlowIpOptions& options) = 0;
  // From a driver that learns only after set_ip_event_handler() whether the packets are shown
  // (another process reads them for it), on any thread, never once the handler is removed: empty
  // when they are shown from now on, else why not, in words for the user.
  virtual void ip_events_changed(const std::string& /*refusal*/) {}
};

// An event loop of the program's on which a driver that reads datagrams from descriptors of its
// own may read them, instead of on a thread of its own: the handler's datagram calls then come on
// the loop's thread, where the program carries them on, with no hand-over between threads.
class FlowDatagramLoop {
 public:
  virtual ~FlowDatagramLoop() = default;
  // From now until forget(descriptor): whenever the datagram socket `descriptor` (non-blocking)
  // has datagrams, `drain` runs on the loop's thread. `drain` takes what is queued, at most a
  // bounded batch, and returns whether that left the socket empty; when it did not, it runs again
  // before the loop waits. `descriptor` is the loop's from then on (the driver gives it a
  // duplicate of its own socket); the loop closes it once forgotten. False when the loop cannot
  // wait on it: nothing is watched, and `descriptor` stays the caller's. Any thread.
  virtual bool watch(int descriptor, std::function<bool()> drain) = 0;
  // Any thread, the loop's own too: when it returns, the `drain` watched with `descriptor` is not
  // running and never runs again.
  virtual void forget(int descriptor) = 0;
};

// One connection to the driver, with its flow controls (the traffic shaper's rate limits, which
// live as long as the connection).
class FlowDivert : public FlowControls {
 public:
  virtual ~FlowDivert() = default;

  // The driver's file version ("a.b.c.d"); nothing when the file cannot be read or has none.
  virtual std::optional<std::string> driver_version() = 0;
  virtual int extensions_version() = 0;
  // The system's error of the last failed call, for logs.
  virtual int last_error() = 0;

  // Connects the driver to `handler`, which it calls from then on. Once until release().
  virtual FlowStatus init(FlowEventHandler& handler) = 0;
  // Disconnects: when it returns no call of the handlers runs or follows.
  virtual void release() = 0;

  // Replaces the rule list.
  virtual FlowStatus set_rules(std::span<const FlowRule> rules) = 0;
  // The watcher of IP packets; null removes it (when it returns, no call of the old one runs).
  virtual FlowStatus set_ip_event_handler(FlowIpEventHandler* handler) = 0;
  // Why the last set_ip_event_handler() with a handler was refused, in words for the user; empty
  // while the packets are watched or none was asked for.
  virtual std::string ip_events_failure_text() { return {}; }
  // The path of a process's executable as the driver knows it; empty when it does not.
  virtual std::string process_path(std::uint32_t pid) = 0;

  // Sends a datagram from the socket as if the application had sent it.
  virtual FlowStatus udp_post_send(FlowEndpointId id, const FlowSocketAddress& remote,
                                   std::span<const std::uint8_t> data, FlowUdpOptions options) = 0;
  // Hands a datagram to the socket as if it had come from `remote`.
  virtual FlowStatus udp_post_receive(FlowEndpointId id, const FlowSocketAddress& remote,
                                      std::span<const std::uint8_t> data,
                                      FlowUdpOptions options) = 0;
  // The driver stops (or starts again) showing the socket's datagrams; enabling also forgets
  // the socket's remote-address rules.
  virtual FlowStatus udp_disable_filtering(FlowEndpointId id) = 0;
  virtual FlowStatus udp_enable_filtering(FlowEndpointId id) = 0;
  // The driver stops showing the datagrams between the socket and one remote endpoint.
  virtual FlowStatus udp_add_remote_address_rule(FlowEndpointId id,
                                                 const boost::asio::ip::address& address,
                                                 std::uint16_t port) = 0;
  // Whether a UDP socket's connect() is shown (udp_connect_request) before it is made. A driver
  // that never shows one cannot tell a connected socket, which the system gives the datagrams of
  // its peer alone: an answer from another server than the one the socket sent to never reaches it.
  virtual bool shows_udp_connects() const { return true; }

  // Which processes' traffic the driver is to show. A driver that sees every process of the
  // host never asks; one that must steer processes towards itself asks it of each process it
  // finds (id and executable path), on a thread of its own, again and again while it runs, so
  // that a changed answer takes effect. Set before init(); an empty filter selects nothing.
  using ProcessFilter = std::function<bool(std::uint32_t pid, const std::string& path)>;
  virtual void set_process_filter(ProcessFilter) {}
  // The executable names (file names, not paths) that the filter selects whatever the process:
  // a host that can steer a socket from its birth does so for programs of these names, before
  // the process has been found. Asked again and again while the driver runs; may be empty.
  using GameNames = std::function<std::vector<std::string>()>;
  virtual void set_game_names(GameNames) {}
  // The filter's answers may have changed (an app was enabled or disabled): the game names are
  // asked again at once rather than at the next look at the processes. `steered`, when given,
  // runs once the driver shows the flows the filter now selects: a driver that steers processes
  // towards itself calls it from a thread of its own once it has moved them, and never once
  // release() has returned; one that sees every process (or has not started) calls it at once.
  virtual void selection_changed(std::function<void()> steered) {
    if (steered) steered();
  }
  // Where the datagrams are to be read from the next init() on; null: on the driver's threads.
  // False when this driver reads them only on threads of its own. Set before init().
  virtual bool set_datagram_loop(std::shared_ptr<FlowDatagramLoop>) { return false; }
  // Why the last init() (or set_rules()) failed, in words for the user: what the system lacks
  // and what to install, that the authorisation was refused, or what the driver's privileged part
  // answered. Empty when the status says it all.
  virtual std::string failure_text() { return {}; }
  // True where init() and set_rules() wait for another process (a privileged part of the driver,
  // which may hang): the caller starts the driver off a thread that must stay free (the window's).
  // False where they answer at once.
  virtual bool start_waits() const { return false; }
  // Readies what init() would wait for the user for (a privileged part of the driver that the
  // system starts only once an administrator's password is given) without waiting on the
  // calling thread: true, and on a thread of the driver's `waiting` hears what the system asks
  // for and where, then `done` empty (init() now runs without waiting) or why the start failed,
  // in words for the user. False where init() waits for nobody: nothing is called.
  using Preparation = std::function<void(const std::string&)>;
  virtual bool prepare_in_background(Preparation /*waiting*/, Preparation /*done*/) {
    return false;
  }
  // Calls off what prepare_in_background() waits for: the system's question ends too. Its `done`
  // may still come; nothing else does.
  virtual void cancel_preparation() {}
};

// The text of a status for logs: "SUCCESS", "FAIL", ... "UNKNOWN".
const char* flow_status_name(FlowStatus status);
const char* flow_status_name(int status);
