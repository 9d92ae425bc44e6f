#pragma once

#include "client/platform/system_management.h"

class HardwareInfo;
class MachineIdentity;

// The management service's answers that this system can give, from sysfs and /proc: the
// physical network adapters (Win32_NetworkAdapter), the processor (Win32_Processor) and the
// root directory of the system "drive", which is the root file system, named "/:" (so the
// service's start-up check passes). Other namespaces do not exist; methods, message boxes,
// repairs and reboots are not available on this system.
class LinuxSystemManagement : public SystemManagement {
 public:
  LinuxSystemManagement(HardwareInfo& hardware, MachineIdentity& identity)
      : hardware_(hardware), identity_(identity) {}

  std::unique_ptr<ManagementConnection> connect(const QString& name_space) override;
  // "/": its first character names the system "drive".
  QString system_directory() override { return QStringLiteral("/"); }
  QString windows_directory() override { return QString(); }
  bool ask_yes_no(const QString&, const QString&, bool) override { return false; }
  void show_error_box(const QString&, const QString&) override {}
  bool remove_tree(const QString&, QString* error) override;
  bool reboot_for_repair(QString* error) override;

 private:
  HardwareInfo& hardware_;
  MachineIdentity& identity_;
};
