#include "client/platform/linux/tcp_splicer.h"

#include <pthread.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "client/common/job_waits.h"

namespace {

constexpr std::size_t kBuffer = 64 * 1024;

void abort_connection(int fd) {
  if (fd < 0) return;
  // A close after zero linger sends a reset instead of a FIN.
  linger abort{1, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &abort, sizeof(abort));
  ::close(fd);
}

}  // namespace

struct TcpSplicer::Side {
  Pair* pair = nullptr;
  int fd = -1;
  // Bytes read from this side that the other side has not taken yet.
  std::vector<std::uint8_t> buffer;
  std::size_t start = 0;
  std::size_t end = 0;
  bool read_closed = false;
  bool write_shut = false;
  std::uint32_t events = 0;
  bool pending() const { return start < end; }
};

struct TcpSplicer::Pair {
  std::uint64_t id = 0;
  Side process;
  Side onward;
  bool connecting = true;
  bool count = false;
  bool done = false;
  std::uint64_t up = 0;
  std::uint64_t down = 0;
  Side& other(Side& side) { return &side == &process ? onward : process; }
};

TcpSplicer::TcpSplicer(Callbacks callbacks) : callbacks_(std::move(callbacks)) {
  epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
  wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  epoll_event event{};
  event.events = EPOLLIN;
  event.data.ptr = nullptr;
  ::epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &event);
  thread_ = std::thread([this] { run(); });
}

TcpSplicer::~TcpSplicer() {
  stop();
  ::close(epoll_);
  ::close(wake_);
}

bool TcpSplicer::add(std::uint64_t id, int process_side, int onward, bool count) {
  if (stopping_) {
    abort_connection(process_side);
    abort_connection(onward);
    return false;
  }
  auto pair = std::make_unique<Pair>();
  pair->id = id;
  pair->count = count;
  pair->process.pair = pair.get();
  pair->process.fd = process_side;
  pair->onward.pair = pair.get();
  pair->onward.fd = onward;
  {
    std::lock_guard lock(mutex_);
    incoming_.push_back(std::move(pair));
  }
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t written = ::write(wake_, &one, sizeof(one));
  return true;
}

void TcpSplicer::stop() {
  if (stopping_.exchange(true)) {
    join_thread(thread_);
    return;
  }
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t written = ::write(wake_, &one, sizeof(one));
  join_thread(thread_);
  std::lock_guard lock(mutex_);
  for (auto& pair : incoming_) {
    abort_connection(pair->process.fd);
    abort_connection(pair->onward.fd);
  }
  incoming_.clear();
  for (auto& [id, pair] : pairs_) {
    abort_connection(pair->process.fd);
    abort_connection(pair->onward.fd);
  }
  pairs_.clear();
  count_ = 0;
}

std::size_t TcpSplicer::pairs() const { return count_.load(); }

void TcpSplicer::update(Side& side) {
  Pair& pair = *side.pair;
  if (pair.done || side.fd < 0) return;
  std::uint32_t events = 0;
  if (&side == &pair.onward && pair.connecting) {
    events = EPOLLOUT;
  } else {
    if (!side.read_closed && !side.pending() && !pair.connecting) events |= EPOLLIN;
    if (pair.other(side).pending()) events |= EPOLLOUT;
  }
  if (events == side.events) return;
  epoll_event event{};
  event.events = events;
  event.data.ptr = &side;
  ::epoll_ctl(epoll_, EPOLL_CTL_MOD, side.fd, &event);
  side.events = events;
}

void TcpSplicer::finish(Pair& pair, bool reset) {
  if (pair.done) return;
  pair.done = true;
  for (Side* side : {&pair.process, &pair.onward}) {
    if (side->fd < 0) continue;
    ::epoll_ctl(epoll_, EPOLL_CTL_DEL, side->fd, nullptr);
    if (reset) {
      abort_connection(side->fd);
    } else {
      ::close(side->fd);
    }
    side->fd = -1;
  }
}

