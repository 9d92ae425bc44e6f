// The game of the flow-path benchmark: round trips on two UDP sockets side by side, one to the
// game's server (which the flow path steers to the program and answers) and one to a plain relay
// on the loopback address. Arguments: server address, server port, relay port, pattern ("steady":
// one datagram per path every 1/128 s; "burst": 16 per path every 1/128 s), ticks. It waits for a
// line on standard input before it starts, then prints the round trips in microseconds:
// "flow P50 P99 relay P50 P99 lost N".
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Path {
  int fd = -1;
  sockaddr_in to{};
  std::vector<double> trips;
  int lost = 0;
};

Path open_path(const char* address, int port) {
  Path path;
  path.fd = ::socket(AF_INET, SOCK_DGRAM, 0);
  path.to.sin_family = AF_INET;
  path.to.sin_port = htons(static_cast<uint16_t>(port));
  ::inet_pton(AF_INET, address, &path.to.sin_addr);
  timeval limit{0, 200000};
  ::setsockopt(path.fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
  return path;
}

// `count` datagrams back to back, then their answers; each round trip from its own send.
void round(Path& path, int count, bool record) {
  std::vector<Clock::time_point> sent(count);
  char payload[64] = {};
  for (int i = 0; i < count; ++i) {
    std::memcpy(payload, &i, sizeof(i));
    sent[i] = Clock::now();
    ::sendto(path.fd, payload, sizeof(payload), 0, reinterpret_cast<sockaddr*>(&path.to),
             sizeof(path.to));
  }
  for (int got = 0; got < count; ++got) {
    char answer[64];
    const ssize_t n = ::recv(path.fd, answer, sizeof(answer), 0);
    if (n < static_cast<ssize_t>(sizeof(int))) {
      path.lost += count - got;
      return;
    }
    int index = 0;
    std::memcpy(&index, answer, sizeof(index));
    if (record && index >= 0 && index < count) {
      path.trips.push_back(
          std::chrono::duration<double, std::micro>(Clock::now() - sent[index]).count());
    }
  }
}

double percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<std::size_t>(p * values.size()))];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) return 2;
  const bool burst = std::string(argv[4]) == "burst";
  const int ticks = std::atoi(argv[5]);
  // The sockets come after the go: by then the process is in the steered group, as a game
  // started after routing began.
  std::string line;
  std::getline(std::cin, line);
  Path flow = open_path(argv[1], std::atoi(argv[2]));
  Path relay = open_path("127.0.0.1", std::atoi(argv[3]));
  const int count = burst ? 16 : 1;
  // Warm-up: the flow path's first answer makes the program's answer socket.
  for (int i = 0; i < 20; ++i) {
    round(flow, count, false);
    round(relay, count, false);
  }
  flow.lost = relay.lost = 0;
  auto next = Clock::now();
  for (int tick = 0; tick < ticks; ++tick) {
    // Side by side, in turn first, so that neither gets the quieter half of each tick.
    if (tick % 2 == 0) {
      round(flow, count, true);
      round(relay, count, true);
    } else {
      round(relay, count, true);
      round(flow, count, true);
    }
    next += std::chrono::microseconds(1'000'000 / 128);
    std::this_thread::sleep_until(next);
  }
  std::printf("flow %.1f %.1f relay %.1f %.1f lost %d\n", percentile(flow.trips, 0.5),
              percentile(flow.trips, 0.99), percentile(relay.trips, 0.5),
              percentile(relay.trips, 0.99), flow.lost + relay.lost);
  return 0;
}
