#include "client/diagnostics/diagnostics_controller.h"

#include <algorithm>

#include <QJsonObject>

#include "client/dns/dns_providers.h"
#include "client/log/log.h"
#include "client/netenv/network_interface.h"
#include "client/netenv/network_interfaces_model.h"
#include "client/settings/disk_storage.h"

namespace {

// QML compares the properties of the monitoring objects with the controller's enumerations.
constexpr bool same(DiagnosticsController::Protocol a, Pinger::Protocol b) {
  return static_cast<int>(a) == static_cast<int>(b);
}
constexpr bool same(DiagnosticsController::MetricHealth a, DiagnosticServer::MetricHealth b) {
  return static_cast<int>(a) == static_cast<int>(b);
}
static_assert(same(DiagnosticsController::Protocol::Icmp, Pinger::Icmp) &&
              same(DiagnosticsController::Protocol::Tcp, Pinger::Tcp) &&
              same(DiagnosticsController::Protocol::Udp, Pinger::Udp));
static_assert(same(DiagnosticsController::MetricHealth::Unknown,
                   DiagnosticServer::MetricHealth::Unknown) &&
              same(DiagnosticsController::MetricHealth::Good,
                   DiagnosticServer::MetricHealth::Good) &&
              same(DiagnosticsController::MetricHealth::Bad, DiagnosticServer::MetricHealth::Bad));

// The stored protocol text; the settings' own default is written "Icmp", read as ICMP without
// the unknown-text complaint.
Pinger::Protocol protocol_from_stored(const QString& text) {
  if (text.compare(QLatin1String("icmp"), Qt::CaseInsensitive) == 0) return Pinger::Icmp;
  return protocol_from_string(text);
}

}  // namespace

QList<DiagnosticsController::InternetHost> DiagnosticsController::defaultInternetHosts() {
  // The DNS optimizer's table of providers.
  QList<InternetHost> hosts;
  for (const DnsProvider& provider : dns_providers()) {
    hosts.push_back({QString::fromUtf8(provider.name), QString::fromUtf8(provider.primary),
                     QString::fromUtf8(provider.secondary), provider.anycast});
  }
  return hosts;
}

DiagnosticsController::DiagnosticsController(NetworkInterfacesModel* interfaces,
                                             DiskStorage* storage,
                                             MonitoringEnvironment environment, QObject* parent)
    : QObject(parent),
      model_(interfaces),
      storage_(storage),
      environment_(std::move(environment)),
      hosts_(defaultInternetHosts()) {
  if (model_) {
    connect(model_, &NetworkInterfacesModel::interfaceAdded, this,
            &DiagnosticsController::onInterfaceAdded);
    connect(model_, &NetworkInterfacesModel::interfaceRemoved, this,
            &DiagnosticsController::onInterfaceRemoved);
    connect(model_, &NetworkInterfacesModel::interfaceChanged, this,
            &DiagnosticsController::onInterfaceChanged);
  }
}

DiagnosticsController::~DiagnosticsController() = default;

std::optional<DiagnosticsController::InternetHost> DiagnosticsController::findInternetHost(
    const QString& name) const {
  for (const InternetHost& host : hosts_) {
    if (host.name == name) return host;
  }
  return std::nullopt;
}

QJsonArray DiagnosticsController::internetHosts() const {
  QJsonArray rows;
  for (const InternetHost& host : hosts_) {
    rows.append(QJsonObject{{"name", host.name},
                            {"primaryIp", host.primaryIp},
                            {"secondaryIp", host.secondaryIp},
                            {"isAnyCast", host.isAnyCast}});
  }
  return rows;
}

// --- settings -------------------------------------------------------------------------------

// The stored endpoint; empty until the user chooses a region: the cloud target probes no host
// the user never chose.
QString DiagnosticsController::awsEndpoint() {
  return storage_ ? storage_->internet_diagnostic.aws_endpoint2.value() : QString();
}

QString DiagnosticsController::readHost(int which) {
  const QString fallback = which == 1 ? QStringLiteral("Google") : QStringLiteral("Cloudflare");
  if (!storage_) return fallback;
  Setting<QString>& setting = which == 1 ? storage_->internet_diagnostic.inet_host1
                                         : storage_->internet_diagnostic.inet_host2;
  const QString stored = setting.value();
  if (findInternetHost(stored)) return stored;
  log_warning(which == 1 ? "Unknown Internet host #1, resetting"
                         : "Unknown Internet host #2, resetting");
  setting.erase();
  return setting.value();
}

QString DiagnosticsController::internetHost1() { return readHost(1); }

QString DiagnosticsController::internetHost2() { return readHost(2); }

Pinger::Protocol DiagnosticsController::internetProtocol() {
  return storage_ ? protocol_from_stored(storage_->internet_diagnostic.inet_proto.value())
                  : Pinger::Icmp;
}

