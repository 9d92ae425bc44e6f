// What the system side answers for each facility the program offers: either it acts and the
// effect can be read back (in a temporary folder, on a child process), or it says the facility is
// not available. No row may answer success without its effect.
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "client/platform/linux/absent_config_hive.h"
#include "client/platform/linux/linux_driver_installer.h"
#include "client/platform/linux/linux_gpu_libraries.h"
#include "client/platform/linux/linux_hardware_info.h"
#include "client/platform/linux/linux_machine_identity.h"
#include "client/platform/linux/linux_power_plans.h"
#include "client/platform/linux/linux_process_priority_classes.h"
#include "client/platform/linux/linux_software_updates.h"
#include "client/platform/linux/linux_system_checks.h"
#include "client/platform/linux/linux_system_management.h"
#include "client/platform/linux/linux_system_restart.h"
#include "client/platform/linux/proc_system_memory.h"
#include "client/platform/linux/tap_packet_divert.h"
#include "client/platform/linux/unavailable_input_tweaks.h"
#include "client/platform/linux/xdg_autostart.h"
#include "client/platform/linux/xkb_filter_keys.h"

namespace {

// One try of a facility: whether it said it acted, whether the act can be seen afterwards, and
// what it said when it did not act.
struct Answer {
  bool claimed = false;
  bool effect = false;
  std::string why_not;
};

struct Row {
  const char* facility;
  // Available here, and really effective; otherwise "not available".
  bool available;
  std::function<Answer(const QDir& scratch)> attempt;
};

// A script that leaves a mark when something runs it.
QString marking_script(const QDir& scratch) {
  const QString path = scratch.filePath("installer.sh");
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(scratch.filePath("ran")).toUtf8());
  file.close();
  file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  return path;
}

