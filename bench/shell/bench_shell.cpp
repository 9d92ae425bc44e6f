// Figures of the application shell: runs tst_bench_shell.qml over the program's core, logged in to
// a testbed whose catalogue holds 3,000 generated apps beside the demo data set's own.
//
//   scripts/with-display build/bench/shell/bench_shell
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "tests/qml/support/program_under_test.h"
#include "velquor_qml_plugin_imports.h"

namespace {

constexpr int kGeneratedApps = 3000;

// The demo data set with kGeneratedApps more apps like its first one, under their own ids and
// names; the file lives in `folder`.
QString write_catalogue(const QTemporaryDir& folder) {
  QFile demo(QStringLiteral(VQ_DEMO_DATA));
  if (!demo.open(QIODevice::ReadOnly)) qFatal("Cannot read %s", VQ_DEMO_DATA);
  QJsonObject data = QJsonDocument::fromJson(demo.readAll()).object();
  QJsonObject catalogue = data.value(QStringLiteral("catalogue")).toObject();
  QJsonArray apps = catalogue.value(QStringLiteral("sorted_apps")).toArray();
  const QJsonObject model = apps.first().toObject();
  const int firstId = 100000;
  for (int i = 0; i < kGeneratedApps; ++i) {
    QJsonObject app = model;
    app.insert(QStringLiteral("id"), firstId + i);
    app.insert(QStringLiteral("name"),
               QStringLiteral("Bench Game %1").arg(i, 4, 10, QLatin1Char('0')));
    apps.append(app);
  }
  catalogue.insert(QStringLiteral("sorted_apps"), apps);
  data.insert(QStringLiteral("catalogue"), catalogue);
  const QString path = folder.filePath(QStringLiteral("bench-catalogue.json"));
  QFile out(path);
  if (!out.open(QIODevice::WriteOnly)) qFatal("Cannot write %s", qPrintable(path));
  out.write(QJsonDocument(data).toJson(QJsonDocument::Compact));
  return path;
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir folder;
  ProgramUnderTest::Options options;
  options.dataset = write_catalogue(folder);
  options.arguments = {QStringLiteral("--debug-banners")};
  return run_ui_quick_test(argc, argv, "bench_shell", VQ_BENCH_DIR, std::move(options));
}
