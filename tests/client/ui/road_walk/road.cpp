/*
 * Runs scripts/run-program in a temporary folder, finds the program it launched by searching
 * /proc, and then works that program from outside. What the window shows comes from snapshots of
 * reader_, which waitFor and waitGone poll until a Match fits or no longer fits. Pointer, keyboard
 * and screen pictures go through separate helper processes on the program's display, so start()
 * must have succeeded before they are used. stop() ends the processes but leaves the folder, so
 * that a second start() finds the same files.
 */
#include "tests/client/ui/road_walk/road.h"

#include <signal.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace road_walk {

bool Match::matches(const Shown& shown) const {
  // Each condition left at its default is skipped, so a Match with nothing set accepts any object.
  if (role != 0 && shown.role != role) return false;
  // The centre decides: an object that only reaches into the area with an edge does not match.
  if (!within.isEmpty() && !within.contains(shown.centre())) return false;
  if (text.isEmpty()) return true;
  return exact ? shown.name == text : shown.name.contains(text);
}

Road::Road() {
  // ROAD_WALK_KEEP=1 keeps the run folder (the program's log and settings) to look at afterwards.
  if (!qEnvironmentVariableIsEmpty("ROAD_WALK_KEEP")) {
    run_.setAutoRemove(false);
    std::fprintf(stderr, "road walk: the run is in %s\n", qPrintable(run_.path()));
  }
}

// A test that returns early at a failed ASSERT still ends its run here, before run_ goes and takes
// the folder from under the processes.
Road::~Road() { stop(); }

namespace {

// A file that is missing or cannot be opened reads as empty, so callers may poll for one that is
// yet to be written.
QByteArray read_all(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The process that runs `binary` in `folder`, or 0.
qint64 find_process(const QString& binary, const QString& folder) {
  // The exe links in /proc name the resolved file, so the path looked for must be free of symbolic
  // links too.
  const QString wanted = QFileInfo(binary).canonicalFilePath();
  for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    bool number = false;
    const qint64 pid = entry.toLongLong(&number);
    // Names such as "self" and "net" stand in /proc beside the process numbers.
    if (!number) continue;
    const QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    const QString cwd = QFileInfo(QStringLiteral("/proc/%1/cwd").arg(pid)).symLinkTarget();
    // The working folder tells this run's program from another instance of the same binary.
    if (exe == wanted && QDir(cwd) == QDir(folder)) return pid;
  }
  return 0;
}

QString environment_value(qint64 pid, const QByteArray& name) {
  for (const QByteArray& line : read_all(QStringLiteral("/proc/%1/environ").arg(pid)).split('\0')) {
    // The '=' belongs to the comparison, so that a longer name with the same beginning does not
    // match. For DISPLAY, the entry "DISPLAY=:99" is cut after 7 + 1 characters and gives ":99".
    if (line.startsWith(name + '=')) return QString::fromLocal8Bit(line.mid(name.size() + 1));
  }
  return {};
}

}  // namespace

