#include "client/diagnostics/speedtest.h"

#include <QDateTime>
#include <QHostInfo>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QTextStream>
#include <QTimer>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "client/common/hidden_literals.h"
#include "client/diagnostics/speedtest_worker.h"
#include "client/http/custom_http_request.h"
#include "client/log/log.h"
#include "client/pingers/tcp_pinger.h"

using namespace std::chrono_literals;

namespace {

constexpr qsizetype kMaxDocumentBytes = 524288;
constexpr int kDefaultTimeoutMs = 2500;

qint64 steady_ms_since(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t)
      .count();
}

// Every element of a document with its attributes, by tag name, in document order; nothing for
// a document that does not parse.
using Elements = QHash<QString, QList<QXmlStreamAttributes>>;

Elements read_elements(const QByteArray& body) {
  Elements elements;
  QXmlStreamReader reader(body);
  while (!reader.atEnd()) {
    if (reader.readNext() == QXmlStreamReader::StartElement) {
      elements[reader.name().toString()].append(reader.attributes());
    }
  }
  if (reader.hasError()) return {};
  return elements;
}

// The attributes of the only element of that name, or nothing.
std::optional<QXmlStreamAttributes> single_element(const Elements& elements, const QString& name) {
  const auto it = elements.constFind(name);
  if (it == elements.constEnd() || it->size() != 1) return std::nullopt;
  return it->first();
}

QString attribute(const QXmlStreamAttributes& attributes, const char* name) {
  return attributes.value(QLatin1String(name)).toString();
}

QString one_decimal(double value) { return QString::number(value, 'f', 1); }

}  // namespace

Speedtest::Endpoints Speedtest::defaultEndpoints() {
  Endpoints e;
  // The service's addresses are stored hidden.
  e.configUrl = QString::fromLatin1(
      VQ_HIDDEN_LITERAL("https://speed.velquor.net/speedtest/config.xml", 0x0da71cccd963a6a2ULL));
  e.serverListUrls[0] = QString::fromLatin1(
      VQ_HIDDEN_LITERAL("https://speed.velquor.net/speedtest/servers.xml", 0x88f525f619d794b6ULL));
  e.serverListUrls[1] = QString::fromLatin1(VQ_HIDDEN_LITERAL(
      "https://speed.velquor.net/speedtest/servers-static.xml", 0xe6ec64e1b8202d04ULL));
  e.latencyTemplate = QString::fromLatin1(
      VQ_HIDDEN_LITERAL("http://%1/speedtest/latency.txt", 0xc517bca2794fbcecULL));
  e.downloadTemplate = QString::fromLatin1(
      VQ_HIDDEN_LITERAL("http://%1/speedtest/random%2x%3.jpg", 0x9fa7dd5bddd1113fULL));
  e.userAgentTemplate =
      QStringLiteral("Mozilla/5.0 (Windows NT 10.0; Win64; x64) VelquorSpeed/%1.%2");
  e.excludedHostPrefix = QStringLiteral("unlisted.");
  e.ignoreIdsElement = QStringLiteral("server-config");
  return e;
}

Speedtest::Speedtest(bool testDl, bool testUl, bool bufferbloat, QObject* parent,
                     Endpoints endpoints)
    : DiagnosticTest(parent),
      endpoints_(std::move(endpoints)),
      uploadDurationSec_(testUl ? endpoints_.testSec : 0),
      downloadDurationSec_(testDl ? endpoints_.testSec : 0),
      bufferbloatEnabled_(bufferbloat && testDl && testUl) {
  qRegisterMetaType<Speedtest::Config>("Speedtest::Config");
  qRegisterMetaType<Speedtest::Server>("Speedtest::Server");
  connect(
      this, &DiagnosticTest::finished, this, [this] { setState(Done); }, Qt::DirectConnection);
  connect(
      this, &Speedtest::stateChanged, this, [this] { setCurrentMbps(0); }, Qt::DirectConnection);
  connect(this, &DiagnosticTest::finished, this, [this] {
    if (hostLookupId_ >= 0) QHostInfo::abortHostLookup(hostLookupId_);
    hostLookupId_ = -1;
    stopLatencyPings();
  });
}

Speedtest::~Speedtest() {
  // Streams still running end now; their workers clean up after themselves.
  abortStreams();
  // A probe's end would start the next probe: the ones in flight end without their handler,
  // and from a list of their own, since that handler takes a request out of the list.
  probing_ = false;
  for (CustomHttpRequest* request : std::exchange(probeRequests_, {})) {
    request->disconnect(this);
    request->abort();
  }
  if (hostLookupId_ >= 0) QHostInfo::abortHostLookup(hostLookupId_);
  for (const QPointer<SpeedtestWorker>& worker : workers_) {
    if (!worker) continue;
    worker->abortRequest();
    worker->wait();
    delete worker.data();
  }
}

void Speedtest::setEndpoints(const Endpoints& endpoints) {
  if (isStarted()) return;
  endpoints_ = endpoints;
  uploadDurationSec_ = uploadDurationSec_ ? endpoints_.testSec : 0;
  downloadDurationSec_ = downloadDurationSec_ ? endpoints_.testSec : 0;
}

void Speedtest::setState(State state) {
  if (state == state_) return;
  state_ = state;
  emit stateChanged(state);
}

void Speedtest::setCurrentMbps(float value) {
  if (value == currentMbps_) return;
  currentMbps_ = value;
  emit currentMbpsChanged(value);
}

