/*
 * Loads the NVIDIA management library at run time and forwards calls to it through a table of
 * function pointers. load() opens the library, the constructor fills the table once by symbol
 * name, and each call then checks its own pointer before using it. A symbol that is absent leaves
 * a null pointer, which has() reports as false and the calls answer with kMissing, or with a fixed
 * text for error_string(). Codes of the library itself are returned unchanged. Loading does not
 * initialise it: init() is a separate call for the owner to make before the device calls.
 */
#include "client/platform/linux/dl_nvml_library.h"

#include <dlfcn.h>

#include <array>
#include <cstring>

namespace {

// The library's types as its calls take them: a code (0 success), an opaque device and a clock
// type (0 graphics).
using Return = int;
using DeviceHandle = void*;

// An error text that cannot be read stays unknown rather than crash the caller.
constexpr char kUnknownError[] = "Unknown error";
// The library's "function not found": each call checks its function first, so a caller that did
// not ask has() gets a failure, never a call through null.
constexpr int kMissing = 13;

}  // namespace

// The signatures must match the library's C functions exactly: they are looked up by name alone,
// so neither the compiler nor the loader notices a wrong parameter list.
struct DlNvmlLibrary::Functions {
  Return (*init)() = nullptr;
  Return (*shutdown)() = nullptr;
  const char* (*error_string)(Return) = nullptr;
  Return (*device_by_index)(unsigned, DeviceHandle*) = nullptr;
  Return (*name)(DeviceHandle, char*, unsigned) = nullptr;
  Return (*power_limit_constraints)(DeviceHandle, unsigned*, unsigned*) = nullptr;
  Return (*default_power_limit)(DeviceHandle, unsigned*) = nullptr;
  Return (*power_limit)(DeviceHandle, unsigned*) = nullptr;
  Return (*set_power_limit)(DeviceHandle, unsigned) = nullptr;
  Return (*max_clock)(DeviceHandle, int, unsigned*) = nullptr;
  Return (*set_locked_clocks)(DeviceHandle, unsigned, unsigned) = nullptr;
  Return (*reset_locked_clocks)(DeviceHandle) = nullptr;

  // The pointer's type is deduced from the member passed in, so one template serves every
  // signature. dlsym gives null for an unknown symbol, and that null is the mark of a missing
  // function.
  template <typename Pointer>
  void resolve(void* handle, Pointer& pointer, const char* symbol) {
    pointer = reinterpret_cast<Pointer>(::dlsym(handle, symbol));
  }
};

std::unique_ptr<DlNvmlLibrary> DlNvmlLibrary::load(const std::string& library, std::string* error) {
  ::dlerror();
  // RTLD_NOW makes unresolved dependencies fail here, where they can be reported, instead of at a
  // later call. RTLD_LOCAL keeps the library's symbols out of the lookups of libraries loaded
  // afterwards.
  void* handle = ::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    if (error) {
      // dlerror clears its text when read, so it is called once and the result kept. `error` may
      // be null when the caller does not want the reason.
      const char* why = ::dlerror();
      *error = why ? why : library + ": cannot be loaded";
    }
    return nullptr;
  }
  // The constructor is private, which std::make_unique cannot reach; from here on the object owns
  // the handle.
  return std::unique_ptr<DlNvmlLibrary>(new DlNvmlLibrary(handle));
}

// No missing symbol fails the construction: an older library still serves the functions it has.
DlNvmlLibrary::DlNvmlLibrary(void* handle)
    : handle_(handle), functions_(std::make_unique<Functions>()) {
  Functions& f = *functions_;
  f.resolve(handle_, f.init, "nvmlInit_v2");
  f.resolve(handle_, f.shutdown, "nvmlShutdown");
  f.resolve(handle_, f.error_string, "nvmlErrorString");
  f.resolve(handle_, f.device_by_index, "nvmlDeviceGetHandleByIndex_v2");
  f.resolve(handle_, f.name, "nvmlDeviceGetName");
  f.resolve(handle_, f.power_limit_constraints, "nvmlDeviceGetPowerManagementLimitConstraints");
  f.resolve(handle_, f.default_power_limit, "nvmlDeviceGetPowerManagementDefaultLimit");
  f.resolve(handle_, f.power_limit, "nvmlDeviceGetPowerManagementLimit");
  f.resolve(handle_, f.set_power_limit, "nvmlDeviceSetPowerManagementLimit");
  f.resolve(handle_, f.max_clock, "nvmlDeviceGetMaxClockInfo");
  f.resolve(handle_, f.set_locked_clocks, "nvmlDeviceSetGpuLockedClocks");
  f.resolve(handle_, f.reset_locked_clocks, "nvmlDeviceResetGpuLockedClocks");
}

// Unloads the library but does not call nvmlShutdown: pairing init() with shutdown() is the
// caller's part, while the object lives. The table's pointers are invalid after this.
DlNvmlLibrary::~DlNvmlLibrary() { ::dlclose(handle_); }

