/*
 * Starts the crash handler as a child process joined to this program by two pipes, one to its
 * input and one from its output, and keeps the crash report settings in a file. start_handler()
 * builds the arguments, spawns the child and writes the annotations; wait_for_handler_start() then
 * reads the child's output until the ready line arrives. The pipe to the handler stays open
 * afterwards, because closing it is what tells the handler to end, which the destructor does.
 */
#include "client/platform/linux/process_crash_reporter_client.h"

#include "client/common/window_waits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>

extern char** environ;

namespace {

// Writes on after a short write or a signal, since a pipe may take only part of the data at once.
bool write_all(int fd, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

void close_fd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

}  // namespace

ProcessCrashReporterClient::~ProcessCrashReporterClient() {
  close_fd(to_handler_);
  close_fd(from_handler_);
  if (pid_ > 0) {
    // Closing its input ends the handler; a handler that does not go is ended.
    window_waits::check_wait("child process", WaitSite::here());
    // Polls 50 times, 10 ms apart, so a handler gets about half a second to go before it is
    // killed. The waitpid() also reaps the child, which would otherwise stay as a zombie.
    for (int i = 0; i < 50; ++i) {
      if (::waitpid(pid_, nullptr, WNOHANG) == pid_) return;
      ::usleep(10'000);
    }
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
}

bool ProcessCrashReporterClient::start_handler(const CrashHandlerLaunch& launch) {
  const QFileInfo handler(launch.handler);
  // One handler per object: a second start would overwrite the pid and pipe ends that the
  // destructor needs.
  if (pid_ > 0 || !handler.isFile() || !handler.isExecutable()) return false;

  std::vector<std::string> args = {
      QFile::encodeName(handler.absoluteFilePath()).toStdString(),
      "--database=" + QFile::encodeName(launch.database).toStdString(),
      "--metrics-dir=" + QFile::encodeName(launch.metrics).toStdString(), "--url=" + launch.url};
  for (const auto& attachment : launch.attachments) {
    args.push_back("--attachment=" + QFile::encodeName(attachment).toStdString());
  }
  args.insert(args.end(), launch.arguments.begin(), launch.arguments.end());
  // These pointers lead into the strings of `args`, which must neither change nor go away until
  // the spawn has returned.
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  int input[2];
  int output[2];
  // Close-on-exec keeps this program's pipe ends out of the child. If the handler inherited the
  // write end of its own input, it would never see that input close. The dup2 actions below give
  // it just the two ends it needs, as descriptors without the flag.
  if (::pipe2(input, O_CLOEXEC) != 0) return false;
  if (::pipe2(output, O_CLOEXEC) != 0) {
    ::close(input[0]);
    ::close(input[1]);
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  pid_t pid = -1;
  const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(input[0]);
  ::close(output[1]);
  to_handler_ = input[1];
  from_handler_ = output[0];
  if (spawned != 0) {
    close_fd(to_handler_);
    close_fd(from_handler_);
    return false;
  }
  pid_ = pid;

  // A handler that dies early must not take this program down with SIGPIPE.
  ::signal(SIGPIPE, SIG_IGN);
  std::string annotations;
  for (const auto& [key, value] : launch.annotations) {
    // A "=" in the key or a line break in key or value would break the line format, so such a key
    // is left out, while a value has its breaks turned into spaces: "a\nb" is sent as "a b".
    if (key.find_first_of("=\n") != std::string::npos) continue;
    std::string clean = value;
    for (char& c : clean) {
      if (c == '\n' || c == '\r') c = ' ';
    }
    annotations += key + "=" + clean + "\n";
  }
  annotations += "\n";
  write_all(to_handler_, annotations);
  return true;
}

bool ProcessCrashReporterClient::wait_for_handler_start(int timeout_ms) {
  if (ready_) return true;
  if (from_handler_ < 0) return false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  // Collects what has come so far, as the line may arrive in pieces: "rea" and then "dy\n" still
  // match.
  std::string received;
  while (true) {
    // Worked out anew in each round, so that signals and partial reads do not stretch the timeout.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          deadline - std::chrono::steady_clock::now())
                          .count();
    if (left <= 0) return false;
    pollfd fd{from_handler_, POLLIN, 0};
    const int polled = ::poll(&fd, 1, static_cast<int>(left));
    if (polled < 0 && errno == EINTR) continue;
    if (polled <= 0) return false;
    char buffer[64];
    const ssize_t n = ::read(from_handler_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;  // the handler ended without becoming ready
    received.append(buffer, static_cast<std::size_t>(n));
    if (received.find("ready\n") != std::string::npos) {
      ready_ = true;
      return true;
    }
  }
}

FolderCrashReportDatabase::FolderCrashReportDatabase(const QString& folder)
    : settings_(QDir(folder).filePath(QStringLiteral("settings"))) {}

CrashReportSettings* FolderCrashReportDatabase::settings() { return &settings_; }

bool FolderCrashReportDatabase::Settings::set_uploads_enabled(bool enabled) {
  QFile file(path_);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return file.write(enabled ? "uploads_enabled=1\n" : "uploads_enabled=0\n") > 0;
}

bool FolderCrashReportDatabase::Settings::uploads_enabled() const {
  QFile file(path_);
  // A missing or unreadable file counts as uploads not enabled, as does any text but the exact
  // enabling line.
  return file.open(QIODevice::ReadOnly) && file.readAll().trimmed() == "uploads_enabled=1";
}

std::unique_ptr<CrashReportDatabase> ProcessCrashReporterClient::open_database(
    const QString& folder) {
  if (!QDir().mkpath(folder) || !QFileInfo(folder).isWritable()) return nullptr;
  return std::make_unique<FolderCrashReportDatabase>(folder);
}