void Speedtest::fail(const QString& text) { emit errorOccurred(text); }

// --- start, requests ------------------------------------------------------------------------

void Speedtest::onStart() {
  log_debug("Starting speedtest");
  auto* random = QRandomGenerator::global();
  userAgent_ = endpoints_.userAgentTemplate.arg(random->bounded(12) + 13)
                   .arg(random->bounded(28) + 1)
                   .toUtf8();
  result_ = std::make_unique<Result>();
  setState(FetchConfig);
  fetchConfig();
}

bool Speedtest::isAllowedTarget(const QUrl& url, bool allowPrivate) {
  if (!url.isValid()) return false;
  const QString scheme = url.scheme().toLower();
  if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) return false;
  if (allowPrivate) return true;
  const QHostAddress address(url.host());
  if (address.isNull()) return !url.host().isEmpty();  // a name: resolved by the system
  if (address.isLoopback() || address.isMulticast() || address.isLinkLocal() ||
      address.isBroadcast() || address.isUniqueLocalUnicast() || address.isSiteLocal() ||
      address.isInSubnet(QHostAddress(QStringLiteral("10.0.0.0")), 8) ||
      address.isInSubnet(QHostAddress(QStringLiteral("172.16.0.0")), 12) ||
      address.isInSubnet(QHostAddress(QStringLiteral("192.168.0.0")), 16) ||
      address.isInSubnet(QHostAddress(QStringLiteral("100.64.0.0")), 10) ||
      address == QHostAddress::Any || address == QHostAddress::AnyIPv6) {
    return false;
  }
  return address.isGlobal();
}

QUrl Speedtest::requestUrl(const QString& text) {
  QUrl url(text);
  QString query = url.query();
  if (!query.isEmpty()) query += QLatin1Char('&');
  // Twice the wall-clock microseconds; two requests made within one microsecond (the streams of
  // a phase start in one go) still get two numbers, so that no cache answers one for the other.
  const qint64 now = std::chrono::duration_cast<std::chrono::microseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count() *
                     2;
  lastRequestStamp_ = std::max(now, lastRequestStamp_ + 1);
  url.setQuery(QStringLiteral("%1x=%2").arg(query).arg(lastRequestStamp_));
  return url;
}

CustomHttpRequest* Speedtest::createRequest(const QString& text, int timeoutMs) {
  auto* request = new CustomHttpRequest(this);
  request->setUrl(requestUrl(text));
  request->setTimeout(timeoutMs > 0 ? timeoutMs : kDefaultTimeoutMs);
  request->setUserAgent(userAgent_);
  if (!bindAddress().isNull()) request->setLocalAddress(bindAddress());
  return request;
}

// --- configuration --------------------------------------------------------------------------

void Speedtest::fetchConfig() {
  if (state_ != FetchConfig) return;
  log_info("Fetching configuration...");
  CustomHttpRequest* request = createRequest(endpoints_.configUrl, 5000);
  connect(request, &CustomHttpRequest::finished, this,
          [this, request](bool success) { onConfigReply(request, success); });
  if (!request->start()) {
    request->deleteLater();
    QTimer::singleShot(0, this, [this] { onConfigReply(nullptr, false); });
  }
}

void Speedtest::onConfigReply(CustomHttpRequest* request, bool success) {
  const int status = request ? request->statusCode() : 0;
  const QByteArray body = request ? request->responseBody() : QByteArray();
  if (request) request->deleteLater();
  if (state_ != FetchConfig) return;
  if (success && status == 200) {
    retryCount_ = 0;
    Config config;
    if (!parseConfig(body, endpoints_.ignoreIdsElement, config)) {
      fail(tr("Invalid speedtest configuration"));
      return;
    }
    emit configRetrieved(config);
    result_->config = config;
    log_info("Fetching servers list...");
    setState(FetchServers);
    fetchServers();
    return;
  }
  log_error_format(boost::format("Config fetch request failed[%1%]") % status);
  if (++retryCount_ >= 3) {
    fail(tr("Could not retrieve the speedtest configuration"));
    return;
  }
  log_info("Retrying...");
  QTimer::singleShot(500, this, &Speedtest::fetchConfig);
}

bool Speedtest::parseConfig(const QByteArray& body, const QString& ignoreIdsElement,
                            Config& config) {
  if (body.size() > kMaxDocumentBytes) return false;
  const Elements elements = read_elements(body);
  const auto client = single_element(elements, QStringLiteral("client"));
  if (!client) return false;
  config.ip = attribute(*client, "ip");
  config.isp = attribute(*client, "isp");
  config.lat = attribute(*client, "lat").toDouble();
  config.lon = attribute(*client, "lon").toDouble();
  if (config.ip.isEmpty() || config.isp.isEmpty()) return false;
  if (const auto ignore = single_element(elements, ignoreIdsElement);
      ignore && ignore->hasAttribute(QLatin1String("ignoreids"))) {
    for (const QString& id : attribute(*ignore, "ignoreids").split(QLatin1Char(','))) {
      config.ignoreIds.insert(id);
    }
  }
  bool ok = false;
  if (const auto upload = single_element(elements, QStringLiteral("upload"))) {
    const int threads = attribute(*upload, "threads").toInt(&ok);
    if (ok && threads >= 1) config.uploadThreads = threads;
  }
  if (const auto socketUpload = single_element(elements, QStringLiteral("socket-upload"))) {
    const int maxThreads = attribute(*socketUpload, "maxthreads").toInt(&ok);
    if (ok && maxThreads >= 1) config.maxUploadThreads = maxThreads;
  }
  return true;
}

