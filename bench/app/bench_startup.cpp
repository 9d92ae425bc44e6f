// Start-up against its floors: the program, a minimal Qt Quick program (startup_floor_quick, a
// Window with one Text) and the fair floor (startup_floor_fair: Controls Basic, Layouts, the
// program's window size, a picture and a few texts) are started the same way, one after the other
// in turns, and each run
// gives the time from exec to the first frame its window shows, the resident memory and the
// processor time of all its threads at that moment. A first start has an empty settings folder; a
// later start the folder its first start left, which still shows the onboarding; an onboarded
// start the same folder with the onboarding marked done, so that the login page shows first, as
// it does for a user who went through the onboarding. Prints the medians side by side with both
// ratios and the target of the fair one (first start at most 1.1x the fair floor's time, a later
// one at most 1.05x). The onboarded start is also run in Russian, Simplified Chinese and Arabic
// (the language stored as the language picker stores it), and each language's row gives what
// loading its catalogue adds to the English start's first frame (target: at most 5 ms).
//
//   bench_startup [<program> <minimal program> [runs] [-- program arguments...]]
//
// Without arguments: this build's program and floor, 7 runs. The display is the one of the
// environment (run it under xvfb-run); without one both run offscreen. The program runs on the
// simulated platform layer unless told otherwise after "--".
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "client/platform/sim/sim_secret_store.h"
#include "client/settings/disk_storage.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Sample {
  double milliseconds = -1;
  long rss_kib = -1;
  double cpu_ms = -1;
};

long resident_kib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

// The processor time all threads of `pid` have used so far (the first field of each thread's
// schedstat, nanoseconds): unlike the wall time it hardly moves with the machine's load.
double cpu_milliseconds(pid_t pid) {
  const fs::path tasks = fs::path("/proc") / std::to_string(pid) / "task";
  std::error_code error;
  double total_ns = 0;
  for (const fs::directory_entry& task : fs::directory_iterator(tasks, error)) {
    std::ifstream stat(task.path() / "schedstat");
    double ns = 0;
    if (stat >> ns) total_ns += ns;
  }
  return total_ns / 1e6;
}

// Starts `argv` with its own folders under `home`, waits for its first frame, reads its memory
// and ends it.
Sample run_once(const std::vector<std::string>& argv, const fs::path& home) {
  const fs::path report = home / "first-frame";
  fs::remove(report);
  for (const char* sub : {"config", "runtime", "tmp", "work"}) fs::create_directories(home / sub);
  fs::permissions(home / "runtime", fs::perms::owner_all, fs::perm_options::replace);
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  const auto start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (home / "runtime").c_str(), 1);
    setenv("TMPDIR", (home / "tmp").c_str(), 1);
    setenv("VELQUOR_FIRST_FRAME_FILE", report.c_str(), 1);
    if (chdir((home / "work").c_str()) != 0) _exit(127);
    execv(args[0], args.data());
    _exit(127);
  }
  Sample sample;
  const auto guard = start + std::chrono::seconds(60);
  while (Clock::now() < guard) {
    std::ifstream file(report);
    long long ns = 0;
    if (file >> ns) {
      sample.rss_kib = resident_kib(pid);
      sample.cpu_ms = cpu_milliseconds(pid);
      const auto frame = Clock::time_point(std::chrono::nanoseconds(ns));
      sample.milliseconds = std::chrono::duration<double, std::milli>(frame - start).count();
      break;
    }
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return sample;  // ended before any frame
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  kill(pid, SIGTERM);
  const auto end_guard = Clock::now() + std::chrono::seconds(20);
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (Clock::now() > end_guard) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return sample;
}

// Marks the onboarding of the program's settings folder under `home` done, as its last page
// does, through the program's own settings store. False when the settings cannot be written.
bool mark_onboarding_done(const fs::path& home) {
  const fs::path folder = home / "config" / "Velquor";
  if (!fs::exists(folder / "storage.db")) return false;
  DiskStorage storage;
  QString error;
  if (!storage.open(QDir(QString::fromStdString(folder.string())), error,
                    std::make_shared<SimSecretStore>())) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return false;
  }
  return storage.state.general_onboarding_state.set_value(1);
}

// Stores `language` as the program's interface language in the settings folder under `home`.
bool store_language(const fs::path& home, const QString& language) {
  DiskStorage storage;
  QString error;
  if (!storage.open(QDir(QString::fromStdString((home / "config" / "Velquor").string())), error,
                    std::make_shared<SimSecretStore>())) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return false;
  }
  return storage.user.language.set_value(language);
}

const char* const kLanguages[] = {"ru_RU", "zh_CN", "ar_SA"};

