// A game for the capture's namespace tests: it opens real TCP connections and sends real UDP
// datagrams when told so on its standard input, one command a line, and prints what came back.
//   tcp HOST PORT TEXT   connect, send TEXT, close the sending side, print the whole answer
//   udp HOST PORT TEXT   send TEXT, print the answer datagram
//   open HOST PORT       connect and keep the connection
//   send TEXT            send TEXT on the kept connection, print the answer
// Each command prints one line: "reply <answer>" or "error <reason>".
#include <arpa/inet.h>
#include <errno.h>
#include <netdb.h>
#include <netinet/in.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <iostream>
#include <sstream>
#include <string>

#include "tests/support/test_sockets.h"

namespace {

int kept = -1;

std::string error_text() { return std::string("error ") + strerror(errno); }

std::string read_some(int fd) {
  char buffer[4096];
  const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
  if (got < 0) return error_text();
  if (got == 0) return "error closed";
  return "reply " + std::string(buffer, static_cast<std::size_t>(got));
}

std::string run(const std::string& line) {
  std::istringstream in(line);
  std::string command;
  in >> command;
  if (command == "tcp") {
    std::string host, text;
    int port = 0;
    in >> host >> port >> text;
    const int fd = velquor_test::connect_tcp(host, port, 5);
    if (fd < 0) return error_text();
    send(fd, text.data(), text.size(), 0);
    shutdown(fd, SHUT_WR);
    std::string answer;
    char buffer[4096];
    for (;;) {
      const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
      if (got < 0) {
        close(fd);
        return error_text();
      }
      if (got == 0) break;
      answer.append(buffer, static_cast<std::size_t>(got));
    }
    close(fd);
    return "reply " + answer;
  }
  if (command == "udp") {
    std::string host, text;
    int port = 0;
    in >> host >> port >> text;
    sockaddr_storage address;
    socklen_t length;
    if (!velquor_test::socket_address_of(host, port, address, length)) return "error address";
    const int fd = socket(address.ss_family, SOCK_DGRAM, 0);
    velquor_test::limit_socket(fd, 5);
    sendto(fd, text.data(), text.size(), 0, reinterpret_cast<sockaddr*>(&address), length);
    const std::string answer = read_some(fd);
    close(fd);
    return answer;
  }
  if (command == "open") {
    std::string host;
    int port = 0;
    in >> host >> port;
    kept = velquor_test::connect_tcp(host, port, 5);
    return kept < 0 ? error_text() : "reply opened";
  }
  if (command == "send") {
    std::string text;
    in >> text;
    if (send(kept, text.data(), text.size(), MSG_NOSIGNAL) < 0) return error_text();
    return read_some(kept);
  }
  return "error unknown command";
}

}  // namespace

int main() {
  std::string line;
  while (std::getline(std::cin, line)) std::cout << run(line) << std::endl;
  return 0;
}