// --- server lists ---------------------------------------------------------------------------

void Speedtest::fetchServers() {
  if (state_ != FetchServers) return;
  CustomHttpRequest* request =
      createRequest(endpoints_.serverListUrls[serverListIndex_ == 0 ? 0 : 1], 5000);
  connect(request, &CustomHttpRequest::finished, this,
          [this, request](bool success) { onServersReply(request, success); });
  if (!request->start()) {
    request->deleteLater();
    QTimer::singleShot(0, this, [this] { onServersReply(nullptr, false); });
  }
}

void Speedtest::onServersReply(CustomHttpRequest* request, bool success) {
  const int status = request ? request->statusCode() : 0;
  const QByteArray body = request ? request->responseBody() : QByteArray();
  if (request) request->deleteLater();
  if (state_ != FetchServers) return;
  const bool ok = success && status == 200;
  if (!ok) {
    log_error_format(boost::format("Servers request #%1% failed[%2%]") % serverListIndex_ % status);
    if (++retryCount_ < 3) {
      log_info("Retrying...");
      QTimer::singleShot(500, this, &Speedtest::fetchServers);
      return;
    }
  }
  retryCount_ = 0;
  if (ok) {
    const QList<Server> parsed = parseServers(body, result_->config, endpoints_.excludedHostPrefix);
    if (parsed.isEmpty()) log_warning("Reply contains no servers");
    for (const Server& server : parsed) {
      // Only targets the policy allows: http(s), and public addresses unless told otherwise.
      const QUrl latency(endpoints_.latencyTemplate.arg(server.host));
      if (!isAllowedTarget(latency, endpoints_.allowPrivateTargets) ||
          !isAllowedTarget(QUrl(server.url), endpoints_.allowPrivateTargets)) {
        log_warning_format(boost::format("Test server #%1% refused: %2%") %
                           server.id.toStdString() % server.url.toStdString());
        continue;
      }
      const bool known = std::any_of(result_->servers.begin(), result_->servers.end(),
                                     [&](const Server& s) { return s.id == server.id; });
      if (!known) result_->servers.append(server);
    }
  }
  if (++serverListIndex_ < 2) {
    fetchServers();
    return;
  }
  if (result_->servers.isEmpty()) {
    fail(tr("No test servers could be retrieved"));
    return;
  }
  std::stable_sort(result_->servers.begin(), result_->servers.end(),
                   [](const Server& a, const Server& b) { return a.distance < b.distance; });
  log_info("Selecting best server based on ping...");
  probing_ = true;
  nextIndex_ = roundSuccesses_ = round_ = totalSuccesses_ = 0;
  setState(FindBestServer);
  probeServers();
}

QList<Speedtest::Server> Speedtest::parseServers(const QByteArray& body, const Config& config,
                                                 const QString& excludedHostPrefix) {
  QList<Server> servers;
  if (body.size() > kMaxDocumentBytes) return servers;
  const Elements elements = read_elements(body);
  for (const QXmlStreamAttributes& e : elements.value(QStringLiteral("server"))) {
    Server s;
    s.url = attribute(e, "url");
    s.country = attribute(e, "country");
    s.lat = attribute(e, "lat").toDouble();
    s.lon = attribute(e, "lon").toDouble();
    s.id = attribute(e, "id");
    s.host = attribute(e, "host");
    s.name = attribute(e, "name");
    if (s.id.isEmpty() || s.name.isEmpty() || s.url.isEmpty()) continue;
    if (!excludedHostPrefix.isEmpty() && s.host.startsWith(excludedHostPrefix)) continue;
    if (config.ignoreIds.contains(s.id)) continue;
    s.distance = distanceKm(config.lat, config.lon, s.lat, s.lon);
    servers.append(s);
  }
  return servers;
}

double Speedtest::distanceKm(double lat1, double lon1, double lat2, double lon2) {
  const double rad = std::numbers::pi / 180.0;
  const double p1 = lat1 * rad, l1 = lon1 * rad, p2 = lat2 * rad, l2 = lon2 * rad;
  const double h = std::pow(std::sin((l1 - l2) / 2), 2) * std::cos(p2) * std::cos(p1) +
                   std::pow(std::sin((p1 - p2) / 2), 2);
  const double d = 2 * std::asin(std::sqrt(h)) * 6378.137;
  return std::round(d * 10000.0) / 10000.0;
}

// --- latency rounds -------------------------------------------------------------------------

void Speedtest::probeServers() {
  if (!probing_ || state_ != FindBestServer) return;
  const int count = static_cast<int>(result_->servers.size());
  if ((nextIndex_ < count || !probeRequests_.empty()) && roundSuccesses_ < 30) {
    while (nextIndex_ < count && probeRequests_.size() < 4 && roundSuccesses_ < 30) {
      probeServer(nextIndex_++);
    }
    if (!probeRequests_.empty() || nextIndex_ < count) return;
  }
  for (CustomHttpRequest* request : std::exchange(probeRequests_, {})) request->abort();
  ++round_;
  if (round_ < 4) {
    nextIndex_ = roundSuccesses_ = 0;
    probeServers();
    return;
  }
  probing_ = false;
  if (totalSuccesses_ == 0) {
    fail(tr("Test servers did not respond"));
    return;
  }
  selectBestServer();
}

