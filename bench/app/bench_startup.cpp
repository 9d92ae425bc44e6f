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
// loading its catalogue adds to the English start's first frame (target: at most 5 ms), in wall
// time and in processor time: all threads, the GUI thread and the render thread, which the
// program reports itself at its first frame.
//
//   bench_startup [<program> <minimal program> [runs] [-- program arguments...]]
//   bench_startup --languages [<program>] [runs] [-- program arguments...]
//
// Without arguments: this build's program and floor, 7 runs. With --languages only the onboarded
// start, in English and the three languages in turns, and no floors. The display is the one of the
// environment (run it under xvfb-run); without one both run offscreen. The program runs on the
// simulated platform layer unless told otherwise after "--".
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <cctype>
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
  // The GUI thread's and the drawing thread's processor time at the first frame, as the program
  // reported them (-1 when it did not).
  double gui_cpu_ms = -1;
  double render_cpu_ms = -1;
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
      long long gui_ns = -1, render_ns = -1;
      if (file >> gui_ns >> render_ns && gui_ns >= 0 && render_ns >= 0) {
        sample.gui_cpu_ms = static_cast<double>(gui_ns) / 1e6;
        sample.render_cpu_ms = static_cast<double>(render_ns) / 1e6;
      }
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

int allowed_cores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0) return -1;
  return CPU_COUNT(&set);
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
  std::vector<double> gui_cpu;
  std::vector<double> render_cpu;
  void add(const Sample& s) {
    if (s.milliseconds < 0) return;
    ms.push_back(s.milliseconds);
    cpu.push_back(s.cpu_ms);
    rss.push_back(static_cast<double>(s.rss_kib) / 1024.0);
    if (s.gui_cpu_ms >= 0) gui_cpu.push_back(s.gui_cpu_ms);
    if (s.render_cpu_ms >= 0) render_cpu.push_back(s.render_cpu_ms);
  }
};

// One row per language: the medians of the first frame's wall time and of the processor times,
// and what each adds over English.
void print_language_table(const Series& english, const std::vector<Series>& languages) {
  std::printf("\n%-8s %9s %7s   %9s %7s   %9s %7s   %9s %7s   %6s\n", "language", "frame ms", "+ms",
              "CPU all", "+ms", "CPU GUI", "+ms", "CPU rend", "+ms", "target");
  const auto row = [&english](const char* name, const Series& s) {
    const auto pair = [](const std::vector<double>& values, const std::vector<double>& base) {
      if (values.empty()) return std::string("        -       -");
      char text[40];
      std::snprintf(text, sizeof text, "%9.1f %+7.1f", median(values),
                    median(values) - median(base));
      return std::string(text);
    };
    std::printf("%-8s %s   %s   %s   %s   %6s\n", name, pair(s.ms, english.ms).c_str(),
                pair(s.cpu, english.cpu).c_str(), pair(s.gui_cpu, english.gui_cpu).c_str(),
                pair(s.render_cpu, english.render_cpu).c_str(), &s == &english ? "" : "5.0");
  };
  row("en_US", english);
  for (std::size_t l = 0; l < std::size(kLanguages); ++l) {
    if (!languages[l].ms.empty()) row(kLanguages[l], languages[l]);
  }
}

void print_footer(int runs) {
  std::printf(
      "(medians of %d runs each, taken in turns; CPU: ms of processor time up to the first frame "
      "of all the process's threads, of its GUI thread and of the thread that drew the frame; "
      "load average %.1f on %ld cores, %d of them this process's to run on)\n",
      runs, load_average(), sysconf(_SC_NPROCESSORS_ONLN), allowed_cores());
}

// The onboarded start in English and in each language, in turns, without the floors.
int run_languages(const std::vector<std::string>& program, int runs) {
  const fs::path root =
      fs::temp_directory_path() / ("velquor-bench-languages-" + std::to_string(getpid()));
  const fs::path home = root / "program";
  run_once(program, home);
  if (!mark_onboarding_done(home)) {
    std::fprintf(stderr, "the program's settings could not be marked onboarded\n");
    fs::remove_all(root);
    return 1;
  }
  Series english;
  std::vector<Series> languages(std::size(kLanguages));
  // A warm-up in each language: the faces' files are in the page cache before anything counts.
  for (const char* language : kLanguages) {
    store_language(home, QString::fromLatin1(language));
    run_once(program, home);
  }
  for (int i = 0; i < runs; ++i) {
    store_language(home, QStringLiteral("en_US"));
    english.add(run_once(program, home));
    for (std::size_t l = 0; l < std::size(kLanguages); ++l) {
      if (!store_language(home, QString::fromLatin1(kLanguages[l]))) break;
      languages[l].add(run_once(program, home));
    }
  }
  fs::remove_all(root);
  if (english.ms.empty()) {
    std::fprintf(stderr, "no first frame was reported\n");
    return 1;
  }
  print_language_table(english, languages);
  print_footer(runs);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  if ((argc == 2 && std::string(argv[1]) != "--languages") ||
      (argc > 1 && std::string(argv[1]) == "--help")) {
    std::fprintf(stderr,
                 "usage: %s [<program> <minimal program> [runs] [-- arguments...]]\n"
                 "       %s --languages [<program>] [runs] [-- arguments...]\n",
                 argv[0], argv[0]);
    return 2;
  }
  if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY") && !getenv("QT_QPA_PLATFORM")) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  if (argc > 1 && std::string(argv[1]) == "--languages") {
    int at = 2;
    std::string path = VQ_VELQUOR_BINARY;
    if (at < argc && std::string(argv[at]) != "--" && !std::isdigit(argv[at][0])) path = argv[at++];
    int language_runs = 7;
    if (at < argc && std::string(argv[at]) != "--")
      language_runs = std::max(1, std::atoi(argv[at++]));
    std::vector<std::string> program = {fs::absolute(path).string()};
    if (at < argc && std::string(argv[at]) == "--") {
      for (int i = at + 1; i < argc; ++i) program.push_back(argv[i]);
    } else {
      program.push_back("--platform-layer=sim");
    }
    return run_languages(program, language_runs);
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
    print_language_table(program_onboarded, program_languages);
  }
  print_footer(runs);
  return 0;
}
