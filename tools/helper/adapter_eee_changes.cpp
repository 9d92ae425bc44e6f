/*
 * Switches Energy-Efficient Ethernet on one adapter after a chain of checks, each of which can end
 * the call with a status, an error number and a reason. The device is looked up afresh by index
 * and its present setting read; the write is reached only if the value differs and the adapter's
 * recent changes leave room. The change times live in the object, so the limit holds across calls
 * on the same instance.
 */
#include "tools/helper/adapter_eee_changes.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace velquor_helper {

AdapterEeeChanges::AdapterEeeChanges() = default;

AdapterEeeChanges::AdapterEeeChanges(System system) : system_(std::move(system)) {}

Status AdapterEeeChanges::set(int index, bool enable, int& detail, Reason& why) {
  detail = 0;
  why = {};
  std::string& error = why.text;
  std::vector<NetworkDevice> devices;
  if (const int failure = system_.list(devices)) {
    error = "no list of the network devices";
    detail = failure;
    return Status::failed;
  }
  // An adapter of this network namespace, the helper's and the program's.
  const auto device = std::find_if(devices.begin(), devices.end(),
                                   [&](const NetworkDevice& d) { return d.index == index; });
  if (device == devices.end()) {
    error = "no interface " + std::to_string(index);
    why.code = ReasonCode::no_interface;
    why.values[0] = index;
    detail = ENODEV;
    return Status::failed;
  }
  // The machine's own adapters only: what software makes (a veth of a container, a bridge, a
  // tunnel) is not the program's to change.
  if (!device->physical()) {
    error = device->name + " is no physical adapter";
    why.code = ReasonCode::not_physical_adapter;
    detail = EPERM;
    return Status::refused;
  }
  EeeSettings settings;
  if (const int failure = system_.read(device->name, settings)) {
    error = "EEE of " + device->name + " not read: " + std::strerror(failure);
    detail = failure;
    return Status::failed;
  }
  if (settings.supported == 0) {
    error = device->name + " has no Energy-Efficient Ethernet";
    why.code = ReasonCode::no_eee;
    detail = EOPNOTSUPP;
    return Status::failed;
  }
  // Asking for the present state succeeds before the history is touched, so repeats use up no
  // change.
  if (settings.enabled == enable) return Status::ok;
  const auto now = system_.now();
  auto& times = changes_[index];
  while (!times.empty() && now - times.front() >= kWindow) times.pop_front();
  // With changes at 0, 10, 20 and 30 s, a fifth at 59 s is refused; at 60 s the first has left the
  // window and the write goes ahead.
  if (times.size() >= kChanges) {
    error = "EEE of " + device->name + " was changed " + std::to_string(kChanges) +
            " times within " + std::to_string(kWindow.count()) + " s: not again yet";
    why.code = ReasonCode::eee_changes_bound;
    why.values = {static_cast<std::int64_t>(kChanges), kWindow.count()};
    detail = EAGAIN;
    return Status::refused;
  }
  if (const int failure = system_.write(device->name, enable)) {
    error = "EEE of " + device->name + " not switched: " + std::strerror(failure);
    detail = failure;
    return Status::failed;
  }
  // Only a write that succeeded counts, stamped with the time taken before it.
  times.push_back(now);
  return Status::ok;
}

}  // namespace velquor_helper
