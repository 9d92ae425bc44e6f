/*
 * Exercises the Linux implementations behind the client's platform interfaces, together with the
 * simulated command runner. Code that parses kernel or udev text takes its root or file path in
 * the constructor, so those cases write the text they want into a temporary directory and read the
 * answer back; the hardware, library and process cases work on the running system instead. Where
 * the system cannot give an answer, the cases expect an empty result, in several of them with a
 * reason beside it. Cases that depend on another thread or on the event loop wait for a condition
 * instead of sleeping for a fixed time.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <fstream>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "client/platform/linux/linux_hardware_info.h"
#include "client/platform/linux/linux_library_info.h"
#include "client/platform/linux/linux_power_plans.h"
#include "client/platform/linux/linux_system_checks.h"
#include "client/platform/linux/process_command_runner.h"
#include "client/platform/linux/signal_termination_requests.h"
#include "client/platform/linux/udev_memory_modules.h"
#include "client/platform/sim/sim_command_runner.h"
#include "libvelquor/api/error_codes.h"
#include "tests/client/support/event_loop.h"

namespace {

using namespace std::chrono_literals;

TEST(LinuxLibraryInfoTest, VersionFromFileName) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      // The build's version, as it gives it.
      {"libvelquor.so.1.2.3", "1.2.3"},
      {"libvelquor.so.1.2.0", "1.2.0"},
      {"libvelquor.so.0.1.0", "0.1.0"},
      {"libvelquor.so.1.0.0", "1.0.0"},
      // A fourth number, a revision, goes when it is 0.
      {"libvelquor.so.1.2.3.0", "1.2.3"},
      {"libvelquor.so.1.2.3.10", "1.2.3.10"},
      {"libvelquor.so.1.0", "1.0"},
      {"libvelquor.so.10.0", "10.0"},
      {"libvelquor.so.0", "0"},
      {"libvelquor.so", ""},
      {"libvelquor.so.", ""},
      {"velquor.dll", ""}};
  for (const auto& [file, version] : cases) {
    EXPECT_EQ(LinuxLibraryInfo::version_from_file_name(file), version) << file;
  }
}

TEST(LinuxLibraryInfoTest, ComesFromTheLoadedLibraryFile) {
  // The address of a library function stands for the library: the file is found from code mapped
  // into this process, so the expected version has to come from the same build as the library that
  // the test loads.
  LinuxLibraryInfo info;
  // The build names the library libvelquor.so.<major>.<minor>.<patch>: its version, whole.
  EXPECT_EQ(info.file_version(reinterpret_cast<const void*>(&velquor_error_to_string)),
            VQ_LIBRARY_VERSION);
  // A null address belongs to no loaded file, which gives an empty text and not a failure.
  EXPECT_EQ(info.file_version(nullptr), "");
}

TEST(LinuxPowerPlansTest, NoSchemesOnThisSystem) {
  LinuxPowerPlans plans;
  std::string error;
  // One error string is handed to each call, but its text is compared only after the first; the
  // later calls are held to their results alone.
  EXPECT_FALSE(plans.active_scheme(&error));
  EXPECT_EQ(error, LinuxPowerPlans::kUnavailable);
  EXPECT_FALSE(plans.write_value("{id}", "{sub}", "{setting}", true, 0, &error));
  EXPECT_FALSE(plans.set_active("{id}", &error));
  EXPECT_TRUE(plans.scheme_ids(&error).empty());
}

// What woke the machine is the kernel's wakeup interrupt, named from /proc/interrupts; a kernel
// that records none says so, as a reason, not as a report.
TEST(LinuxPowerPlansTest, TheWakeSourceIsTheKernelsWakeupInterrupt) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  QDir(root.path()).mkpath("sys/power");
  QDir(root.path()).mkpath("proc");
  // The file is flushed and closed when it leaves the lambda's scope, so the text is complete
  // before the next read. ASSERT_TRUE leaves only the lambda: a file that cannot be opened is
  // reported, but the test body runs on.
  const auto write = [&](const QString& path, const QByteArray& text) {
    QFile file(root.filePath(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
  };
  LinuxPowerPlans plans(root.filePath("sys"), root.filePath("proc"));
  std::string unavailable;
  // The sys/power directory exists but holds no pm_wakeup_irq yet. The reason names the real /sys
  // path even though the root here is a temporary directory.
  EXPECT_FALSE(plans.last_wake_report(std::chrono::milliseconds(5000), &unavailable));
  EXPECT_EQ(unavailable, "this kernel records no wakeup interrupt (no /sys/power/pm_wakeup_irq)");

  write("proc/interrupts",
        "           CPU0       CPU1\n"
        "  1:          0          9   IO-APIC    1-edge      i8042\n"
        "  9:          4          0   IO-APIC    9-fasteoi   acpi\n");
  struct Case {
    QByteArray irq;
    const char* report;
  };
  // The number is read with or without its newline and looked up in the interrupt table: 9 gives
  // acpi, 1 gives i8042. 42 has no row, so the number stands alone. An empty file is still a
  // report, unlike a missing one, which gives a reason.
  for (const Case& c :
       {Case{"9\n", "interrupt 9 (acpi)"}, Case{"1", "interrupt 1 (i8042)"},
        Case{"42\n", "interrupt 42"}, Case{"", "no wakeup interrupt recorded by the kernel"}}) {
    write("sys/power/pm_wakeup_irq", c.irq);
    // The call before the loop left a reason here; clearing it lets the last check show that a
    // successful call writes none.
    unavailable.clear();
    const auto report = plans.last_wake_report(std::chrono::milliseconds(5000), &unavailable);
    ASSERT_TRUE(report) << c.report;
    EXPECT_EQ(report->toStdString(), c.report);
    EXPECT_TRUE(unavailable.empty());
  }
}

// The memory modules are what udev's record of the DMI device lists, slot by slot, without the
// empty slots; a machine without the record, or whose firmware lists no module, says which.
TEST(UdevMemoryModulesTest, TheModulesAreWhatUdevRecordedOfTheFirmware) {
  QTemporaryDir udev;
  ASSERT_TRUE(udev.isValid());
  UdevMemoryModules memory(udev.path());
  // Starts as none, so the check below passes only if the call itself sets the reason.
  MemoryModules::Absence absence = MemoryModules::Absence::none;
  EXPECT_TRUE(memory.modules(&absence).empty());
  EXPECT_EQ(absence, MemoryModules::Absence::no_device_record);

  const auto write = [&](const QByteArray& text) {
    QFile file(udev.filePath("+dmi:id"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
  };
  // The record now exists but holds no memory keys, which has to be told apart from having no
  // record at all.
  write("I:4857312\nE:MODALIAS=dmi:bvnQEMU\nE:ID_VENDOR=QEMU\nG:systemd\n");
  EXPECT_TRUE(memory.modules(&absence).empty());
  EXPECT_EQ(absence, MemoryModules::Absence::no_modules_listed);

  // Slot 0 counts although it has only a part number, and slot 1 is dropped because PRESENT is 0.
  // Slot 10 stands before slot 2 in the text, so an order by line or by the digits as text would
  // put it too early. It is also reported although the array claims 4 devices, so that count is no
  // upper limit.
  write(
      "E:MEMORY_ARRAY_NUM_DEVICES=4\n"
      "E:MEMORY_DEVICE_0_PART_NUMBER=M471A1K43DB1-CTD\n"
      "E:MEMORY_DEVICE_1_PRESENT=0\n"
      "E:MEMORY_DEVICE_1_MANUFACTURER=NO DIMM\n"
      "E:MEMORY_DEVICE_10_MANUFACTURER=Micron\n"
      "E:MEMORY_DEVICE_2_MANUFACTURER=Samsung\n"
      "E:MEMORY_DEVICE_2_PART_NUMBER=M471A1K43DB1-CTD  \n"
      // Not a module's line: no number, no key, no value.
      "E:MEMORY_DEVICE_X_MANUFACTURER=Other\n"
      "E:MEMORY_DEVICE_3MANUFACTURER=Other\n"
      "E:MEMORY_DEVICE_4_MANUFACTURER\n"
      "S:MEMORY_DEVICE_5_MANUFACTURER=Other\n");
  const std::vector<MemoryModules::Module> modules = memory.modules(&absence);
  // The previous call left no_modules_listed here, so success has to reset the value, not merely
  // leave it alone.
  EXPECT_EQ(absence, MemoryModules::Absence::none);
  // Slots 0, 2 and 10 remain. The fatal form of the check protects the indexing below.
  ASSERT_EQ(modules.size(), 3u);
  EXPECT_FALSE(modules[0].manufacturer);
  EXPECT_EQ(modules[0].part_number, QStringLiteral("M471A1K43DB1-CTD"));
  EXPECT_EQ(modules[1].manufacturer, QStringLiteral("Samsung"));
  EXPECT_EQ(modules[1].part_number, QStringLiteral("M471A1K43DB1-CTD  ")) << "as recorded";
  EXPECT_EQ(modules[2].manufacturer, QStringLiteral("Micron")) << "slots in their numbers' order";
}

TEST(LinuxHardwareInfoTest, AdaptersArePhysicalAndComplete) {
  LinuxHardwareInfo hardware;
  // The machine decides what is listed, so the loop states rules that hold for whatever comes
  // back; with no physical adapter its body does not run.
  for (const NetworkAdapter& adapter : hardware.physical_network_adapters()) {
    EXPECT_NE(adapter.device_id, "lo");
    EXPECT_FALSE(adapter.mac_address.isEmpty());
    // The kernel gives an interface a device link only when a device backs it, so bridges, tunnels
    // and the like have none.
    EXPECT_TRUE(QFileInfo::exists("/sys/class/net/" + adapter.device_id + "/device"));
  }
  EXPECT_GT(hardware.total_memory_bytes(), 0u);
}

TEST(ProcessCommandRunnerTest, RunsWithArgumentsAndNoShell) {
  ProcessCommandRunner runner;
  // A shell would expand $HOME, end the command at the semicolon and run the backquoted text. Here
  // they come back literally, and echo joins its three arguments with single spaces.
  const CommandResult result = runner.run("/bin/echo", {"a b", "$HOME;", "`x`"}, 10s);
  EXPECT_TRUE(result.started);
  EXPECT_TRUE(result.finished);
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.standard_output, "a b $HOME; `x`\n");
}

TEST(ProcessCommandRunnerTest, FailuresAreTold) {
  ProcessCommandRunner runner;
  // A bare name is refused before anything starts; PATH is not searched for it.
  const CommandResult relative = runner.run("echo", {"x"}, 10s);
  EXPECT_FALSE(relative.started);
  EXPECT_TRUE(relative.error.contains("absolute")) << relative.error.toStdString();

  const CommandResult missing = runner.run("/nonexistent/program", {}, 10s);
  EXPECT_FALSE(missing.started);
  EXPECT_FALSE(missing.error.isEmpty());

  // A program that ends with a non-zero code still counts as finished; its code and its error
  // output are passed on as they are.
  const CommandResult failing = runner.run("/bin/sh", {"-c", "echo oops >&2; exit 3"}, 10s);
  EXPECT_TRUE(failing.finished);
  EXPECT_EQ(failing.exit_code, 3);
  EXPECT_EQ(failing.standard_error, "oops\n");
}

TEST(ProcessCommandRunnerTest, ProgramPastItsLimitIsEnded) {
  ProcessCommandRunner runner;
  const CommandResult result = runner.run("/bin/sleep", {"60"}, 50ms);
  // Started but not finished is how a run stopped by its time limit is told apart from one that
  // never began.
  EXPECT_TRUE(result.started);
  EXPECT_FALSE(result.finished);
}

TEST(ProcessCommandRunnerTest, ACancelledRunEndsItsProgram) {
  // The program tells that it runs, then waits far longer than the test: only the cancel ends it.
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString marker = folder.filePath("started");
  ProcessCommandRunner runner;
  CommandCancel cancel;
  CommandResult result;
  // run() blocks until the program ends, so it needs a thread of its own. That thread writes the
  // result and the test reads it only after the join, which is why no lock is needed.
  std::thread caller([&] {
    // With "sh -c", the argument after the script becomes $0, so the marker's path reaches the
    // script without quoting. exec turns the shell itself into sleep, leaving a single process to
    // end.
    result = runner.run("/bin/sh", {"-c", "echo > \"$0\"; exec sleep 600", marker}, 600s, &cancel);
  });
  // Cancelling before the marker exists could hit a run that has not started yet, which is the
  // other case, checked at the end.
  ASSERT_TRUE(wait_for([&] { return QFileInfo::exists(marker); }, 20000));
  cancel.cancel();
  caller.join();
  EXPECT_TRUE(result.started);
  EXPECT_FALSE(result.finished);
  EXPECT_TRUE(result.cancelled);
  EXPECT_EQ(result.error, QStringLiteral("Cancelled"));

  // Cancelled before it starts: nothing starts.
  const CommandResult late = runner.run("/bin/true", {}, 10s, &cancel);
  // The same cancel object is used again: once cancelled it stays so, and a later run that is
  // given it is refused.
  EXPECT_FALSE(late.started);
  EXPECT_TRUE(late.cancelled);
}

TEST(SimCommandRunnerTest, RecordsCallsAndAnswersTheScript) {
  SimCommandRunner runner;
  CommandResult scripted;
  scripted.started = true;
  scripted.finished = true;
  scripted.exit_code = 7;
  scripted.standard_output = "out";
  runner.script("/usr/bin/tool", scripted);

  // Scripts are keyed by the program's path. A program without one succeeds with exit code 0, and
  // a relative path is not started, yet all three calls are recorded.
  EXPECT_EQ(runner.run("/usr/bin/tool", {"-x"}, 5s).exit_code, 7);
  EXPECT_EQ(runner.run("/usr/bin/other", {}, 1s).exit_code, 0);
  EXPECT_FALSE(runner.run("relative", {}, 1s).started);
  const auto calls = runner.calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].program, "/usr/bin/tool");
  EXPECT_EQ(calls[0].arguments, QStringList{"-x"});
  EXPECT_EQ(calls[0].time_limit, 5s);
  EXPECT_EQ(calls[2].program, "relative");
}

TEST(SimCommandRunnerTest, AResponderAnswersBeforeTheScriptsAndPassesWhatIsNotItsOwn) {
  SimCommandRunner runner;
  CommandResult scripted;
  scripted.started = true;
  scripted.finished = true;
  scripted.exit_code = 7;
  runner.script("/usr/bin/tool", scripted);
  runner.respond(
      [](const QString& program, const QStringList& args) -> std::optional<CommandResult> {
        // value(0) gives an empty string for an empty argument list, where plain indexing would be
        // out of range. nullopt hands the call on to the scripts.
        if (program != "/usr/bin/tool" || args.value(0) != "query") return std::nullopt;
        CommandResult answer;
        answer.started = true;
        answer.finished = true;
        answer.exit_code = 3;
        return answer;
      });
  // "query" is the responder's and gives 3; "set" is passed on and gets the script's 7.
  EXPECT_EQ(runner.run("/usr/bin/tool", {"query"}, 1s).exit_code, 3);
  EXPECT_EQ(runner.run("/usr/bin/tool", {"set"}, 1s).exit_code, 7);
  EXPECT_FALSE(runner.run("relative", {"query"}, 1s).started);
  EXPECT_EQ(runner.calls().size(), 3u);
}

TEST(SignalTerminationRequestsTest, EachSignalReachesTheEventLoopOnce) {
  for (int signal_number : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signal_number);
    QObject context;
    int requests = 0;
    // Declared after the counter and the context, so it is destroyed before them and its callback
    // cannot outlive what it refers to.
    SignalTerminationRequests watcher;
    watcher.watch(&context, [&] { ++requests; });
    // raise() returns only after the handler has run, so a counter still at 0 shows that the
    // handler leaves the callback to the event loop.
    ASSERT_EQ(std::raise(signal_number), 0);
    EXPECT_EQ(requests, 0) << "nothing runs inside the signal handler";
    ASSERT_TRUE(wait_for([&] { return requests > 0; }));
    // Lets a second, unwanted delivery arrive before the exact count is checked.
    drain_events();
    EXPECT_EQ(requests, 1);
  }
}

// One mount table and the answer expected from it; nullopt means that the table gives no answer,
// which is different from false.
struct MountCase {
  const char* name;
  const char* table;
  std::optional<bool> last_access_disabled;
};

class LinuxSystemChecksTest : public ::testing::TestWithParam<MountCase> {};

TEST_P(LinuxSystemChecksTest, LastAccessFollowsTheRootMount) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string path = folder.filePath(QStringLiteral("mounts")).toStdString();
  {
    // The inner scope closes the stream, so the table is written out before the checks read it.
    std::ofstream file(path);
    file << GetParam().table;
  }
  LinuxSystemChecks checks(path);
  EXPECT_EQ(checks.file_last_access_disabled(), GetParam().last_access_disabled);
}

// Only lines whose mount point is / count, and the last of them decides because it covers the
// earlier ones: rootfs without noatime followed by overlay with it gives true. Without a usable
// root line the answer is nullopt, not false. The names become test names, so they must be unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Mounts, LinuxSystemChecksTest,
    ::testing::Values(
        MountCase{"RelativeTimes", "/dev/sda1 / ext4 rw,relatime 0 0\n", false},
        MountCase{"NoAccessTimes", "/dev/sda1 / ext4 rw,noatime,errors=remount-ro 0 0\n", true},
        MountCase{"OnlyOtherMountsSayNoatime",
                  "/dev/sda1 / ext4 rw,relatime 0 0\n/dev/sdb1 /data ext4 rw,noatime 0 0\n", false},
        MountCase{"TheLastRootMountHolds",
                  "rootfs / rootfs rw 0 0\noverlay / overlay rw,noatime,lowerdir=/a 0 0\n", true},
        MountCase{"NoRootMount", "/dev/sdb1 /data ext4 rw,noatime 0 0\n", std::nullopt},
        MountCase{"BrokenLines", "garbage\n\n/dev/sda1\n", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LinuxSystemChecks, NoTableNoAnswer) {
  // A table that cannot be opened gives the same lack of an answer as one without a root line.
  LinuxSystemChecks checks("/nonexistent/mounts");
  EXPECT_EQ(checks.file_last_access_disabled(), std::nullopt);
}

TEST(LinuxSystemChecks, WindowsOnlyChecksAreNotAvailable) {
  LinuxSystemChecks checks;
  // This check can say "unknown" through nullopt, while the two peering queries can only say
  // false.
  EXPECT_EQ(checks.performance_counters_disabled(), std::nullopt);
  EXPECT_FALSE(checks.has_update_peering());
  EXPECT_FALSE(checks.update_peering_on());
  std::string error;
  EXPECT_FALSE(checks.disable_update_peering(error));
  EXPECT_EQ(error, "not available on this system");
}

}  // namespace