double load_average() {
  std::ifstream file("/proc/loadavg");
  double one = -1;
  file >> one;
  return one;
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

struct Series {
  std::vector<double> ms;
  std::vector<double> rss;
  std::vector<double> cpu;
  void add(const Sample& s) {
    if (s.milliseconds < 0) return;
    ms.push_back(s.milliseconds);
    cpu.push_back(s.cpu_ms);
    rss.push_back(static_cast<double>(s.rss_kib) / 1024.0);
  }
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  if (argc == 2 || (argc > 1 && std::string(argv[1]) == "--help")) {
    std::fprintf(stderr, "usage: %s [<program> <minimal program> [runs] [-- arguments...]]\n",
                 argv[0]);
    return 2;
  }
  const std::string program_path = argc >= 3 ? argv[1] : VQ_VELQUOR_BINARY;
  const std::string floor_path = argc >= 3 ? argv[2] : VQ_STARTUP_FLOOR;
  int runs = 7;
  int next = 3;
  if (argc > 3 && std::string(argv[3]) != "--") {
    runs = std::max(1, std::atoi(argv[3]));
    next = 4;
  }
  std::vector<std::string> program = {fs::absolute(program_path).string()};
  if (next < argc && std::string(argv[next]) == "--") {
    for (int i = next + 1; i < argc; ++i) program.push_back(argv[i]);
  } else {
    program.push_back("--platform-layer=sim");
  }
  const std::vector<std::string> minimal = {fs::absolute(floor_path).string()};
  const char* fair_path = getenv("VQ_FAIR_FLOOR");
  const std::vector<std::string> fair = {
      fs::absolute(fair_path ? fair_path : VQ_STARTUP_FAIR_FLOOR).string()};
  if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY") && !getenv("QT_QPA_PLATFORM")) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  const fs::path root =
      fs::temp_directory_path() / ("velquor-bench-startup-" + std::to_string(getpid()));
  Series program_first, program_later, program_onboarded, floor_first, floor_later, floor_onboarded;
  std::vector<Series> program_languages(std::size(kLanguages));
  Series fair_first, fair_later, fair_onboarded;
  bool onboarded = true;
  // A warm-up of each: the files of both are in the page cache before anything counts.
  run_once(program, root / "warm-program");
  run_once(minimal, root / "warm-minimal");
  run_once(fair, root / "warm-fair");
  for (int i = 0; i < runs; ++i) {
    const fs::path program_home = root / ("program-" + std::to_string(i));
    const fs::path floor_home = root / ("minimal-" + std::to_string(i));
    const fs::path fair_home = root / ("fair-" + std::to_string(i));
    fs::remove_all(program_home);
    fs::remove_all(floor_home);
    fs::remove_all(fair_home);
    floor_first.add(run_once(minimal, floor_home));
    fair_first.add(run_once(fair, fair_home));
    program_first.add(run_once(program, program_home));
    floor_later.add(run_once(minimal, floor_home));
    fair_later.add(run_once(fair, fair_home));
    program_later.add(run_once(program, program_home));
    if (onboarded && !mark_onboarding_done(program_home)) {
      std::fprintf(stderr, "the program's settings could not be marked onboarded\n");
      onboarded = false;
    }
    if (onboarded) {
      floor_onboarded.add(run_once(minimal, floor_home));
      fair_onboarded.add(run_once(fair, fair_home));
      program_onboarded.add(run_once(program, program_home));
      for (std::size_t l = 0; l < std::size(kLanguages); ++l) {
        if (!store_language(program_home, QString::fromLatin1(kLanguages[l]))) break;
        program_languages[l].add(run_once(program, program_home));
      }
      store_language(program_home, QStringLiteral("en_US"));
    }
  }
  fs::remove_all(root);
  if (program_first.ms.empty() || floor_first.ms.empty() || fair_first.ms.empty()) {
    std::fprintf(stderr, "no first frame was reported\n");
    return 1;
  }
  std::printf("%-12s %10s %10s %10s %8s %8s %7s   %9s %9s %9s %7s %7s   %9s %9s %7s\n", "start",
              "program ms", "minimal", "fair", "/min", "/fair", "target", "prog MiB", "minimal",
              "fair", "/min", "/fair", "prog CPU", "fair CPU", "/fair");
  const auto row = [](const char* name, const Series& p, const Series& m, const Series& f,
                      double target) {
    const double ms = median(p.ms), min_ms = median(m.ms), fair_ms = median(f.ms);
    const double rss = median(p.rss), min_rss = median(m.rss), fair_rss = median(f.rss);
    const double cpu = median(p.cpu), fair_cpu = median(f.cpu);
    std::printf(
        "%-12s %10.1f %10.1f %10.1f %7.2fx %7.2fx %6.2fx   %9.1f %9.1f %9.1f %6.2fx %6.2fx   "
        "%9.1f %9.1f %6.2fx\n",
        name, ms, min_ms, fair_ms, ms / min_ms, ms / fair_ms, target, rss, min_rss, fair_rss,
        rss / min_rss, rss / fair_rss, cpu, fair_cpu, cpu / fair_cpu);
  };
  row("first start", program_first, floor_first, fair_first, 1.1);
  row("later start", program_later, floor_later, fair_later, 1.05);
  if (!program_onboarded.ms.empty() && !floor_onboarded.ms.empty()) {
    row("onboarded", program_onboarded, floor_onboarded, fair_onboarded, 1.05);
    for (std::size_t l = 0; l < std::size(kLanguages); ++l) {
      if (program_languages[l].ms.empty()) continue;
      const std::string name = std::string("onboarded ") + kLanguages[l];
      row(name.c_str(), program_languages[l], floor_onboarded, fair_onboarded, 1.05);
    }
    std::printf("\n%-14s %16s %16s %8s\n", "language", "first frame +ms", "CPU +ms", "target");
    for (std::size_t l = 0; l < std::size(kLanguages); ++l) {
      if (program_languages[l].ms.empty()) continue;
      std::printf("%-14s %16.1f %16.1f %8s\n", kLanguages[l],
                  median(program_languages[l].ms) - median(program_onboarded.ms),
                  median(program_languages[l].cpu) - median(program_onboarded.cpu), "5.0");
    }
  }
  std::printf(
      "(medians of %d runs each, taken in turns; CPU: ms of processor time of all the "
      "process's threads up to the first frame; load average %.1f on %ld cores)\n",
      runs, load_average(), sysconf(_SC_NPROCESSORS_ONLN));
  return 0;
}
