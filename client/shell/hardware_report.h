#pragma once

#include <QString>
#include <QVariantMap>

class HardwareInfo;

// The loading screen's report of the machine and the window's resolution settings, as the
// properties of the hardware usage event: the three settings given, the processor and graphics
// adapter names, the adapter's memory, the installed memory and the free space of the root volume
// (MiB), and the system locale ("en_US"). Facts that cannot be read stay empty or 0. Reads
// /proc, sysfs and the file system: run it off the GUI thread.
QVariantMap hardware_report(HardwareInfo& hardware, const QString& windowSizeMode,
                            const QString& screenResolution, const QString& devicePixelRatio);
