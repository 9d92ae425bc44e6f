// The program at rest on Home, started as `make run` starts it: scripts/run-program with the
// testbed (and its demo game, which plays unrouted) under a private Xvfb server, on the simulated
// platform unless VQ_RUN_PLATFORM says otherwise. It logs in with the testbed's demo account
// through the window, as a user does (clicks and typing through XTest, velquor-screen-input),
// leaves the quick-setup tour for Home, where the account has no recent game and the "Ready to
// optimize?" card sweeps, then touches nothing. Figures:
// - the process's CPU (every thread, from /proc/<pid>/stat) as a share of one core over a window
//   that starts a rest after the last input, and the frames the windows drew meanwhile;
// - the frames drawn a second while synthetic pointer moves arrive (every 16 ms, over an empty
//   strip of the page, XTest): with nothing else moving on Home, the sweep's frame rate while the
//   user is there, and the CPU meanwhile.
// Frames are counted from the render loop's own lines (the logging rule
// qt.scenegraph.time.renderloop.debug, one line a frame drawn). Run by hand, never by ctest:
//
//   bench_home_at_rest [--source DIR] [--build DIR] [--rest S] [--window S] [--moves S]
//
// The source folder gives scripts/run-program and the testbed's data, the build folder the
// program (this build's unless given: `--source /work/main --build /work/main/build` measures
// another checkout's build; the run's files go to a temporary folder, never into either).
// Defaults: 60 s of rest, a 30 s window, 10 s of moves.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

void sleep_s(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

// The NUL-separated environment of a process, one "NAME=value" a string.
std::vector<std::string> environment_of(pid_t pid) {
  const std::string text = read_file("/proc/" + std::to_string(pid) + "/environ");
  std::vector<std::string> entries;
  std::string entry;
  for (char c : text) {
    if (c == '\0') {
      entries.push_back(entry);
      entry.clear();
    } else {
      entry += c;
    }
  }
  return entries;
}

std::string value_in(const std::vector<std::string>& environment, const std::string& name) {
  for (const std::string& entry : environment) {
    if (entry.rfind(name + "=", 0) == 0) return entry.substr(name.size() + 1);
  }
  return {};
}

// The run's Velquor process: named so, with the run folder in its environment.
pid_t find_program(const fs::path& run_dir) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const pid_t pid = static_cast<pid_t>(std::stol(name));
    std::string comm = read_file(entry.path() / "comm");
    while (!comm.empty() && comm.back() == '\n') comm.pop_back();
    if (comm != "Velquor") continue;
    if (value_in(environment_of(pid), "VQ_RUN_DIR") == run_dir.string()) return pid;
  }
  return 0;
}

