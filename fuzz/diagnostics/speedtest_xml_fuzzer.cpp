// Any bytes as the speed test's configuration and server list (XML): the readers take what they
// can and refuse the rest, and the servers they keep carry a host the test may measure.
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "client/diagnostics/speedtest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray body(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  Speedtest::Config config;
  (void)Speedtest::parseConfig(body, QStringLiteral("ignoreids"), config);
  const QList<Speedtest::Server> servers =
      Speedtest::parseServers(body, config, QStringLiteral("excluded."));
  for (const Speedtest::Server& server : servers) {
    if (server.host.startsWith(QStringLiteral("excluded."))) std::abort();
  }
  return 0;
}
