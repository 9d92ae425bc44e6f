/*
 * Runs a series of probes on a timer and folds every outcome into one growing result. The
 * constructor picks the pinger and the deadline, onStart() turns the host into an address, and
 * onHostResolved() creates the result, starts the timer and sends the first probe. Outcomes come
 * back through the pinger's two signals; each adds one sample, emits the whole result as JSON and
 * lets afterOutcome() decide whether the test is done. pingResult_ is null until the host is
 * resolved, so the probe functions check it first.
 */
#include "client/diagnostics/ping_test.h"

#include <QDateTime>
#include <QJsonArray>
#include <QTimer>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "client/log/log.h"
#include "client/pingers/dns_pinger.h"
#include "client/pingers/icmp_pinger.h"
#include "client/pingers/tcp_pinger.h"

PingTest::PingTest(int ipProtocol, const QString& host, int count, int intervalMs, QObject* parent,
                   int tcpPort, IcmpEcho* icmp)
    : DiagnosticTest(parent),
      host_(host),
      intervalMs_(intervalMs),
      count_(count),
      ipProtocol_(ipProtocol) {
  // The pinger is a child of the test, which deletes it. tcpPinger_ is a second pointer to the
  // same object, set for TCP alone, and later code uses it as the test for that protocol.
  switch (ipProtocol) {
    case 1:
      if (!icmp) throw std::invalid_argument("proto");
      pinger_ = new IcmpPinger(*icmp, this);
      break;
    case 6:
      tcpPinger_ = new TcpPinger(uint16_t{0}, this);
      if (tcpPort > 0) tcpPinger_->setPort(static_cast<uint16_t>(tcpPort));
      pinger_ = tcpPinger_;
      break;
    case 17:
      pinger_ = new DnsPinger(this);
      break;
    default:
      throw std::invalid_argument("proto");
  }
  // Room for the last probe to time out: 10 probes every 500 ms give 6000 ms, while the last one
  // leaves about 4500 ms after the first and times out at 5500.
  if (count > 0) setDuration(count * intervalMs + 1000);
  connect(pinger_, &Pinger::success, this, &PingTest::onProbeSucceeded);
  connect(pinger_, &Pinger::failed, this, &PingTest::onProbeFailed);
}

PingTest::~PingTest() = default;

QString PingTest::countText() const {
  return count_ > 0 ? QString::number(count_) : QStringLiteral("\u221E");
}

void PingTest::onStart() {
  log_info(QStringLiteral("[PingTest] Start %1 test (host: %2, count: %3, interval: %4 ms, "
                          "timeout: %5 ms)")
               .arg(protocol_to_string(protocol_from_ip_number(ipProtocol_)), host_, countText())
               .arg(intervalMs_)
               .arg(kProbeTimeoutMs)
               .toStdString());
  // A host name parses to a null address and goes to the resolver; a literal address skips the
  // lookup.
  const QHostAddress literal(host_);
  if (!literal.isNull()) {
    onHostResolved(literal);
    return;
  }
  resolveHost(
      host_, [this](const QHostAddress& address) { onHostResolved(address); }, true);
}

void PingTest::onHostResolved(const QHostAddress& address) {
  target_ = address;
  log_info(QStringLiteral("[PingTest] Host resolved to %1. Probes will be sent every %2 ms.")
               .arg(address.toString())
               .arg(intervalMs_)
               .toStdString());
  pinger_->bindAddress = bindAddress();
  probeTimer_ = new QTimer(this);
  probeTimer_->setInterval(intervalMs_);
  connect(probeTimer_, &QTimer::timeout, this, &PingTest::sendProbe);
  connect(this, &DiagnosticTest::finished, probeTimer_, &QTimer::stop);
  probeTimer_->start();
  if (count_ > 0) {
    runBeforeDeadline(kProbeTimeoutMs, [this] {
      log_debug("Waiting for remaining ping replies...");
      probeTimer_->stop();
    });
  }
  // Must exist before sendProbe(), which does nothing without it. The timer started above cannot
  // tick earlier, since it fires from the event loop.
  pingResult_ = std::make_unique<Result>();
  pingResult_->serverIpAddress = address.toString();
  pingResult_->protocol = ipProtocol_;
  if (auto* icmp = qobject_cast<IcmpPinger*>(pinger_)) pingResult_->pingSize = icmp->payloadSize;
  sendProbe();
}

void PingTest::sendProbe() {
  if (!pingResult_ || isStopped()) return;
  // Ticks may go on while the last answers are awaited; this keeps them from sending more than
  // `count_` probes.
  if (count_ > 0 && pingResult_->sent >= static_cast<uint32_t>(count_)) return;
  log_info(QStringLiteral("[PingTest] Sending probe %1/%2 to %3")
               .arg(pingResult_->sent + 1)
               .arg(countText(), target_.toString())
               .toStdString());
  pinger_->ping(target_, std::chrono::milliseconds(kProbeTimeoutMs));
  ++pingResult_->sent;
}