bool Road::start(const QString& first, QString* error) {
  if (!reader_.connect(error)) return false;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // As `make run` runs without a display: run-program brings its own Xvfb server.
  env.remove(QStringLiteral("DISPLAY"));
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  // An inherited value such as "offscreen" would keep the window off the X display that the
  // pointer and the pictures use.
  env.remove(QStringLiteral("QT_QPA_PLATFORM"));
  env.insert(QStringLiteral("VQ_RUN_DIR"), run_.path());
  // The simulated platform changes nothing of this machine; its own demo game plays on it.
  env.insert(QStringLiteral("VQ_RUN_PLATFORM"), QStringLiteral("sim"));
  // Qt offers its window to assistive technology without a desktop that asks it to.
  env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
  // ... with its plain texts too (text_reader_plugin.cpp).
  env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(VQ_TEXT_READER_PLUGINS));
  env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("velquor-text-reader"));
  runner_.setProcessEnvironment(env);
  runner_.setProcessChannelMode(QProcess::MergedChannels);
  // Each start writes a file of its own, the first run-program-1.out, and the error texts below
  // read the one of the current start.
  runner_.setStandardOutputFile(run_.path() + QStringLiteral("/run-program-%1.out").arg(++starts_));
  runner_.start(QStringLiteral(VQ_SOURCE_DIR "/scripts/run-program"),
                {QStringLiteral(VQ_BUILD_DIR)});
  if (!runner_.waitForStarted(10000)) {
    *error = QStringLiteral("run-program did not start: ") + runner_.errorString();
    return false;
  }
  QDeadlineTimer limit(60000);
  // stop() returns early when the script has already ended and then keeps the old number, which
  // must not pass for the new program.
  program_pid_ = 0;
  // A script that ends early stops the search at once instead of using up the 60 seconds.
  while (!limit.hasExpired() && runner_.state() == QProcess::Running) {
    program_pid_ = find_process(QStringLiteral(VQ_VELQUOR_BINARY), run_.path());
    if (program_pid_ != 0) break;
    QThread::msleep(100);
  }
  if (program_pid_ == 0) {
    *error = QStringLiteral("run-program started no program: ") +
             QString::fromUtf8(read_all(run_.path() + QStringLiteral("/run-program-%1.out").arg(starts_)));
    return false;
  }
  // The display is chosen on the script's side, so it is learnt from the environment of the
  // running program.
  display_ = environment_value(program_pid_, "DISPLAY");
  xauthority_ = environment_value(program_pid_, "XAUTHORITY");
  if (!reader_.findApplication(program_pid_, 60000, error)) {
    // What the run says of itself: whether the program still runs, and how its log ends.
    const bool running = QFileInfo::exists(QStringLiteral("/proc/%1").arg(program_pid_));
    // The last 25 lines are reported: of 40 lines the join begins at index 15, and of 10 lines at
    // 0, which gives them all.
    const QStringList log = logText().split(QLatin1Char('\n'));
    *error += running ? QStringLiteral("; it still runs") : QStringLiteral("; it has ended");
    *error += QStringLiteral("; its log ends:\n") + log.mid(std::max(0, int(log.size()) - 25)).join(QLatin1Char('\n'));
    *error += QStringLiteral("\nrun-program said:\n") +
              QString::fromUtf8(read_all(run_.path() + QStringLiteral("/run-program-%1.out").arg(starts_)));
    return false;
  }
  // With an empty text any object will do, so a restart need not know which page opens.
  if (!waitFor(first, 60000)) {
    *error = QStringLiteral("the window never showed \"%1\"; it showed:\n").arg(first) + describe();
    return false;
  }
  return true;
}

void Road::stop() {
  if (runner_.state() == QProcess::NotRunning) return;
  // The signal goes to the program itself, and the script is then given 60 seconds to finish after
  // it. Only if it does not is the script terminated, and 20 seconds later killed.
  if (program_pid_ != 0) ::kill(static_cast<pid_t>(program_pid_), SIGTERM);
  if (!runner_.waitForFinished(60000)) {
    runner_.terminate();
    if (!runner_.waitForFinished(20000)) runner_.kill();
    runner_.waitForFinished(5000);
  }
  program_pid_ = 0;
}

std::optional<Shown> Road::waitFor(const Match& match, int ms) {
  QDeadlineTimer limit(ms);
  // The check comes before the deadline, so 0 ms still takes one snapshot and answers whether the
  // object is shown now. With 250 ms and quick snapshots, it looks at about 0, 100 and 200 ms.
  do {
    for (const Shown& shown : reader_.snapshot()) {
      if (match.matches(shown)) return shown;
    }
    QThread::msleep(100);
  } while (!limit.hasExpired());
  return std::nullopt;
}

bool Road::waitGone(const Match& match, int ms) {
  QDeadlineTimer limit(ms);
  do {
    bool found = false;
    for (const Shown& shown : reader_.snapshot()) found = found || match.matches(shown);
    // A snapshot without any objects counts as gone too.
    if (!found) return true;
    QThread::msleep(100);
  } while (!limit.hasExpired());
  return false;
}