Pinger::Protocol DiagnosticsController::gatewayProtocol() {
  return storage_ ? protocol_from_stored(storage_->internet_diagnostic.gw_proto.value())
                  : Pinger::Icmp;
}

void DiagnosticsController::setCloudEndpointOverride(const QString& endpoint) {
  const ProbeTarget target = probe_target_of(endpoint, 443);
  cloudEndpointOverride_ = target.host;
  cloudPortOverride_ = target.port;
}

QString DiagnosticsController::monitoredAwsEndpoint() {
  return cloudEndpointOverride_.isEmpty() ? awsEndpoint() : cloudEndpointOverride_;
}

MonitoringSettings DiagnosticsController::monitoringSettings() {
  MonitoringSettings settings;
  settings.awsEndpoint = monitoredAwsEndpoint();
  if (!cloudEndpointOverride_.isEmpty()) settings.awsPort = cloudPortOverride_;
  if (const auto host = findInternetHost(internetHost1()))
    settings.internetHost1Address = host->primaryIp;
  if (const auto host = findInternetHost(internetHost2()))
    settings.internetHost2Address = host->primaryIp;
  settings.internetProtocol = internetProtocol();
  settings.gatewayProtocol = gatewayProtocol();
  return settings;
}

void DiagnosticsController::setAwsEndpoint(const QString& endpoint) {
  if (endpoint == awsEndpoint()) return;
  if (storage_ && !storage_->internet_diagnostic.aws_endpoint2.set_value(endpoint)) {
    return refuseSetting();
  }
  pushAwsEndpoint(endpoint);
}

void DiagnosticsController::pushAwsEndpoint(const QString& endpoint) {
  // The page shows the choice; the monitors keep probing the command line's host if it names
  // one.
  const QString monitored = monitoredAwsEndpoint();
  for (DiagnosticInterface* iface : std::as_const(interfaces_)) iface->setAwsEndpoint(monitored);
  emit awsEndpointChanged(endpoint);
}

void DiagnosticsController::pushHost(int which, const QString& name) {
  const QString address = findInternetHost(name) ? findInternetHost(name)->primaryIp : QString();
  for (DiagnosticInterface* iface : std::as_const(interfaces_)) {
    if (which == 1) {
      iface->setInternetHost1Address(address);
    } else {
      iface->setInternetHost2Address(address);
    }
  }
  if (which == 1) {
    emit internetInternetHost1Changed(name);
  } else {
    emit internetInternetHost2Changed(name);
  }
}

void DiagnosticsController::setInternetHost1(const QString& name) {
  if (name == internetHost1()) return;
  if (!findInternetHost(name)) {
    log_error_format(boost::format("Unknown Internet host: %1%") % name.toStdString());
    return;
  }
  if (storage_ && !storage_->internet_diagnostic.inet_host1.set_value(name)) return refuseSetting();
  pushHost(1, name);
}

void DiagnosticsController::setInternetHost2(const QString& name) {
  if (name == internetHost2()) return;
  if (!findInternetHost(name)) {
    log_error_format(boost::format("Unknown Internet host: %1%") % name.toStdString());
    return;
  }
  if (storage_ && !storage_->internet_diagnostic.inet_host2.set_value(name)) return refuseSetting();
  pushHost(2, name);
}

void DiagnosticsController::setInternetProtocol(Pinger::Protocol protocol) {
  if (protocol == internetProtocol()) return;
  if (storage_ &&
      !storage_->internet_diagnostic.inet_proto.set_value(protocol_to_string(protocol))) {
    return refuseSetting();
  }
  for (DiagnosticInterface* iface : std::as_const(interfaces_))
    iface->setInternetProtocol(protocol);
  emit internetProtocolChanged(protocol);
}

void DiagnosticsController::setGatewayProtocol(Pinger::Protocol protocol) {
  if (protocol == gatewayProtocol()) return;
  if (storage_ && !storage_->internet_diagnostic.gw_proto.set_value(protocol_to_string(protocol))) {
    return refuseSetting();
  }
  for (DiagnosticInterface* iface : std::as_const(interfaces_)) iface->setGatewayProtocol(protocol);
  emit gatewayProtocolChanged(protocol);
}

// A choice the settings did not take stays unchosen: nothing is pushed and no change is told, the
// monitors keep what they probe, and the window says why.
void DiagnosticsController::refuseSetting() {
  log_error("[Diagnostics] The monitoring's setting was not saved");
  emit settingRefused(tr("Velquor could not save its settings, so the change was not applied."));
}

// Like every reset: pushed and signalled whatever the value was before.
void DiagnosticsController::resetAwsEndpoint() {
  if (storage_) storage_->internet_diagnostic.aws_endpoint2.erase();
  pushAwsEndpoint(awsEndpoint());
}

void DiagnosticsController::resetInternetHost1() {
  if (storage_) storage_->internet_diagnostic.inet_host1.erase();
  pushHost(1, internetHost1());
}