// The process's user and system time so far, every thread included, in seconds.
double cpu_seconds(pid_t pid) {
  const std::string stat = read_file("/proc/" + std::to_string(pid) + "/stat");
  // The fields after the command name in parentheses, which may hold blanks.
  const size_t close = stat.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  long utime = 0, stime = 0;
  // Field 3 (state) is the first here; utime and stime are fields 14 and 15.
  for (int index = 3; index <= 15 && fields >> field; ++index) {
    if (index == 14) utime = std::stol(field);
    if (index == 15) stime = std::stol(field);
  }
  return static_cast<double>(utime + stime) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

// Frames drawn so far by the run's windows: the render loop's lines in the run's output.
long frames_drawn(const fs::path& output) {
  const std::string text = read_file(output);
  long frames = 0;
  for (size_t at = text.find("rame rendered"); at != std::string::npos;
       at = text.find("rame rendered", at + 1)) {
    ++frames;
  }
  return frames;
}

bool wait_for_log(const fs::path& log, const std::regex& pattern, int seconds) {
  const auto until = Clock::now() + std::chrono::seconds(seconds);
  while (Clock::now() < until) {
    if (std::regex_search(read_file(log), pattern)) return true;
    sleep_s(0.1);
  }
  return false;
}

// The testbed's demo account, from its data set.
std::string demo_field(const fs::path& data, const std::string& name) {
  const std::regex field("\"" + name + "\": *\"([^\"]*)\"");
  std::smatch match;
  const std::string text = read_file(data);
  return std::regex_search(text, match, field) ? match[1].str() : std::string();
}

struct Run {
  fs::path source;
  fs::path build;
  fs::path dir;
  pid_t runner = 0;
  pid_t program = 0;
  std::vector<std::string> display;  // DISPLAY and XAUTHORITY of the program's display

  fs::path output() const { return dir / "run.out"; }
  fs::path log() const { return dir / "run" / "client.log"; }

  bool start() {
    const fs::path run_dir = dir / "run";
    fs::create_directories(run_dir);
    runner = ::fork();
    if (runner == 0) {
      ::setsid();
      std::FILE* out = std::fopen(output().c_str(), "w");
      if (out) {
        ::dup2(::fileno(out), STDOUT_FILENO);
        ::dup2(::fileno(out), STDERR_FILENO);
      }
      ::unsetenv("DISPLAY");
      ::setenv("VQ_RUN_DIR", run_dir.c_str(), 1);
      ::setenv("TMPDIR", dir.c_str(), 1);
      if (!std::getenv("VQ_RUN_PLATFORM")) ::setenv("VQ_RUN_PLATFORM", "sim", 1);
      // One line a frame drawn, on the run's output.
      ::setenv("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop.debug=true", 1);
      const std::string script = (source / "scripts" / "run-program").string();
      ::execl(script.c_str(), script.c_str(), build.c_str(), static_cast<char*>(nullptr));
      std::_Exit(127);
    }
    const auto until = Clock::now() + std::chrono::seconds(60);
    while (Clock::now() < until && !program) {
      program = find_program(run_dir);
      int status = 0;
      if (::waitpid(runner, &status, WNOHANG) == runner) {
        runner = 0;
        return false;
      }
      sleep_s(0.1);
    }
    if (!program) return false;
    for (const std::string& entry : environment_of(program)) {
      if (entry.rfind("DISPLAY=", 0) == 0 || entry.rfind("XAUTHORITY=", 0) == 0) {
        display.push_back(entry);
      }
    }
    return true;
  }

  // velquor-screen-input's steps on the program's display.
  bool hands(const std::vector<std::string>& steps) const {
    const pid_t child = ::fork();
    if (child == 0) {
      for (const std::string& entry : display) ::putenv(const_cast<char*>(entry.c_str()));
      const std::string input = (build / "tools" / "screen_grab" / "velquor-screen-input").string();
      std::vector<char*> argv{const_cast<char*>(input.c_str())};
      for (const std::string& step : steps) argv.push_back(const_cast<char*>(step.c_str()));
      argv.push_back(nullptr);
      ::execv(input.c_str(), argv.data());
      std::_Exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  // A Ctrl+C to the run's process group, which stops the program, the testbed and the display.
  void stop() {
    if (!runner) return;
    ::kill(-runner, SIGINT);
    const auto until = Clock::now() + std::chrono::seconds(40);
    int status = 0;
    while (Clock::now() < until) {
      if (::waitpid(runner, &status, WNOHANG) == runner) {
        runner = 0;
        return;
      }
      sleep_s(0.1);
    }
    ::kill(-runner, SIGKILL);
    ::waitpid(runner, &status, 0);
    runner = 0;
  }
};

// Pointer moves to and fro along a strip of the page, one every 16 ms for `seconds`; the number
// sent, or -1 without the display.
long move_pointer(const Run& run, double seconds) {
  for (const std::string& entry : run.display) ::putenv(const_cast<char*>(entry.c_str()));
  Display* display = XOpenDisplay(nullptr);
  if (!display) return -1;
  long moves = 0;
  const auto until = Clock::now() + std::chrono::duration<double>(seconds);
  auto next = Clock::now();
  while (Clock::now() < until) {
    // Between the page's title and its link to the connections: nothing there reacts to a hover.
    const int x = 700 + static_cast<int>(moves % 200);
    XTestFakeMotionEvent(display, -1, x, 128, CurrentTime);
    XFlush(display);
    ++moves;
    next += std::chrono::milliseconds(16);
    std::this_thread::sleep_until(next);
  }
  XCloseDisplay(display);
  return moves;
}

double number_after(int& i, int argc, char** argv, double fallback) {
  return i + 1 < argc ? std::atof(argv[++i]) : fallback;
}

}  // namespace

int main(int argc, char** argv) {
  Run run;
  run.source = VQ_SOURCE_DIR;
  run.build = VQ_BUILD_DIR;
  double rest = 60, window = 30, moves_for = 10;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--source" && i + 1 < argc) {
      run.source = argv[++i];
    } else if (option == "--build" && i + 1 < argc) {
      run.build = argv[++i];
    } else if (option == "--rest") {
      rest = number_after(i, argc, argv, rest);
    } else if (option == "--window") {
      window = number_after(i, argc, argv, window);
    } else if (option == "--moves") {
      moves_for = number_after(i, argc, argv, moves_for);
    } else {
      std::fprintf(stderr,
                   "usage: bench_home_at_rest [--source DIR] [--build DIR] [--rest S] "
                   "[--window S] [--moves S]\n");
      return 2;
    }
  }
  char pattern[] = "/tmp/bench-home-at-rest.XXXXXX";
  const char* made = ::mkdtemp(pattern);
  if (!made) return 1;
  run.dir = made;
  const fs::path data = run.source / "tools" / "testbed" / "data" / "demo.json";
  int result = 1;
  if (!run.start()) {
    std::fprintf(stderr, "the program did not start (see %s)\n", run.output().c_str());
  } else if (!wait_for_log(run.log(), std::regex(R"(\[AppUpdater\] No update available)"), 90)) {
    std::fprintf(stderr, "the program did not reach its login page\n");
  } else {
    // The onboarding's three pages, the login form, then the quick-setup tour's "Explore on my
    // own" (the places of the window as the program first shows it on the run's screen).
    sleep_s(3);
    for (int page = 0; page < 3; ++page) {
      run.hands({"click", "1278", "694"});
      sleep_s(1.5);
    }
    run.hands({"click", "1149", "290", "type", demo_field(data, "email"), "click", "1149", "354",
               "type", demo_field(data, "password"), "key", "Return"});
    if (!wait_for_log(run.log(), std::regex("Saving login credentials"), 60)) {
      std::fprintf(stderr, "the login did not go through\n");
    } else {
      sleep_s(4);
      run.hands({"click", "562", "626"});
      // The last input: from here nothing touches the program.
      const auto last_input = Clock::now();
      std::this_thread::sleep_until(last_input + std::chrono::duration<double>(rest));
      const double cpu_before = cpu_seconds(run.program);
      const long frames_before = frames_drawn(run.output());
      const auto window_start = Clock::now();
      sleep_s(window);
      const double rest_cpu = cpu_seconds(run.program) - cpu_before;
      const long rest_frames = frames_drawn(run.output()) - frames_before;
      const double rest_seconds =
          std::chrono::duration<double>(Clock::now() - window_start).count();

      const double moving_cpu_before = cpu_seconds(run.program);
      const long moving_frames_before = frames_drawn(run.output());
      const auto moving_start = Clock::now();
      const long moves = move_pointer(run, moves_for);
      const double moving_seconds =
          std::chrono::duration<double>(Clock::now() - moving_start).count();
      const double moving_cpu = cpu_seconds(run.program) - moving_cpu_before;
      const long moving_frames = frames_drawn(run.output()) - moving_frames_before;

      std::printf("program %s (pid %d), platform %s\n", (run.build / "client" / "Velquor").c_str(),
                  run.program,
                  std::getenv("VQ_RUN_PLATFORM") ? std::getenv("VQ_RUN_PLATFORM") : "sim");
      std::printf(
          "Home at rest, %.0f s after the last input, over %.1f s: CPU %.2f %% of one "
          "core, %ld frames (%.2f a second)\n",
          rest, rest_seconds, 100.0 * rest_cpu / rest_seconds, rest_frames,
          rest_frames / rest_seconds);
      std::printf(
          "pointer moving (%ld moves, %.0f a second) over %.1f s: %.1f frames a second, "
          "CPU %.1f %% of one core\n",
          moves, moves / moving_seconds, moving_seconds, moving_frames / moving_seconds,
          100.0 * moving_cpu / moving_seconds);
      result = 0;
    }
  }
  run.stop();
  std::error_code error;
  fs::remove_all(run.dir, error);
  return result;
}
