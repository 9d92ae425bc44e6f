/*
 * Pings a set of servers side by side and counts the attempts of each. A pinger's success or
 * failure leads to `attempt_done`, which sends the next echo or, after the third, reports the mean
 * and counts the target as finished. Callbacks find their target by its index, so the set is
 * closed once `start` has run.
 */
#include "client/routing/community_servers_ping.h"

#include <QtEndian>

#include <chrono>

#include "client/apps/community_server.h"
#include "client/log/log.h"
#include "client/pingers/icmp_pinger.h"

CommunityServersPing::CommunityServersPing(IcmpEcho& echo, QObject* parent)
    : QObject(parent), echo_(echo) {}

CommunityServersPing::~CommunityServersPing() = default;

bool CommunityServersPing::addServer(const std::shared_ptr<CommunityServer>& server) {
  if (started_) {
    log_error("Cannot add community servers to ping after ping start");
    return false;
  }
  if (!server) return false;
  // `ipv4` is in network byte order, while QHostAddress takes the number in host order.
  const QHostAddress address(qFromBigEndian<quint32>(server->ipv4));
  if (address.isNull() || address.toIPv4Address() == 0 || !address.isGlobal()) {
    log_debug_format(make_log_format("Community server has bad address to ping: %1%") %
                     address.toString().toStdString());
    return false;
  }
  targets_.push_back(Target{server, address});
  return true;
}

void CommunityServersPing::start() {
  if (started_) return;
  started_ = true;
  if (targets_.empty()) {
    // Queued, so the signal never arrives while the caller is still inside `start`.
    QMetaObject::invokeMethod(this, &CommunityServersPing::allServersPinged, Qt::QueuedConnection);
    return;
  }
  // Pingers first, then the echoes: a pinger that fails at once ends its attempt before `ping`
  // returns, and the steps of one target may run while the later ones are being started.
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    auto* pinger = new IcmpPinger(echo_, this);
    targets_[i].pinger = pinger;
    connect(pinger, &Pinger::success, this, [this, i](int rtt, int) {
      targets_[i].rtt_sum += rtt;
      targets_[i].successes += 1;
      attempt_done(i);
    });
    connect(pinger, &Pinger::failed, this, [this, i] { attempt_done(i); });
  }
  for (const Target& target : targets_) {
    target.pinger->ping(target.address, std::chrono::milliseconds(kTimeoutMs));
  }
}

void CommunityServersPing::attempt_done(std::size_t index) {
  Target& target = targets_[index];
  target.attempts += 1;
  if (target.attempts < kAttempts) {
    target.pinger->ping(target.address, std::chrono::milliseconds(kTimeoutMs));
    return;
  }
  // A sum above 0 implies at least one success, so the division is sound. Echoes of 30 and 41 ms
  // with one lost give 71 / 2 = 35. A target without an answer gets no `serverPinged` but still
  // counts as finished.
  if (target.rtt_sum > 0) emit serverPinged(target.server, target.rtt_sum / target.successes);
  finished_ += 1;
  if (finished_ == static_cast<int>(targets_.size())) emit allServersPinged();
}
