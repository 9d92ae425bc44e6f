/*
 * Turns termination signals into a callback on the event loop: the handler only writes a byte to a
 * pipe, and a notifier on the read end calls the request function. The handler finds the pipe
 * through one process-wide descriptor.
 */
#include "client/platform/linux/signal_termination_requests.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The pipe's write end for the handler; -1 while nobody watches.
std::atomic<int> g_write_fd{-1};

extern "C" void on_termination_signal(int) {
  // The write may change errno, which the interrupted code may be about to read.
  const int saved = errno;
  const int fd = g_write_fd.load();
  if (fd >= 0) {
    const char byte = 1;
    // A full pipe already holds a request that has not been read yet.
    [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
  }
  errno = saved;
}

}  // namespace

SignalTerminationRequests::~SignalTerminationRequests() { stop(); }

void SignalTerminationRequests::stop() {
  if (write_fd_ < 0) return;
  struct sigaction restore {};
  restore.sa_handler = SIG_DFL;
  sigemptyset(&restore.sa_mask);
  for (int signal_number : kSignals) ::sigaction(signal_number, &restore, nullptr);
  g_write_fd.store(-1);
  // The notifier goes while its descriptor is still open.
  notifier_.reset();
  ::close(read_fd_);
  ::close(write_fd_);
  read_fd_ = write_fd_ = -1;
}

void SignalTerminationRequests::watch(QObject* context, std::function<void()> on_request) {
  stop();
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  read_fd_ = fds[0];
  write_fd_ = fds[1];
  g_write_fd.store(write_fd_);

  notifier_ = std::make_unique<QSocketNotifier>(read_fd_, QSocketNotifier::Read);
  const int read_fd = read_fd_;
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, context,
                   [read_fd, on_request = std::move(on_request)] {
                     char bytes[16];
                     // Empties the non-blocking pipe until read fails: three signals waiting as
                     // three bytes make one request.
                     while (::read(read_fd, bytes, sizeof bytes) > 0) {
                     }
                     if (on_request) on_request();
                   });

  // Handlers go in last, when pipe and notifier are ready for the first signal.
  struct sigaction action {};
  action.sa_handler = on_termination_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal_number : kSignals) ::sigaction(signal_number, &action, nullptr);
}