void Speedtest::probeServer(int index) {
  const QString host = result_->servers[index].host;
  CustomHttpRequest* request = createRequest(endpoints_.latencyTemplate.arg(host), 0);
  const auto start = std::chrono::steady_clock::now();
  const QString id = result_->servers[index].id;
  connect(request, &CustomHttpRequest::finished, this,
          [this, request, start, id, host](bool success) {
            request->deleteLater();
            const bool wasActive = std::erase(probeRequests_, request) > 0;
            if (!wasActive || state_ != FindBestServer) return;
            if (success && request->statusCode() == 200) {
              // A reply within the first millisecond counts as 1 ms: 0 stands for "not measured",
              // and a very near server must not read as one that never answered.
              const int d = std::max(1, static_cast<int>(steady_ms_since(start)));
              for (Server& server : result_->servers) {
                if (server.id != id) continue;
                if (server.lastLatency != 0)
                  server.jitterSamples.push_back(std::abs(d - server.lastLatency));
                if (server.latency == 0 || d < server.latency) server.latency = d;
                server.lastLatency = d;
                break;
              }
              ++roundSuccesses_;
              ++totalSuccesses_;
            } else {
              log_warning_format(boost::format("Requesting server \"%1%\" latency failed[%2%]") %
                                 host.toStdString() % request->statusCode());
            }
            probeServers();
          });
  if (request->start()) {
    probeRequests_.push_back(request);
  } else {
    request->deleteLater();
  }
}

QString Speedtest::serverText(const Server& server) const {
  QString distance;
  QTextStream(&distance) << server.distance;
  return QStringLiteral("#%1 %2 (%3) - %4 ms (%5 km)")
      .arg(server.id, server.name, server.country)
      .arg(server.latency)
      .arg(distance);
}

void Speedtest::selectBestServer() {
  QList<Server>& servers = result_->servers;
  std::stable_sort(servers.begin(), servers.end(), [](const Server& a, const Server& b) {
    if ((a.latency != 0) != (b.latency != 0)) return a.latency != 0;
    if (a.latency != b.latency) return a.latency < b.latency;
    return a.distance < b.distance;
  });
  result_->server = servers.first();
  const Server& best = result_->server;
  if (best.latency == 0) {
    fail(tr("Test servers did not respond"));
    return;
  }
  float jitter = 0;
  for (int j : best.jitterSamples) jitter += static_cast<float>(j);
  if (!best.jitterSamples.empty()) jitter /= static_cast<float>(best.jitterSamples.size());
  result_->serverJitter = jitter;
  log_info_format(boost::format("Selected server: %1% - jitter: %2% ms") %
                  serverText(best).toStdString() % static_cast<int>(jitter));
  emit bestServerFound(best);
  if (!bufferbloatEnabled_) {
    startDownloadPreTest();
    return;
  }
  const QStringList parts = best.host.split(QLatin1Char(':'));
  QString name = best.host;
  int port = 80;
  if (parts.size() == 2) {
    name = parts[0];
    port = parts[1].toInt();
  }
  serverPort_ = port;
  hostLookupId_ = QHostInfo::lookupHost(name, this, SLOT(onServerAddressResolved(QHostInfo)));
  log_info("Initializing bufferbloat test...");
  setState(BufferbloatPreTest);
}

void Speedtest::onServerAddressResolved(const QHostInfo& info) {
  if (info.lookupId() != hostLookupId_) return;  // aborted meanwhile
  hostLookupId_ = -1;
  if (state_ != BufferbloatPreTest) return;
  if (info.error() != QHostInfo::NoError || info.addresses().isEmpty()) {
    fail(tr("Could not resolve the test server address"));
    return;
  }
  QHostAddress chosen = info.addresses().first();
  if (!bindAddress().isNull()) {
    for (const QHostAddress& a : info.addresses()) {
      if (a.protocol() == bindAddress().protocol()) {
        chosen = a;
        break;
      }
    }
  }
  serverAddress_ = chosen;
  log_info_format(boost::format("Resolved test server address: %1% - %2%") %
                  chosen.toString().toStdString() % serverPort_);
  startBufferbloatBaseline();
}

// --- transfers ------------------------------------------------------------------------------

float Speedtest::requestBytes(int code) {
  const float ratio = static_cast<float>(code) / 350.f;
  return ratio * ratio * 245388.f;
}

int Speedtest::chooseRequestSize(float mbps, int streams, int durationSec) {
  const double bps = static_cast<double>(mbps) * 1'000'000.0;
  if (bps == 0) return 350;
  for (int code : {4000, 3500, 3000, 2000, 1500, 1000, 750, 500, 350}) {
    if (durationSec + 5 >= requestBytes(code) * streams * 8.0 / bps) return code;
  }
  return 350;
}

float Speedtest::tailMean(std::vector<float> values, float fraction, int dropTop, int skipFirst) {
  if (skipFirst > 0 && static_cast<std::size_t>(skipFirst) < values.size()) {
    values.erase(values.begin(), values.begin() + skipFirst);
  }
  if (values.empty() || fraction >= 1.f) return 0.f;
  std::sort(values.begin(), values.end());
  const int n = static_cast<int>(values.size());
  int lo = 0;
  int hi = n;
  if (n >= 8 && dropTop < n && fraction > 0) {
    lo = std::max(2, static_cast<int>(static_cast<float>(n - dropTop) * fraction));
    hi = n - dropTop;
  }
  float sum = 0;
  for (int i = lo; i < hi; ++i) sum += values[static_cast<std::size_t>(i)];
  return sum / static_cast<float>(hi - lo);
}

