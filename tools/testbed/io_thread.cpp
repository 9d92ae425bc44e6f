/*
 * Keeps a named thread running its own io_context; a work guard, made before the thread starts,
 * stops run() returning while idle until stop().
 */
#include "tools/testbed/io_thread.h"

#include <pthread.h>

namespace velquor_testbed {

IoThread::IoThread(std::string name)
    : work_(boost::asio::make_work_guard(io_)), thread_([this, name = std::move(name)] {
        pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
        io_.run();
      }) {}

IoThread::~IoThread() { stop(); }

void IoThread::stop() {
  if (!thread_.joinable()) return;
  work_.reset();
  io_.stop();
  thread_.join();
}

}  // namespace velquor_testbed
