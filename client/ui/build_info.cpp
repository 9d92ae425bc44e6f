/*
 * Converts the version constant to a QString, and clears the shared pointer when its object is
 * destroyed, so instance() can then make another.
 */
#include "client/ui/build_info.h"

#include "client/common/program_version.h"

namespace {
BuildInfo* g_build_info = nullptr;
}  // namespace

BuildInfo::BuildInfo(QObject* parent) : QObject(parent) {}

BuildInfo::~BuildInfo() {
  if (g_build_info == this) g_build_info = nullptr;
}

BuildInfo* BuildInfo::instance() {
  if (!g_build_info) g_build_info = new BuildInfo();
  return g_build_info;
}

QString BuildInfo::getVelquorVersion() const { return QString::fromUtf8(velquor_program_version); }
