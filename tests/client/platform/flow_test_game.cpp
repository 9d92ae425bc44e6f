// A game for the flow-filter path's namespace tests: real sockets on command, one command a line
// on standard input, one answer line on standard output.
//   udp HOST PORT TEXT            one datagram on a new socket: "reply TEXT from ADDR PORT"
//   stream HOST PORT COUNT        COUNT datagrams ("seq0", "seq1" ...) at 128 Hz on one socket,
//                                 answers counted: "stream sent N got M from ADDR PORT last TEXT"
//                                 (the last answer's source and text)
//   tcp HOST PORT TEXT            connect, send, half-close, read all: "reply TEXT peer ADDR PORT"
//   open-udp HOST PORT / send-udp TEXT   a socket kept open, to test sockets older than routing
//   upload HOST PORT SECONDS      TCP bulk upload: "rate KBITS" as the receiver counted it is
//                                 not known here: prints the bytes sent ("sent BYTES")
//   download HOST PORT SECONDS    TCP bulk download: "received BYTES SECONDS STEADY", STEADY the
//                                 bits per second after the first second (the ramp left out)
//   cgroup                        the v2 control group: "cgroup PATH"
//   wait-cgroup TEXT MS           waits until the group's path holds TEXT: "cgroup PATH" or
//                                 "error timeout"
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "tests/support/test_sockets.h"

namespace {

int kept_udp = -1;
sockaddr_storage kept_to{};
socklen_t kept_length = 0;

std::string text_of(const sockaddr_storage& address) {
  char text[INET6_ADDRSTRLEN] = {};
  int port = 0;
  if (address.ss_family == AF_INET) {
    const auto* a = reinterpret_cast<const sockaddr_in*>(&address);
    inet_ntop(AF_INET, &a->sin_addr, text, sizeof text);
    port = ntohs(a->sin_port);
  } else {
    const auto* a = reinterpret_cast<const sockaddr_in6*>(&address);
    inet_ntop(AF_INET6, &a->sin6_addr, text, sizeof text);
    port = ntohs(a->sin6_port);
  }
  return std::string(text) + " " + std::to_string(port);
}

std::string error_text() { return std::string("error ") + strerror(errno); }

std::string unified_cgroup() {
  std::ifstream in("/proc/self/cgroup");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("0::", 0) == 0) return line.substr(3);
  }
  return "?";
}

