#include "client/platform/linux/helper_link.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDebug>

#include <csignal>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <utility>

#include "client/common/job_waits.h"
#include "client/platform/linux/helper_replies.h"

extern char** environ;

namespace vh = velquor_helper;

namespace {

// The texts for the user, translated as the helper link's.
class Texts {
  Q_DECLARE_TR_FUNCTIONS(HelperLink)
};

constexpr auto kStartPoll = std::chrono::milliseconds(100);

bool executable(const std::string& path) {
  return !path.empty() && ::access(path.c_str(), X_OK) == 0;
}

bool exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

std::string text(const QString& translated) { return translated.toStdString(); }

// The terminal this program was started from, when one of its standard streams is it (there
// pkexec's own text agent asks for the password when no desktop agent runs); empty otherwise.
std::string starting_terminal() {
  for (int fd : {0, 2, 1}) {
    if (::isatty(fd)) {
      const char* name = ::ttyname(fd);
      return name ? name : "/dev/tty";
    }
  }
  return {};
}

// A word of a shell command as the user types it: quoted where it holds more than a path's
// plain characters.
std::string shell_word(const std::string& word) {
  const bool plain = !word.empty() && std::all_of(word.begin(), word.end(), [](unsigned char c) {
    return std::isalnum(c) || std::strchr("/._-+@=:,", c) != nullptr;
  });
  if (plain) return word;
  std::string quoted = "'";
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string program_folder() {
  char path[4096];
  const ssize_t n = ::readlink("/proc/self/exe", path, sizeof(path) - 1);
  if (n <= 0) return {};
  std::string text(path, static_cast<std::size_t>(n));
  const auto slash = text.rfind('/');
  return slash == std::string::npos ? std::string() : text.substr(0, slash);
}

}  // namespace

vh::Endpoint helper_endpoint_of(boost::asio::ip::address address, std::uint16_t port) {
  vh::Endpoint endpoint;
  if (address.is_v6() && address.to_v6().is_v4_mapped()) {
    address = boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, address.to_v6());
  }
  if (address.is_v4()) {
    endpoint.address.family = 4;
    const auto bytes = address.to_v4().to_bytes();
    std::copy(bytes.begin(), bytes.end(), endpoint.address.bytes.begin());
  } else {
    endpoint.address.family = 6;
    endpoint.address.bytes = address.to_v6().to_bytes();
  }
  endpoint.port = port;
  return endpoint;
}

// The text pkexec and the helper write to the standard error, passed on line by line as the
// program's own messages (to its log, and to the terminal only where the log is shown there) and
// its end kept, read by a thread of its own so that neither ever blocks on it.
struct HelperLink::StarterOutput {
  std::mutex mutex;
  std::string tail;
  bool ended = false;
  std::condition_variable changed;

  static void pass_on(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) return;
    qInfo().noquote() << "[Helper start]"
                      << QString::fromUtf8(line.data(), static_cast<int>(line.size()));
  }

  static void read(const std::shared_ptr<StarterOutput>& self, int fd) {
    char chunk[1024];
    std::string partial;
    for (;;) {
      const ssize_t n = ::read(fd, chunk, sizeof(chunk));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      partial.append(chunk, static_cast<std::size_t>(n));
      for (std::size_t end; (end = partial.find('\n')) != std::string::npos;) {
        pass_on(std::string_view(partial).substr(0, end));
        partial.erase(0, end + 1);
      }
      // A line without its end past this length is passed on as it stands.
      if (partial.size() > 4096) {
        pass_on(partial);
        partial.clear();
      }
      std::lock_guard lock(self->mutex);
      self->tail.append(chunk, static_cast<std::size_t>(n));
      if (self->tail.size() > 4096) self->tail.erase(0, self->tail.size() - 4096);
    }
    pass_on(partial);
    ::close(fd);
    std::lock_guard lock(self->mutex);
    self->ended = true;
    self->changed.notify_all();
  }
  // The text so far, once the writers have closed it (or after a short wait).
  std::string text_at_end() {
    std::unique_lock lock(mutex);
    changed.wait_for(lock, std::chrono::seconds(2), [this] { return ended; });
    return tail;
  }
};

HelperLink::Options HelperLink::system_options() {
  Options options;
  const std::string user_runtime = "/run/user/" + std::to_string(::getuid());
  options.socket_path = user_runtime + "/velquor/helper.socket";
  // A program with a runtime folder of its own (a console, a container, make run) has the
  // helper it starts listen there; a helper of the service still listens in /run/user/<uid>.
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR");
      runtime && runtime[0] == '/' && std::string(runtime) != user_runtime &&
      std::string(runtime) != user_runtime + "/") {
    options.runtime_folder = runtime;
    while (options.runtime_folder.size() > 1 && options.runtime_folder.back() == '/') {
      options.runtime_folder.pop_back();
    }
    options.service_socket_path = options.socket_path;
    options.socket_path = options.runtime_folder + "/velquor/helper.socket";
  }
  for (const char* candidate : {"/usr/bin/pkexec", "/bin/pkexec"}) {
    if (executable(candidate)) {
      options.pkexec_program = candidate;
      break;
    }
  }
  options.polkit_daemon_installed =
      exists("/usr/lib/polkit-1/polkitd") || exists("/usr/libexec/polkitd");
  // systemd's own test of whether it is the service manager that runs (sd_booted).
  options.systemd_running = exists("/run/systemd/system");
  options.service_unit_installed = false;
  for (const char* folder :
       {"/etc/systemd/system", "/run/systemd/system", "/usr/local/lib/systemd/system",
        "/usr/lib/systemd/system", "/lib/systemd/system"}) {
    if (exists(std::string(folder) + "/velquor-helper@.service")) {
      options.service_unit_installed = true;
      break;
    }
  }
  if (const char* refusal = std::getenv("VELQUOR_HELPER_REFUSAL")) {
    options.earlier_refusal = refusal;
  }
  if (const char* chosen = std::getenv("VELQUOR_HELPER"); chosen && *chosen) {
    options.helper_program = chosen;
    return options;
  }
  const std::string folder = program_folder();
  // Installed beside the program, or where the build tree puts it.
  for (const std::string& candidate :
       {folder + "/../libexec/velquor/velquor-helper", folder + "/../tools/helper/velquor-helper",
        std::string("/usr/libexec/velquor/velquor-helper")}) {
    if (executable(candidate)) {
      options.helper_program = candidate;
      break;
    }
  }
  return options;
}

