// The raw-wait check's fixture (read by the check, never built): one waiting call of each kind
// that the check must find, each marked with what it finds, and the same calls where the guard
// passes first, which it must not.
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDialog>
#include <QEventLoop>
#include <QFuture>
#include <QFutureWatcher>
#include <QProcess>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "client/common/window_waits.h"

namespace fixture {

void bus_calls(QDBusInterface& interface, const QDBusMessage& message) {
  QDBusConnection::sessionBus().call(message);  // finds: bus call
  QDBusConnection::systemBus().call(message, QDBus::Block);  // finds: bus call
  interface.call(QStringLiteral("Ping"));  // finds: bus call
  interface.call(QDBus::BlockWithGui, QStringLiteral("Ping"));  // finds: bus call
  interface.callWithArgumentList(QDBus::Block, QStringLiteral("Ping"), {});  // finds: bus callWithArgumentList
  // Asks for no answer: waits for nothing.
  interface.call(QDBus::NoBlock, QStringLiteral("Ping"));
  interface.asyncCall(QStringLiteral("Ping"));
}

void process_waits(QProcess& process) {
  process.waitForStarted();  // finds: waitForStarted
  process.waitForReadyRead(100);  // finds: waitForReadyRead
  process.waitForBytesWritten();  // finds: waitForBytesWritten
  process.waitForFinished(-1);  // finds: waitForFinished
}

void joins(std::thread& thread, QThread& qthread) {
  thread.join();  // finds: join
  qthread.wait();  // finds: wait
}

int futures(QFutureWatcher<int>& watcher) {
  std::future<int> later = std::async(std::launch::async, [] { return 1; });  // finds: std::async
  later.wait();  // finds: wait
  int sum = later.get();  // finds: get
  QFuture<int> job = QtConcurrent::run([] { return 2; });
  job.waitForFinished();  // finds: waitForFinished
  sum += job.result();  // finds: result
  sum += watcher.future().result();  // finds: result
  return sum;
}

class Pools {
  QThreadPool pool_;  // finds: QThreadPool's end

 public:
  void drain() { pool_.waitForDone(); }  // finds: waitForDone
};

int nested_loops(QDialog& dialog) {
  QEventLoop loop;
  loop.exec();  // finds: exec
  QCoreApplication::processEvents();  // finds: processEvents
  return dialog.exec();  // finds: exec
}

void conditions(std::condition_variable& changed, std::mutex& mutex, bool& ready) {
  std::unique_lock lock(mutex);
  changed.wait(lock, [&] { return ready; });  // finds: wait
  changed.wait_for(lock, std::chrono::seconds(1));  // finds: wait_for
  changed.wait_until(lock, std::chrono::steady_clock::now());  // finds: wait_until
}

void sleeps() {
  std::this_thread::sleep_for(std::chrono::milliseconds(10));  // finds: sleep_for
  std::this_thread::sleep_until(std::chrono::steady_clock::now());  // finds: sleep_until
  ::usleep(1000);  // finds: usleep
  QThread::msleep(10);  // finds: msleep
  ::sleep(1);  // finds: sleep
}

// The guard passes first: these wait through it.
void guarded_join(std::thread& thread) {
  window_waits::check_wait("thread join", WaitSite::here());
  thread.join();
}

void guarded_sleep_in_a_lambda() {
  const window_waits::CheckedWait checked("pause", WaitSite::here());
  const auto pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); };
  pause();
}

struct Guarded {
  Guarded(QProcess& process) : process_(process), limit_{100} {
    window_waits::check_wait("child process", WaitSite::here());
    process_.waitForFinished(limit_);
  }
  QProcess& process_;
  int limit_;
};

// The guard passes only after the wait: the wait is raw.
void guarded_too_late(std::thread& thread) {
  thread.join();  // finds: join
  window_waits::check_wait("thread join", WaitSite::here());
}

// Another function's guard is not this one's.
void after_a_guarded_function(std::condition_variable& changed, std::unique_lock<std::mutex>& lock) {
  changed.wait(lock);  // finds: wait
}

}  // namespace fixture