qint64 Speedtest::msSinceFirstByte() const {
  return transfer_ && transfer_->dataTransferred ? steady_ms_since(transfer_->firstByteTime) : 0;
}

void Speedtest::startPhaseTimer(void (Speedtest::*endAction)()) {
  stopPhaseTimer();
  phaseTimer_ = new QTimer(this);
  phaseTimer_->setSingleShot(true);
  connect(this, &DiagnosticTest::finished, phaseTimer_, &QTimer::stop);
  connect(phaseTimer_, &QTimer::timeout, this, [this, endAction] {
    phaseTimer_->deleteLater();
    phaseTimer_ = nullptr;
    abortStreams();
    if (sampleTimer_) {
      sampleTimer_->deleteLater();
      sampleTimer_ = nullptr;
    }
    (this->*endAction)();
  });
  phaseTimer_->start(transfer_->durationSec * 1000);
}

void Speedtest::stopPhaseTimer() {
  if (!phaseTimer_) return;
  phaseTimer_->stop();
  phaseTimer_->deleteLater();
  phaseTimer_ = nullptr;
}

void Speedtest::startSampleTimer() {
  sampleTimer_ = new QTimer(this);
  sampleTimer_->setInterval(100);
  connect(sampleTimer_, &QTimer::timeout, this, &Speedtest::takeSample);
  connect(this, &DiagnosticTest::finished, sampleTimer_, &QTimer::stop);
  sampleTimer_->start();
}

void Speedtest::startDownloadPreTest() {
  if (downloadDurationSec_ == 0) {
    log_info("Skipping download test");
    startUploadPreTest();
    return;
  }
  log_debug("Starting download pre-test");
  setState(DownloadPreTest);
  transfer_ = std::make_unique<TransferPhase>();
  requestSize_ = 750;
  transfer_->streams = 4;
  transfer_->durationSec = endpoints_.downloadPreTestSec;
  startDownloadPhase();
}

void Speedtest::startDownloadPhase() {
  for (int i = 0; i < transfer_->streams; ++i) addStream(false);
  startPhaseTimer(&Speedtest::onDownloadPhaseEnd);
}

void Speedtest::onDownloadPhaseEnd() { onPhaseEnd(false); }

void Speedtest::onUploadPhaseEnd() { onPhaseEnd(true); }

void Speedtest::addStream(bool upload) {
  SpeedtestWorker::Spec spec;
  spec.userAgent = userAgent_;
  spec.bindAddress = bindAddress();
  spec.upload = upload;
  spec.uploadLength = endpoints_.uploadBytes;
  spec.url = requestUrl(upload ? result_->server.url
                               : endpoints_.downloadTemplate.arg(result_->server.host)
                                     .arg(requestSize_)
                                     .arg(requestSize_));
  // Counted, not logged one by one: the phase's result says how many there were.
  ++transfer_->requests;
  auto* worker = new SpeedtestWorker(spec);
  const State creation = state_;
  transfer_->active.push_back(worker);
  std::erase_if(workers_, [](const QPointer<SpeedtestWorker>& w) { return w.isNull(); });
  workers_.emplace_back(worker);
  connect(worker, &SpeedtestWorker::transferred, this, [this, creation](qlonglong bytes) {
    if (state_ == creation && bytes > 0) addTransferredBytes(bytes);
  });
  connect(worker, &SpeedtestWorker::requestStarted, this, [this, worker](bool ok) {
    if (!ok) dropStream(worker);  // not replaced
  });
  connect(worker, &SpeedtestWorker::streamFinished, this,
          [this, worker, creation, upload](bool success, int status) {
            onStreamFinished(worker, creation, upload, success, status);
          });
  worker->start();
}

void Speedtest::dropStream(SpeedtestWorker* worker) {
  if (transfer_) std::erase(transfer_->active, worker);
}

void Speedtest::abortStreams() {
  if (!transfer_) return;
  for (SpeedtestWorker* worker : std::exchange(transfer_->active, {})) worker->abortRequest();
}

void Speedtest::onStreamFinished(SpeedtestWorker* worker, State creation, bool upload, bool success,
                                 int status) {
  if (!transfer_) {
    log_debug("Ignore already closed request");
    return;
  }
  if (std::erase(transfer_->active, worker) == 0) {
    log_debug("Ignore request not in active streams");
    return;
  }
  if (state_ != creation) return;
  if (!upload) {
    addStream(false);
    return;
  }
  if (success && status == 200) {
    addStream(true);
    return;
  }
  log_warning_format(boost::format("Upload stream closed[%1%]") % status);
  ++retryCount_;
  if (retryCount_ <= 2) {
    log_info("Retrying...");
    addStream(true);
    return;
  }
  if (transfer_->active.empty()) {
    log_warning("Upload finished with error, results may be partial");
    stopPhaseTimer();
    if (sampleTimer_) {
      sampleTimer_->deleteLater();
      sampleTimer_ = nullptr;
    }
    onPhaseEnd(true);
  }
}

