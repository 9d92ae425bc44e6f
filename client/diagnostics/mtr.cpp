/*
 * Traces the route to a host by sending echo requests with each TTL from 1 to kMaxTtl in every
 * round and counting the replies per hop. onStart() finds the target address, onHostResolved()
 * sets up the rows and one pinger per TTL, and sendProbes() repeats on probeTimer_ while
 * onEchoReply() files each completion in a row and looks up names for new addresses. During the
 * run a row's index is its TTL and row 0 is unused. result() cuts the list to the route and drops
 * row 0, after which finalized_ keeps hop() from using TTLs as indexes.
 */
#include "client/diagnostics/mtr.h"

#include <QHostInfo>
#include <QJsonArray>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <memory>

#include "client/log/log.h"
#include "client/pingers/icmp_pinger.h"
#include "client/platform/host_resolver.h"

int Mtr::effectiveIntervalMs(int stored) { return std::max(kMinIntervalMs, stored); }

// Zero and negative sizes become 1; the upper limit is applied where the pingers are set up.
int Mtr::effectivePingSize(int stored) { return std::max(1, stored); }

Mtr::Mtr(const QString& host, int durationMs, QObject* parent, IcmpEcho& icmp, int intervalMs,
         int pingSize)
    : DiagnosticTest(parent),
      icmp_(icmp),
      host_(host),
      probeIntervalMs_(effectiveIntervalMs(intervalMs)),
      pingSize_(effectivePingSize(pingSize)),
      probeTimer_(new QTimer(this)) {
  probeTimer_->setInterval(probeIntervalMs_);
  setDuration(durationMs);
  // Direct, so the lookups are already aborted when the emission of finished returns.
  connect(this, &DiagnosticTest::finished, this, &Mtr::abortReverseLookups, Qt::DirectConnection);
  connect(probeTimer_, &QTimer::timeout, this, &Mtr::sendProbes);
  connect(this, &DiagnosticTest::finished, probeTimer_, &QTimer::stop);
}

// Covers a test that is destroyed before it has finished.
Mtr::~Mtr() { abortReverseLookups(); }

void Mtr::abortReverseLookups() {
  // Ids belong to whichever service started the lookup, so the abort takes the same branch as
  // startReverseLookup(). Clearing the map afterwards makes a late answer find no id and be
  // dropped.
  for (const int id : reverseLookups_.keys()) {
    if (resolver()) {
      resolver()->abort(id);
    } else {
      QHostInfo::abortHostLookup(id);
    }
  }
  reverseLookups_.clear();
}

// Through the test's resolver when it has one (the platform's), like the target's own lookup.
void Mtr::startReverseLookup(const QHostAddress& address) {
  if (!resolver()) {
    const int id =
        QHostInfo::lookupHost(address.toString(), this, SLOT(onReverseLookedUp(QHostInfo)));
    reverseLookups_.insert(id, address);
    return;
  }
  // The id is known only once lookupName() returns; its answer never comes during the call.
  auto id = std::make_shared<int>(0);
  *id = resolver()->lookupName(address, this, [this, id](const HostResolver::NameAnswer& answer) {
    const auto found = reverseLookups_.constFind(*id);
    if (found == reverseLookups_.constEnd()) return;  // aborted meanwhile
    // Copied, because erasing the entry ends the life of the address it holds.
    const QHostAddress address = *found;
    reverseLookups_.erase(found);
    // The answer is repacked as a QHostInfo so that both lookup routes end in
    // onReverseLookupFinished().
    QHostInfo info(*id);
    info.setHostName(answer.name);
    if (!answer.error.isEmpty()) {
      info.setError(QHostInfo::HostNotFound);
      info.setErrorString(answer.error);
    }
    onReverseLookupFinished(address, info);
  });
  reverseLookups_.insert(*id, address);
}

void Mtr::onStart() {
  log_info("Starting MTR for " + host_.toStdString());
  const QHostAddress literal(host_);
  // A host given as an IP address needs no lookup.
  if (!literal.isNull()) {
    onHostResolved(literal);
    return;
  }
  resolveHost(
      host_,
      [this](const QHostAddress& address) {
        // The target's row then shows the name the user gave, and onEchoReply() finds it cached
        // and starts no reverse lookup.
        nameCache_.insert(address, host_);
        onHostResolved(address);
      },
      true);
}

