// A race of the program's own threads where Qt runs the program's code: a timer's slot, a queued
// call, a posted event's receiver, a QThread, a thread that has just run a program through
// QProcess, a pool thread or another thread's object called with a blocking queued call adds to a
// plain counter, with no lock, while a std::thread it started adds to it too. The last two read
// what the caller wrote before it handed the work over, and the blocking call's caller reads what
// the call wrote: no race. Built only in the ThreadSanitizer build:
// check_thread_race_report.cmake runs it with the project's suppressions and expects
// ThreadSanitizer to report that race, and nothing else.
//   thread_race_probe timer|queued|posted|qthread|process|pool|blocking
#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QProcess>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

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
  } else {
    std::fprintf(stderr, "usage: %s timer|queued|posted|qthread|process|pool|blocking\n", argv[0]);
    return 2;
  }
  const int status = application.exec();
  if (worker != nullptr) {
    worker->wait();
    delete worker;
  }
  return status;
}
