// Any bytes as the server's side of one request of the program's own HTTP/1.1 client: the
// status line and headers, then the body by length, in chunks (gzip-coded or not) or up to the
// end of the connection, handed over in pieces as a socket would. The first byte sets the
// pieces' size (0: all at once). The request must end exactly once.
#include <QByteArray>
#include <QObject>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "client/http/custom_http_request.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const qsizetype piece = data[0] == 0 ? static_cast<qsizetype>(size) : data[0];
  const QByteArray response(reinterpret_cast<const char*>(data + 1),
                            static_cast<qsizetype>(size - 1));
  CustomHttpRequest request;
  request.setMaxResponseSize(1 << 20);
  int finished = 0;
  bool success = false;
  QObject::connect(&request, &CustomHttpRequest::finished, [&](bool ok) {
    ++finished;
    success = ok;
  });
  request.startWithoutConnection();
  for (qsizetype at = 0; at < response.size() && finished == 0; at += piece) {
    request.takeResponseBytes(response.mid(at, piece));
  }
  request.takeResponseEnd();
  if (finished != 1) std::abort();
  if (success && (!request.isSuccess() || request.responseBody().size() > (1 << 20))) std::abort();
  return 0;
}
