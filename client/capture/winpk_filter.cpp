#include "client/capture/winpk_filter.h"

#include "client/log/log.h"

WinpkFilterAdapter::WinpkFilterAdapter(WinpkFilter* parent) : QObject(parent), api(parent->api()) {}

WinpkFilterAdapter::~WinpkFilterAdapter() { release(); }

bool WinpkFilterAdapter::init(const MacAddress& mac, DivertAdapterHandle adapter_handle,
                              std::uint32_t mode) {
  handle = adapter_handle;
  mac_address = mac;
  // Events are the driver's own here, so the driver must be there before one can be made.
  const std::shared_ptr<PacketDivert> divert = api.lock();
  if (!divert) {
    last_error = QStringLiteral("Packet capture is not available");
    return false;
  }
  packet_event = divert->create_event();
  if (!packet_event) {
    last_error = QStringLiteral("Cannot create notification event");
    return false;
  }
  if (!divert->set_packet_event(handle, packet_event)) {
    last_error = QStringLiteral("Cannot set notification event");
    return false;
  }
  if (!divert->set_adapter_mode(handle, mode)) {
    last_error = QStringLiteral("Cannot set mode adapter mode");
    return false;
  }
  return true;
}

void WinpkFilterAdapter::release() {
  const std::shared_ptr<PacketDivert> divert = api.lock();
  if (packet_event) {
    if (divert) divert->set_packet_event(handle, nullptr);
    packet_event.reset();
  }
  if (!released) {
    if (divert) {
      divert->set_adapter_mode(handle, 0);
      divert->flush_adapter_queue(handle);
    }
    released = true;
  }
}

WinpkFilter::WinpkFilter(const std::shared_ptr<PacketDivertDevice>& device, QObject* parent)
    : QObject(parent), api_(device->open()) {}

WinpkFilter::~WinpkFilter() {
  // The adapters release themselves while the driver connection may still be held.
  qDeleteAll(findChildren<WinpkFilterAdapter*>(Qt::FindDirectChildrenOnly));
  api_.reset();
}

QList<WinpkFilterAdapter*> WinpkFilter::adapters() {
  QList<WinpkFilterAdapter*> list;
  std::vector<DivertAdapterInfo> infos;
  if (!api_ || !api_->bound_adapters(infos)) {
    last_error_ = QStringLiteral("Cannot enumerate network adapters");
    return list;
  }
  log_debug_format(make_log_format("[Proxy] Found %1% network adapters") % infos.size());
  list.reserve(static_cast<qsizetype>(infos.size()));
  for (std::size_t i = 0; i < infos.size(); ++i) {
    const DivertAdapterInfo& info = infos[i];
    const std::string mac = format_mac_address(info.mac);
    log_debug_format(make_log_format("[Proxy] Network adapter %1%: [%2%] [%3%] [MTU=%4%]") % i %
                     info.name % mac % info.mtu);
    if (!is_mac_address_set(info.mac)) {
      log_debug_format(
          make_log_format("[Proxy] Network adapter %1% won't be processed because MAC is not "
                          "configured") %
          i);
      continue;
    }
    auto* adapter = new WinpkFilterAdapter(this);
    if (adapter->init(info.mac, info.handle, kDivertModeTunnel)) {
      list.push_back(adapter);
    } else {
      log_error("Cannot initialize adapter " + mac + " : " + adapter->last_error.toStdString());
    }
  }
  return list;
}
