// Started by the resolver test under `ip netns exec`: answers DNS on 127.0.0.1:53 as a small
// loopback peer, then asks the program's resolver for each name given and prints one line per
// name: "<name> <address or none> <milliseconds>".
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

#include "client/dns/domain_name_server.h"
#include "tests/support/dns_messages.h"

namespace {

using boost::asio::ip::udp;

std::string question_name(const std::uint8_t* data, std::size_t size, std::size_t& end) {
  std::string name;
  std::size_t offset = 12;
  while (offset < size && data[offset] != 0) {
    const std::size_t length = data[offset];
    if (offset + 1 + length > size) return {};
    if (!name.empty()) name += '.';
    name.append(reinterpret_cast<const char*>(data) + offset + 1, length);
    offset += 1 + length;
  }
  end = offset + 5;
  return name;
}

// game.test has an A record, noaddress.test only exists, silent.test is never answered, the rest
// do not exist.
void serve(udp::socket& socket) {
  std::uint8_t buffer[1500];
  while (true) {
    udp::endpoint from;
    boost::system::error_code error;
    const std::size_t size = socket.receive_from(boost::asio::buffer(buffer), from, 0, error);
    if (error) return;
    std::size_t end = 0;
    const std::string name = question_name(buffer, size, end);
    if (size < 12 || end > size || name == "silent.test") continue;
    testdns::Message answer;
    answer.id = static_cast<std::uint16_t>(buffer[0] << 8 | buffer[1]);
    answer.qname = name;
    answer.qtype = static_cast<std::uint16_t>(buffer[end - 4] << 8 | buffer[end - 3]);
    if (name == "game.test" && answer.qtype == 1) {
      answer.answers = {testdns::a("192.0.2.77")};
    } else if (name != "game.test" && name != "noaddress.test") {
      answer.rcode = 3;
    }
    const testdns::Bytes bytes = testdns::build(answer);
    socket.send_to(boost::asio::buffer(bytes), from, 0, error);
  }
}

}  // namespace

int main(int argc, char** argv) {
  boost::asio::io_context context;
  udp::socket socket(context);
  try {
    socket.open(udp::v4());
    socket.bind(udp::endpoint(boost::asio::ip::make_address("127.0.0.1"), 53));
  } catch (const std::exception& error) {
    std::cout << "peer failed: " << error.what() << std::endl;
    return 2;
  }
  std::thread([&] { serve(socket); }).detach();
  for (int i = 1; i < argc; ++i) {
    const auto start = std::chrono::steady_clock::now();
    const auto address = resolve_ipv4(argv[i]);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    std::cout << argv[i] << ' ' << (address ? address->to_string() : "none") << ' ' << took.count()
              << std::endl;
  }
  // The peer's thread stays blocked in its receive; the process ends with it.
  std::cout.flush();
  std::_Exit(0);
}
