/*
 * Reads and switches Energy-Efficient Ethernet per network adapter. Reading goes to the kernel
 * directly; switching tries the kernel first and asks the privileged helper only when the kernel
 * refuses for lack of rights. Both routes are injected as `kernel_` and `ask_`, and the public
 * constructor wires up the real ones.
 */
#include "client/platform/linux/ethtool_adapter_eee.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "client/platform/linux/helper_link.h"

namespace vh = velquor_helper;

EthtoolAdapterEee::EthtoolAdapterEee(std::shared_ptr<HelperLink> helper)
    : EthtoolAdapterEee(Kernel{}, helper_requests(std::move(helper))) {}

EthtoolAdapterEee::EthtoolAdapterEee(Kernel kernel, HelperRequest ask)
    : kernel_(std::move(kernel)), ask_(std::move(ask)) {}

std::vector<AdapterEee::Adapter> EthtoolAdapterEee::physical_adapters() {
  std::vector<vh::NetworkDevice> devices;
  // Without the device list there is nothing to show, so this throws; a failure on one adapter is
  // only noted in its `read_error`.
  if (const int error = kernel_.devices(devices)) {
    throw std::runtime_error(std::string("the network adapters cannot be listed: ") +
                             std::strerror(error));
  }
  std::vector<Adapter> adapters;
  for (const vh::NetworkDevice& device : devices) {
    if (!device.physical()) continue;
    Adapter adapter;
    adapter.index = device.index;
    adapter.name = device.name;
    vh::EeeSettings settings;
    const int error = kernel_.read(device.name, settings);
    if (error == 0) {
      adapter.has_eee = settings.supported != 0;
      adapter.enabled = settings.enabled;
    } else if (error != EOPNOTSUPP) {
      adapter.read_error = std::strerror(error);
    }
    adapters.push_back(std::move(adapter));
  }
  return adapters;
}

bool EthtoolAdapterEee::set_enabled_now(const Adapter& adapter, bool enable, const SystemWait& wait,
                                        std::string& error) {
  const int refused = kernel_.write(adapter.name, enable);
  if (refused == 0) return true;
  const QString name = QString::fromStdString(adapter.name);
  // Other refusals, such as EOPNOTSUPP, come from the driver; more rights would not change them,
  // so the helper is not asked.
  if (refused != EPERM && refused != EACCES) {
    error = tr("The driver of %1 did not switch Energy-Efficient Ethernet: %2")
                .arg(name, QString::fromLocal8Bit(std::strerror(refused)))
                .toStdString();
    return false;
  }
  // The kernel lets only CAP_NET_ADMIN change it: the helper does, for the user's program.
  vh::EeeBody body;
  // The helper is given the interface index, while the direct write above uses the name.
  body.index = adapter.index;
  body.enable = enable ? 1 : 0;
  HelperAsk ask;
  ask.command = vh::Command::set_eee;
  ask.feature = vh::kFeatureEee;
  ask.body.assign(vh::bytes_of(body).begin(), vh::bytes_of(body).end());
  ask.needed = tr("Switching Energy-Efficient Ethernet of %1 needs administrator rights "
                  "(CAP_NET_ADMIN)")
                   .arg(name);
  ask.refused = tr("Energy-Efficient Ethernet of %1 was not switched").arg(name);
  ask.wait = wait;
  // An empty text from the helper request means success, so `error` doubles as the result.
  error = ask_(ask);
  return error.empty();
}
