#include "tests/client/http/http_test_support.h"

#include <QTcpServer>

namespace http_test {

QString refused_endpoint() {
  // A port that was just free: bound, read, released.
  QTcpServer server;
  server.listen(QHostAddress::LocalHost, 0);
  const quint16 port = server.serverPort();
  server.close();
  return base_url(port);
}

}  // namespace http_test