void DiagnosticsController::resetInternetHost2() {
  if (storage_) storage_->internet_diagnostic.inet_host2.erase();
  pushHost(2, internetHost2());
}

void DiagnosticsController::resetInternetProtocol() {
  if (storage_) storage_->internet_diagnostic.inet_proto.erase();
  const Pinger::Protocol protocol = internetProtocol();
  for (DiagnosticInterface* iface : std::as_const(interfaces_))
    iface->setInternetProtocol(protocol);
  emit internetProtocolChanged(protocol);
}

void DiagnosticsController::resetGatewayProtocol() {
  if (storage_) storage_->internet_diagnostic.gw_proto.erase();
  const Pinger::Protocol protocol = gatewayProtocol();
  for (DiagnosticInterface* iface : std::as_const(interfaces_)) iface->setGatewayProtocol(protocol);
  emit gatewayProtocolChanged(protocol);
}

// --- the interface list ---------------------------------------------------------------------

void DiagnosticsController::setEnabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  emit enabledChanged(value);
  if (value) {
    rebuildInterfaces();
  } else {
    stopInterfaces();
  }
}

void DiagnosticsController::resetEnabled() {
  if (enabled_) setProperty("enabled", false);
}

DiagnosticInterface* DiagnosticsController::makeInterface(std::shared_ptr<NetworkInterface> iface) {
  auto* made = new DiagnosticInterface(std::move(iface), monitoringSettings(), environment_, this);
  made->start();
  return made;
}

void DiagnosticsController::rebuildInterfaces() {
  pendingRemovedIfindex_ = -1;
  if (selectedInterface_) {
    selectedInterface_ = nullptr;
    emit selectedInterfaceChanged(nullptr);
  }
  for (DiagnosticInterface* iface : std::as_const(interfaces_)) iface->deleteLater();
  interfaces_.clear();
  if (model_) {
    const MonitoringSettings settings = monitoringSettings();
    // The online interfaces first, in the system's route order (the default route's first): the
    // page monitors the list's first until the user picks another.
    std::vector<std::shared_ptr<NetworkInterface>> ordered = model_->interfaces();
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
      if (a->isOnline() != b->isOnline()) return a->isOnline();
      return a->isOnline() && a->priority < b->priority;
    });
    for (const auto& iface : ordered) {
      auto* made = new DiagnosticInterface(iface, settings, environment_, this);
      made->start();
      interfaces_.append(made);
    }
  }
  emit interfacesChanged(interfaces_);
}

void DiagnosticsController::stopInterfaces() {
  for (DiagnosticInterface* iface : std::as_const(interfaces_)) iface->stop();
}

int DiagnosticsController::findInterface(int ifindex) const {
  for (int i = 0; i < interfaces_.size(); ++i) {
    if (interfaces_[i]->index() == ifindex) return i;
  }
  return -1;
}

void DiagnosticsController::onInterfaceAdded(std::shared_ptr<NetworkInterface> iface) {
  if (!enabled_ || !iface) return;
  const int position = findInterface(iface->index);
  if (position >= 0 && iface->index != pendingRemovedIfindex_) return;
  DiagnosticInterface* made = makeInterface(iface);
  if (position < 0) {
    interfaces_.append(made);
  } else {
    pendingRemovedIfindex_ = -1;
    DiagnosticInterface* old = interfaces_[position];
    interfaces_[position] = made;
    if (old == selectedInterface_) setSelectedInterface(made);
    old->deleteLater();
  }
  emit interfacesChanged(interfaces_);
}

void DiagnosticsController::onInterfaceRemoved(int ifindex) {
  if (!enabled_) return;
  const int position = findInterface(ifindex);
  if (position < 0) return;
  if (selectedInterface_ && selectedInterface_->index() == ifindex) {
    pendingRemovedIfindex_ = ifindex;
    return;
  }
  removeAt(position);
}

void DiagnosticsController::removeAt(int position) {
  DiagnosticInterface* removed = interfaces_.takeAt(position);
  const int ifindex = removed->index();
  emit interfacesChanged(interfaces_);
  emit interfaceRemoved(ifindex);
  removed->deleteLater();
}

void DiagnosticsController::onInterfaceChanged(std::shared_ptr<NetworkInterface> iface) {
  if (!enabled_ || !iface) return;
  const int position = findInterface(iface->index);
  if (position >= 0) interfaces_[position]->refresh();
}

void DiagnosticsController::setSelectedInterface(DiagnosticInterface* iface) {
  if (iface == selectedInterface_) return;
  selectedInterface_ = iface;
  emit selectedInterfaceChanged(iface);
  if (pendingRemovedIfindex_ >= 0 && (!iface || iface->index() != pendingRemovedIfindex_)) {
    removePendingInterface();
  }
}

void DiagnosticsController::removePendingInterface() {
  const int position = findInterface(pendingRemovedIfindex_);
  pendingRemovedIfindex_ = -1;
  if (position >= 0) removeAt(position);
}