const Row kRows[] = {
    {"installer hand-over", false,
     [](const QDir& scratch) {
       LinuxSoftwareUpdates updates;
       Answer a;
       a.claimed = updates.installs_updates() ||
                   updates.launch_installer(marking_script(scratch), {"/SILENT"});
       a.effect = QFileInfo::exists(scratch.filePath("ran"));
       a.why_not = updates.installs_updates() ? "" : "takes no installers";
       return a;
     }},
    {"configuration hive", false,
     [](const QDir&) {
       AbsentConfigHive hive;
       ConfigHive::Handle key = 0;
       const int created = hive.create_key(0, "SOFTWARE\\Velquor", &key);
       Answer a;
       a.claimed = hive.present() || created == ConfigHive::kSuccess;
       a.effect = hive.open_key(0, "SOFTWARE\\Velquor", false, 0, &key) == ConfigHive::kSuccess;
       a.why_not = created == ConfigHive::kNotSupported ? "not supported" : "";
       return a;
     }},
    {"update peering switch", false,
     [](const QDir&) {
       LinuxSystemChecks checks;
       Answer a;
       a.claimed = checks.disable_update_peering(a.why_not);
       a.effect = checks.has_update_peering();
       return a;
     }},
    // The marker's start is only recorded (restarts go to logind: logind_restart_test.cpp, never
    // this machine's).
    {"restart marker", false,
     [](const QDir& scratch) {
       LinuxSystemRestart restart(QStringLiteral("unix:path=") + scratch.filePath("no-bus"));
       Answer a;
       a.claimed = restart.start_reboot_marker("/bin/true");
       a.why_not = "recorded only";
       return a;
     }},
    {"power schemes", false,
     [](const QDir&) {
       LinuxPowerPlans plans;
       Answer a;
       a.claimed = plans.set_active("{scheme}", &a.why_not);
       a.effect = plans.active_scheme(nullptr).has_value();
       return a;
     }},
    {"timer resolution", false,
     [](const QDir&) {
       UnavailableTimerResolution timers;
       std::uint32_t actual = 0;
       Answer a;
       a.claimed = timers.available() || timers.request(5000, &actual) == 0;
       a.why_not = "not implemented";
       return a;
     }},
    {"filter keys", false,
     [](const QDir&) {
       // A display that is not there (this machine's own is left alone).
       XkbFilterKeys keys(":987654", false);
       FilterKeysSettings settings;
       Answer a;
       a.claimed = keys.set(settings) == 0;
       a.effect = keys.get(&settings) == 0;
       a.why_not = "not supported";
       return a;
     }},
    // A machine without NVIDIA's library and without a card of the amdgpu driver.
    {"GPU profile libraries without a card", false,
     [](const QDir& scratch) {
       LinuxGpuLibraries libraries({scratch.filePath("absent/libnvidia-ml.so.1").toStdString(),
                                    scratch.path().toStdString()},
                                   [](const HelperAsk&) { return std::string("no helper"); });
       Answer a;
       a.claimed = libraries.load_nvml(&a.why_not) != nullptr;
       std::string other;
       a.claimed = a.claimed || libraries.load_adl(&other) != nullptr ||
                   libraries.open_amdgpu(&other) != nullptr;
       return a;
     }},
    // Paging out, dropping caches and compacting need the privileged helper; without one they
    // say so. (With the helper their effects are checked in the memory cleanup's own tests.)
    {"memory cleanups without the helper", false,
     [](const QDir&) {
       ProcSystemMemory memory;
       Answer a;
       a.claimed = memory.can_empty_working_sets() ||
                   memory.trim_system_working_set() != SystemMemory::kStatusNotSupported ||
                   memory.combine_pages() != SystemMemory::kStatusNotSupported;
       a.why_not = "not supported";
       return a;
     }},
    // Writing modified pages out is sync(), which any user may ask for; it leaves nothing to read
    // back but its answer.
    {"writing modified pages out", true,
     [](const QDir&) {
       ProcSystemMemory memory;
       Answer a;
       a.claimed = memory.flush_modified_page_list() == 0;
       a.effect = a.claimed;
       return a;
     }},
    {"management service repair", false,
     [](const QDir& scratch) {
       LinuxHardwareInfo hardware;
       LinuxMachineIdentity identity;
       LinuxSystemManagement management(hardware, identity);
       QDir(scratch).mkpath("repository");
       QString error;
       Answer a;
       a.claimed = management.remove_tree(scratch.filePath("repository"), &error) ||
                   management.reboot_for_repair(&error);
       a.effect = !QFileInfo::exists(scratch.filePath("repository"));
       a.why_not = error.toStdString();
       return a;
     }},
    // Namespaces this system has no counterpart of say so in its own words, not Windows' code.
    {"management namespaces beside the hardware's", false,
     [](const QDir&) {
       LinuxHardwareInfo hardware;
       LinuxMachineIdentity identity;
       LinuxSystemManagement management(hardware, identity);
       Answer a;
       try {
         a.claimed = management.connect(QStringLiteral("ROOT\\SecurityCenter2")) != nullptr;
       } catch (const std::runtime_error& e) {
         a.why_not = e.what();
       }
       EXPECT_EQ(a.why_not,
                 "The management namespace ROOT\\SecurityCenter2 is not available on this "
                 "system: it answers only ROOT\\CIMV2's network adapters, processor and system "
                 "drive, from sysfs and /proc");
       return a;
     }},
    {"packet-filter driver install", false,
     [](const QDir&) {
       LinuxDriverInstaller installer;
       const CommandResult result = installer.install_packet_filter_driver("/bin/true", {});
       Answer a;
       a.claimed = result.started;
       a.why_not = result.error.toStdString();
       return a;
     }},
    {"packet-filter adapters that do not exist", false,
     [](const QDir&) {
       const auto device = TapPacketDivertDevice::create({{"vqabsent0", "vqabsent1"}});
       Answer a;
       a.claimed = device->available();
       a.why_not = "no such interfaces";
       return a;
     }},
    {"start at logon", true,
     [](const QDir& scratch) {
       XdgAutostart autostart(scratch.filePath("autostart"));
       Answer a;
       autostart.enable("Velquor", {"/usr/bin/velquor", {"--minimized"}, {}});
       a.claimed = autostart.is_enabled("Velquor");
       QFile entry(autostart.entry_path("Velquor"));
       a.effect = entry.open(QIODevice::ReadOnly) &&
                  entry.readAll().contains("Exec=\"/usr/bin/velquor\" --minimized\n");
       autostart.disable("Velquor");
       a.effect = a.effect && !QFileInfo::exists(autostart.entry_path("Velquor"));
       return a;
     }},
    {"priority classes of other processes", true,
     [](const QDir&) {
       QProcess child;
       child.start("/bin/sleep", {"30"});
       EXPECT_TRUE(child.waitForStarted());
       const auto pid = static_cast<std::uint32_t>(child.processId());
       LinuxProcessPriorityClasses classes;
       int error = 0;
       Answer a;
       // Lowering needs no right; raising again would.
       a.claimed = classes.set_priority_class(pid, ProcessPriorityClasses::kIdle, &error);
       a.effect = ::getpriority(PRIO_PROCESS, pid) == 19 &&
                  classes.priority_class(pid, &error) == ProcessPriorityClasses::kIdle;
       child.kill();
       child.waitForFinished();
       return a;
     }},
};

TEST(SystemAnswers, EveryFacilityActsWithItsEffectOrSaysItIsNotAvailable) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.facility);
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const Answer answer = row.attempt(QDir(scratch.path()));
    EXPECT_EQ(answer.claimed, answer.effect) << "said it acted: " << answer.claimed;
    EXPECT_EQ(answer.claimed, row.available);
    if (!row.available) EXPECT_FALSE(answer.why_not.empty());
  }
}

}  // namespace
