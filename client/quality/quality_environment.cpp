#include "client/quality/quality_environment.h"

#include <atomic>

namespace {
std::atomic<QualityEnvironment*> g_environment{nullptr};
}  // namespace

QualityEnvironment* quality_environment() { return g_environment.load(); }

void set_quality_environment(QualityEnvironment* environment) { g_environment.store(environment); }
