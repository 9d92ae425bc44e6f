// A race of the program's own threads where Qt runs the program's code: a timer's slot, a queued
// call, a posted event's receiver, a QThread, a thread that has just run a program through
// QProcess, a pool thread or another thread's object called with a blocking queued call adds to a
// plain counter, with no lock, while a std::thread it started adds to it too. The last two read
// what the caller wrote before it handed the work over, and the blocking call's caller reads what
// the call wrote: no race. Three more races lie where the suppressions name frames or libraries:
// a timer's slot and a server's new-connection notice free a block that a thread wrote (the
// program's own free, made under Qt's and GLib's frames, whose own calls are left unjudged), and
// a thread reads a std::atomic<std::shared_ptr> whose holder is freed (the library's own race in
// that type is named by its frame). Built only in the ThreadSanitizer build:
// check_thread_race_report.cmake runs it with the project's suppressions and expects
// ThreadSanitizer to report that race, and nothing else.
//   thread_race_probe timer|queued|posted|qthread|process|pool|blocking|timer_free|
//                     server_free|shared_pointer_atomic
#include <QCoreApplication>
#include <QEvent>
#include <QHostAddress>
#include <QMetaObject>
#include <QObject>
#include <QProcess>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>

namespace {

constexpr int kUpdatesPerThread = 1000;

// Not inlined, so that the report names it.
[[gnu::noinline]] void add_to_unguarded_counter(int& counter) {
  for (int i = 0; i < kUpdatesPerThread; ++i) {
    counter = counter + 1;
  }
}

// The thread that Qt runs this on and a std::thread it starts add to one counter, and the
// counter is read after the join. The report's stacks of the first thread's accesses, its
// allocation stack and the creation stack of the second pass through Qt (its event loop, or its
// thread's start).
void race_with_a_thread() {
  const auto counter = std::make_unique<int>(0);
  std::thread second(add_to_unguarded_counter, std::ref(*counter));
  add_to_unguarded_counter(*counter);
  second.join();
  std::printf("%d of %d updates kept\n", *counter, 2 * kUpdatesPerThread);
}

// A thread writes a block, and the caller frees it once a relaxed flag says the write is done: the
// flag orders nothing, so the free races the write. Not inlined, so that the report names them.
[[gnu::noinline]] void write_block(int* block) { block[0] = 1; }
[[gnu::noinline]] void free_block(int* block) { delete[] block; }

void free_what_a_thread_wrote() {
  int* block = new int[4];
  std::atomic<bool> written{false};
  std::thread writer([block, &written] {
    write_block(block);
    written.store(true, std::memory_order_relaxed);
  });
  while (!written.load(std::memory_order_relaxed)) std::this_thread::yield();
  free_block(block);
  writer.join();
  std::printf("race made\n");
}

// A thread reads a std::atomic<std::shared_ptr> while its holder is freed, ordered by a relaxed
// flag only: the program's race on the atomic, not the library's inside it. The atomic holds
// nothing, so that no reference count orders the two (a count's last release would).
struct SharedPointerHolder {
  std::atomic<std::shared_ptr<int>> value;
};
[[gnu::noinline]] bool read_holder(const SharedPointerHolder& holder) {
  return holder.value.load() != nullptr;
}
[[gnu::noinline]] void free_holder(SharedPointerHolder* holder) { delete holder; }

void race_on_a_shared_pointer_atomic() {
  auto* holder = new SharedPointerHolder;
  std::atomic<bool> read{false};
  std::thread reader([holder, &read] {
    read_holder(*holder);
    read.store(true, std::memory_order_relaxed);
  });
  while (!read.load(std::memory_order_relaxed)) std::this_thread::yield();
  free_holder(holder);
  reader.join();
  std::printf("race made\n");
}

// A thread runs a program through QProcess and is still judged afterwards: its race is
// reported, and what it wrote before the program's start is ordered before its join (the write
// after the join is no race).
void run_a_program_then_race() {
  int before_the_start = 0;
  std::thread runner([&before_the_start] {
    before_the_start = 1;
    QProcess program;
    program.start(QStringLiteral("/bin/true"), {});
    program.waitForFinished();
    race_with_a_thread();
  });
  runner.join();
  before_the_start = 2;
}

// Work handed to a pool thread reads what its caller wrote before. The pool's one thread is
// started, and kept busy by Qt's own semaphore, before the write: the hand-over is the pool's
// queue, not the thread's start.
void hand_to_a_pool_thread() {
  QThreadPool pool;
  pool.setMaxThreadCount(1);
  QSemaphore busy;
  pool.start([&busy] { busy.acquire(); });
  const auto written = std::make_shared<int>(0);
  *written = 1;
  pool.start([written] {
    if (*written == 1) race_with_a_thread();
  });
  busy.release();
  pool.waitForDone();
}

// A blocking queued call to an object of another thread reads what its caller wrote before, and
// the caller reads what the call wrote.
int call_another_thread() {
  QThread thread;
  QObject receiver;
  receiver.moveToThread(&thread);
  thread.start();
  int written = 1;
  QMetaObject::invokeMethod(
      &receiver,
      [&written] {
        if (written == 1) race_with_a_thread();
        written = 2;
      },
      Qt::BlockingQueuedConnection);
  const int answer = written;
  thread.quit();
  thread.wait();
  if (answer != 2) std::fprintf(stderr, "probe: the blocking call's write is not seen\n");
  return 0;
}

// Runs the race when it receives its event, as a receiver of posted events does.
class PostedRace : public QObject {
 public:
  static constexpr QEvent::Type kType = QEvent::User;

