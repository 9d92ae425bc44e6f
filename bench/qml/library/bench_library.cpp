// Figures of the games library and the community servers pages: runs tst_bench_library.qml over
// the program's core, logged in to a testbed whose catalogue holds 3,000 games and 1,000
// community servers.
//
//   scripts/with-display build/bench/qml/library/bench_library
#include <QtQml/qqml.h>
#include <QCoreApplication>
#include <QFile>
#include <QObject>

#include "tests/qml/support/program_under_test.h"
#include "velquor_qml_plugin_imports.h"

namespace {

// The process's resident memory, for the cost of a page.
class LibraryBench : public QObject {
  Q_OBJECT

 public:
  Q_INVOKABLE double residentKb() const {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
      if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toDouble();
    }
    return -1;
  }
};

void register_library_bench() {
  qmlRegisterSingletonType<LibraryBench>(
      "LibraryBench", 1, 0, "LibraryBench",
      [](QQmlEngine*, QJSEngine*) -> QObject* { return new LibraryBench; });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(register_library_bench)

int main(int argc, char** argv) {
  ProgramUnderTest::Options options;
  options.drawsAsTheProgram = true;
  options.dataset = QStringLiteral(VQ_BENCH_DATASET);
  return run_ui_quick_test(argc, argv, "bench_library", VQ_BENCH_DIR, std::move(options));
}

#include "bench_library.moc"
