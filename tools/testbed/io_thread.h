#pragma once

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <string>
#include <thread>

namespace velquor_testbed {

// An io_context of its own and the one thread that runs it, from construction until stop(): the
// testbed's bridges and its game server each get one, so that neither waits behind the web API,
// nor the one behind the other. After stop() nothing runs on the context any more; what was still
// pending is destroyed with it.
class IoThread {
 public:
  // `name` names the thread (at most 15 characters are kept), for ps, top and perf.
  explicit IoThread(std::string name);
  ~IoThread();
  IoThread(const IoThread&) = delete;
  IoThread& operator=(const IoThread&) = delete;

  boost::asio::io_context& io() { return io_; }
  // Ends the run and joins the thread; the work of the context's objects may then be ended from
  // the calling thread.
  void stop();

 private:
  boost::asio::io_context io_{1};
  boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work_;
  std::thread thread_;
};

}  // namespace velquor_testbed
