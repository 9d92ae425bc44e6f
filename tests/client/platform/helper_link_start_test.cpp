// The helper's start through polkit as the user meets it: what the program says when pkexec ends
// (polkit's daemon missing, no agent, the helper refusing the runtime folder it was given) with
// advice that fits the system, that it tells while the system waits for the password, that a
// start in the background leaves its caller free, and that a retry goes on with the start that
// still waits. pkexec is a script of the test's own that speaks as polkit's does and, once
// "authorised", runs the real helper as pkexec runs it (an emptied environment with PKEXEC_UID)
// in a network namespace of its own. The helper needs root; elsewhere those cases skip.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <QString>
#include <QtGlobal>

#include "client/common/window_waits.h"
#include "client/platform/linux/helper_link.h"
#include "client/platform/linux/proc_system_memory.h"
#include "tests/support/helper_process.h"
#include "tests/support/netns_gtest.h"

namespace {

namespace fs = std::filesystem;

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(HelperStartFailure, SaysWhatIsMissingFromWhatPkexecWrote) {
  struct Case {
    int status;
    const char* output;
    bool daemon_installed;
    std::vector<const char*> says;
  };
  const Case cases[] = {
      // No system bus, or polkitd not running on it.
      {127,
       "Error getting authority: Error initializing authority: Could not connect: No such file "
       "or directory\n",
       true,
       {"polkitd", "not running"}},
      {127,
       "Error checking for authorization com.velquor.helper: GDBus.Error:org.freedesktop.DBus."
       "Error.ServiceUnknown: The name org.freedesktop.PolicyKit1 was not provided by any "
       ".service files\n",
       true,
       {"polkitd", "not running"}},
      // polkitd not installed at all.
      {127,
       "Error getting authority: Error initializing authority: Could not connect: No such file "
       "or directory\n",
       false,
       {"not installed", "Debian package \"polkitd\""}},
      {127,
       "Error executing command as another user: No authentication agent found.\n",
       true,
       {"No polkit authentication agent", "terminal"}},
      // pkexec's own text agent, without a terminal to ask at.
      {127,
       "Error creating textual authentication agent: Error opening current controlling terminal "
       "for the process (`/dev/tty'): No such device or address\n",
       true,
       {"No polkit authentication agent"}},
      {127,
       "Error executing command as another user: Not authorized\n\nThis incident has been "
       "reported.\n",
       true,
       {"did not authorise"}},
      {126, "Error executing command as another user: Request dismissed\n", true, {"refused"}},
      // Authorised: the helper itself ended, and said why.
      {1,
       "velquor-helper: the runtime folder /tmp/x belongs to uid 1000, not to uid 1001\n",
       true,
       {"The helper ended at once: the runtime folder /tmp/x belongs to uid 1000"}},
      {5, "something else\n", true, {"status 5: something else"}},
  };
  // The other way to start the helper fits the system: its service only where systemd runs and
  // the unit is installed, otherwise the helper started as root; polkit's daemon is started with
  // systemctl only where systemd runs.
  struct System {
    bool systemd;
    bool unit;
  };
  const std::string uid = std::to_string(::getuid());
  for (const System system :
       {System{true, true}, System{true, false}, System{false, true}, System{false, false}}) {
    HelperLink::Options options;
    options.helper_program = "/opt/velquor helper/velquor-helper";
    options.runtime_folder = "/tmp/vq-run/runtime";
    options.systemd_running = system.systemd;
    options.service_unit_installed = system.unit;
    const bool service = system.systemd && system.unit;
    for (const Case& c : cases) {
      options.polkit_daemon_installed = c.daemon_installed;
      const std::string said = HelperLink::explain_start_failure(c.status, c.output, options);
      SCOPED_TRACE(said);
      for (const char* part : c.says) EXPECT_TRUE(contains(said, part)) << c.output;
      // The old guess is said only where no agent was found.
      if (!contains(c.output, "authentication agent")) {
        EXPECT_FALSE(contains(said, "authentication agent"));
      }
      if (!system.systemd) EXPECT_FALSE(contains(said, "systemctl"));
      if (!service) EXPECT_FALSE(contains(said, "velquor-helper@"));
      const bool advises = c.status == 127;
      if (!advises) continue;
      if (service) {
        EXPECT_TRUE(contains(said, "systemctl enable --now velquor-helper@" + uid + ".service"));
      } else {
        EXPECT_TRUE(contains(said, std::string(::getuid() == 0 ? "" : "sudo ") +
                                       "'/opt/velquor helper/velquor-helper' --uid " + uid +
                                       " --runtime-dir /tmp/vq-run/runtime"));
      }
      if (system.systemd && c.daemon_installed && contains(said, "not running")) {
        EXPECT_TRUE(contains(said, "systemctl start polkit"));
      }
    }
  }
}

// The command the advice gives is one this user types as it stands: sudo only for another user
// than root, the helper's own path (a build tree's is found through "../"), and the runtime
// folder the program uses.
TEST(HelperStartFailure, TheAdvisedCommandIsOneThisUserTypesAsItStands) {
  HelperLink::Options options;
  options.helper_program = "/opt/vq/build/client/../tools/helper/velquor-helper";
  options.runtime_folder = "/opt/vq/build/run/runtime";
  options.systemd_running = false;
  options.polkit_daemon_installed = false;
  const std::string said = HelperLink::explain_start_failure(127, "", options);
  const std::string command = "/opt/vq/build/tools/helper/velquor-helper --uid " +
                              std::to_string(::getuid()) +
                              " --runtime-dir /opt/vq/build/run/runtime)";
  EXPECT_TRUE(contains(said, "(" + std::string(::getuid() == 0 ? "" : "sudo ") + command)) << said;
  EXPECT_FALSE(contains(said, "/../")) << said;
  if (::getuid() == 0) EXPECT_FALSE(contains(said, "sudo")) << said;
}

// make run's own helper refused to start (its runtime folder open to all, say): a start of the
// program's that fails too says that refusal first, as the cause to mend, and once.
TEST(HelperStartFailure, TheRefusalOfMakeRunsHelperIsNamedFirst) {
  const std::string refusal =
      "the runtime folder /run/user/0 may be written to by other users (mode 1777)";
  ::setenv("VELQUOR_HELPER_REFUSAL", refusal.c_str(), 1);
  HelperLink::Options options = HelperLink::system_options();
  ::unsetenv("VELQUOR_HELPER_REFUSAL");
  EXPECT_EQ(options.earlier_refusal, refusal);

  const fs::path work = fs::temp_directory_path() / ("vq-refusal-" + std::to_string(::getpid()));
  fs::create_directories(work);
  options.socket_path = (work / "velquor/helper.socket").string();
  options.service_socket_path.clear();
  options.helper_program = "/bin/true";
  options.start_wait = std::chrono::seconds(20);
  struct Case {
    const char* name;
    // pkexec: none, or a script that ends as polkit's does without its daemon, or that runs a
    // helper which refuses the same folder.
    const char* pkexec;
    const char* then_says;
  };
  const Case cases[] = {
      {"no pkexec", nullptr, "polkit's pkexec"},
      {"no polkit daemon",
       "echo 'Error getting authority: Error initializing authority: Could not connect: No such "
       "file or directory' >&2; exit 127\n",
       "polkit's daemon"},
      {"the same refusal",
       "echo 'velquor-helper: the runtime folder /run/user/0 may be written to "
       "by other users (mode 1777)' >&2; exit 1\n",
       "The helper ended at once"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    options.pkexec_program.clear();
    if (c.pkexec) {
      options.pkexec_program = (work / "pkexec").string();
      std::ofstream(options.pkexec_program) << "#!/bin/sh\n" << c.pkexec;
      ::chmod(options.pkexec_program.c_str(), 0755);
    }
    HelperLink link(options);
    const std::string said = link.connect();
    EXPECT_TRUE(contains(said, c.then_says)) << said;
    const std::size_t first = said.find(refusal);
    ASSERT_NE(first, std::string::npos) << said;
    EXPECT_EQ(said.find(refusal, first + 1), std::string::npos) << said;
    if (c.pkexec == nullptr || contains(c.pkexec, "authority")) {
      EXPECT_EQ(said.rfind("The helper of this make run did not start: " + refusal, 0), 0u) << said;
    }
  }
  fs::remove_all(work);
}

// What pkexec and the helper write reaches the program's messages line by line (its log, and the
// terminal only where the log is shown there), never the program's standard error directly.
std::vector<QString>& starter_lines() {
  static std::vector<QString> lines;
  return lines;
}
void record_starter_line(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtInfoMsg) starter_lines().push_back(message);
}

TEST(HelperStartFailure, WhatPkexecWritesIsPassedOnAsTheProgramsLinesNotToItsStandardError) {
  const fs::path work = fs::temp_directory_path() / ("vq-starter-" + std::to_string(::getpid()));
  fs::create_directories(work);
  HelperLink::Options options;
  options.socket_path = (work / "velquor/helper.socket").string();
  options.helper_program = "/bin/true";
  options.pkexec_program = (work / "pkexec").string();
  options.start_wait = std::chrono::seconds(20);
  std::ofstream(options.pkexec_program)
      << "#!/bin/sh\nprintf 'Error getting authority: no daemon\\r\\nsecond line\\nno end' >&2\n"
         "exit 127\n";
  ::chmod(options.pkexec_program.c_str(), 0755);
  starter_lines().clear();
  const QtMessageHandler before = qInstallMessageHandler(record_starter_line);
  testing::internal::CaptureStderr();
  std::string said;
  {
    HelperLink link(options);
    said = link.connect();
  }
  const std::string standard_error = testing::internal::GetCapturedStderr();
  qInstallMessageHandler(before);
  EXPECT_TRUE(contains(said, "polkit's daemon")) << said;
  EXPECT_FALSE(contains(standard_error, "Error getting authority")) << standard_error;
  EXPECT_EQ(starter_lines(),
            (std::vector<QString>{"[Helper start] Error getting authority: no daemon",
                                  "[Helper start] second line", "[Helper start] no end"}));
  fs::remove_all(work);
}

// A call that got no answer says so (the helper hung, went, or the program ends), rather than
// passing the link's own error off as the kernel's refusal; a refusal the helper answered names
// the kernel's reason.
TEST(HelperLinkExplain, ACallWithoutAnAnswerSaysWhyNoneCame) {
  struct Case {
    bool answered;
    int detail;
    const char* said;
  };
  for (const Case& kase : {
           Case{false, ETIMEDOUT, "The helper did not answer in time: it may hang."},
           Case{false, EPIPE, "The helper is not connected: it has ended, or was not started."},
           Case{false, EPROTO, "The helper is not connected: it has ended, or was not started."},
           Case{false, ECANCELED, "The wait for the helper was called off: the program ends."},
           Case{true, EPERM, "The kernel refused: Operation not permitted"},
       }) {
    SCOPED_TRACE(kase.detail);
    HelperLink::Result result;
    result.status = velquor_helper::Status::failed;
    result.answered = kase.answered;
    result.detail = kase.detail;
    EXPECT_EQ(HelperLink::explain(result), kase.said);
  }
}

TEST(HelperLinkSystemOptions, TheHelperListensInTheProgramsRuntimeFolder) {
  const char* before = std::getenv("XDG_RUNTIME_DIR");
  const std::string kept = before ? before : "";
  const std::string user_runtime = "/run/user/" + std::to_string(::getuid());
  ::setenv("XDG_RUNTIME_DIR", "/tmp/vq-run/runtime/", 1);
  HelperLink::Options options = HelperLink::system_options();
  EXPECT_EQ(options.runtime_folder, "/tmp/vq-run/runtime");
  EXPECT_EQ(options.socket_path, "/tmp/vq-run/runtime/velquor/helper.socket");
  // The service's helper still listens in /run/user/<uid>.
  EXPECT_EQ(options.service_socket_path, user_runtime + "/velquor/helper.socket");
  ::setenv("XDG_RUNTIME_DIR", user_runtime.c_str(), 1);
  options = HelperLink::system_options();
  EXPECT_EQ(options.runtime_folder, "");
  EXPECT_EQ(options.socket_path, user_runtime + "/velquor/helper.socket");
  EXPECT_EQ(options.service_socket_path, "");
  if (before) {
    ::setenv("XDG_RUNTIME_DIR", kept.c_str(), 1);
  } else {
    ::unsetenv("XDG_RUNTIME_DIR");
  }
}

class HelperLinkStart : public ::testing::Test {
 protected:
  void SetUp() override {
    work = fs::temp_directory_path() / ("vq-helper-start-" + std::to_string(::getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    ::chmod(work.c_str(), 0700);
    runtime = work / "runtime";
    fs::create_directory(runtime);
    ::chmod(runtime.c_str(), 0700);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(work, ignored);
  }

  // A pkexec that writes `script` (sh) after counting its start.
  std::string fake_pkexec(const std::string& script) {
    const fs::path path = work / "pkexec";
    std::ofstream(path) << "#!/bin/sh\necho start >>'" << (work / "starts").string() << "'\n"
                        << script;
    ::chmod(path.c_str(), 0755);
    return path.string();
  }
  // pkexec's road once authorised: the helper as root for the caller, with pkexec's emptied
  // environment, in the test's network namespace `ns` (made here), where the program's link then
  // connects from.
  std::string authorising() {
    std::string error;
    if (!ns) ns = testns::Namespace::create(error);
    EXPECT_TRUE(ns) << error;
    return "exec env -i PKEXEC_UID=" + std::to_string(::getuid()) +
           " nsenter --net=" + (ns ? ns->path_for_child() : std::string("/nonexistent")) +
           " -- \"$@\"\n";
  }
  HelperLink::Options options(const std::string& pkexec, const fs::path& folder) {
    HelperLink::Options o;
    o.runtime_folder = folder.string();
    o.socket_path = (folder / "velquor/helper.socket").string();
    o.helper_program = velquor_test::helper_program();
    o.pkexec_program = pkexec;
    o.start_wait = std::chrono::seconds(60);
    o.prompt_after = std::chrono::milliseconds(200);
    return o;
  }
  // A pkexec that asks for the password for ever, and writes its process id to `pid` as it
  // begins to ask.
  std::string asking_pkexec(const fs::path& pid) {
    return fake_pkexec("echo $$ >'" + pid.string() + "'\nwhile :; do sleep 0.05; done\n");
  }
  // The process id such a pkexec wrote once it asks (0 when it did not within ten seconds).
  static pid_t asking_now(const fs::path& pid) {
    pid_t asking = 0;
    for (int i = 0; i < 500 && asking == 0; ++i) {
      std::ifstream in(pid);
      if (!(in >> asking)) {
        asking = 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
    }
    return asking;
  }
  static bool question_ended(pid_t asking) {
    for (int i = 0; asking > 0 && i < 100; ++i) {
      if (::kill(asking, 0) != 0 && errno == ESRCH) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  int starts() {
    std::ifstream in(work / "starts");
    int n = 0;
    for (std::string line; std::getline(in, line);) ++n;
    return n;
  }

  fs::path work;
  fs::path runtime;
  std::unique_ptr<testns::Namespace> ns;
};

TEST_F(HelperLinkStart, PkexecsFailuresAreToldForWhatTheyAre) {
  struct Case {
    const char* script;
    bool daemon_installed;
    const char* says;
  };
  const Case cases[] = {
      {"echo 'Error getting authority: Error initializing authority: Could not connect: No such "
       "file or directory' >&2; exit 127\n",
       true, "polkit's daemon (polkitd), which is not running"},
      {"echo 'Error getting authority: Error initializing authority: Could not connect: No such "
       "file or directory' >&2; exit 127\n",
       false, "Debian package \"polkitd\""},
      {"echo 'Error executing command as another user: No authentication agent found.' >&2; "
       "exit 127\n",
       true, "No polkit authentication agent"},
  };
  for (const Case& c : cases) {
    HelperLink::Options o = options(fake_pkexec(c.script), runtime);
    o.polkit_daemon_installed = c.daemon_installed;
    HelperLink link(o);
    const std::string said = link.connect();
    EXPECT_TRUE(contains(said, c.says)) << said;
  }
}

TEST_F(HelperLinkStart, TheHelperRefusesARuntimeFolderThatIsNotTheUsersOwnAndSaysWhy) {
  VQ_NEED_NETWORK_NAMESPACES();
  const fs::path open_to_all = work / "open";
  fs::create_directory(open_to_all);
  ::chmod(open_to_all.c_str(), 0777);
  const fs::path strangers = work / "strangers";
  fs::create_directory(strangers);
  ::chmod(strangers.c_str(), 0700);
  ASSERT_EQ(::chown(strangers.c_str(), 65534, 65534), 0);
  const fs::path link_to_it = work / "link";
  fs::create_directory_symlink(runtime, link_to_it);
  const fs::path file = work / "file";
  std::ofstream(file) << "x";
  struct Case {
    std::string folder;
    std::string says;
  };
  const std::string uid = std::to_string(::getuid());
  const Case cases[] = {
      {open_to_all.string(), "may be written to by other users (mode 0777)"},
      {strangers.string(), "belongs to uid 65534, not to uid " + uid},
      {link_to_it.string(), "is a symbolic link"},
      {file.string(), "is not a folder"},
      {(work / "missing").string(), "does not exist"},
      {(runtime / "..").string() + "/runtime", "is not a plain path"},
      {"relative/folder", "is not an absolute path"},
  };
  const std::string pkexec = fake_pkexec(authorising());
  for (const Case& c : cases) {
    HelperLink::Options o = options(pkexec, runtime);
    o.runtime_folder = c.folder;
    o.socket_path = c.folder + "/velquor/helper.socket";
    HelperLink link(o);
    const std::string said = link.connect();
    EXPECT_TRUE(contains(said, "The helper ended at once: the runtime folder " + c.folder)) << said;
    EXPECT_TRUE(contains(said, c.says)) << said;
    EXPECT_FALSE(fs::exists(c.folder + "/velquor")) << c.folder;
  }
}

TEST_F(HelperLinkStart, ThePasswordQuestionIsToldAndARetryGoesOnWithTheStartThatWaits) {
  VQ_NEED_NETWORK_NAMESPACES();
  // pkexec "asks for the password" until the answer file is there.
  const fs::path answer = work / "answer";
  const std::string pkexec = fake_pkexec("while [ ! -e '" + answer.string() +
                                         "' ]; do sleep 0.05; done\n" + authorising());
  HelperLink::Options o = options(pkexec, runtime);
  // The first wait ends while the password is still asked for.
  o.start_wait = std::chrono::milliseconds(600);
  HelperLink link(o);
  std::vector<std::string> told;
  std::string first;
  ns->run([&] { first = link.connect([&](const std::string& what) { told.push_back(what); }); });
  ASSERT_EQ(told.size(), 1u);
  EXPECT_TRUE(contains(told[0], "asks for an administrator's password")) << told[0];
  EXPECT_TRUE(contains(first, "still waits for the administrator's password")) << first;
  EXPECT_FALSE(link.connected());

  // The user answers; the retry connects to the helper that start made, asking nothing anew.
  std::ofstream(answer) << "yes";
  std::string second;
  ns->run([&] { second = link.connect(); });
  EXPECT_EQ(second, "");
  EXPECT_TRUE(link.connected());
  EXPECT_EQ(starts(), 1);
  // The helper listens in the program's runtime folder, as it was told.
  struct stat socket_info {};
  EXPECT_EQ(::stat((runtime / "velquor/helper.socket").c_str(), &socket_info), 0);
  link.disconnect();
}

// What a start in the background tells, as the program's start of routing hears it.
struct BackgroundStart {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::string> told;
  std::optional<std::string> answer;

  HelperLink::Waiting waiting() {
    return [this](const std::string& what) {
      std::lock_guard lock(mutex);
      told.push_back(what);
      changed.notify_all();
    };
  }
  HelperLink::Done done() {
    return [this](const std::string& failure) {
      std::lock_guard lock(mutex);
      answer = failure;
      changed.notify_all();
    };
  }
  // Waits for `ready` (a hang guard of a minute); false when it did not come.
  bool wait(const std::function<bool()>& ready) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, std::chrono::minutes(1), ready);
  }
};

TEST_F(HelperLinkStart, ABackgroundStartLeavesItsCallerAndTheLinkFreeUntilThePasswordIsGiven) {
  VQ_NEED_NETWORK_NAMESPACES();
  const fs::path answer = work / "answer";
  const std::string pkexec = fake_pkexec("while [ ! -e '" + answer.string() +
                                         "' ]; do sleep 0.05; done\n" + authorising());
  HelperLink link(options(pkexec, runtime));
  BackgroundStart start;
  // The link's own thread, started here, is of the helper's namespace.
  bool background = false;
  ns->run([&] { background = link.connect_in_background(start.waiting(), start.done()); });
  ASSERT_TRUE(background);
  ASSERT_TRUE(start.wait([&] { return !start.told.empty() || start.answer; }));
  {
    std::lock_guard lock(start.mutex);
    EXPECT_FALSE(start.answer.has_value()) << *start.answer;
    EXPECT_TRUE(contains(start.told.front(), "asks for an administrator's password"));
  }
  // While the system asks, the link's other users are answered at once, and a pass that only
  // uses a running helper starts none.
  EXPECT_FALSE(link.connected());
  EXPECT_FALSE(link.call(velquor_helper::Command::hello).ok());
  EXPECT_TRUE(contains(link.connect_to_running(), "not running"));
  EXPECT_EQ(starts(), 1);

  std::ofstream(answer) << "yes";
  ASSERT_TRUE(start.wait([&] { return start.answer.has_value(); }));
  EXPECT_EQ(*start.answer, "");
  EXPECT_TRUE(link.connected());
  // Connected: nothing more waits.
  EXPECT_FALSE(link.connect_in_background(start.waiting(), start.done()));
  EXPECT_EQ(starts(), 1);
  link.disconnect();
}

TEST_F(HelperLinkStart, ABackgroundStartThatIsRefusedOrOutwaitedSaysWhy) {
  struct Case {
    const char* script;
    std::chrono::milliseconds wait;
    const char* says;
    // The question is still open at the answer: a second start goes on with it.
    bool still_asking;
  };
  const Case cases[] = {
      {"echo 'Error executing command as another user: Request dismissed' >&2; exit 126\n",
       std::chrono::seconds(60), "The authorisation for the helper was refused", false},
      {"while :; do sleep 0.05; done\n", std::chrono::milliseconds(300),
       "the system still waits for the administrator's password", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    std::filesystem::remove(work / "starts");
    HelperLink::Options o = options(fake_pkexec(c.script), runtime);
    o.start_wait = c.wait;
    HelperLink link(o);
    BackgroundStart start;
    ASSERT_TRUE(link.connect_in_background(start.waiting(), start.done()));
    ASSERT_TRUE(start.wait([&] { return start.answer.has_value(); }));
    EXPECT_TRUE(contains(*start.answer, c.says)) << *start.answer;
    EXPECT_FALSE(link.connected());
    if (c.still_asking) {
      BackgroundStart again;
      EXPECT_TRUE(link.connect_in_background(again.waiting(), again.done()));
      ASSERT_TRUE(again.wait([&] { return again.answer.has_value(); }));
      EXPECT_TRUE(contains(*again.answer, c.says)) << *again.answer;
    } else {
      // A refusal is not asked again at once: the answer comes without a wait.
      EXPECT_FALSE(link.connect_in_background(start.waiting(), start.done()));
      EXPECT_TRUE(contains(link.connect(), c.says));
    }
    EXPECT_EQ(starts(), 1);
  }
}

// The user calls a start off while the system asks for the password: the start answers that it
// was called off, its pkexec ends with the system's question, and a start asked for later asks
// at once, as none failed; a question an outwaited start left open ends the same way.
TEST_F(HelperLinkStart, AStartCalledOffEndsItsQuestionAndTheNextAsksAtOnce) {
  const fs::path pid = work / "pid";
  const std::string pkexec = asking_pkexec(pid);
  const auto asking_now = [&] { return this->asking_now(pid); };
  struct Case {
    const char* name;
    // The start waits no longer than this; a shorter wait leaves the question open.
    std::chrono::milliseconds wait;
  };
  for (const Case& c : {Case{"while its start waits", std::chrono::seconds(60)},
                        Case{"left open by an outwaited start", std::chrono::milliseconds(300)}}) {
    SCOPED_TRACE(c.name);
    fs::remove(work / "starts");
    fs::remove(pid);
    HelperLink::Options o = options(pkexec, runtime);
    o.start_wait = c.wait;
    HelperLink link(o);
    BackgroundStart start;
    ASSERT_TRUE(link.connect_in_background(start.waiting(), start.done()));
    ASSERT_TRUE(start.wait([&] { return !start.told.empty(); }));
    EXPECT_FALSE(link.start_waiting().empty());
    const pid_t first = asking_now();
    if (c.wait < std::chrono::seconds(1)) {
      ASSERT_TRUE(start.wait([&] { return start.answer.has_value(); }));
      EXPECT_TRUE(contains(*start.answer, "still waits")) << *start.answer;
    }
    link.cancel_start();
    ASSERT_TRUE(start.wait([&] { return start.answer.has_value(); }));
    if (c.wait >= std::chrono::seconds(1)) {
      EXPECT_TRUE(contains(*start.answer, "called off")) << *start.answer;
    }
    EXPECT_TRUE(question_ended(first)) << "pkexec still asks";
    EXPECT_TRUE(link.start_waiting().empty());
    EXPECT_EQ(link.failed_starts(), 0u) << "a start called off or left asking counts as failed";

    // Asked again: a new question, at once.
    fs::remove(pid);
    BackgroundStart again;
    ASSERT_TRUE(link.connect_in_background(again.waiting(), again.done()));
    ASSERT_TRUE(again.wait([&] { return !again.told.empty(); }));
    EXPECT_EQ(starts(), 2);
    const pid_t second = asking_now();
    link.cancel_start();
    ASSERT_TRUE(again.wait([&] { return again.answer.has_value(); }));
    EXPECT_TRUE(question_ended(second));
  }
}

// Another start is asked for in the instant after the user called a start off, before that
// start has looked at its call-off (it is held there, just after it said that it waits): the
// start called off still ends with its question, and the later request gets a start of its own.
TEST_F(HelperLinkStart, AStartAskedForJustAfterACallOffDoesNotReviveTheStartCalledOff) {
  const fs::path pid = work / "pid";
  const std::string pkexec = asking_pkexec(pid);
  for (const bool inBackground : {true, false}) {
    SCOPED_TRACE(inBackground ? "asked in the background" : "asked by a caller that waits");
    fs::remove(work / "starts");
    fs::remove(pid);
    HelperLink::Options o = options(pkexec, runtime);
    // Past this, a start called off in vain ends as outwaited.
    o.start_wait = std::chrono::seconds(10);
    HelperLink link(o);
    BackgroundStart start;
    std::mutex holdMutex;
    std::condition_variable holdChanged;
    bool holding = false;
    bool letGo = false;
    const auto holdingWaiting = [&](const std::string&) {
      std::unique_lock lock(holdMutex);
      holding = true;
      holdChanged.notify_all();
      holdChanged.wait(lock, [&] { return letGo; });
    };
    ASSERT_TRUE(link.connect_in_background(holdingWaiting, start.done()));
    {
      std::unique_lock lock(holdMutex);
      ASSERT_TRUE(holdChanged.wait_for(lock, std::chrono::minutes(1), [&] { return holding; }));
    }
    const pid_t first = asking_now(pid);
    ASSERT_GT(first, 0);
    fs::remove(pid);

    link.cancel_start();
    BackgroundStart again;
    std::thread waits;
    if (inBackground) {
      ASSERT_TRUE(link.connect_in_background(again.waiting(), again.done()));
    } else {
      waits = std::thread([&] { again.done()(link.connect(again.waiting())); });
    }
    // The later request has reached the link (the one that waits blocks behind the start).
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    {
      std::lock_guard lock(holdMutex);
      letGo = true;
    }
    holdChanged.notify_all();

    ASSERT_TRUE(start.wait([&] { return start.answer.has_value(); }));
    EXPECT_TRUE(contains(*start.answer, "called off")) << *start.answer;
    EXPECT_TRUE(question_ended(first)) << "the start called off went on asking";
    // The later request's own start asks anew, and goes with its own call-off.
    ASSERT_TRUE(again.wait([&] { return !again.told.empty() || again.answer.has_value(); }));
    EXPECT_FALSE(again.answer.has_value()) << *again.answer;
    EXPECT_EQ(starts(), 2);
    const pid_t second = asking_now(pid);
    link.cancel_start();
    ASSERT_TRUE(again.wait([&] { return again.answer.has_value(); }));
    EXPECT_TRUE(contains(*again.answer, "called off")) << *again.answer;
    EXPECT_TRUE(question_ended(second));
    if (waits.joinable()) waits.join();
  }
}

// The user calls a memory cleanup off while its start of the helper waits for the password: the
// cleanup answers at once, and the system's question ends with it where nothing else waits for
// that start; where routing's start waits for it too, the question stays routing's.
TEST_F(HelperLinkStart, ACleanupCalledOffEndsTheQuestionOnlyWhereNothingElseWaitsForIt) {
  const fs::path pid = work / "pid";
  const std::string pkexec = asking_pkexec(pid);
  for (const bool routingWaits : {false, true}) {
    SCOPED_TRACE(routingWaits ? "routing's start waits too" : "the cleanup waits alone");
    fs::remove(work / "starts");
    fs::remove(pid);
    auto link = std::make_shared<HelperLink>(options(pkexec, runtime));
    ProcSystemMemory memory("/proc", link);
    BackgroundStart routing;
    if (routingWaits) ASSERT_TRUE(link->connect_in_background(routing.waiting(), routing.done()));
    std::atomic<bool> calledOff{false};
    BackgroundStart cleanup;
    std::thread job([&] {
      cleanup.done()(
          memory.ready_cleanups(true, cleanup.waiting(), [&] { return calledOff.load(); }));
    });
    const pid_t asking = asking_now(pid);
    ASSERT_GT(asking, 0) << "pkexec did not ask";
    calledOff = true;
    job.join();
    ASSERT_TRUE(cleanup.answer.has_value());
    EXPECT_EQ(*cleanup.answer, "The cleanup was called off.");
    if (!routingWaits) {
      EXPECT_TRUE(question_ended(asking)) << "the question outlived the only wait for it";
      EXPECT_TRUE(link->start_waiting().empty());
      continue;
    }
    ASSERT_TRUE(routing.wait([&] { return !routing.told.empty() || routing.answer.has_value(); }));
    EXPECT_FALSE(routing.answer.has_value()) << *routing.answer;
    EXPECT_EQ(::kill(asking, 0), 0) << "routing's question ended with the cleanup";
    link->cancel_start();
    ASSERT_TRUE(routing.wait([&] { return routing.answer.has_value(); }));
    EXPECT_TRUE(contains(*routing.answer, "called off")) << *routing.answer;
    EXPECT_TRUE(question_ended(asking));
    EXPECT_EQ(starts(), 1) << "the cleanup that left made a start of its own";
  }
}

// A caller that may leave waits for the link's start on its own thread: where that is the
// window's, the guard finds the wait and names the caller's site (the start itself runs on the
// link's thread, where the guard would see nothing).
TEST_F(HelperLinkStart, AWaitThatMayLeaveForAStartIsFoundOnTheWindowsThread) {
  const fs::path pid = work / "pid";
  HelperLink link(options(asking_pkexec(pid), runtime));
  std::vector<std::string> found;
  window_waits::arm();
  window_waits::set_finding_handler(
      [&found](const window_waits::Finding& finding) { found.push_back(finding.text()); });
  bool left = false;
  const std::string file = std::string(window_waits::source_root()) + "client/memory/cleanup.cpp";
  const WaitSite site{file.c_str(), 7, "clean"};
  const std::string answer = link.connect_unless(
      {}, [] { return true; }, left, site);
  window_waits::set_finding_handler({});
  window_waits::disarm();
  EXPECT_TRUE(left) << answer;
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0],
            "HelperLink::start_and_connect from client/memory/cleanup.cpp:7 (clean) waits on the "
            "window's thread");
  link.cancel_start();
}

// The program ends while a start waits for the password (a job asked for it on a thread of its
// own, as the priorities' change does): the start gives up at once, its question ends with its
// pkexec, and no later start asks anything.
TEST_F(HelperLinkStart, TheProgramsEndCallsOffTheStartAndItsQuestionForGood) {
  const fs::path pid = work / "pid";
  HelperLink link(options(asking_pkexec(pid), runtime));
  std::optional<std::string> answer;
  std::thread job([&] { answer = link.connect(); });
  const pid_t asking = asking_now(pid);
  ASSERT_GT(asking, 0) << "pkexec did not ask";
  link.call_off_waits();
  job.join();
  ASSERT_TRUE(answer.has_value());
  EXPECT_TRUE(contains(*answer, "the program ends")) << *answer;
  EXPECT_TRUE(question_ended(asking)) << "pkexec still asks";

  EXPECT_TRUE(contains(link.connect(), "the program ends"));
  BackgroundStart start;
  EXPECT_FALSE(link.connect_in_background(start.waiting(), start.done()));
  EXPECT_EQ(starts(), 1) << "a start after the end asked again";
}

// A refused start is not made again before its retry interval, and then it is, each counted.
TEST_F(HelperLinkStart, ARefusedStartIsMadeAgainOnlyAfterItsRetryInterval) {
  HelperLink::Options o =
      options(fake_pkexec("echo 'Error executing command as another user: Request dismissed' >&2; "
                          "exit 126\n"),
              runtime);
  o.start_retry = std::chrono::milliseconds(400);
  HelperLink link(o);
  EXPECT_TRUE(contains(link.connect(), "refused"));
  // The refusal was counted before the answer came: the interval runs from no later than now.
  const auto refused = std::chrono::steady_clock::now();
  EXPECT_EQ(link.failed_starts(), 1u);
  // Within the interval the refusal is answered again without a start.
  EXPECT_TRUE(contains(link.connect(), "refused"));
  EXPECT_EQ(starts(), 1);
  EXPECT_EQ(link.failed_starts(), 1u);
  std::this_thread::sleep_until(refused + o.start_retry + std::chrono::milliseconds(50));
  EXPECT_TRUE(contains(link.connect(), "refused"));
  EXPECT_EQ(starts(), 2);
  EXPECT_EQ(link.failed_starts(), 2u);
}

// The real road: pkexec and polkit's daemon on a system bus of the test's own (a mount namespace
// whose /run/dbus, polkit actions, rules and user tables are the test's: private_polkit.sh), with
// a rule that authorises the helper's action, and the program as a user of the test's own with a
// runtime folder of its own. pkexec clears the environment; the helper still listens where the
// program looks.
TEST(HelperLinkThroughPolkit, AUsersProgramGetsItsHelperInItsOwnRuntimeFolder) {
  VQ_NEED_NETWORK_NAMESPACES();
  for (const char* needed : {"/usr/bin/pkexec", "/usr/lib/polkit-1/polkitd", "/usr/bin/dbus-daemon",
                             "/run/dbus", "/usr/share/polkit-1/actions", "/etc/polkit-1/rules.d"}) {
    if (!fs::exists(needed)) GTEST_SKIP() << "no " << needed << " here: polkit cannot be run";
  }
  constexpr uid_t kUser = 4347;
  const fs::path work = "/tmp/vq-polkit-" + std::to_string(::getpid());
  fs::remove_all(work);
  fs::create_directories(work / "runtime");
  ::chmod(work.c_str(), 0755);
  ::chmod((work / "runtime").c_str(), 0700);
  ASSERT_EQ(::chown((work / "runtime").c_str(), kUser, kUser), 0);
  const std::string helper = velquor_test::helper_program();
  const std::string policy =
      (fs::path(helper).parent_path() / "com.velquor.helper.policy").string();
  char left[64] = {};
  ASSERT_GT(::readlink("/proc/self/ns/mnt", left, sizeof(left) - 1), 0);
  int result[2];
  ASSERT_EQ(::pipe2(result, O_CLOEXEC), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(result[0]);
    auto say = [&](const std::string& text, int code) {
      [[maybe_unused]] const ssize_t n = ::write(result[1], text.data(), text.size());
      ::_exit(code);
    };
    if (::unshare(CLONE_NEWNS | CLONE_NEWNET) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      say("no mount namespace", 3);
    }
    ::setenv("VQ_LEFT_MOUNT_NS", left, 1);
    // The checkout may lie below a folder closed to other accounts (a clone made by mktemp -d):
    // the user reaches the program's helper past it, in this namespace.
    const std::string open_up =
        "'" VQ_SOURCE_DIR "/tests/support/run-past-closed-folders' --here '" VQ_SOURCE_DIR
        "' '" VQ_BINARY_DIR "'";
    if (std::system(open_up.c_str()) != 0) say("the checkout could not be opened to the user", 8);
    const std::string setup = "sh '" VQ_PRIVATE_POLKIT "' '" + work.string() + "' '" + helper +
                              "' '" + policy + "' " + std::to_string(kUser);
    if (std::system(setup.c_str()) != 0) say("the private polkit did not start", 4);
    if (::setgroups(0, nullptr) != 0 || ::setresgid(kUser, kUser, kUser) != 0 ||
        ::setresuid(kUser, kUser, kUser) != 0) {
      say("cannot become the user", 5);
    }
    // As the program starts for the user: its runtime folder of its own, the helper the action
    // names.
    ::setenv("XDG_RUNTIME_DIR", (work / "runtime").c_str(), 1);
    ::setenv("VELQUOR_HELPER", helper.c_str(), 1);
    HelperLink::Options options = HelperLink::system_options();
    HelperLink link(options);
    if (const std::string said = link.connect(); !said.empty()) say(said, 6);
    struct stat socket_info {};
    if (::stat((work / "runtime/velquor/helper.socket").c_str(), &socket_info) != 0) {
      say("the helper does not listen in the program's runtime folder", 7);
    }
    link.disconnect();
    say("", 0);
  }
  ::close(result[1]);
  std::string said;
  char chunk[512];
  for (ssize_t n; (n = ::read(result[0], chunk, sizeof(chunk))) > 0;) said.append(chunk, n);
  ::close(result[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  // The test's bus and polkitd, the namespace's last processes: with them the namespace goes.
  for (const char* name : {"polkitd.pid", "bus.pid"}) {
    std::ifstream in(work / name);
    pid_t pid = 0;
    if (in >> pid && pid > 0) ::kill(pid, SIGTERM);
  }
  std::stringstream polkitd_said;
  polkitd_said << std::ifstream(work / "polkitd.log").rdbuf();
  fs::remove_all(work);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "status " << status << ": " << said << "\npolkitd: " << polkitd_said.str();
}

}  // namespace
