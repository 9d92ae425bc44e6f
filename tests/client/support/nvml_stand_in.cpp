// A stand-in of NVIDIA's management library for tests, built as libnvidia-ml.so.1: the calls the
// program makes, with one simulated card (a power limit from 100 to 320 W, 250 W by default, a
// graphics clock up to 2100 MHz). Each call is appended to the file VQ_NVML_STAND_IN_LOG names,
// one line with its arguments, and answers the code VQ_NVML_STAND_IN_CODES gives it
// ("nvmlDeviceSetPowerManagementLimit=4,nvmlInit_v2=0"; 0 otherwise). Built a second time
// without the clock-lock functions (VQ_STAND_IN_WITHOUT_CLOCK_LOCKS), as older drivers ship it.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int card_token;
void* const kDevice = &card_token;

void record(const std::string& line) {
  const char* path = std::getenv("VQ_NVML_STAND_IN_LOG");
  if (!path || !*path) return;
  if (FILE* file = std::fopen(path, "a")) {
    std::fprintf(file, "%s\n", line.c_str());
    std::fclose(file);
  }
}

int code_of(const char* function) {
  const char* codes = std::getenv("VQ_NVML_STAND_IN_CODES");
  if (!codes) return 0;
  const std::string all = std::string(",") + codes + ",";
  const std::string key = std::string(",") + function + "=";
  const std::size_t at = all.find(key);
  return at == std::string::npos ? 0 : std::atoi(all.c_str() + at + key.size());
}

// Records the call and answers its code.
int call(const char* function, const std::string& arguments = {}) {
  record(arguments.empty() ? std::string(function) : std::string(function) + " " + arguments);
  return code_of(function);
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) int nvmlInit_v2() { return call("nvmlInit_v2"); }

__attribute__((visibility("default"))) int nvmlShutdown() { return call("nvmlShutdown"); }

__attribute__((visibility("default"))) const char* nvmlErrorString(int code) {
  static char text[64];
  std::snprintf(text, sizeof(text), "stand-in error %d", code);
  return text;
}

__attribute__((visibility("default"))) int nvmlDeviceGetHandleByIndex_v2(unsigned index,
                                                                         void** device) {
  const int code = call("nvmlDeviceGetHandleByIndex_v2", std::to_string(index));
  if (code == 0) *device = kDevice;
  return code;
}

__attribute__((visibility("default"))) int nvmlDeviceGetName(void* device, char* name,
                                                             unsigned length) {
  const int code = call("nvmlDeviceGetName", std::to_string(length));
  if (code == 0 && device == kDevice) std::snprintf(name, length, "%s", "Stand-in GeForce");
  return code;
}

__attribute__((visibility("default"))) int nvmlDeviceGetPowerManagementLimitConstraints(
    void*, unsigned* min, unsigned* max) {
  const int code = call("nvmlDeviceGetPowerManagementLimitConstraints");
  if (code == 0) {
    *min = 100000;
    *max = 320000;
  }
  return code;
}

__attribute__((visibility("default"))) int nvmlDeviceGetPowerManagementDefaultLimit(
    void*, unsigned* limit) {
  const int code = call("nvmlDeviceGetPowerManagementDefaultLimit");
  if (code == 0) *limit = 250000;
  return code;
}

__attribute__((visibility("default"))) int nvmlDeviceGetPowerManagementLimit(void*,
                                                                             unsigned* limit) {
  const int code = call("nvmlDeviceGetPowerManagementLimit");
  if (code == 0) *limit = 250000;
  return code;
}

__attribute__((visibility("default"))) int nvmlDeviceSetPowerManagementLimit(void*,
                                                                             unsigned limit) {
  return call("nvmlDeviceSetPowerManagementLimit", std::to_string(limit));
}

__attribute__((visibility("default"))) int nvmlDeviceGetMaxClockInfo(void*, int type,
                                                                     unsigned* clock) {
  const int code = call("nvmlDeviceGetMaxClockInfo", std::to_string(type));
  if (code == 0) *clock = 2100;
  return code;
}

#ifndef VQ_STAND_IN_WITHOUT_CLOCK_LOCKS
__attribute__((visibility("default"))) int nvmlDeviceSetGpuLockedClocks(void*, unsigned min,
                                                                        unsigned max) {
  return call("nvmlDeviceSetGpuLockedClocks", std::to_string(min) + " " + std::to_string(max));
}

__attribute__((visibility("default"))) int nvmlDeviceResetGpuLockedClocks(void*) {
  return call("nvmlDeviceResetGpuLockedClocks");
}
#endif

}  // extern "C"