void Speedtest::addTransferredBytes(qint64 bytes) {
  if (!transfer_) return;
  if (!transfer_->dataTransferred) {
    transfer_->firstByteTime = std::chrono::steady_clock::now();
    transfer_->dataTransferred = true;
  }
  transfer_->totalBytes += static_cast<double>(bytes);
  transfer_->bytesSinceSample += static_cast<double>(bytes);
}

void Speedtest::onPhaseEnd(bool upload) {
  if (!transfer_) return;
  if (upload) {
    if (state_ != UploadPreTest && state_ != UploadTest) return;
    retryCount_ = 0;
  }
  if (!transfer_->dataTransferred) {
    fail(upload ? tr("No data transferred during the upload test")
                : tr("No data transferred during the download test"));
    return;
  }
  abortStreams();
  if (upload) {
    if (state_ == UploadPreTest) {
      finishUploadPreTest();
    } else {
      finishUploadTest();
    }
  } else if (state_ == DownloadPreTest) {
    finishDownloadPreTest();
  } else if (state_ == DownloadTest) {
    finishDownloadTest();
  }
}

void Speedtest::takeSample() {
  if (!transfer_ || !transfer_->sampling) return;
  const auto now = std::chrono::steady_clock::now();
  const qint64 interval = std::max<qint64>(
      1, std::chrono::duration_cast<std::chrono::milliseconds>(now - transfer_->lastSampleTime)
             .count());
  const float sample =
      static_cast<float>(transfer_->bytesSinceSample * 0.008 / static_cast<double>(interval));
  transfer_->samples.push_back(sample);
  // Ten samples a second: the phase's result gives their count, not a line each.
  if (transfer_->dataTransferred && state_ != Done) {
    setCurrentMbps(speedOfSamples(transfer_->samples, 0));
  }
  const std::size_t active = transfer_->active.size();
  const std::size_t n = transfer_->samples.size();
  if (state_ == UploadTest && active >= 1 &&
      active < static_cast<std::size_t>(result_->config.maxUploadThreads) && n >= 15 &&
      (n - 15) % 5 == 0 && sample / static_cast<float>(active) > 25.f) {
    log_debug_format(boost::format("  [scale] adding upload stream (%1% -> %2%, %3% Mbps/stream)") %
                     active % (active + 1) %
                     one_decimal(sample / static_cast<float>(active)).toStdString());
    addStream(true);
  }
  transfer_->lastSampleTime = now;
  transfer_->bytesSinceSample = 0;
}

float Speedtest::currentSpeed(qint64 elapsedMs, int skipSamples) {
  log_debug_format(boost::format("Raw test speed: %1%") %
                   (transfer_->totalBytes * 0.008 / static_cast<double>(elapsedMs + 1)));
  return speedOfSamples(transfer_->samples, skipSamples);
}

float Speedtest::speedOfSamples(const std::vector<float>& samples, int skipFirst) {
  return tailMean(samples, 0.1f, 5, skipFirst);
}

void Speedtest::logTestResult(const char* title, qint64 ms, float speed, float volume,
                              const TransferPhase& phase) {
  if (log_threshold >= static_cast<int>(LogLevel::Debug)) {
    log_debug(title);
    log_debug_format(boost::format("  duration: %1% ms") % ms);
    log_debug_format(boost::format("  speed: %1% mbps") % one_decimal(speed).toStdString());
    log_debug_format(boost::format("  volume: %1% MB") %
                     one_decimal(static_cast<double>(volume) / 1048576.0).toStdString());
    log_debug_format(boost::format("  requests: %1%, samples: %2%") % phase.requests %
                     phase.samples.size());
  } else {
    log_info_format(boost::format("%1% mbps") % one_decimal(speed).toStdString());
  }
}

void Speedtest::finishDownloadPreTest() {
  const qint64 ms = msSinceFirstByte();
  if (ms <= 0) {
    fail(tr("The download pre-test failed"));
    return;
  }
  const float speed = static_cast<float>(transfer_->totalBytes * 0.008 / static_cast<double>(ms));
  log_debug("Download pre-test result:");
  log_debug_format(boost::format("  duration: %1% ms") % ms);
  log_debug_format(boost::format("  speed: %1% mbps") % speed);
  log_debug_format(boost::format("  requests: %1%") % transfer_->requests);
  result_->downloadVolume += static_cast<float>(transfer_->totalBytes);
  transfer_ = std::make_unique<TransferPhase>();
  transfer_->streams = speed >= 4 ? 4 : speed >= 1 ? 2 : 1;
  requestSize_ = chooseRequestSize(speed, transfer_->streams, downloadDurationSec_);
  transfer_->sampling = true;
  transfer_->lastSampleTime = std::chrono::steady_clock::now();
  transfer_->durationSec = downloadDurationSec_;
  startSampleTimer();
  log_info("Testing download speed...");
  log_debug_format(boost::format("Download streams: %1%, size %2% (%3% MiB)") % transfer_->streams %
                   requestSize_ %
                   one_decimal(requestBytes(requestSize_) / 1048576.0).toStdString());
  setState(DownloadTest);
  if (bufferbloat_) startLatencyPings(true);
  startDownloadPhase();
}

