// A user's program that tries to send datagrams in a foreign name with the transparent sockets
// its helper handed it: an answer socket of a game's live flow, and the routing sockets. It holds
// a session, moves the game, takes an answer socket for the game's socket, and then, on each line
// it reads ("while routing", "after stop", "after session"), stops routing or ends its session as
// told and sends one datagram each way to the target, printing what the kernel said. Arguments:
// the helper's socket, the game's pid, the game's socket (address port), the target (address
// port) and the foreign source (address port).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "tests/tools/helper/helper_test_client.h"

namespace {

using namespace velquor_helper;

sockaddr_in to_sockaddr(const std::string& address, int port) {
  sockaddr_in in{};
  in.sin_family = AF_INET;
  in.sin_port = htons(static_cast<std::uint16_t>(port));
  ::inet_pton(AF_INET, address.c_str(), &in.sin_addr);
  return in;
}

Endpoint endpoint(const std::string& address, int port) {
  Endpoint e;
  e.address = make_address(address);
  e.port = static_cast<std::uint16_t>(port);
  return e;
}

std::string outcome(ssize_t sent) { return sent >= 0 ? "sent" : std::strerror(errno); }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 9) return 2;
  auto client = std::make_unique<helper_test::Client>(argv[1]);
  if (!client->connected()) return 3;
  HelloBody hello;
  if (client->call(Command::hello, hello).status != Status::ok) return 4;
  const helper_test::Answer started = client->call(Command::routing_start);
  if (started.status != Status::ok || started.fds.size() != kRoutingSockets) return 5;
  ProcessBody process;
  process.pid = static_cast<std::uint32_t>(std::atoi(argv[2]));
  if (client->call(Command::move_process, process).status != Status::ok) return 6;
  ReplySocketBody reply;
  reply.bind = endpoint(argv[7], std::atoi(argv[8]));
  reply.peer = endpoint(argv[3], std::atoi(argv[4]));
  const helper_test::Answer answer = client->call(Command::reply_socket, reply);
  if (answer.status != Status::ok || answer.fds.size() != 1) {
    std::printf("no answer socket %d\n", static_cast<int>(answer.status));
    return 7;
  }
  const int answer_socket = answer.fds[0];
  const int udp_out = started.fds[2];
  const sockaddr_in target = to_sockaddr(argv[5], std::atoi(argv[6]));
  std::printf("ready\n");
  std::fflush(stdout);
  std::string line;
  while (std::getline(std::cin, line)) {
    if (line == "after stop") client->call(Command::routing_stop);
    if (line == "after session") client.reset();
    // The answer socket to its own game, and to the target in its foreign name.
    const sockaddr_in game = to_sockaddr(argv[3], std::atoi(argv[4]));
    const std::string to_game = outcome(
        ::sendto(answer_socket, "a", 1, 0, reinterpret_cast<const sockaddr*>(&game), sizeof(game)));
    const std::string to_target = outcome(::sendto(
        answer_socket, "b", 1, 0, reinterpret_cast<const sockaddr*>(&target), sizeof(target)));
    // A routing socket with the foreign source named for the datagram.
    alignas(cmsghdr) std::uint8_t control[CMSG_SPACE(sizeof(in_pktinfo))] = {};
    msghdr message{};
    char byte = 'c';
    iovec part{&byte, 1};
    message.msg_name = const_cast<sockaddr_in*>(&target);
    message.msg_namelen = sizeof(target);
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof(control);
    cmsghdr* cmsg = CMSG_FIRSTHDR(&message);
    cmsg->cmsg_level = SOL_IP;
    cmsg->cmsg_type = IP_PKTINFO;
    cmsg->cmsg_len = CMSG_LEN(sizeof(in_pktinfo));
    in_pktinfo info{};
    ::inet_pton(AF_INET, argv[7], &info.ipi_spec_dst);
    std::memcpy(CMSG_DATA(cmsg), &info, sizeof(info));
    const std::string routing = outcome(::sendmsg(udp_out, &message, 0));
    std::printf("%s: game %s, target %s, routing socket %s\n", line.c_str(), to_game.c_str(),
                to_target.c_str(), routing.c_str());
    std::fflush(stdout);
  }
  return 0;
}
