// A program that holds a session of velquor-helper and then waits to be killed: what its helper
// must undo when a program ends without a word. Arguments: the helper's socket and the pid of a
// process to steer. It prints "ready" once routing, the move and a traffic class are in place.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/tools/helper/helper_test_client.h"

int main(int argc, char** argv) {
  using namespace velquor_helper;
  if (argc != 3) return 2;
  helper_test::Client client(argv[1]);
  if (!client.connected()) return 3;
  HelloBody hello;
  if (client.call(Command::hello, hello).status != Status::ok) return 4;
  const helper_test::Answer started = client.call(Command::routing_start);
  if (started.status != Status::ok) return 5;
  ProcessBody process;
  process.pid = static_cast<std::uint32_t>(std::atoi(argv[2]));
  if (client.call(Command::move_process, process).status != Status::ok) return 6;
  if (client.call(Command::shaping_start).status != Status::ok) return 7;
  ClassBody shaping_class;
  shaping_class.minor = 1;
  shaping_class.outbound = 32000;
  if (client.call(Command::class_add, shaping_class).status != Status::ok) return 8;
  std::printf("ready\n");
  std::fflush(stdout);
  for (;;) ::pause();
}
