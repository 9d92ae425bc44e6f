#pragma once

#include <QString>

#include "client/diagnostics/speedtest.h"

// The speed test's endpoints on the testbed's speed service at 127.0.0.1:`port`, with the short
// phases the page suites use (one second each, a 2 MB upload).
inline Speedtest::Endpoints testbed_speed_endpoints(int port) {
  const QString host = QStringLiteral("127.0.0.1:%1").arg(port);
  Speedtest::Endpoints e = Speedtest::defaultEndpoints();
  e.configUrl = "http://" + host + "/speedtest/config.xml";
  e.serverListUrls[0] = "http://" + host + "/speedtest/servers.xml";
  e.serverListUrls[1] = "http://" + host + "/speedtest/servers-static.xml";
  e.allowPrivateTargets = true;
  e.downloadPreTestSec = 1;
  e.testSec = 1;
  e.uploadPreTestSec = 1;
  e.baselineMs = 300;
  e.uploadBytes = 2'000'000;
  return e;
}