void Mtr::onHostResolved(const QHostAddress& address) {
  target_ = address;
  runBeforeDeadline(kProbeTimeoutMs, [this] {
    log_debug("Waiting for remaining MTR replies...");
    // No new probes from here on, while replies to those already sent are still counted.
    probeTimer_->stop();
  });
  testResult_ = std::make_unique<Result>();
  // One row more than there are TTLs, so that a TTL can be used directly as an index.
  testResult_->hops = QList<Hop>(kMaxTtl + 1);
  for (IcmpPinger* pinger : pingers_) pinger->deleteLater();
  pingers_.clear();
  for (int ttl = 1; ttl <= kMaxTtl; ++ttl) {
    auto* pinger = new IcmpPinger(icmp_, this);
    pinger->bindAddress = bindAddress();
    pinger->ttl = static_cast<uint8_t>(ttl);
    // Limited before the cast, as 70000 would wrap to 4464 in 16 bits.
    pinger->payloadSize = static_cast<uint16_t>(std::min(pingSize_, 65500));
    connect(pinger, &IcmpPinger::echoSendCompleted, this, &Mtr::onEchoReply, Qt::DirectConnection);
    pingers_.push_back(pinger);
  }
  sendProbes();
  probeTimer_->start();
}

// Returns null, with a log entry, for a TTL without a row. Once finalized, TTL 1 is at index 0, so
// indexing by TTL would hit the wrong hop.
Mtr::Hop* Mtr::hop(int ttl) {
  const int count = testResult_ ? static_cast<int>(testResult_->hops.size()) : 0;
  if (finalized_ || ttl < 1 || ttl >= count) {
    log_error_format(boost::format("[MTR] TTL out of hops range: ttl=%1%, hops=%2%") % ttl % count);
    return nullptr;
  }
  return &testResult_->hops[ttl];
}

void Mtr::sendProbes() {
  if (isStopped() || !testResult_) return;
  if (serverTtl_ > 0) {
    // Row 0 takes a place in the list during the run, so a server at TTL 8 needs nine rows.
    // Nothing is reported until the target has answered once.
    testResult_->visibleCount = static_cast<std::size_t>(serverTtl_) + 1;
    emit updated(testResult_->toJson());
  }
  for (int ttl = 1; ttl <= kMaxTtl; ++ttl) {
    Hop* h = hop(ttl);
    if (!h) continue;
    // Raised after the update above, so the probes about to leave do not show as unanswered yet.
    ++h->sent;
    pingers_[ttl - 1]->ping(target_, std::chrono::milliseconds(kProbeTimeoutMs));
  }
}

// Received never exceeds sent, because a router that answers at a changed TTL is credited to its
// earlier row: with 5 sent and 5 received, one more reply leaves 5. A minRtt of 0 means no time
// yet, so the first reply sets it.
void Mtr::countReply(Hop& hop, int rtt) {
  hop.recv = std::min(hop.sent, hop.recv + 1);
  hop.rttSum += static_cast<uint32_t>(rtt);
  if (hop.minRtt == 0 || rtt < hop.minRtt) hop.minRtt = rtt;
  if (rtt > hop.maxRtt) hop.maxRtt = rtt;
  hop.lastRtt = static_cast<uint32_t>(rtt);
}

// Finds the row by the responder's address first and by the request's TTL second, since an address
// may answer at several TTLs. The row is then updated by the kind of reply.
void Mtr::onEchoReply(const IcmpEchoCompletion& completion) {
  if (isStopped() || !testResult_ || finalized_) return;
  const int t = completion.requestTtl;
  const IcmpEchoReply& reply = completion.reply;
  int type = -1;
  switch (reply.status) {
    case IcmpEchoStatus::success:
      type = 0;
      break;
    case IcmpEchoStatus::destination_unreachable:
      type = 3;
      break;
    case IcmpEchoStatus::ttl_expired:
      type = 11;
      break;
    case IcmpEchoStatus::timed_out:
      type = -1;
      break;
  }
  const QHostAddress& source = reply.responder;
  const int rtt = reply.round_trip_ms;

  Hop* h = nullptr;
  int known = -1;
  if (!source.isNull()) {
    // Starts at 1 because row 0 is unused, so a known row is always above 0.
    for (int k = 1; k < testResult_->hops.size(); ++k) {
      if (testResult_->hops[k].address == source) {
        known = k;
        break;
      }
    }
  }
  if (known > 0) {
    if (known == t) {
      h = hop(t);
    } else if (type == 0) {
      // Probes with a TTL beyond the target's distance reach it too, so its reply to a higher TTL
      // says nothing new.
      if (t > known) {
        log_debug("The actual server TTL is lower, ignore");
        return;
      }
      // The target is nearer than thought, so its row moves with its counters and the old one is
      // cleared. If TTL 10 is answered first and TTL 8 next, row 10 moves to 8, and a later answer
      // to TTL 9 is ignored.
      log_debug_format(boost::format("Refined server TTL: %1% to %2%") % known % t);
      h = hop(t);
      if (!h) return;
      *h = testResult_->hops[known];
      testResult_->hops[known] = Hop{};
    } else {
      log_debug_format(boost::format("Intermediate hop %1% TTL changed from %2% to %3%, ignore") %
                       source.toString().toStdString() % known % t);
      // Credited to the row that already has this address, so a router is not listed twice when
      // the route shifts.
      h = &testResult_->hops[known];
    }
  } else {
    h = hop(t);
    if (!h) return;
    if (!source.isNull()) {
      h->address = source;
      // Set before the switch below, which may replace it with Unreacheable for the same reply.
      h->error = NoError;
      if (h->host.isEmpty()) h->host = source.toString();
      const auto cached = nameCache_.constFind(source);
      if (cached != nameCache_.constEnd()) {
        h->host = *cached;
      } else {
        // The empty entry marks the address as asked, so later replies from it start no second
        // lookup, even if the first one fails.
        nameCache_.insert(source, QString());
        startReverseLookup(source);
      }
    }
  }
  if (!h) return;
  switch (type) {
    case 0:
      countReply(*h, rtt);
      // Replies from beyond the known distance have returned above, so a repeated answer from the
      // target can keep this value or lower it.
      serverTtl_ = t;
      break;
    case 11:
      if (!source.isNull()) countReply(*h, rtt);
      break;
    case 3:
      // An unreachable report marks the hop but is not counted as received, so it has no part in
      // the round-trip figures.
      h->error = Unreacheable;
      break;
    // A timeout changes nothing: the probe was counted as sent, and the missing reply is the loss.
    default:
      break;
  }
}

