// A game as the steering tests start it: it says "ready", then makes a connection or sends a
// datagram on each line of its standard input and says from which port, keeping what it made:
//   tcp ADDRESS PORT        -> "connected LOCAL_PORT" or "failed ERRNO"
//   udp ADDRESS PORT        -> "sent LOCAL_PORT" or "failed ERRNO"
//   run PROGRAM ADDRESS PORT -> PROGRAM started as "PROGRAM connect ADDRESS PORT", then "ran
//   STATUS"
// Started as "connect ADDRESS PORT" it makes one connection, says "euid EUID port LOCAL_PORT"
// (or "failed ERRNO") and ends. IPv4 only; nothing of the project's own is linked in, so that a
// copy runs from any folder.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

sockaddr_in address_of(const std::string& text, int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  ::inet_pton(AF_INET, text.c_str(), &address.sin_addr);
  return address;
}

int local_port(int fd) {
  sockaddr_in local{};
  socklen_t length = sizeof(local);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length);
  return ntohs(local.sin_port);
}

// A socket of `type` that has connected to, or sent to, the address; -1 with errno.
int reach(int type, const std::string& text, int port) {
  const int fd = ::socket(AF_INET, type | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  // A connection that nothing answers fails within the tests' patience.
  timeval limit{5, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof(limit));
  const sockaddr_in to = address_of(text, port);
  const int done =
      type == SOCK_STREAM
          ? ::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof(to))
          : static_cast<int>(::sendto(fd, "a game's datagram", 17, 0,
                                      reinterpret_cast<const sockaddr*>(&to), sizeof(to)));
  if (done < 0) {
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

void say(const std::string& line) { std::cout << line << std::endl; }

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4) {
    const bool tcp = std::string(argv[1]) == "tcp";
    const int fd = reach(tcp ? SOCK_STREAM : SOCK_DGRAM, argv[2], std::atoi(argv[3]));
    if (fd < 0) {
      say("failed " + std::to_string(errno));
      return 1;
    }
    say("euid " + std::to_string(::geteuid()) + " port " + std::to_string(local_port(fd)));
    if (tcp) return 0;
    timeval limit{5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
    char buffer[2048];
    const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
    say(n >= 0 ? "received " + std::to_string(n) : std::string("nothing"));
    return 0;
  }
  std::vector<int> kept;
  say("ready");
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream words(line);
    std::string verb, program, mode, address;
    int port = 0;
    words >> verb;
    if (verb == "run") words >> program >> mode;
    words >> address >> port;
    if (verb == "run") {
      const pid_t child = ::fork();
      if (child == 0) {
        const std::string port_text = std::to_string(port);
        std::fflush(stdout);
        ::execl(program.c_str(), program.c_str(), mode.c_str(), address.c_str(), port_text.c_str(),
                static_cast<char*>(nullptr));
        say("failed " + std::to_string(errno));
        ::_exit(127);
      }
      int status = 0;
      ::waitpid(child, &status, 0);
      say("ran " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1));
      continue;
    }
    const int fd = reach(verb == "tcp" ? SOCK_STREAM : SOCK_DGRAM, address, port);
    if (fd < 0) {
      say("failed " + std::to_string(errno));
      continue;
    }
    kept.push_back(fd);
    say((verb == "tcp" ? "connected " : "sent ") + std::to_string(local_port(fd)));
  }
  return 0;
}
