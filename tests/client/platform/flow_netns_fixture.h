#pragma once

// Two network namespaces for the flow-filter path of this system: "host", where the program, its
// helper and the game run, and "server", the game's server across a veth wire (IPv4 and IPv6),
// which echoes with a prefix of its own. Needs root (CI runs as root); elsewhere the tests skip
// and say why. Everything made here goes with the fixture.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <linux/fib_rules.h>
#include <linux/rtnetlink.h>

#include "tests/support/helper_process.h"
#include "tests/support/test_netns.h"
#include "tools/helper/cgroup_tree.h"
#include "tools/helper/netlink_socket.h"
#include "tools/helper/nft_ruleset.h"

namespace flow_test {

// Public-looking addresses: the capture passes flows to private networks unrouted.
inline constexpr char kHostAddress[] = "11.7.0.1";
inline constexpr char kServerAddress[] = "11.7.0.2";
inline constexpr char kHostAddress6[] = "fd07::1";
inline constexpr char kServerAddress6[] = "fd07::2";
inline constexpr int kTcpPort = 7000;
inline constexpr int kUdpPort = 7001;

// Echoes TCP (all it read, once the client ended its side) and UDP (each datagram), prefixed
// with "<name>-tcp:" and "<name>-udp:", on one address; counts what it served.
class EchoServer {
 public:
  EchoServer(const testns::Namespace& ns, std::string name, const std::string& address, int tcp,
             int udp)
      : name_(std::move(name)) {
    ns.run([&] {
      const bool v6 = address.find(':') != std::string::npos;
      sockaddr_storage local{};
      socklen_t length = 0;
      auto bind_to = [&](int port) {
        std::memset(&local, 0, sizeof(local));
        if (v6) {
          auto* a = reinterpret_cast<sockaddr_in6*>(&local);
          a->sin6_family = AF_INET6;
          a->sin6_port = htons(static_cast<uint16_t>(port));
          inet_pton(AF_INET6, address.c_str(), &a->sin6_addr);
          length = sizeof(*a);
        } else {
          auto* a = reinterpret_cast<sockaddr_in*>(&local);
          a->sin_family = AF_INET;
          a->sin_port = htons(static_cast<uint16_t>(port));
          inet_pton(AF_INET, address.c_str(), &a->sin_addr);
          length = sizeof(*a);
        }
      };
      tcp_ = socket(v6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
      const int on = 1;
      setsockopt(tcp_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
      bind_to(tcp);
      bind(tcp_, reinterpret_cast<sockaddr*>(&local), length);
      listen(tcp_, 64);
      socklen_t got = sizeof(local);
      getsockname(tcp_, reinterpret_cast<sockaddr*>(&local), &got);
      tcp_port_ = ntohs(v6 ? reinterpret_cast<sockaddr_in6*>(&local)->sin6_port
                           : reinterpret_cast<sockaddr_in*>(&local)->sin_port);
      udp_ = socket(v6 ? AF_INET6 : AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
      bind_to(udp);
      bind(udp_, reinterpret_cast<sockaddr*>(&local), length);
      thread_ = std::thread([this] { serve(); });
    });
  }
  ~EchoServer() {
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
    close(tcp_);
    close(udp_);
  }
  int tcp_port() const { return tcp_port_; }
  int datagrams() const { return datagrams_.load(); }
  int connections() const { return connections_.load(); }
  // The source port of the last TCP connection.
  int last_peer_port() const { return last_peer_port_.load(); }

 private:
  void serve() {
    while (!stopping_) {
      pollfd fds[2] = {{tcp_, POLLIN, 0}, {udp_, POLLIN, 0}};
      if (poll(fds, 2, 100) <= 0) continue;
      if (fds[1].revents & POLLIN) {
        char buffer[2048];
        sockaddr_storage from{};
        socklen_t length = sizeof(from);
        const ssize_t n =
            recvfrom(udp_, buffer, sizeof(buffer), 0, reinterpret_cast<sockaddr*>(&from), &length);
        if (n >= 0) {
          ++datagrams_;
          const std::string answer = name_ + "-udp:" + std::string(buffer, static_cast<size_t>(n));
          sendto(udp_, answer.data(), answer.size(), 0, reinterpret_cast<sockaddr*>(&from), length);
        }
      }
      if (fds[0].revents & POLLIN) {
        sockaddr_storage peer{};
        socklen_t length = sizeof(peer);
        const int fd = accept(tcp_, reinterpret_cast<sockaddr*>(&peer), &length);
        if (fd < 0) continue;
        ++connections_;
        last_peer_port_ =
            ntohs(peer.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&peer)->sin6_port
                                             : reinterpret_cast<sockaddr_in*>(&peer)->sin_port);
        // Each connection on a thread of its own: a bulk transfer must not stall the others.
        std::thread([fd, name = name_] {
          std::string text;
          char buffer[65536];
          timeval limit{15, 0};
          setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
          for (;;) {
            const ssize_t n = recv(fd, buffer, sizeof(buffer), 0);
            if (n <= 0) break;
            if (text.size() < 4096) text.append(buffer, static_cast<size_t>(n));
          }
          const std::string answer = name + "-tcp:" + text.substr(0, 256);
          send(fd, answer.data(), answer.size(), MSG_NOSIGNAL);
          shutdown(fd, SHUT_RDWR);
          close(fd);
        }).detach();
      }
    }
  }

  std::string name_;
  int tcp_ = -1;
  int udp_ = -1;
  int tcp_port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<int> datagrams_{0};
  std::atomic<int> connections_{0};
  std::atomic<int> last_peer_port_{0};
  std::thread thread_;
};

// The namespaces and the wire; `error` says what could not be made.
struct Namespaces {
  std::unique_ptr<testns::Namespace> host;
  std::unique_ptr<testns::Namespace> server;

  bool make(const char* host_link, const char* server_link, std::string& error) {
    host = testns::Namespace::create(error);
    server = host ? testns::Namespace::create(error) : nullptr;
    if (!host || !server) return false;
    return testns::add_veth_pair(*host, host_link, *server, server_link, error) &&
           host->add_address(host_link, std::string(kHostAddress) + "/24", error) &&
           host->add_address(host_link, std::string(kHostAddress6) + "/64", error) &&
           server->add_address(server_link, std::string(kServerAddress) + "/24", error) &&
           server->add_address(server_link, std::string(kServerAddress6) + "/64", error) &&
           host->add_default_route(kServerAddress, error) &&
           host->add_default_route(kServerAddress6, error);
  }
};

// The nftables tables of a namespace, as the rule language lists them.
inline std::string kernel_tables(const testns::Namespace& ns) {
  std::string listing, error;
  ns.run([&] {
    velquor_helper::NftRuleset nft;
    nft.query("list tables", listing, error);
  });
  return listing;
}

// The policy rules of a namespace that carry one of the helper's marks.
inline int policy_rules_of_helper(const testns::Namespace& ns) {
  int count = 0;
  ns.run([&] {
    velquor_helper::NetlinkSocket socket(NETLINK_ROUTE);
    for (int family : {AF_INET, AF_INET6}) {
      velquor_helper::NetlinkMessage message(RTM_GETRULE, 0);
      fib_rule_hdr header{};
      header.family = static_cast<std::uint8_t>(family);
      message.put(header);
      socket.dump(message, [&](const nlmsghdr& reply) {
        const velquor_helper::NetlinkAttributes attributes(
            static_cast<const std::uint8_t*>(NLMSG_DATA(&reply)) + sizeof(fib_rule_hdr),
            reply.nlmsg_len - NLMSG_LENGTH(sizeof(fib_rule_hdr)));
        std::uint32_t mark = 0;
        if (attributes.read(FRA_FWMARK, mark) && (mark >> 16) == 0x5651) ++count;
      });
    }
  });
  return count;
}

// Where the unified control-group tree is mounted here.
inline std::string cgroup_mount() {
  std::ifstream in("/proc/self/mountinfo");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto mount = velquor_helper::find_cgroup2_mount(text);
  return mount ? mount->mount_point : std::string("/sys/fs/cgroup");
}

// The v2 control group of a process ("/..."), empty when it is gone.
inline std::string cgroup_of(int pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/cgroup");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("0::", 0) == 0) return line.substr(3);
  }
  return {};
}

}  // namespace flow_test

namespace flow_test {

// Bulk TCP on the server's side: what arrives on `sink` is counted, `source` sends as fast as it
// may for the seconds a connection's first line asks. The rate of a sink connection leaves out
// its first second (the burst that fills the path's queues).
class BulkServer {
 public:
  BulkServer(const testns::Namespace& ns, const std::string& address) {
    ns.run([&] {
      for (int* fd : {&sink_, &source_}) {
        *fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        inet_pton(AF_INET, address.c_str(), &local.sin_addr);
        bind(*fd, reinterpret_cast<sockaddr*>(&local), sizeof(local));
        listen(*fd, 16);
        socklen_t length = sizeof(local);
        getsockname(*fd, reinterpret_cast<sockaddr*>(&local), &length);
        (fd == &sink_ ? sink_port_ : source_port_) = ntohs(local.sin_port);
      }
      thread_ = std::thread([this] { serve(); });
    });
  }
  ~BulkServer() {
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
    for (auto& worker : workers_) worker.join();
    close(sink_);
    close(source_);
  }
  int sink_port() const { return sink_port_; }
  int source_port() const { return source_port_; }
  // Bits per second of every sink connection, in the order they were measured.
  std::vector<double> sink_rates() {
    std::lock_guard lock(mutex_);
    return rates_;
  }