HelperAbsence HelperLink::absence() const {
  struct stat info {};
  const bool listening =
      (::stat(options_.socket_path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode)) ||
      (!options_.service_socket_path.empty() &&
       ::stat(options_.service_socket_path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode));
  if (!listening && !executable(options_.helper_program)) return HelperAbsence::not_installed;
  std::ifstream mounts("/proc/self/mountinfo");
  std::string line;
  while (std::getline(mounts, line)) {
    if (line.find(" - cgroup2 ") != std::string::npos) return HelperAbsence::none;
  }
  return HelperAbsence::no_cgroup2;
}

HelperLink::HelperLink(Options options)
    : options_(std::move(options)),
      buffer_(vh::kMaxMessage + 1),
      calls_off_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

HelperLink::~HelperLink() {
  {
    std::lock_guard lock(background_mutex_);
    stopping_ = true;
  }
  stop_wait_.notify_all();
  join_thread(background_);
  const bool had_helper = connected();
  disconnect();
  if (calls_off_ >= 0) ::close(calls_off_);
  if (starter_ > 0) {
    // A pkexec that still asks for the password (at the terminal, say) goes with the program; one
    // that became the helper ends with our connection.
    if (!had_helper) ::kill(starter_, SIGTERM);
    window_waits::check_wait("child process", WaitSite::here());
    int status = 0;
    for (int i = 0; i < 50 && ::waitpid(starter_, &status, WNOHANG) == 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
}

void HelperLink::cancel_start() {
  {
    std::lock_guard lock(background_mutex_);
    start_called_off_ = true;
    ++start_call_offs_;
  }
  stop_wait_.notify_all();
  // No start under way: a question an earlier start left open ends here (a start that became
  // the helper is left to serve). A start under way ends its own on the call-off.
  std::unique_lock start(start_mutex_, std::try_to_lock);
  if (start.owns_lock() && !connected()) end_starter();
}

void HelperLink::call_off_waits() {
  {
    std::lock_guard lock(background_mutex_);
    stopping_ = true;
  }
  waits_called_off_ = true;
  // Never read: every call that polls it from now on sees it set.
  if (calls_off_ >= 0) {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(calls_off_, &one, sizeof(one));
  }
  // The start's wait ends, and a question left open ends with its pkexec, as at a call-off.
  cancel_start();
}

void HelperLink::end_starter() {
  if (!starter_running()) return;
  // Still pkexec (a pkexec that became the helper is root's and no longer ours to signal): it
  // ends, and polkit's agent drops the question it asked for it.
  ::kill(starter_, SIGTERM);
  window_waits::check_wait("child process", WaitSite::here());
  int status = 0;
  for (int i = 0; i < 50 && ::waitpid(starter_, &status, WNOHANG) == 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  starter_running();
}

std::string HelperLink::start_waiting() const {
  std::lock_guard lock(background_mutex_);
  return start_waiting_;
}

bool HelperLink::starter_running(int* ended) {
  if (starter_ <= 0) return false;
  int status = 0;
  const pid_t reaped = ::waitpid(starter_, &status, WNOHANG);
  if (reaped == 0) return true;
  starter_ = -1;
  if (ended) *ended = reaped < 0 ? -1 : WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return false;
}

bool HelperLink::connected() const {
  std::lock_guard lock(mutex_);
  return fd_ >= 0;
}

void HelperLink::disconnect() {
  std::lock_guard lock(mutex_);
  if (fd_ < 0) return;
  // A call under way wakes now (the connection ended) and closes it itself: its descriptor stays
  // the helper's until then, and is no other file's.
  if (fd_ == in_flight_) {
    ::shutdown(fd_, SHUT_RDWR);
  } else {
    ::close(fd_);
  }
  fd_ = -1;
}

int HelperLink::try_connect(std::string& error, bool& listening) {
  listening = false;
  const int fd = try_connect_to(options_.socket_path, error, listening);
  if (fd >= 0 || options_.service_socket_path.empty()) return fd;
  std::string ignored;
  bool service_listening = false;
  const int service = try_connect_to(options_.service_socket_path, ignored, service_listening);
  listening = listening || service_listening;
  return service;
}

int HelperLink::try_connect_to(const std::string& path, std::string& error, bool& listening) {
  listening = false;
  // Never blocking: a listener whose queue is full would hold a blocking connect without end.
  const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) {
    error = std::strerror(errno);
    return -1;
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof(address.sun_path)) {
    ::close(fd);
    error = text(
        Texts::tr("the helper's socket path %1 is too long").arg(QString::fromStdString(path)));
    return -1;
  }
  std::memcpy(address.sun_path, path.c_str(), path.size());
  int connected = -1;
  do {
    connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
  } while (connected != 0 && errno == EINTR);
  if (connected != 0) {
    // A full queue: something listens there, and takes no connection now.
    listening = errno == EAGAIN;
    error = std::strerror(errno);
    ::close(fd);
    return -1;
  }
  // Only root may answer: anyone could have put a socket of their own there.
  ucred peer{};
  socklen_t length = sizeof(peer);
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 || peer.uid != 0) {
    error =
        text(Texts::tr("what listens at %1 is not the helper").arg(QString::fromStdString(path)));
    ::close(fd);
    return -1;
  }
  // The calls wait for their answers in poll(), not in the socket.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

int HelperLink::connect_waiting_for_room(std::string& error, bool& listening, WaitSite site) {
  window_waits::check_wait("HelperLink::connect", site);
  const auto deadline = std::chrono::steady_clock::now() + options_.connect_limit;
  for (;;) {
    const int fd = try_connect(error, listening);
    if (fd >= 0 || !listening || waits_called_off_) return fd;
    // The helper's queue empties as it takes its connections; the link's end ends the wait.
    std::unique_lock lock(background_mutex_);
    if (std::chrono::steady_clock::now() >= deadline ||
        stop_wait_.wait_for(lock, std::chrono::milliseconds(20), [this] { return stopping_; })) {
      return -1;
    }
  }
}

std::string HelperLink::queue_full() const {
  // A helper that takes no connection within the bound is one that does not answer.
  return text(Texts::tr("The helper did not answer in time: it may hang."));
}

std::string HelperLink::other_start(const Options& options) {
  const std::string uid = std::to_string(::getuid());
  if (options.systemd_running && options.service_unit_installed) {
    return text(Texts::tr("enable the helper as a service (%1)")
                    .arg(QString::fromStdString("systemctl enable --now velquor-helper@" + uid +
                                                ".service")));
  }
  // The helper's own path as the user would type it (a build tree's is found through the
  // program's folder, "../").
  std::string helper = "velquor-helper";
  if (!options.helper_program.empty()) {
    std::error_code failed;
    const std::filesystem::path real = std::filesystem::canonical(options.helper_program, failed);
    helper = failed ? std::filesystem::path(options.helper_program).lexically_normal().string()
                    : real.string();
  }
  // Root starts it itself.
  std::string command = (::getuid() == 0 ? "" : "sudo ") + shell_word(helper) + " --uid " + uid;
  if (!options.runtime_folder.empty()) {
    command += " --runtime-dir " + shell_word(options.runtime_folder);
  }
  return text(Texts::tr("start the helper for your user as root, in a terminal of its own (%1)")
                  .arg(QString::fromStdString(command)));
}

std::string HelperLink::after_earlier_refusal(const std::string& failure) const {
  // A helper of the program's own start that says the same is not told twice.
  if (failure.empty() || options_.earlier_refusal.empty() ||
      failure.find(options_.earlier_refusal) != std::string::npos) {
    return failure;
  }
  return text(
      Texts::tr("The helper of this make run did not start: %1. %2")
          .arg(QString::fromStdString(options_.earlier_refusal), QString::fromStdString(failure)));
}

std::string HelperLink::start_helper() {
  if (!executable(options_.helper_program)) {
    return text(
        Texts::tr("Routing games on Linux needs velquor-helper, which is not installed next to the "
                  "program: reinstall Velquor."));
  }
  if (!executable(options_.pkexec_program)) {
    return text(
        Texts::tr("Starting the helper needs polkit's pkexec (Debian package \"pkexec\"), or %1.")
            .arg(QString::fromStdString(other_start(options_))));
  }
  // The helper's socket must fit a socket address where the program will look for it.
  if (options_.socket_path.size() >= sizeof(sockaddr_un::sun_path)) {
    return text(Texts::tr("The runtime folder %1 is too long a path for the helper's socket: start "
                          "Velquor with a shorter XDG_RUNTIME_DIR.")
                    .arg(QString::fromStdString(options_.runtime_folder)));
  }
  int output[2];
  if (::pipe2(output, O_CLOEXEC) != 0) {
    return text(Texts::tr("pkexec could not be started: %1")
                    .arg(QString::fromLocal8Bit(std::strerror(errno))));
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, output[1], 2);
  std::vector<std::string> args = {options_.pkexec_program, options_.helper_program};
  if (!options_.runtime_folder.empty()) {
    args.push_back("--runtime-dir");
    args.push_back(options_.runtime_folder);
  }
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int spawned =
      posix_spawn(&pid, options_.pkexec_program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(output[1]);
  if (spawned != 0) {
    ::close(output[0]);
    return text(Texts::tr("pkexec could not be started: %1")
                    .arg(QString::fromLocal8Bit(std::strerror(spawned))));
  }
  starter_ = pid;
  starter_output_ = std::make_shared<StarterOutput>();
  std::thread(StarterOutput::read, starter_output_, output[0]).detach();
  return {};
}

std::string HelperLink::explain_start_failure(int status, const std::string& output,
                                              const Options& options) {
  const auto says = [&output](const char* text) { return output.find(text) != std::string::npos; };
  const QString other = QString::fromStdString(other_start(options));
  // What the helper itself said last, when it was started and ended at once.
  std::string helper_said;
  if (const std::size_t at = output.rfind("velquor-helper: "); at != std::string::npos) {
    const std::size_t start = at + std::strlen("velquor-helper: ");
    helper_said = output.substr(start, output.find('\n', start) - start);
  }
  const auto daemon_not_installed = [&other] {
    return text(
        Texts::tr("Starting the helper needs polkit's daemon, which is not installed: install the "
                  "Debian package \"polkitd\", or %1.")
            .arg(other));
  };
  if (!helper_said.empty() && helper_said.rfind("usage", 0) != 0) {
    return text(
        Texts::tr("The helper ended at once: %1.").arg(QString::fromStdString(helper_said)));
  }
  if (status == 126 || says("Request dismissed")) {
    return text(
        Texts::tr("The authorisation for the helper was refused (the password question was "
                  "dismissed)."));
  }
  if (says("Error getting authority") || says("Error checking for authorization") ||
      says("org.freedesktop.PolicyKit1")) {
    if (!options.polkit_daemon_installed) return daemon_not_installed();
    if (options.systemd_running) {
      return text(
          Texts::tr("Starting the helper needs polkit's daemon (polkitd), which is not running: "
                    "start it (systemctl start polkit), or %1.")
              .arg(other));
    }
    return text(
        Texts::tr("Starting the helper needs polkit's daemon (polkitd), which is not running: "
                  "start it with the system's message bus (dbus), or %1.")
            .arg(other));
  }
  if (says("No authentication agent found") ||
      says("Error creating textual authentication agent")) {
    return text(
        Texts::tr("No polkit authentication agent could ask for the administrator's password: "
                  "start your desktop's agent, start Velquor from a terminal (polkit asks "
                  "there), or %1.")
            .arg(other));
  }
  if (says("Not authorized")) {
    return text(
        Texts::tr("polkit did not authorise this user to start the helper (wrong password, or no "
                  "administrator's rights): ask an administrator to %1.")
            .arg(other));
  }
  if (!options.polkit_daemon_installed && status == 127) return daemon_not_installed();
  // Whatever pkexec said last, where it said anything.
  std::string last = output;
  while (!last.empty() && (last.back() == '\n' || last.back() == ' ')) last.pop_back();
  if (const std::size_t line = last.rfind('\n'); line != std::string::npos) {
    last.erase(0, line + 1);
  }
  const QString said =
      QString::number(status) +
      (last.empty() ? QString() : QStringLiteral(": ") + QString::fromStdString(last));
  return text(
      Texts::tr("The helper ended at once (status %1): see the system log or the output of the "
                "terminal that started Velquor.")
          .arg(said));
}

std::string HelperLink::start_and_connect(int& fd, const Waiting& waiting, bool& called_off,
                                          WaitSite site) {
  window_waits::check_wait("HelperLink::start_and_connect", site);
  // The start ends early when the link goes, or when the user calls it off: the question goes
  // with its pkexec. `ends` with background_mutex_.
  const auto ends = [this, &called_off] {
    called_off = !stopping_ && start_called_off_;
    return stopping_ || called_off;
  };
  const auto ended = [this, &called_off] {
    // The question goes with its pkexec, whoever ends the start.
    end_starter();
    if (!called_off) return text(Texts::tr("The helper's start was given up: the program ends."));
    return text(Texts::tr("The helper's start was called off."));
  };
  {
    std::unique_lock lock(background_mutex_);
    if (ends()) {
      lock.unlock();
      return ended();
    }
  }
  // A start whose password is still asked for goes on: another pkexec would ask a second time.
  if (!starter_running()) {
    if (std::string started = start_helper(); !started.empty()) return started;
  }
  const std::string terminal = starting_terminal();
  const QString where =
      terminal.empty()
          ? Texts::tr("in your desktop's password window")
          : Texts::tr(
                "in your desktop's password window or, where none opens, in the terminal that "
                "started Velquor (%1)")
                .arg(QString::fromStdString(terminal));
  std::string error;
  const auto begun = std::chrono::steady_clock::now();
  const auto deadline = begun + options_.start_wait;
  bool told = false;
  while (std::chrono::steady_clock::now() < deadline) {
    int code = -1;
    if (starter_ > 0 && !starter_running(&code)) {
      // The helper may have started and then ended; its own words come first.
      const std::string output = starter_output_ ? starter_output_->text_at_end() : std::string();
      bool listening = false;
      fd = try_connect(error, listening);
      if (fd >= 0) return {};
      return explain_start_failure(code, output, options_);
    }
    {
      std::unique_lock lock(background_mutex_);
      if (stop_wait_.wait_for(lock, kStartPoll, ends)) {
        lock.unlock();
        return ended();
      }
    }
    bool listening = false;
    fd = try_connect(error, listening);
    if (fd >= 0) return {};
    if (!told && waiting && std::chrono::steady_clock::now() - begun >= options_.prompt_after) {
      told = true;
      const std::string asked =
          text(Texts::tr("The system asks for an administrator's password to start Velquor's "
                         "helper (velquor-helper), %1.")
                   .arg(where));
      {
        std::lock_guard lock(background_mutex_);
        start_waiting_ = asked;
      }
      waiting(asked);
    }
  }
  if (starter_running()) {
    return text(Texts::tr("The helper did not start in time: the system still waits for the "
                          "administrator's password, %1. Answer it, then turn Velquor on again.")
                    .arg(where));
  }
  return text(Texts::tr("The helper did not start in time."));
}

bool HelperLink::start_held_back() {
  return !start_failure_.empty() && !starter_running() &&
         std::chrono::steady_clock::now() - start_failed_at_ < options_.start_retry;
}

std::string HelperLink::connect(const Waiting& waiting, WaitSite site) {
  {
    std::lock_guard lock(background_mutex_);
    ++connects_under_way_;
  }
  const std::string answer = connect_unless_called_off(waiting, call_offs_now(), site);
  std::lock_guard lock(background_mutex_);
  --connects_under_way_;
  return answer;
}

std::string HelperLink::connect_unless(const Waiting& waiting,
                                       const std::function<bool()>& called_off, bool& left,
                                       WaitSite site) {
  left = false;
  struct Answer {
    std::mutex mutex;
    std::condition_variable given;
    std::optional<std::string> text;
  };
  const auto answer = std::make_shared<Answer>();
  const auto gone = std::make_shared<std::atomic<bool>>(false);
  const bool starting = connect_in_background(
      waiting,
      [answer](const std::string& text) {
        std::lock_guard lock(answer->mutex);
        answer->text = text;
        answer->given.notify_all();
      },
      gone, site);
  // Connected already, or a start that cannot be made: the answer comes at once.
  if (!starting) return connect(waiting, site);
  // The start runs on the link's thread, but this caller waits for it here.
  window_waits::check_wait("HelperLink::start_and_connect", site);
  std::unique_lock lock(answer->mutex);
  while (!answer->text) {
    if (called_off && called_off()) {
      lock.unlock();
      left = true;
      bool awaited = false;
      {
        std::lock_guard background(background_mutex_);
        *gone = true;
        awaited = start_awaited_locked();
      }
      // Another request's start goes on, with its question.
      if (!awaited) cancel_start();
      return {};
    }
    answer->given.wait_for(lock, std::chrono::milliseconds(50));
  }
  return *answer->text;
}

bool HelperLink::start_awaited_locked() const {
  if (connects_under_way_ > 0) return true;
  for (const BackgroundWaiter& waiter : background_waiters_) {
    if (waiter.waits()) return true;
  }
  for (const auto& left : background_serving_) {
    if (!left || !left->load()) return true;
  }
  return false;
}

std::uint64_t HelperLink::call_offs_now() const {
  std::lock_guard lock(background_mutex_);
  return start_call_offs_;
}

std::string HelperLink::connect_unless_called_off(const Waiting& waiting, std::uint64_t asked_at,
                                                  WaitSite site) {
  if (connected()) return {};
  {
    // The connect and its hello wait for the helper, and for another thread's call under way.
    const window_waits::CheckedWait checked("HelperLink::connect", site);
    std::lock_guard call(call_mutex_);
    if (connected()) return {};
    std::string error;
    bool listening = false;
    const int fd = connect_waiting_for_room(error, listening, site);
    if (fd >= 0) return adopt(fd, site);
    // A helper listens, whose queue is full: a second one would not start.
    if (listening) return queue_full();
    if (options_.helper_program.empty()) {
      return not_running(error);
    }
  }
  // The wait for the user holds the start alone: the connection's other users go on meanwhile.
  std::lock_guard start(start_mutex_);
  return start_and_adopt(waiting, asked_at, site);
}

std::string HelperLink::start_and_adopt(const Waiting& waiting, std::uint64_t asked_at,
                                        WaitSite site) {
  {
    // Another start, or a helper found meanwhile, may have connected already.
    std::lock_guard lock(mutex_);
    if (fd_ >= 0) return {};
  }
  {
    // A start asked for anew: an earlier call-off, whose start has ended (it held the start), is
    // not this one's; one made since it was asked is.
    std::lock_guard lock(background_mutex_);
    if (start_call_offs_ == asked_at) start_called_off_ = false;
  }
  if (start_held_back()) return start_failure_;
  int fd = -1;
  bool called_off = false;
  const std::string failure =
      after_earlier_refusal(start_and_connect(fd, waiting, called_off, site));
  {
    std::lock_guard lock(background_mutex_);
    start_waiting_.clear();
  }
  if (!failure.empty()) {
    // A start still waiting for the password is no failure to keep: the next connect goes on
    // waiting for it. Nor is one the user called off: the next is theirs to ask for.
    if (!called_off && !starter_running()) {
      start_failure_ = failure;
      start_failed_at_ = std::chrono::steady_clock::now();
      ++failed_starts_;
    }
    return failure;
  }
  start_failure_.clear();
  const window_waits::CheckedWait checked("HelperLink::connect", site);
  std::lock_guard call(call_mutex_);
  return adopt(fd, site);
}

std::string HelperLink::connect_to_running(WaitSite site) {
  if (connected()) return {};
  const window_waits::CheckedWait checked("HelperLink::connect", site);
  std::lock_guard call(call_mutex_);
  if (connected()) return {};
  std::string error;
  bool listening = false;
  const int fd = connect_waiting_for_room(error, listening, site);
  if (fd < 0) return listening ? queue_full() : not_running(error);
  return adopt(fd, site);
}

std::string HelperLink::not_running(const std::string& error) const {
  return text(
      Texts::tr("The helper is not running at %1 (%2).")
          .arg(QString::fromStdString(options_.socket_path), QString::fromStdString(error)));
}

bool HelperLink::connect_in_background(Waiting waiting, Done done, WaitSite site) {
  return connect_in_background(std::move(waiting), std::move(done), nullptr, site);
}

bool HelperLink::connect_in_background(Waiting waiting, Done done,
                                       std::shared_ptr<std::atomic<bool>> left,
                                       [[maybe_unused]] WaitSite site) {
  // No lock of a call's: the caller (the window's thread) waits for no call under way.
  if (connected()) return false;
  std::string error;
  bool listening = false;
  // Never waits. A helper listens (or its queue is full: it listens, and none is started
  // beside it): its hello is asked on the background thread, which connects again first, since
  // a helper that takes the connection and does not answer would hold this caller until the
  // call's limit.
  const int fd = try_connect(error, listening);
  if (fd >= 0) {
    ::close(fd);
    listening = true;
  }
  // Nothing to start, or a start that fails before it asks anything: connect() says why.
  if (!listening &&
      (!executable(options_.helper_program) || !executable(options_.pkexec_program))) {
    return false;
  }
  if (!listening) {
    // A start that failed a moment ago is not tried again yet: connect() answers with it.
    std::unique_lock start(start_mutex_, std::try_to_lock);
    if (start.owns_lock() && start_held_back()) return false;
  }
  std::lock_guard lock(background_mutex_);
  if (stopping_) return false;
  // The start serves the latest request with those before it: a call-off made before that one
  // was asked is not its own.
  background_asked_at_ = start_call_offs_;
  background_waiters_.push_back({std::move(waiting), std::move(done), std::move(left)});
  if (!background_running_) {
    background_running_ = true;
    // The previous thread has left its loop and only has to return: the new one waits for that,
    // not this caller.
    background_ = std::thread([this, previous = std::move(background_)]() mutable {
      join_thread(previous);
      run_background_starts();
    });
  }
  return true;
}

void HelperLink::run_background_starts() {
  for (;;) {
    std::vector<BackgroundWaiter> waiters;
    std::uint64_t asked_at = 0;
    {
      std::lock_guard lock(background_mutex_);
      if (background_waiters_.empty() || stopping_) {
        background_running_ = false;
        return;
      }
      waiters.swap(background_waiters_);
      asked_at = background_asked_at_;
      // Requests whose callers all left make no start.
      if (std::none_of(waiters.begin(), waiters.end(),
                       [](const BackgroundWaiter& waiter) { return waiter.waits(); })) {
        continue;
      }
      for (const BackgroundWaiter& waiter : waiters) background_serving_.push_back(waiter.left);
    }
    // Those who left hear nothing more.
    const std::string answer = connect_unless_called_off(
        [&waiters](const std::string& what) {
          for (const BackgroundWaiter& waiter : waiters) {
            if (waiter.waiting && waiter.waits()) waiter.waiting(what);
          }
        },
        asked_at, WaitSite::here());
    {
      std::lock_guard lock(background_mutex_);
      background_serving_.clear();
      if (stopping_) {
        background_running_ = false;
        return;
      }
    }
    for (const BackgroundWaiter& waiter : waiters) {
      if (waiter.done && waiter.waits()) waiter.done(answer);
    }
  }
}

std::string HelperLink::adopt(int fd, WaitSite site) {
  {
    std::lock_guard lock(mutex_);
    // Another start, or a helper found meanwhile, has connected already.
    if (fd_ >= 0) {
      ::close(fd);
      return {};
    }
    lost_ = false;
    started_.clear();
  }
  // hello: the first answer also tells a refusal (another user's helper) or a busy one.
  reasons_ = false;
  vh::HelloBody hello;
  Drop drop = Drop::none;
  const Result answer = exchange(fd, vh::Command::hello, vh::bytes_of(hello), drop, site);
  if (!answer.ok()) {
    ::close(fd);
    if (answer.status == vh::Status::refused &&
        answer.detail == static_cast<std::int32_t>(vh::Refusal::other_network_namespace)) {
      return text(
          Texts::tr("The helper running here serves only the programs of its own network "
                    "namespace, and this Velquor runs in another one: start Velquor in the "
                    "helper's namespace, or a helper in Velquor's."));
    }
    if (answer.status == vh::Status::refused) {
      return text(Texts::tr("The helper running here serves another user."));
    }
    if (answer.status == vh::Status::busy) {
      return text(Texts::tr("Another Velquor of this user is already using the helper."));
    }
    return text(
        Texts::tr("The helper did not answer: %1").arg(QString::fromStdString(explain(answer))));
  }
  if (drop != Drop::none) {
    ::close(fd);
    return text(
        Texts::tr("The helper did not answer: %1").arg(QString::fromStdString(explain(Result{}))));
  }
  const auto reply = vh::body_as<vh::HelloReply>(answer.payload);
  // A helper that gives its reasons gives them once asked: every answer from then on ends with
  // one. An older helper is never asked, and answers as it always did.
  if (reply && (reply->features & vh::kFeatureReasons)) {
    vh::HelloWants wants;
    wants.wants = vh::kWantReasons;
    reasons_ = true;
    const Result asked = exchange(fd, vh::Command::hello, vh::bytes_of(wants), drop, site);
    if (!asked.ok() || drop != Drop::none) {
      ::close(fd);
      reasons_ = false;
      return text(
          Texts::tr("The helper did not answer: %1").arg(QString::fromStdString(explain(asked))));
    }
  }
  helper_version_ = reply ? reply->version : 0;
  helper_features_ = reply ? reply->features : 0;
  std::lock_guard lock(mutex_);
  fd_ = fd;
  return {};
}

HelperLink::Result HelperLink::call(vh::Command command, std::span<const std::uint8_t> body,
                                    WaitSite site) {
  // The lock too waits, for another thread's call.
  const window_waits::CheckedWait checked("HelperLink::call", site);
  std::lock_guard call(call_mutex_);
  int fd = -1;
  {
    std::lock_guard lock(mutex_);
    fd = fd_;
    in_flight_ = fd;
  }
  Result result;
  result.detail = EPIPE;
  Drop drop = Drop::none;
  if (fd >= 0) result = exchange(fd, command, body, drop, site);
  std::function<void()> waiting;
  {
    std::lock_guard lock(mutex_);
    in_flight_ = -1;
    if (fd >= 0 && fd_ != fd) {
      // Disconnected meanwhile, which left the close to this call.
      ::close(fd);
    } else if (fd >= 0 && drop != Drop::none) {
      if (drop == Drop::lost) {
        lose_connection_locked();
      } else {
        ::close(fd_);
        fd_ = -1;
      }
    }
    if (notice_waiting_) {
      notice_waiting_ = false;
      waiting = waiting_;
    }
  }
  if (waiting) waiting();
  return result;
}

void HelperLink::set_notice_waiting(std::function<void()> waiting) {
  std::lock_guard lock(mutex_);
  waiting_ = std::move(waiting);
}

int HelperLink::watch(int epoll, std::uint32_t events, std::uint32_t data) {
  std::lock_guard lock(mutex_);
  if (fd_ < 0) return -1;
  epoll_event event{};
  event.events = events;
  event.data.u32 = data;
  return ::epoll_ctl(epoll, EPOLL_CTL_ADD, fd_, &event) == 0 ? fd_ : -1;
}

void HelperLink::unwatch(int epoll, int watched) {
  std::lock_guard lock(mutex_);
  // Only the connection still open is this link's to take out: the number of one it closed may
  // be another file's by now.
  if (watched >= 0 && watched == fd_) ::epoll_ctl(epoll, EPOLL_CTL_DEL, watched, nullptr);
}

void HelperLink::lose_connection_locked() {
  if (fd_ >= 0) {
    ::close(fd_);
    lost_ = true;
    // Whoever waits on the descriptor for notices would never hear of its end now.
    notice_waiting_ = true;
  }
  fd_ = -1;
}

bool HelperLink::keep_notice_locked(std::span<const std::uint8_t> bytes) {
  const helper_replies::Message message = helper_replies::read_message(bytes, 0);
  if (message.kind != helper_replies::Message::Kind::notice) return false;
  if (message.started) {
    started_.push_back(*message.started);
    notice_waiting_ = true;
  }
  return true;
}

HelperLink::Notices HelperLink::take_notices() {
  // A call under way reads what comes meanwhile itself (its answer among it), and keeps the
  // notices for this take: the connection is read here only between calls.
  std::unique_lock call(call_mutex_, std::try_to_lock);
  std::lock_guard lock(mutex_);
  while (call.owns_lock() && fd_ >= 0) {
    const ssize_t n = ::recv(fd_, buffer_.data(), buffer_.size(), MSG_DONTWAIT);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    if (n <= 0) {
      lose_connection_locked();
      break;
    }
    // Between calls only notices come; anything else has no one waiting for it.
    keep_notice_locked({buffer_.data(), static_cast<std::size_t>(n)});
  }
  Notices notices;
  notices.started = std::move(started_);
  started_.clear();
  notices.lost = lost_;
  lost_ = false;
  notice_waiting_ = false;
  return notices;
}

HelperLink::Result HelperLink::exchange(int fd, vh::Command command,
                                        std::span<const std::uint8_t> body, Drop& drop,
                                        WaitSite site) {
  window_waits::check_wait("HelperLink::call", site);
  drop = Drop::none;
  Result result;
  result.detail = EPIPE;
  if (waits_called_off_) {
    result.detail = ECANCELED;
    return result;
  }
  const std::uint32_t sequence = ++sequence_;
  const auto message = vh::encode(static_cast<std::uint16_t>(command), sequence, body);
  // A helper that turns the program away speaks first and hangs up: a failed send still reads
  // its word below.
  const bool sent = ::send(fd, message.data(), message.size(), MSG_NOSIGNAL) ==
                    static_cast<ssize_t>(message.size());
  if (!sent) result.detail = errno;
  for (;;) {
    // The program's end calls the wait off; the helper's answer, should it come, is read past by
    // no one.
    pollfd ready[2] = {{fd, POLLIN, 0}, {calls_off_, POLLIN, 0}};
    const int polled = ::poll(ready, calls_off_ >= 0 ? 2 : 1,
                              sent ? static_cast<int>(options_.call_limit.count()) : 0);
    if (polled < 0 && errno == EINTR) continue;
    if (polled > 0 && (ready[1].revents & POLLIN) && !(ready[0].revents & POLLIN)) {
      result.detail = ECANCELED;
      return result;
    }
    if (polled <= 0) {
      result.detail = polled == 0 ? ETIMEDOUT : errno;
      drop = Drop::lost;
      return result;
    }
    alignas(cmsghdr) std::uint8_t control[CMSG_SPACE(sizeof(int) * vh::kMaxReplyFds)];
    iovec part{buffer_.data(), buffer_.size()};
    msghdr received{};
    received.msg_iov = &part;
    received.msg_iovlen = 1;
    received.msg_control = control;
    received.msg_controllen = sizeof(control);
    const ssize_t n = ::recvmsg(fd, &received, MSG_CMSG_CLOEXEC);
    if (n < 0 && errno == EINTR) continue;
    std::vector<int> fds;
    for (cmsghdr* cmsg = CMSG_FIRSTHDR(&received); cmsg; cmsg = CMSG_NXTHDR(&received, cmsg)) {
      if (cmsg->cmsg_level == SOL_SOCKET && cmsg->cmsg_type == SCM_RIGHTS) {
        const std::size_t count = (cmsg->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        for (std::size_t i = 0; i < count; ++i) {
          int given;
          std::memcpy(&given, CMSG_DATA(cmsg) + i * sizeof(int), sizeof(int));
          fds.push_back(given);
        }
      }
    }
    auto drop_fds = [&] {
      for (int given : fds) ::close(given);
    };
    if (n <= 0) {
      drop_fds();
      result.detail = n == 0 ? EPIPE : errno;
      drop = Drop::lost;
      return result;
    }
    const std::span<const std::uint8_t> bytes(buffer_.data(), static_cast<std::size_t>(n));
    bool notice = false;
    {
      std::lock_guard lock(mutex_);
      notice = keep_notice_locked(bytes);
    }
    if (notice) {
      drop_fds();
      continue;
    }
    const helper_replies::Message message = helper_replies::read_message(bytes, sequence, reasons_);
    if (message.kind == helper_replies::Message::Kind::malformed) {
      drop_fds();
      result.detail = EPROTO;
      drop = Drop::closed;
      return result;
    }
    if (message.kind == helper_replies::Message::Kind::other_reply) {
      drop_fds();
      if (!sent) break;
      continue;
    }
    result.status = message.status;
    result.answered = true;
    result.detail = message.detail;
    result.payload.assign(message.payload.begin(), message.payload.end());
    result.reason = message.reason;
    result.fds = std::move(fds);
    if (!sent) drop = Drop::closed;
    return result;
  }
  drop = Drop::closed;
  return result;
}

namespace {

// The helper's own words as plain text of one line: what controls the line (a new line, a
// terminal's escape) goes.
QString plain_words(const std::string& words) {
  QString text = QString::fromUtf8(words.data(), static_cast<qsizetype>(words.size()));
  for (QChar& c : text) {
    if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
        c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
      c = QLatin1Char(' ');
    }
  }
  return text.simplified();
}

QString number(std::int64_t value) { return QString::number(value); }

}  // namespace

std::string HelperLink::reason_sentence(const vh::Reason& reason) {
  using vh::ReasonCode;
  const auto& values = reason.values;
  switch (reason.code) {
    case ReasonCode::none:
      break;
    case ReasonCode::other_users_process:
      return text(Texts::tr("The process %1 is not one of yours: the helper acts only on the "
                            "processes of the user it serves.")
                      .arg(number(values[0])));
    case ReasonCode::process_gone:
      return text(Texts::tr("The process %1 has ended.").arg(number(values[0])));
    case ReasonCode::not_routed_game:
      return text(Texts::tr("The process %1 is no game that Velquor routes: only a routed game "
                            "is raised above normal priority.")
                      .arg(number(values[0])));
    case ReasonCode::not_users_connection:
      return text(Texts::tr(
          "No connection of yours has these ends: the helper acts only on your own connections."));
    case ReasonCode::not_users_socket:
      return text(Texts::tr(
          "No socket of yours has this address: the helper acts only on your own sockets."));
    case ReasonCode::no_interface:
      return text(Texts::tr("No network interface with the index %1 is here: it may have gone.")
                      .arg(number(values[0])));
    case ReasonCode::not_physical_adapter:
      return text(
          Texts::tr("The interface is no physical network adapter but a device that software "
                    "made (a virtual Ethernet pair, a bridge, a tunnel): the helper changes only "
                    "the machine's own adapters."));
    case ReasonCode::no_eee:
      return text(Texts::tr("The adapter has no Energy-Efficient Ethernet."));
    case ReasonCode::eee_changes_bound:
      return text(Texts::tr("The adapter's Energy-Efficient Ethernet was switched as often as "
                            "the helper allows (%1 changes within %2 seconds), since each switch "
                            "may renegotiate the link for every user of this computer: try again "
                            "later.")
                      .arg(number(values[0]), number(values[1])));
    case ReasonCode::no_amdgpu_card:
      return text(
          Texts::tr("card%1 is no graphics card of the amdgpu driver.").arg(number(values[0])));
    case ReasonCode::amdgpu_value_refused:
      return text(
          Texts::tr("The graphics card does not take this value: the helper writes only "
                    "values within the card's own limits."));
    case ReasonCode::prefetch_not_installed:
      return text(Texts::tr(
          "The system's prefetch service (Debian's preload daemon, preload.service) is not "
          "installed."));
    case ReasonCode::prefetch_nothing_to_give_back:
      return text(
          Texts::tr("The prefetch service was not switched off through Velquor's helper, "
                    "so there is nothing to give back: it stays as it is."));
    case ReasonCode::rate_bound:
      return text(Texts::tr("The helper does this at most %1 times within %2 seconds, since it "
                            "changes the computer for every user: try again later.")
                      .arg(number(values[0]), number(values[1])));
    case ReasonCode::count_bound:
      return text(
          Texts::tr("The helper keeps at most %1 of these at once.").arg(number(values[0])));
    case ReasonCode::time_bound:
      return text(Texts::tr("The system's tool did not finish within %1 seconds, and the helper "
                            "ended it.")
                      .arg(number(values[0])));
  }
  return {};
}

std::string HelperLink::explain(const Result& result) {
  if (result.ok()) return {};
  if (result.answered) {
    if (std::string said = reason_sentence(result.reason); !said.empty()) return said;
  }
  std::string said = explain_status(result);
  const QString words = plain_words(result.reason.text);
  if (!result.answered || words.isEmpty()) return said;
  // A sentence of the program's, then the helper's words (a newer helper's code the program does
  // not know, or a refusal it has no code for).
  const QString sentence = QString::fromStdString(said);
  const bool ended =
      !sentence.isEmpty() && QStringLiteral(".!?\u3002\u061f").contains(sentence.back());
  return text((ended ? sentence : sentence + QLatin1Char('.')) + QLatin1Char(' ') +
              Texts::tr("The helper says: %1").arg(words));
}

std::string HelperLink::explain_status(const Result& result) {
  using vh::Status;
  switch (result.status) {
    case Status::ok:
      return {};
    case Status::unavailable: {
      const auto facility = static_cast<vh::Facility>(result.detail);
      switch (facility) {
        case vh::Facility::cgroup2:
          return text(
              Texts::tr("This system has no usable cgroup v2 tree (mounted under /sys/fs/cgroup), "
                        "which routing games needs."));
        case vh::Facility::nftables:
          return text(Texts::tr(
              "The kernel's nftables could not be used (Debian package \"libnftables1\" and "
              "a kernel with nf_tables)."));
        case vh::Facility::tproxy:
          return text(Texts::tr(
              "The kernel lacks TPROXY support for nftables (nft_tproxy), which routing games "
              "needs."));
        case vh::Facility::policy_routing:
          return text(Texts::tr("The policy route for diverted traffic could not be added."));
        case vh::Facility::transparent_sockets:
          return text(Texts::tr("The kernel refused transparent sockets (IP_TRANSPARENT)."));
        case vh::Facility::traffic_control:
          return text(Texts::tr("The kernel's traffic control (HTB) could not be set up."));
        case vh::Facility::ifb:
          return text(Texts::tr(
              "The kernel lacks IFB devices (module ifb), which limiting downloads needs."));
        case vh::Facility::uplink:
          return text(Texts::tr("No uplink interface (default route) was found to shape."));
        case vh::Facility::socket_programs:
          return text(Texts::tr(
              "The kernel runs no socket programs for the helper: a game's sockets are steered "
              "once the game is found."));
        case vh::Facility::packet_log:
          return text(
              Texts::tr("The kernel's packet log for programs (nfnetlink_log) could not be used."));
        case vh::Facility::process_madvise:
          return text(
              Texts::tr("The kernel lacks process_madvise, which trimming other processes needs."));
        case vh::Facility::none:
          break;
      }
      return text(Texts::tr("A facility of the system is missing."));
    }
    case Status::refused:
      return text(Texts::tr("The helper refused the request."));
    case Status::busy:
      return text(Texts::tr("The helper is busy with another request of the same kind."));
    case Status::not_started:
      return text(Texts::tr("The helper was asked out of order."));
    case Status::not_ours:
      return text(Texts::tr("The helper did not make what the request names."));
    case Status::failed:
      // No answer came: the helper did not say this.
      if (!result.answered) {
        if (result.detail == ETIMEDOUT) {
          return text(Texts::tr("The helper did not answer in time: it may hang."));
        }
        if (result.detail == ECANCELED) {
          return text(Texts::tr("The wait for the helper was called off: the program ends."));
        }
        return text(Texts::tr("The helper is not connected: it has ended, or was not started."));
      }
      return text(Texts::tr("The kernel refused: %1")
                      .arg(QString::fromLocal8Bit(std::strerror(result.detail))));
    case Status::unknown_command:
    case Status::bad_arguments:
      return text(
          Texts::tr("The helper does not understand this program's request: reinstall Velquor."));
  }
  return text(Texts::tr("The helper answered with an unknown status."));
}
