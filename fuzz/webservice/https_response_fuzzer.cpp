// Any bytes as the server's side of one HTTPS request: the header, then the body by its declared
// length, in chunks or not at all, read in pieces as HttpsConnection reads them. The first byte
// sets the most a read returns (0: all there is), so that pieces end anywhere. A success has the
// declared length whole.
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/beast/_experimental/test/stream.hpp>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "libvelquor/webservice/https_response_reading.h"

namespace {

namespace asio = boost::asio;
namespace https_response = libvelquor::https_response;

constexpr uint64_t kMaxBody = 1 << 16;

struct Reading {
  libvelquor::HttpRequest request{libvelquor::HttpRequest::GET, "/"};
  VELQUOR_HTTP_CODE code{0};
  std::string body;
  std::map<std::string, std::string> headers;
  https_response::Outcome outcome;
  libvelquor::Error result;
  bool done = false;
};

asio::awaitable<void> read(boost::beast::test::stream& client, Reading& reading) {
  const libvelquor::BorrowedStopFlag never_stopped;
  reading.result = co_await https_response::read_response(
      client, [] {}, 8192, kMaxBody, reading.request, reading.code, reading.body, never_stopped,
      &reading.headers, reading.outcome);
  reading.done = true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const size_t read_size = data[0] == 0 ? 0 : data[0];
  asio::io_context io;
  boost::beast::test::stream client(io);
  boost::beast::test::stream server(io);
  client.connect(server);
  if (read_size != 0) client.read_size(read_size);
  server.append(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  server.close();

  Reading reading;
  std::optional<uint64_t> announced;
  uint64_t progress = 0;
  reading.request.on_content_length = [&](uint64_t length) { announced = length; };
  reading.request.on_progress = [&](uint64_t total) {
    if (total < progress) std::abort();
    progress = total;
  };
  asio::co_spawn(io, read(client, reading), asio::detached);
  io.run();
  if (!reading.done) std::abort();
  if (!reading.result) {
    const std::string& body = reading.body;
    const uint64_t expected = announced ? *announced : body.size();
    if (body.size() != expected || progress != expected || body.size() > kMaxBody) std::abort();
  }
  return 0;
}