namespace {

// Icon-font glyphs (the private-use area) print as nothing: they are written as \uXXXX.
QString printable(const QString& name) {
  QString out;
  for (const QChar c : name) {
    if (c.unicode() >= 0xe000 && c.unicode() <= 0xf8ff) {
      out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

QString Road::describe() const {
  QString lines;
  for (const Shown& shown : reader_.snapshot()) {
    // Objects without a name are listed only when ROAD_WALK_ALL is set.
    if (shown.name.isEmpty() && qEnvironmentVariableIsEmpty("ROAD_WALK_ALL")) continue;
    lines += QStringLiteral("  [%1] \"%2\" at %3,%4 %5x%6%7\n")
                 .arg(shown.role)
                 .arg(printable(shown.name))
                 .arg(shown.extents.x())
                 .arg(shown.extents.y())
                 .arg(shown.extents.width())
                 .arg(shown.extents.height())
                 .arg(shown.checked ? QStringLiteral(" checked") : QString());
  }
  return lines;
}

QProcessEnvironment Road::displayEnvironment() const {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DISPLAY"), display_);
  // If the program had no XAUTHORITY, the value inherited by the test process stays.
  if (!xauthority_.isEmpty()) env.insert(QStringLiteral("XAUTHORITY"), xauthority_);
  env.remove(QStringLiteral("QT_QPA_PLATFORM"));
  return env;
}

namespace {

void run_hands(const QProcessEnvironment& env, const QStringList& steps) {
  QProcess hands;
  hands.setProcessEnvironment(env);
  hands.start(QStringLiteral(VQ_SCREEN_INPUT), steps);
  // Waiting for the helper to exit keeps successive calls in order, as when a field is clicked,
  // erased and typed into. No result is returned: a caller learns the effect from what the window
  // shows next.
  hands.waitForFinished(30000);
}

}  // namespace

void Road::click(const QPoint& at) {
  run_hands(displayEnvironment(), {QStringLiteral("click"), QString::number(at.x()),
                                   QString::number(at.y())});
}

void Road::type(const QString& text) {
  run_hands(displayEnvironment(), {QStringLiteral("type"), text});
}

void Road::key(const QString& name) { run_hands(displayEnvironment(), {QStringLiteral("key"), name}); }

void Road::hands(const QStringList& steps) { run_hands(displayEnvironment(), steps); }

bool Road::clickOn(const Match& match, int ms) {
  const std::optional<Shown> found = waitFor(match, ms);
  if (!found) return false;
  // The click goes to the centre recorded in the matching snapshot, which an object still sliding
  // may have left by then.
  click(*found);
  return true;
}

void Road::picture(const QString& page, const QString& state) {
  const QString folder = QStringLiteral(VQ_BUILD_DIR "/test-artifacts/pages/") + page;
  QDir().mkpath(folder);
  const QString path = folder + QStringLiteral("/walk-") + state + QStringLiteral(".png");
  // The loop below takes the file's existence as the sign of a new picture, so one from an earlier
  // run has to go first.
  QFile::remove(path);
  QProcess grabber;
  grabber.setProcessEnvironment(displayEnvironment());
  grabber.start(QStringLiteral(VQ_SCREEN_GRAB), {path, QStringLiteral("100")});
  QDeadlineTimer limit(10000);
  while (!QFile::exists(path) && !limit.hasExpired()) QThread::msleep(20);
  grabber.terminate();
  if (!grabber.waitForFinished(5000)) grabber.kill();
  grabber.waitForFinished(1000);
}

QString Road::testbedWebPort() const {
  // The ready line names the web API's port: {"https":[PORT,...],...}.
  const QByteArray ready =
      read_all(run_.path() + QStringLiteral("/testbed.out")).split('\n').first();
  // Only the first port of the list is taken: {"https":[4433,4434]} gives "4433". An empty or
  // different first line gives an empty string.
  const QRegularExpressionMatch port =
      QRegularExpression(QStringLiteral("\"https\": *\\[(\\d+)")).match(QString::fromUtf8(ready));
  return port.hasMatch() ? port.captured(1) : QString();
}

bool Road::testbed(const QString& resource, const QByteArray& json) {
  const QString port = testbedWebPort();
  if (port.isEmpty()) return false;
  QProcess curl;
  // The body goes to /dev/null and -w prints the status, so standard output holds just the code,
  // compared as text below. The run's own CA file lets curl verify the testbed's certificate.
  curl.start(QStringLiteral("curl"),
             {QStringLiteral("-s"), QStringLiteral("-o"), QStringLiteral("/dev/null"),
              QStringLiteral("-w"), QStringLiteral("%{http_code}"), QStringLiteral("--cacert"),
              run_.path() + QStringLiteral("/testbed-ca.pem"), QStringLiteral("-X"),
              QStringLiteral("POST"), QStringLiteral("-d"), QString::fromUtf8(json),
              QStringLiteral("https://localhost:%1/testbed/%2").arg(port, resource)});
  return curl.waitForFinished(10000) && curl.readAllStandardOutput() == "200";
}

QString Road::logText() const {
  // The file is read anew at each call, so a caller that polls sees the lines added since.
  return QString::fromUtf8(read_all(run_.path() + QStringLiteral("/client.log")));
}

}  // namespace road_walk