void PingTest::onProbeSucceeded(int rtt, int ttl) {
  // A reply arriving after the stop is dropped, so it no longer changes the result.
  if (isStopped() || !pingResult_) return;
  ++pingResult_->received;
  pingResult_->addSample(rtt, ttl);
  if (tcpPinger_) pingResult_->port = tcpPinger_->port();
  emit updated(pingResult_->toJson());
  log_info(QStringLiteral("[PingTest] Reply %1/%2 from %3: rtt=%4 ms, ttl=%5")
               .arg(pingResult_->received)
               .arg(countText(), target_.toString())
               .arg(rtt)
               .arg(ttl)
               .toStdString());
  afterOutcome();
}

QString PingTest::failureOf(QAbstractSocket::SocketError ec) const {
  // A probe that timed out has nothing to say beyond its empty sample.
  if (ec == QAbstractSocket::SocketTimeoutError) return {};
  if (tcpPinger_) return tcpPinger_->errorString;
  // The echo's own refusals (no socket, no send) say why; a reply that is not an answer does not.
  if (auto* icmp = qobject_cast<IcmpPinger*>(pinger_);
      icmp && ec != QAbstractSocket::NetworkError) {
    return icmp->errorString;
  }
  return {};
}

void PingTest::onProbeFailed(QAbstractSocket::SocketError ec) {
  if (isStopped() || !pingResult_) return;
  // Replaced at every failure: a plain timeout after a refused send empties the text again, while
  // a success leaves it as it was.
  pingResult_->failure = failureOf(ec);
  // A lost probe takes a sample too, because afterOutcome() counts samples. Without it one loss
  // would keep a counted test running until its deadline.
  pingResult_->samples.push_back({-1, -1, QDateTime::currentMSecsSinceEpoch()});
  if (tcpPinger_) pingResult_->port = tcpPinger_->port();
  emit updated(pingResult_->toJson());
  log_warning(QStringLiteral("[PingTest] Probe failed/timeout after %1 ms for %2 (sent=%3, "
                             "received=%4)")
                  .arg(kProbeTimeoutMs)
                  .arg(target_.toString())
                  .arg(pingResult_->sent)
                  .arg(pingResult_->received)
                  .toStdString());
  afterOutcome();
}

void PingTest::afterOutcome() {
  // Outcomes count, not replies: with a count of 5, three replies and two timeouts end the test.
  if (count_ > 0 && pingResult_->samples.size() >= static_cast<std::size_t>(count_)) stop();
}

void PingTest::Result::addSample(int rtt, int ttl) {
  // Negative means no answer yet, as 0 ms is a valid time. Taking the first value directly keeps
  // the initial 0 from staying the minimum.
  if (lastRtt < 0) {  // the first answer of the test
    minRtt = maxRtt = rtt;
  } else {
    minRtt = std::min(minRtt, rtt);
    maxRtt = std::max(maxRtt, rtt);
  }
  // Moves a sixteenth of the way to the newest difference: 20 ms then 36 ms gives 1.0, another 36
  // ms gives 0.9375. Failed probes leave lastRtt alone, so the difference spans them.
  if (lastRtt >= 0) jitter += (std::abs(rtt - lastRtt) - jitter) * 0.0625;
  lastRtt = rtt;
  rttSum += static_cast<uint32_t>(rtt);
  samples.push_back({rtt, ttl, QDateTime::currentMSecsSinceEpoch()});
}

QJsonObject PingTest::Result::toJson() const {
  QJsonObject json;
  json["sent"] = static_cast<qint64>(sent);
  json["received"] = static_cast<qint64>(received);
  json["minRtt"] = minRtt;
  json["maxRtt"] = maxRtt;
  json["avgRtt"] = static_cast<qint64>(received ? rttSum / received : 0);
  json["jitter"] = static_cast<int>(std::trunc(jitter));
  // Whole-number division rounds the loss up: 2 of 3 received is 100 - 66 = 34. A probe still
  // under way counts as lost in the reports sent meanwhile.
  json["packetLossPerc"] =
      static_cast<qint64>(received && sent ? 100 - (received * 100 / sent) : 100);
  json["serverIpAddress"] = serverIpAddress;
  json["protocol"] = static_cast<int>(protocol_from_ip_number(protocol));
  if (pingSize > 0) json["pingSize"] = pingSize;
  if (!failure.isEmpty()) json["failure"] = failure;
  if (protocol == 6 && port > 0) json["port"] = port;
  // Fewer samples than were converted means the vector was cut, so the array is built anew. A
  // change to a sample already converted is not noticed.
  if (samplesInJson_ > samples.size()) {
    samplesJson_ = QJsonArray();
    samplesInJson_ = 0;
  }
  for (; samplesInJson_ < samples.size(); ++samplesInJson_) {
    const Sample& sample = samples[samplesInJson_];
    samplesJson_.append(
        QJsonObject{{"rtt", sample.rtt}, {"ttl", sample.ttl}, {"timestamp", sample.timestamp}});
  }
  json["samples"] = samplesJson_;
  return json;
}
