#pragma once

#include <QCoreApplication>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/platform/adapter_eee.h"
#include "client/platform/linux/helper_requests.h"
#include "tools/helper/ethernet_eee.h"

class HelperLink;

// Energy-Efficient Ethernet through ethtool's EEE get and set (SIOCETHTOOL), over the physical
// adapters of the program's network namespace. Any user may read it; a change needs
// CAP_NET_ADMIN, so for a program run as a user the helper makes it (set_eee).
class EthtoolAdapterEee : public AdapterEee {
  Q_DECLARE_TR_FUNCTIONS(EthtoolAdapterEee)

 public:
  // What the kernel answers (0 or an error number).
  struct Kernel {
    std::function<int(std::vector<velquor_helper::NetworkDevice>&)> devices =
        velquor_helper::list_network_devices;
    std::function<int(const std::string&, velquor_helper::EeeSettings&)> read =
        velquor_helper::read_eee;
    std::function<int(const std::string&, bool)> write = velquor_helper::write_eee;
  };

  explicit EthtoolAdapterEee(std::shared_ptr<HelperLink> helper);
  // The kernel's answers and the requests to the helper of a test.
  EthtoolAdapterEee(Kernel kernel, HelperRequest ask);

  std::vector<Adapter> physical_adapters() override;

 protected:
  bool set_enabled_now(const Adapter& adapter, bool enable, const SystemWait& wait,
                       std::string& error) override;

 private:
  Kernel kernel_;
  HelperRequest ask_;
};
