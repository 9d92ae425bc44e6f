#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "tools/testbed/answer.h"

namespace velquor_testbed {

// The speed-test service on one plain-HTTP port of the listen address, on a thread of its own:
//   GET  /speedtest/config.xml         the configuration (the caller's address, the upload
//                                      threads, the ignored server ids)
//   GET  /speedtest/servers.xml        the first server list; /speedtest/servers-static.xml the
//                                      second (the same servers): this port as server "1", an
//                                      ignored server "9" and a server without a name "3"
//   GET  /speedtest/latency.txt        "test=test"
//   GET  /speedtest/randomNxN.jpg      N*N*245388/122500 bytes, streamed
//   POST /speedtest/upload             the body is read and counted as it arrives
// Every answer closes its connection. It counts the body bytes it moved both ways and keeps a
// series of the counts over time (steady clock, every 10 ms while they change), so a measurement
// can be compared with what crossed the wire over the same span: the series' download bytes are
// those the clients acknowledged (written less what the sockets still hold), its upload bytes
// those read.
//
// Control resources (under /testbed/ of the web API):
//   GET  speed           {"port","requests","downloaded","uploaded","series":[[ms,down,up],...]}
//                        (ms: the steady clock of this machine in milliseconds)
//   POST speed/answers   {"config":S,"lists":S,"latency":S,"upload":S}: answer those resources
//                        with status S from now on (0: the normal answer)
//   POST speed/clear     counts and series back to zero
//   POST speed/rate      {"mbps":N}: from now on each way moves at most N Mbit/s, shared by its
//                        streams, as a line of that rate would (0: as fast as loopback goes)
class SpeedService {
 public:
  // Binds at once on `address` (port 0: a free one); throws on failure.
  SpeedService(const std::string& address, uint16_t port);
  ~SpeedService();
  SpeedService(const SpeedService&) = delete;
  SpeedService& operator=(const SpeedService&) = delete;

  uint16_t port() const;
  // Serves on its own thread until stop() or destruction.
  void start();
  void stop();

  std::optional<Answer> control(const Exchange& exchange, const std::string& name);

  // Body size of the download named by its size code N ("randomNxN.jpg").
  static uint64_t download_bytes(int code);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace velquor_testbed
