// A race of the program's own threads where Qt runs the program's code: a timer's slot, a queued
// call, a posted event's receiver, a QThread or a thread that has just run a program through
// QProcess adds to a plain counter, with no lock, while a std::thread it started adds to it too.
// Built only in the ThreadSanitizer build:
// check_thread_race_report.cmake runs it with the project's suppressions and expects
// ThreadSanitizer to report that race, and nothing else.
//   thread_race_probe timer|queued|posted|qthread|process
#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QProcess>
#include <QThread>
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
  } else {
    std::fprintf(stderr, "usage: %s timer|queued|posted|qthread|process\n", argv[0]);
    return 2;
  }
  const int status = application.exec();
  if (worker != nullptr) {
    worker->wait();
    delete worker;
  }
  return status;
}