 private:
  void serve() {
    while (!stopping_) {
      pollfd fds[2] = {{sink_, POLLIN, 0}, {source_, POLLIN, 0}};
      if (poll(fds, 2, 100) <= 0) continue;
      for (int i = 0; i < 2; ++i) {
        if (!(fds[i].revents & POLLIN)) continue;
        const int fd = accept(fds[i].fd, nullptr, nullptr);
        if (fd < 0) continue;
        const bool sink = i == 0;
        workers_.emplace_back([this, fd, sink] { sink ? drain(fd) : fill(fd); });
      }
    }
  }
  // The rate between the first and the ninth second of the connection, published at once: what
  // the path's queues still hold after that drains slowly and is not waited for.
  void drain(int fd) {
    char buffer[65536];
    const auto start = std::chrono::steady_clock::now();
    long long counted = 0;
    bool published = false;
    timeval limit{1, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
    while (!stopping_) {
      const ssize_t n = recv(fd, buffer, sizeof(buffer), 0);
      if (n == 0 || (n < 0 && errno != EAGAIN)) break;
      const double at =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      if (n > 0 && at >= 1.0 && at < 9.0) counted += n;
      if (!published && at >= 9.0) {
        published = true;
        std::lock_guard lock(mutex_);
        rates_.push_back(counted * 8.0 / (9.0 - 1.0));
      }
    }
    close(fd);
    if (!published) {
      const double at =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      std::lock_guard lock(mutex_);
      rates_.push_back(at > 1.0 ? counted * 8.0 / (std::min(at, 9.0) - 1.0) : 0.0);
    }
  }
  void fill(int fd) {
    std::string block(16384, 'y');
    timeval limit{1, 0};
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof(limit));
    while (!stopping_) {
      const ssize_t n = send(fd, block.data(), block.size(), MSG_NOSIGNAL);
      if (n <= 0 && errno != EAGAIN) break;
    }
    close(fd);
  }

  int sink_ = -1;
  int source_ = -1;
  int sink_port_ = 0;
  int source_port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
  std::vector<std::thread> workers_;
  std::mutex mutex_;
  std::vector<double> rates_;
};

}  // namespace flow_test
