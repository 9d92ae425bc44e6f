// The hardware identifier: its exact form from fixed inputs, a disk without serial, and the
// serial lookup of this system over a made-up sysfs tree; a machine that answers nothing.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

#include "client/account/hardware_id.h"
#include "client/platform/linux/linux_machine_identity.h"
#include "client/platform/sim/sim_machine_identity.h"

namespace {

namespace fs = std::filesystem;

TEST(HardwareIdTest, FixedInputsGiveTheExactIdentifier) {
  HardwareIdInputs inputs;
  inputs.disk_serial = "SIM-DISK-0001";
  inputs.cpu_signature = QByteArray(64, '\x5a');
  inputs.total_memory = 17179869184ull;
  inputs.hardware_threads = 8;
  EXPECT_EQ(hardware_id_of(inputs),
            "517271272454ABB3436A6ED904FFB40F7E6012E7133695F24A30E169E61AA0A4");
  inputs.disk_serial.clear();
  EXPECT_EQ(hardware_id_of(inputs),
            "DE48B25896EDAD073F1ED10506EAC161F0EBB8794725FDCA9F7F32A79F3BF748");
}

TEST(HardwareIdTest, MachineWithoutReadableSerialStillHasAnIdentifier) {
  SimMachineIdentity machine;
  EXPECT_EQ(compute_hwid(machine),
            "517271272454ABB3436A6ED904FFB40F7E6012E7133695F24A30E169E61AA0A4");
  machine.serial.clear();
  EXPECT_EQ(compute_hwid(machine),
            "DE48B25896EDAD073F1ED10506EAC161F0EBB8794725FDCA9F7F32A79F3BF748");
  machine.volume.clear();
  machine.threads = 16;
  const std::string other = compute_hwid(machine);
  EXPECT_EQ(other.size(), 64u);
  EXPECT_NE(other, "DE48B25896EDAD073F1ED10506EAC161F0EBB8794725FDCA9F7F32A79F3BF748")
      << "more threads, another identifier";
}

// A machine that answers none of the queries has no identifier (every such machine would share
// one); any one answer still names it.
TEST(HardwareIdTest, OnlyAMachineThatAnswersNothingHasNoIdentifier) {
  struct Case {
    const char* what;
    HardwareIdInputs inputs;
    bool named;
  };
  const Case cases[] = {
      {"nothing answered", {}, false},
      {"only the disk's serial", {"SIM-DISK-0001", {}, 0, 0}, true},
      {"only the processor's words", {"", QByteArray(64, '\x5a'), 0, 0}, true},
      {"only the memory", {"", {}, 17179869184ull, 0}, true},
      {"only the threads", {"", {}, 0, 8}, true},
  };
  for (const Case& c : cases) {
    const std::string id = hardware_id_of(c.inputs);
    if (c.named) {
      EXPECT_EQ(id.size(), 64u) << c.what;
    } else {
      EXPECT_EQ(id, "") << c.what;
    }
  }

  SimMachineIdentity machine;
  machine.answers_nothing = true;
  EXPECT_EQ(compute_hwid(machine), "") << "the simulated machine that answers nothing";
  machine.answers_nothing = false;
  EXPECT_EQ(compute_hwid(machine),
            "517271272454ABB3436A6ED904FFB40F7E6012E7133695F24A30E169E61AA0A4")
      << "it answers again as before";
}

TEST(HardwareIdTest, ThisMachineGivesTheSameIdentifierEveryTime) {
  LinuxMachineIdentity machine;
  const std::string first = compute_hwid(machine);
  EXPECT_EQ(first.size(), 64u);
  EXPECT_EQ(machine.cpuid_signature().size() % 64, 0);
  EXPECT_EQ(compute_hwid(machine), first);
}

void write(const fs::path& path, const char* text) {
  fs::create_directories(path.parent_path());
  QFile file(QString::fromStdString(path.string()));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}

TEST(HardwareIdTest, DiskSerialFromSysfsOrItsStableName) {
  QTemporaryDir folder;
  const fs::path root = folder.path().toStdString();
  const fs::path sys = root / "sys";
  const fs::path by_id = root / "by-id";
  // sda with a serial and partition sda2; nvme0n1 with a wwid only; vdb with neither.
  const fs::path sda = sys / "devices" / "pci" / "sda";
  write(sda / "device" / "serial", " WD-123456 \n");
  write(sda / "sda2" / "partition", "2\n");
  const fs::path nvme = sys / "devices" / "pci" / "nvme0n1";
  write(nvme / "device" / "wwid", "eui.0025388b91b2f0a1\n");
  const fs::path vdb = sys / "devices" / "virtio" / "vdb";
  write(vdb / "size", "1\n");
  fs::create_directories(sys / "class" / "block");
  fs::create_directory_symlink(sda, sys / "class" / "block" / "sda");
  fs::create_directory_symlink(sda / "sda2", sys / "class" / "block" / "sda2");
  fs::create_directory_symlink(nvme, sys / "class" / "block" / "nvme0n1");
  fs::create_directory_symlink(vdb, sys / "class" / "block" / "vdb");
  fs::create_directories(by_id);
  fs::create_directories(root / "dev");
  write(root / "dev" / "vdb", "");
  fs::create_symlink(root / "dev" / "vdb", by_id / "virtio-DISK77");
  fs::create_symlink(root / "dev" / "vdb", by_id / "wwn-0x5000");

  struct Case {
    const char* volume;
    const char* serial;
  };
  const Case cases[] = {{"/dev/sda2", "WD-123456"},
                        {"/dev/sda", "WD-123456"},
                        {"/dev/nvme0n1", "eui.0025388b91b2f0a1"},
                        {"/dev/vdb", "DISK77"},
                        {"/dev/unknown", ""},
                        {"", ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(disk_serial_in(sys.string(), by_id.string(), c.volume), c.serial) << c.volume;
  }
}

}  // namespace
