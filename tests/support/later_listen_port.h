#pragma once

// A loopback TCP port for a program under test to listen on later, free when it is chosen.

#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpServer>

namespace velquor_test {

// The port is fixed before the program listens on it, so the probe lets it go again. A port the
// kernel hands out (listen on 0, or any outgoing connection of a test running beside this one)
// could be taken in between: the probe walks ports below the ephemeral range instead, from a start
// that differs between the test processes running side by side. 0 when none of them is free.
inline quint16 later_listen_port() {
  const quint16 start =
      static_cast<quint16>(20000 + (QCoreApplication::applicationPid() % 97) * 100);
  for (quint16 port = start; port < start + 100; ++port) {
    QTcpServer probe;
    if (probe.listen(QHostAddress::LocalHost, port)) return port;
  }
  return 0;
}

}  // namespace velquor_test