void Speedtest::finishDownloadTest() {
  if (bufferbloat_) {
    stopLatencyPings();
    bufferbloat_->downloadLatency = static_cast<int>(tailMean(bufferbloat_->rtts, 0.8f, 0, 0));
    bufferbloat_->downloadJitter = tailMean(bufferbloat_->jitters, 0.8f, 0, 0);
  }
  const qint64 ms = msSinceFirstByte();
  const float speed = currentSpeed(ms, 0);
  result_->downloadSpeed = speed;
  result_->downloadVolume += static_cast<float>(transfer_->totalBytes);
  result_->downloadSamples = transfer_->samples;
  logTestResult("Download test result:", ms, speed, result_->downloadVolume, *transfer_);
  emit downloadSpeedMeasured(speed);
  transfer_.reset();
  startUploadPreTest();
}

void Speedtest::startUploadPreTest() {
  if (uploadDurationSec_ == 0) {
    log_info("Skipping upload test");
    setState(Done);
    stopPhaseTimer();
    emit finished(result_.get());
    return;
  }
  log_debug("Starting upload pre-test");
  setState(UploadPreTest);
  log_debug("Upload URL: " + result_->server.url.toStdString());
  transfer_ = std::make_unique<TransferPhase>();
  transfer_->streams = std::min(result_->config.uploadThreads, 2);
  transfer_->durationSec = endpoints_.uploadPreTestSec;
  startUploadPhase();
}

void Speedtest::startUploadPhase() {
  const State creation = state_;
  for (int i = 0; i < transfer_->streams; ++i) {
    QTimer::singleShot(0, this, [this, creation] {
      if (transfer_ && state_ == creation) addStream(true);
    });
  }
  startPhaseTimer(&Speedtest::onUploadPhaseEnd);
}

void Speedtest::finishUploadPreTest() {
  const qint64 ms = msSinceFirstByte();
  if (ms <= 0) {
    fail(tr("The upload pre-test failed"));
    return;
  }
  const float speed = static_cast<float>(transfer_->totalBytes * 0.008 / static_cast<double>(ms));
  log_debug("Upload pre-test result:");
  log_debug_format(boost::format("  duration: %1% ms") % ms);
  log_debug_format(boost::format("  speed: %1% mbps") % speed);
  log_debug_format(boost::format("  requests: %1%") % transfer_->requests);
  result_->uploadVolume += static_cast<float>(transfer_->totalBytes);
  transfer_ = std::make_unique<TransferPhase>();
  transfer_->streams = std::clamp(static_cast<int>(std::ceil(speed / 5.f)), 2, 16);
  transfer_->sampling = true;
  transfer_->lastSampleTime = std::chrono::steady_clock::now();
  transfer_->durationSec = uploadDurationSec_;
  startSampleTimer();
  log_info("Testing upload speed...");
  log_debug_format(boost::format("Upload streams: %1%") % transfer_->streams);
  setState(UploadTest);
  if (bufferbloat_) startLatencyPings(true);
  startUploadPhase();
}

void Speedtest::finishUploadTest() {
  if (bufferbloat_) {
    stopLatencyPings();
    bufferbloat_->uploadLatency = static_cast<int>(tailMean(bufferbloat_->rtts, 0.8f, 0, 0));
    bufferbloat_->uploadJitter = tailMean(bufferbloat_->jitters, 0.8f, 0, 0);
  }
  const qint64 ms = msSinceFirstByte();
  const float speed = currentSpeed(ms, ms > 5000 ? 10 : 0);
  result_->uploadSpeed = speed;
  result_->uploadVolume += static_cast<float>(transfer_->totalBytes);
  result_->uploadSamples = transfer_->samples;
  logTestResult("Upload test result:", ms, speed, result_->uploadVolume, *transfer_);
  emit uploadSpeedMeasured(speed);
  setState(Done);
  if (bufferbloat_) {
    const BufferbloatProbe& b = *bufferbloat_;
    result_->grade = bufferbloatGrade(b.baselineLatency, b.downloadLatency, b.uploadLatency);
    result_->hasBufferbloat = true;
    result_->noloadRtt = b.baselineLatency;
    result_->downloadRtt = b.downloadLatency;
    result_->uploadRtt = b.uploadLatency;
    result_->noloadJitter = b.baselineJitter;
    result_->downloadJitter = b.downloadJitter;
    result_->uploadJitter = b.uploadJitter;
    const std::string grade = result_->grade.isEmpty() ? "-" : result_->grade.toStdString();
    if (log_threshold >= static_cast<int>(LogLevel::Debug)) {
      const auto increase = [&](int latency, float jitter, const char* line) {
        log_debug_format(boost::format(line) % std::max(0, latency - b.baselineLatency) %
                         one_decimal(std::max(0.f, jitter - b.baselineJitter)).toStdString());
      };
      log_debug("Bufferbloat test result:");
      log_debug("  grade: " + grade);
      increase(b.downloadLatency, b.downloadJitter, "  download: +%1% ms (jitter +%2% ms)");
      increase(b.uploadLatency, b.uploadJitter, "  upload: +%1% ms (jitter +%2% ms)");
    } else {
      log_info("Bufferbloat grade: " + grade);
    }
  }
  transfer_.reset();
  emit finished(result_.get());
}

void Speedtest::onStop() { abortStreams(); }

// --- latency under load ---------------------------------------------------------------------