std::string run(const std::string& line) {
  std::istringstream in(line);
  std::string command;
  in >> command;
  if (command == "udp" || command == "stream") {
    std::string host, text;
    int port = 0;
    in >> host >> port >> text;
    sockaddr_storage to;
    socklen_t length;
    if (!velquor_test::socket_address_of(host, port, to, length)) return "error address";
    const int fd = socket(to.ss_family, SOCK_DGRAM, 0);
    if (command == "udp") {
      velquor_test::limit_socket(fd, 3);
      sendto(fd, text.data(), text.size(), 0, reinterpret_cast<sockaddr*>(&to), length);
      char buffer[2048];
      sockaddr_storage from{};
      socklen_t from_length = sizeof from;
      const ssize_t got =
          recvfrom(fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &from_length);
      close(fd);
      if (got < 0) return error_text();
      return "reply " + std::string(buffer, static_cast<std::size_t>(got)) + " from " +
             text_of(from);
    }
    const int count = std::stoi(text);
    timeval wait{0, 1000};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    int got = 0;
    sockaddr_storage last{};
    std::string last_text;
    const auto period = std::chrono::microseconds(1000000 / 128);
    auto next = std::chrono::steady_clock::now();
    auto drain = [&] {
      char buffer[2048];
      for (;;) {
        sockaddr_storage from{};
        socklen_t from_length = sizeof from;
        const ssize_t n = recvfrom(fd, buffer, sizeof buffer, MSG_DONTWAIT,
                                   reinterpret_cast<sockaddr*>(&from), &from_length);
        if (n < 0) break;
        ++got;
        last = from;
        last_text.assign(buffer, static_cast<std::size_t>(n));
      }
    };
    for (int i = 0; i < count; ++i) {
      const std::string payload = "seq" + std::to_string(i);
      sendto(fd, payload.data(), payload.size(), 0, reinterpret_cast<sockaddr*>(&to), length);
      next += period;
      std::this_thread::sleep_until(next);
      drain();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    drain();
    close(fd);
    return "stream sent " + std::to_string(count) + " got " + std::to_string(got) + " from " +
           (got ? text_of(last) : std::string("none 0")) + " last " + last_text;
  }
  if (command == "tcp") {
    std::string host, text;
    int port = 0;
    in >> host >> port >> text;
    const int fd = velquor_test::connect_tcp(host, port, 5);
    if (fd < 0) return error_text();
    sockaddr_storage peer{};
    socklen_t peer_length = sizeof peer;
    getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peer_length);
    send(fd, text.data(), text.size(), MSG_NOSIGNAL);
    shutdown(fd, SHUT_WR);
    std::string answer;
    char buffer[4096];
    for (;;) {
      const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
      if (got < 0) {
        const std::string error = error_text();
        close(fd);
        return error;
      }
      if (got == 0) break;
      answer.append(buffer, static_cast<std::size_t>(got));
    }
    close(fd);
    if (answer.empty()) return "error empty answer";
    return "reply " + answer + " peer " + text_of(peer);
  }
  if (command == "open-udp") {
    std::string host;
    int port = 0;
    in >> host >> port;
    if (!velquor_test::socket_address_of(host, port, kept_to, kept_length)) return "error address";
    kept_udp = socket(kept_to.ss_family, SOCK_DGRAM, 0);
    velquor_test::limit_socket(kept_udp, 3);
    return "reply opened";
  }
  if (command == "send-udp") {
    std::string text;
    in >> text;
    if (kept_udp < 0) return "error no socket";
    sendto(kept_udp, text.data(), text.size(), 0, reinterpret_cast<sockaddr*>(&kept_to),
           kept_length);
    char buffer[2048];
    sockaddr_storage from{};
    socklen_t from_length = sizeof from;
    const ssize_t got = recvfrom(kept_udp, buffer, sizeof buffer, 0,
                                 reinterpret_cast<sockaddr*>(&from), &from_length);
    if (got < 0) return error_text();
    return "reply " + std::string(buffer, static_cast<std::size_t>(got)) + " from " + text_of(from);
  }
  if (command == "upload" || command == "download") {
    std::string host;
    int port = 0;
    double seconds = 0;
    in >> host >> port >> seconds;
    const int fd = velquor_test::connect_tcp(host, port, 5);
    if (fd < 0) return error_text();
    velquor_test::limit_socket(fd, 10);
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + std::chrono::duration<double>(seconds);
    long long bytes = 0;
    long long steady_bytes = 0;
    std::string block(16384, 'x');
    char buffer[65536];
    const auto steady_from = start + std::chrono::seconds(1);
    while (std::chrono::steady_clock::now() < end) {
      const ssize_t n = command == "upload" ? send(fd, block.data(), block.size(), MSG_NOSIGNAL)
                                            : recv(fd, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      bytes += n;
      if (std::chrono::steady_clock::now() >= steady_from) steady_bytes += n;
    }
    const auto stop = std::chrono::steady_clock::now();
    const double elapsed = std::chrono::duration<double>(stop - start).count();
    const double steady_seconds = std::chrono::duration<double>(stop - steady_from).count();
    close(fd);
    return (command == "upload" ? "sent " : "received ") + std::to_string(bytes) + " " +
           std::to_string(elapsed) + " " +
           std::to_string(steady_seconds > 0 ? steady_bytes * 8 / steady_seconds : 0.0);
  }
  if (command == "cgroup") return "cgroup " + unified_cgroup();
  if (command == "wait-cgroup") {
    std::string text;
    int limit_ms = 0;
    in >> text >> limit_ms;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit_ms);
    while (std::chrono::steady_clock::now() < end) {
      const std::string path = unified_cgroup();
      if (path.find(text) != std::string::npos) return "cgroup " + path;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return "error timeout";
  }
  return "error unknown command";
}

}  // namespace

int main() {
  std::string line;
  while (std::getline(std::cin, line)) {
    if (line == "exit") return 0;
    std::cout << run(line) << std::endl;
  }
  return 0;
}
