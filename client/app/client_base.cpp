/*
 * Joins the I/O thread on stop or at destruction, because destroying a std::thread that is still
 * joinable ends the program.
 */
#include "client/app/client_base.h"

#include "client/log/log.h"

ClientBase::ClientBase() = default;

ClientBase::~ClientBase() {
  if (ioThread_.joinable()) ioThread_.join();
}

void ClientBase::stop() {
  if (ioThread_.joinable()) {
    if (log_exists()) log_debug("[ClientBase] Join");
    ioThread_.join();
  }
}