void Speedtest::startBufferbloatBaseline() {
  bufferbloat_ = std::make_unique<BufferbloatProbe>();
  startLatencyPings(true);
  auto* baseline = new QTimer(this);
  baseline->setSingleShot(true);
  connect(this, &DiagnosticTest::finished, baseline, &QTimer::stop);
  connect(baseline, &QTimer::timeout, this, [this, baseline] {
    baseline->deleteLater();
    endBufferbloatBaseline();
  });
  baseline->start(endpoints_.baselineMs);
}

void Speedtest::startLatencyPings(bool fresh) {
  BufferbloatProbe& b = *bufferbloat_;
  // Each figure stands for its own phase: the samples start afresh (the first jitter of a
  // phase does not compare with the last ping of the phase before).
  if (fresh) {
    b.rtts.clear();
    b.jitters.clear();
  }
  if (!b.pingTimer) {
    b.pingTimer = new QTimer(this);
    b.pingTimer->setSingleShot(true);
    b.pingTimer->setInterval(100);
    connect(this, &DiagnosticTest::finished, b.pingTimer, &QTimer::stop);
    connect(b.pingTimer, &QTimer::timeout, this, [this] {
      if (bufferbloat_ && bufferbloat_->active) bufferbloat_->pinger->ping(serverAddress_, 500ms);
    });
  }
  if (!b.pinger) {
    const auto port = static_cast<uint16_t>(std::clamp(serverPort_, 0, 65535));
    b.pinger =
        latencyPingerFactory_ ? latencyPingerFactory_(port, this) : new TcpPinger(port, this);
    b.pinger->bindAddress = bindAddress();
    connect(b.pinger, &Pinger::success, this, [this](int rtt, int) { onLatencyPing(rtt); });
    connect(b.pinger, &Pinger::failed, this, [this] {
      if (bufferbloat_ && bufferbloat_->active && !isStopped()) bufferbloat_->pingTimer->start();
    });
  }
  b.active = true;
  b.pinger->ping(serverAddress_, 500ms);
}

void Speedtest::stopLatencyPings() {
  if (!bufferbloat_) return;
  bufferbloat_->active = false;
  if (bufferbloat_->pingTimer) bufferbloat_->pingTimer->stop();
}

void Speedtest::onLatencyPing(int rtt) {
  if (!bufferbloat_ || !bufferbloat_->active || isStopped()) return;
  BufferbloatProbe& b = *bufferbloat_;
  // A connect within the first millisecond counts as 1 ms: 0 would read as "no latency measured"
  // and leave a fast idle link without a grade.
  rtt = std::max(1, rtt);
  if (!b.rtts.empty()) b.jitters.push_back(std::abs(static_cast<float>(rtt) - b.rtts.back()));
  b.rtts.push_back(static_cast<float>(rtt));
  b.pingTimer->start();
}

void Speedtest::endBufferbloatBaseline() {
  if (state_ != BufferbloatPreTest) return;
  stopLatencyPings();
  BufferbloatProbe& b = *bufferbloat_;
  b.baselineLatency = static_cast<int>(tailMean(b.rtts, 0.8f, 0, 0));
  b.baselineJitter = tailMean(b.jitters, 0.8f, 0, 0);
  log_debug_format(boost::format("Bufferbloat baseline: latency: %1% ms, jitter: %2%") %
                   b.baselineLatency % one_decimal(b.baselineJitter).toStdString());
  startDownloadPreTest();
}

QString Speedtest::bufferbloatGrade(int baseline, int download, int upload) {
  if (baseline <= 0 || download <= 0 || upload <= 0) {
    log_debug("Invalid bufferbloat latencies");
    return {};
  }
  if (upload < baseline && baseline >= 2 * upload) {
    log_debug("Invalid bufferbloat upload latency");
    return {};
  }
  if (download < baseline && baseline >= 2 * download) {
    log_debug("Invalid bufferbloat download latency");
    return {};
  }
  const int increase = std::max(upload - baseline, download - baseline);
  if (increase < 5) return QStringLiteral("A+");
  if (increase < 30) return QStringLiteral("A");
  if (increase < 60) return QStringLiteral("B");
  if (increase < 200) return QStringLiteral("C");
  if (increase < 400) return QStringLiteral("D");
  return QStringLiteral("F");
}

QJsonObject Speedtest::Result::toJson() const {
  const auto list = [](const std::vector<float>& values) {
    QJsonArray array;
    for (float v : values) array.append(static_cast<double>(v));
    return array;
  };
  QJsonObject json;
  json["serverName"] = server.name;
  json["serverCountry"] = server.country;
  json["serverDistance"] = server.distance;
  json["downloadSpeed"] = static_cast<double>(downloadSpeed);
  json["downloadVolume"] = static_cast<double>(downloadVolume) / 1048576.0;
  json["downloadSamples"] = list(downloadSamples);
  json["uploadSpeed"] = static_cast<double>(uploadSpeed);
  json["uploadVolume"] = static_cast<double>(uploadVolume) / 1048576.0;
  json["uploadSamples"] = list(uploadSamples);
  if (hasBufferbloat) {
    json["bufferbloat"] = QJsonObject{{"grade", grade},
                                      {"noloadRtt", noloadRtt},
                                      {"noloadJitter", static_cast<double>(noloadJitter)},
                                      {"downloadRtt", downloadRtt},
                                      {"downloadJitter", static_cast<double>(downloadJitter)},
                                      {"uploadRtt", uploadRtt},
                                      {"uploadJitter", static_cast<double>(uploadJitter)}};
  }
  return json;
}
