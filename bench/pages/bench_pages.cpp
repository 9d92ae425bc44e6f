// Figures of the connections page and the general settings page over the program's core: the
// first frame after navigating to each, the connection bar's optimize button's idle cost while it
// is shown and the page with seven cards; and the details page of a generated connection with 16
// routes of an hour of samples each: its first frame, the ping chart's reload when the routes
// announce new ping sources, and one new sample. Runs tst_bench_pages.qml; by hand, never by
// ctest.
//
//   scripts/with-display build/bench/pages/bench_pages
#include <malloc.h>
#include <time.h>

#include <QtQml/qqml.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QQmlEngine>
#include <QVariant>

#include <chrono>
#include <memory>
#include <unistd.h>

#include "bench/support/generated_connections_host.h"
#include "client/quality/routes_details_model.h"
#include "client/shell/connection_details.h"
#include "client/shell/register_qml_types.h"
#include "tests/qml/support/program_under_test.h"
#include "velquor_qml_plugin_imports.h"

namespace {

// The calling thread's CPU time in ms: the page's work runs on the GUI thread, and on a shared
// machine its CPU time says more than the wall clock.
double threadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// What the page figures need beyond the shell's helpers: a generated connection that the details
// pages made from now on track, its new samples, and the process's memory.
class PagesBench : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  ~PagesBench() override { restoreHost(); }

  // A connection of a generated game with `routes` routes of `samples` one-second samples each,
  // the last one now; the details pages made from now on read the generated host. Its id.
  Q_INVOKABLE int generateConnection(int routes, int samples) {
    if (!host_) {
      saved_ = shell_qml_services();
      host_ = std::make_unique<GeneratedConnectionsHost>(1);
    }
    connection_ = host_->addConnection(1);
    connection_->add_rtt_sample(31);
    connection_->bytes_sent.fetch_add(123456);
    connection_->bytes_received.fetch_add(654321);
    sockets_.clear();
    for (int r = 0; r < routes; ++r)
      sockets_.push_back(host_->addSocket(*connection_, r + 1, samples));
    next_sample_ = std::chrono::system_clock::now() + std::chrono::seconds(1);
    GeneratedConnectionsHost* host = host_.get();
    register_shell_qml_types([host] { return ShellQmlServices{host}; });
    return static_cast<int>(connection_->id.value());
  }

  Q_INVOKABLE void restoreHost() {
    if (!host_) return;
    const ShellQmlServices saved = saved_;
    register_shell_qml_types([saved] { return saved; });
  }

  // The routes' announcement of new ping sources on `details` (a connection details model), in
  // ms: the merge of the routes' histories and everything that follows the signal at once, the
  // chart's reload included.
  Q_INVOKABLE double announcePingSources(QObject* details) {
    auto* model = qobject_cast<ConnectionDetails*>(details);
    if (!model) return -1;
    QElapsedTimer timer;
    timer.start();
    const double cpu = threadCpuMs();
    model->routes()->rebuildPingSeries();
    last_cpu_ms_ = threadCpuMs() - cpu;
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
  }

  // One new sample on route `route` (row order of the generator list), one second after the
  // last, in ms until `controller` (the chart's) has drawn it and the merged series it feeds.
  Q_INVOKABLE double addSample(QObject* controller, int route) {
    if (route < 0 || route >= static_cast<int>(sockets_.size())) return -1;
    RTT_SamplesGenerator* generator = sockets_[static_cast<std::size_t>(route)]->rtt_generator;
    QElapsedTimer timer;
    timer.start();
    const double cpu = threadCpuMs();
    generator->samples.addSample(static_cast<std::uint16_t>(20 + route % 9), next_sample_);
    QCoreApplication::sendPostedEvents(controller);
    last_cpu_ms_ = threadCpuMs() - cpu;
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    next_sample_ += std::chrono::seconds(1);
    return ms;
  }

  // The GUI thread's CPU time of the last announcePingSources() or addSample(), in ms.
  Q_INVOKABLE double lastCpuMs() const { return last_cpu_ms_; }
  // The GUI thread's CPU time so far, in ms.
  Q_INVOKABLE double cpuMs() const { return threadCpuMs(); }

  // The resident memory of the process in KiB, after the heap gave back what it could.
  Q_INVOKABLE double residentKb() const {
    malloc_trim(0);
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    if (fields.size() < 2) return -1;
    return fields[1].toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0;
  }

 private:
  std::unique_ptr<GeneratedConnectionsHost> host_;
  ShellQmlServices saved_;
  std::shared_ptr<Connection> connection_;
  std::vector<std::shared_ptr<Socket>> sockets_;
  std::chrono::system_clock::time_point next_sample_;
  double last_cpu_ms_ = 0;
};

void registerPagesBenchTypes() {
  qmlRegisterSingletonType<PagesBench>(
      "PagesBench", 1, 0, "PagesBench",
      [](QQmlEngine*, QJSEngine*) -> QObject* { return new PagesBench; });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(registerPagesBenchTypes)

int main(int argc, char** argv) {
  ProgramUnderTest::Options options;
  options.drawsAsTheProgram = true;
  // The core's data set with games enough for a full connection bar.
  options.dataset = QStringLiteral(VQ_BENCH_DATASET);
  return run_ui_quick_test(argc, argv, "bench_pages", VQ_BENCH_DIR, std::move(options));
}

#include "bench_pages.moc"