// The QHostInfo route, used when the test has no resolver; it checks and clears the id as the
// resolver's callback does.
void Mtr::onReverseLookedUp(const QHostInfo& info) {
  const auto found = reverseLookups_.constFind(info.lookupId());
  if (found == reverseLookups_.constEnd()) return;  // aborted meanwhile
  const QHostAddress address = *found;
  reverseLookups_.erase(found);
  onReverseLookupFinished(address, info);
}

void Mtr::onReverseLookupFinished(const QHostAddress& address, const QHostInfo& info) {
  if (isStopped() || !testResult_) return;
  const QString text = address.toString();
  if (info.error() != QHostInfo::NoError || info.hostName().isEmpty()) {
    log_debug(
        QStringLiteral("%1 reverse lookup failed: %2").arg(text, info.errorString()).toStdString());
    return;
  }
  const QString name = info.hostName();
  nameCache_.insert(address, name);
  // QHostInfo gives the address itself as the name when it finds none, and the row already shows
  // that text.
  if (name == text) return;
  log_debug(QStringLiteral("Address %1 resolved to %2").arg(text, name).toStdString());
  // Searched by address and not by the TTL of the lookup, as the row may have moved since it
  // began.
  for (Hop& h : testResult_->hops) {
    if (h.address == address) {
      h.host = name;
      break;
    }
  }
}

DiagnosticTest::Result* Mtr::result() {
  if (!testResult_) {
    emit errorOccurred(tr("No route to the test server"));
    return nullptr;
  }
  // Done once, as a second pass would drop the first hop: the kept list starts with TTL 1 at index
  // 0.
  if (!finalized_) {
    finalized_ = true;
    int last = serverTtl_;
    // If the target never sent an echo reply, the route is kept up to the last TTL with an
    // address. With answers at 1, 2 and 5, five rows stay, and 3 and 4 are marked NoReply if they
    // still wait.
    if (last <= 0) {
      last = 0;
      for (int ttl = 1; ttl < testResult_->hops.size(); ++ttl) {
        if (!testResult_->hops[ttl].address.isNull()) last = ttl;
      }
    }
    QList<Hop> kept;
    for (int ttl = 1; ttl <= last && ttl < testResult_->hops.size(); ++ttl) {
      Hop h = testResult_->hops[ttl];
      if (h.error == WaitingReply) h.error = NoReply;
      kept.append(h);
    }
    testResult_->hops = kept;
  }
  // The trace succeeds only if its last hop is the target; a route that ends at a router is an
  // error.
  if (!testResult_->hops.isEmpty() && testResult_->hops.back().address == target_) {
    return testResult_.get();
  }
  emit errorOccurred(tr("No route to the test server"));
  return nullptr;
}

QJsonObject Mtr::Result::toJson() const {
  QJsonArray list;
  // visibleCount may exceed the list, since it counts row 0 and result() removes that row.
  const qsizetype shown = std::min<qsizetype>(hops.size(), static_cast<qsizetype>(visibleCount));
  for (qsizetype i = 0; i < shown; ++i) {
    const Hop& h = hops[i];
    QJsonObject row;
    row["ip"] = h.address.isNull() ? QString() : h.address.toString();
    row["host"] = h.host;
    // A hop without replies gives 0 and avoids dividing by zero. The mean drops its fraction: 10
    // and 15 ms give 12.
    row["rtt"] = static_cast<qint64>(h.recv ? h.rttSum / h.recv : 0);
    row["minRtt"] = h.minRtt;
    row["maxRtt"] = h.maxRtt;
    row["lastRtt"] = static_cast<qint64>(h.lastRtt);
    row["sent"] = static_cast<qint64>(h.sent);
    row["recv"] = static_cast<qint64>(h.recv);
    row["error"] = static_cast<int>(h.error);
    list.append(row);
  }
  return QJsonObject{{"hops", list}};
}