 protected:
  void customEvent(QEvent* event) override {
    if (event->type() == kType) {
      race_with_a_thread();
      QCoreApplication::quit();
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const char* start = argc > 1 ? argv[1] : "";
  const auto race_and_quit = [] {
    race_with_a_thread();
    QCoreApplication::quit();
  };
  PostedRace posted;
  QThread* worker = nullptr;
  QTcpServer server;
  QTcpSocket client;
  if (std::strcmp(start, "timer") == 0) {
    QTimer::singleShot(0, &application, race_and_quit);
  } else if (std::strcmp(start, "queued") == 0) {
    QMetaObject::invokeMethod(&application, race_and_quit, Qt::QueuedConnection);
  } else if (std::strcmp(start, "posted") == 0) {
    QCoreApplication::postEvent(&posted, new QEvent(PostedRace::kType));
  } else if (std::strcmp(start, "qthread") == 0) {
    worker = QThread::create(race_with_a_thread);
    QObject::connect(worker, &QThread::finished, &application, &QCoreApplication::quit);
    worker->start();
  } else if (std::strcmp(start, "process") == 0) {
    run_a_program_then_race();
    return 0;
  } else if (std::strcmp(start, "pool") == 0) {
    hand_to_a_pool_thread();
    return 0;
  } else if (std::strcmp(start, "blocking") == 0) {
    return call_another_thread();
  } else if (std::strcmp(start, "timer_free") == 0) {
    QTimer::singleShot(0, &application, [] {
      free_what_a_thread_wrote();
      QCoreApplication::quit();
    });
  } else if (std::strcmp(start, "server_free") == 0) {
    // The network module's notice of a connection calls the slot.
    if (!server.listen(QHostAddress::LocalHost, 0)) {
      std::fprintf(stderr, "probe: cannot listen\n");
      return 1;
    }
    QObject::connect(&server, &QTcpServer::newConnection, &application, [] {
      free_what_a_thread_wrote();
      QCoreApplication::quit();
    });
    client.connectToHost(QHostAddress::LocalHost, server.serverPort());
  } else if (std::strcmp(start, "shared_pointer_atomic") == 0) {
    race_on_a_shared_pointer_atomic();
    return 0;
  } else {
    std::fprintf(stderr,
                 "usage: %s timer|queued|posted|qthread|process|pool|blocking|timer_free|"
                 "server_free|shared_pointer_atomic\n",
                 argv[0]);
    return 2;
  }
  const int status = application.exec();
  if (worker != nullptr) {
    worker->wait();
    delete worker;
  }
  return status;
}
