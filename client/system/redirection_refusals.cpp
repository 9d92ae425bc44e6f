#include "client/system/redirection_refusals.h"

#include <QCoreApplication>
#include <QStringList>

#include "client/platform/divert_driver_probes.h"

QString divert_driver_refusal(DivertDriver driver, DivertDriverProbes& probes) {
  if (driver == DivertDriver::WinpkFilter) {
    const QString reason = QString::fromStdString(probes.packet_filter_unavailable_reason());
    if (reason.isEmpty()) {
      return QCoreApplication::translate("RedirectionRefusals",
                                         "Packet capture is not available on this system.");
    }
    // The reason names the devices and the commands that make them, as the system has them.
    return QCoreApplication::translate("RedirectionRefusals",
                                       "Packet capture is not available: %1.")
        .arg(reason);
  }
  switch (probes.flow_filter_absence()) {
    case HelperAbsence::not_installed:
      return QCoreApplication::translate(
          "RedirectionRefusals",
          "Process routing needs Velquor's helper (velquor-helper), which is not installed on "
          "this system: install Velquor's package, or run scripts/install-helper.");
    case HelperAbsence::no_cgroup2:
      return QCoreApplication::translate(
          "RedirectionRefusals",
          "Process routing needs a cgroup v2 file system, and none is mounted where Velquor runs "
          "(a container or a network namespace's own mounts may hide the system's): mount one "
          "(mount -t cgroup2 none /sys/fs/cgroup), or start Velquor where the system's is "
          "visible.");
    case HelperAbsence::none:
    case HelperAbsence::unknown:
      break;
  }
  return QCoreApplication::translate("RedirectionRefusals",
                                     "Process routing is not available on this system.");
}

QString no_divert_driver_text(const QString& headline, DivertDriverProbes& probes) {
  QStringList lines{headline};
  for (const DivertDriver driver : {DivertDriver::NetFilterSdk, DivertDriver::WinpkFilter}) {
    lines << divert_driver_refusal(driver, probes);
  }
  return lines.join(QStringLiteral("\n\n"));
}