// The switch has no default, which lets compilers warn about an enumerator left out. A value
// outside the enumeration ends at the final false.
bool DlNvmlLibrary::has(Function function) const {
  const Functions& f = *functions_;
  switch (function) {
    case kInit:
      return f.init != nullptr;
    case kShutdown:
      return f.shutdown != nullptr;
    case kErrorString:
      return f.error_string != nullptr;
    case kDeviceByIndex:
      return f.device_by_index != nullptr;
    case kName:
      return f.name != nullptr;
    case kPowerLimitConstraints:
      return f.power_limit_constraints != nullptr;
    case kDefaultPowerLimit:
      return f.default_power_limit != nullptr;
    case kPowerLimit:
      return f.power_limit != nullptr;
    case kSetPowerLimit:
      return f.set_power_limit != nullptr;
    case kMaxClock:
      return f.max_clock != nullptr;
    case kSetLockedClocks:
      return f.set_locked_clocks != nullptr;
    case kResetLockedClocks:
      return f.reset_locked_clocks != nullptr;
  }
  return false;
}

int DlNvmlLibrary::init() { return functions_->init ? functions_->init() : kMissing; }

int DlNvmlLibrary::shutdown() { return functions_->shutdown ? functions_->shutdown() : kMissing; }

// Copies the library's text into a string of its own, so the result stays valid after the library
// is unloaded. A missing function and a null answer both give kUnknownError.
std::string DlNvmlLibrary::error_string(int code) {
  const char* text = functions_->error_string ? functions_->error_string(code) : nullptr;
  return text ? text : kUnknownError;
}

int DlNvmlLibrary::device_by_index(unsigned index, Device* device) {
  if (!functions_->device_by_index) return kMissing;
  DeviceHandle handle = nullptr;
  const int code = functions_->device_by_index(index, &handle);
  // `*device` is written on success only; after a failure the caller's value is as it was.
  if (code == kSuccess) *device = reinterpret_cast<Device>(handle);
  return code;
}

int DlNvmlLibrary::name(Device device, std::string* name) {
  if (!functions_->name) return kMissing;
  // Zeroed and passed with its full size of 64, so the library knows its bound. A name of 10
  // characters is assigned with length 10, and one without a terminator ends at 64 instead of
  // reading past the array.
  std::array<char, 64> buffer{};
  const int code =
      functions_->name(reinterpret_cast<DeviceHandle>(device), buffer.data(), buffer.size());
  // The text ends at its terminator, or at the buffer's end without one.
  if (code == kSuccess) name->assign(buffer.data(), ::strnlen(buffer.data(), buffer.size()));
  return code;
}

// Limits are in milliwatts here and in the other power calls: 250 W is 250000. The output pointers
// go straight to the library, and stay untouched when the function is missing.
int DlNvmlLibrary::power_limit_constraints(Device device, unsigned* min_mw, unsigned* max_mw) {
  if (!functions_->power_limit_constraints) return kMissing;
  return functions_->power_limit_constraints(reinterpret_cast<DeviceHandle>(device), min_mw,
                                             max_mw);
}

int DlNvmlLibrary::default_power_limit(Device device, unsigned* mw) {
  if (!functions_->default_power_limit) return kMissing;
  return functions_->default_power_limit(reinterpret_cast<DeviceHandle>(device), mw);
}

int DlNvmlLibrary::power_limit(Device device, unsigned* mw) {
  if (!functions_->power_limit) return kMissing;
  return functions_->power_limit(reinterpret_cast<DeviceHandle>(device), mw);
}

int DlNvmlLibrary::set_power_limit(Device device, unsigned mw) {
  if (!functions_->set_power_limit) return kMissing;
  return functions_->set_power_limit(reinterpret_cast<DeviceHandle>(device), mw);
}

// `clock_type` is passed on as the library's own number, 0 for graphics; the result is in MHz.
int DlNvmlLibrary::max_clock(Device device, int clock_type, unsigned* mhz) {
  if (!functions_->max_clock) return kMissing;
  return functions_->max_clock(reinterpret_cast<DeviceHandle>(device), clock_type, mhz);
}

// The range is not checked or reordered here: whether the pair is accepted is the library's
// answer, returned as its code.
int DlNvmlLibrary::set_locked_clocks(Device device, unsigned min_mhz, unsigned max_mhz) {
  if (!functions_->set_locked_clocks) return kMissing;
  return functions_->set_locked_clocks(reinterpret_cast<DeviceHandle>(device), min_mhz, max_mhz);
}

int DlNvmlLibrary::reset_locked_clocks(Device device) {
  if (!functions_->reset_locked_clocks) return kMissing;
  return functions_->reset_locked_clocks(reinterpret_cast<DeviceHandle>(device));
}