void TcpSplicer::pump(Pair& pair, Side& from, Side& to) {
  for (;;) {
    if (pair.done) return;
    if (from.pending()) {
      const ssize_t n =
          ::send(to.fd, from.buffer.data() + from.start, from.end - from.start, MSG_NOSIGNAL);
      if (n < 0) {
        if (errno == EAGAIN || errno == EINTR) break;
        finish(pair, true);
        return;
      }
      from.start += static_cast<std::size_t>(n);
      if (from.start == from.end) from.start = from.end = 0;
      continue;
    }
    if (from.read_closed) break;
    if (from.buffer.empty()) from.buffer.resize(kBuffer);
    const ssize_t n = ::recv(from.fd, from.buffer.data(), from.buffer.size(), 0);
    if (n > 0) {
      from.end = static_cast<std::size_t>(n);
      (&from == &pair.process ? pair.up : pair.down) += static_cast<std::uint64_t>(n);
      continue;
    }
    if (n == 0) {
      from.read_closed = true;
      break;
    }
    if (errno == EAGAIN || errno == EINTR) break;
    // A reset from either end resets the other.
    finish(pair, true);
    return;
  }
  if (from.read_closed && !from.pending() && !to.write_shut) {
    ::shutdown(to.fd, SHUT_WR);
    to.write_shut = true;
  }
  if (pair.process.read_closed && pair.onward.read_closed && !pair.process.pending() &&
      !pair.onward.pending()) {
    finish(pair, false);
  }
}

void TcpSplicer::run() {
  ::pthread_setname_np(::pthread_self(), "vq-tcp-splice");
  epoll_event events[64];
  while (!stopping_) {
    const int n = ::epoll_wait(epoll_, events, 64, 1000);
    if (stopping_) break;
    std::vector<Pair*> touched;
    for (int i = 0; i < n; ++i) {
      if (events[i].data.ptr == nullptr) {
        std::uint64_t value;
        [[maybe_unused]] const ssize_t read = ::read(wake_, &value, sizeof(value));
        std::vector<std::unique_ptr<Pair>> incoming;
        {
          std::lock_guard lock(mutex_);
          incoming.swap(incoming_);
        }
        for (auto& pair : incoming) {
          Pair* raw = pair.get();
          pairs_[raw->id] = std::move(pair);
          ++count_;
          for (Side* side : {&raw->process, &raw->onward}) {
            epoll_event event{};
            event.events = 0;
            event.data.ptr = side;
            ::epoll_ctl(epoll_, EPOLL_CTL_ADD, side->fd, &event);
          }
          update(raw->onward);
          update(raw->process);
        }
        continue;
      }
      Side& side = *static_cast<Side*>(events[i].data.ptr);
      Pair& pair = *side.pair;
      if (pair.done) continue;
      touched.push_back(&pair);
      if (&side == &pair.onward && pair.connecting) {
        int error = 0;
        socklen_t length = sizeof(error);
        ::getsockopt(side.fd, SOL_SOCKET, SO_ERROR, &error, &length);
        if (error != 0 || (events[i].events & (EPOLLERR | EPOLLHUP))) {
          if (callbacks_.connected) callbacks_.connected(pair.id, false);
          finish(pair, true);
          continue;
        }
        pair.connecting = false;
        if (callbacks_.connected) callbacks_.connected(pair.id, true);
        pump(pair, pair.process, pair.onward);
        pump(pair, pair.onward, pair.process);
        continue;
      }
      if (events[i].events & (EPOLLIN | EPOLLHUP | EPOLLERR)) pump(pair, side, pair.other(side));
      if (events[i].events & EPOLLOUT) pump(pair, pair.other(side), side);
    }
    for (Pair* pair : touched) {
      if (pair->count && (pair->up || pair->down) && callbacks_.carried) {
        callbacks_.carried(pair->id, pair->up, pair->down);
      }
      pair->up = pair->down = 0;
      if (pair->done) continue;
      update(pair->process);
      update(pair->onward);
    }
    for (auto it = pairs_.begin(); it != pairs_.end();) {
      if (it->second->done) {
        const std::uint64_t id = it->first;
        it = pairs_.erase(it);
        --count_;
        if (callbacks_.closed) callbacks_.closed(id);
      } else {
        ++it;
      }
    }
  }
}
