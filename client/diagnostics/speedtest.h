#pragma once

#include <QHostAddress>
#include <QHostInfo>
#include <QList>
#include <QMetaType>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUrl>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "client/diagnostics/diagnostic_test.h"

class CustomHttpRequest;
class Pinger;
class QTimer;
class SpeedtestWorker;

// Measures download and upload throughput against the test servers a server-list service names
// and, on request, the latency under load with a grade: configuration, two server lists, four
// latency rounds to choose a server, an optional idle-latency baseline, a download pre-test and
// test, an upload pre-test and test. Transfer streams run on threads of their own; the rest on
// the test's thread (the GUI thread).
class Speedtest : public DiagnosticTest {
  Q_OBJECT
  Q_PROPERTY(State state READ state NOTIFY stateChanged)
  Q_PROPERTY(float currentMbps READ currentMbps NOTIFY currentMbpsChanged)

 public:
  enum State {
    Ready = 0,
    FetchConfig = 1,
    FetchServers = 2,
    FindBestServer = 3,
    BufferbloatPreTest = 4,
    DownloadPreTest = 5,
    DownloadTest = 6,
    UploadPreTest = 7,
    UploadTest = 8,
    Done = 9,
  };
  Q_ENUM(State)

  struct Config {
    QString ip;
    QString isp;
    double lat = 0;
    double lon = 0;
    int uploadThreads = 2;
    int maxUploadThreads = 32;
    QSet<QString> ignoreIds;
  };

  struct Server {
    QString id;
    QString host;
    QString name;
    QString url;
    QString country;
    double lat = 0;
    double lon = 0;
    double distance = 0;
    int latency = 0;
    int lastLatency = 0;
    std::vector<int> jitterSamples;
  };

  class Result : public DiagnosticTest::Result {
   public:
    QJsonObject toJson() const override;

    float downloadSpeed = 0;
    float uploadSpeed = 0;
    float downloadVolume = 0;
    float uploadVolume = 0;
    std::vector<float> downloadSamples;
    std::vector<float> uploadSamples;
    QString grade;
    int noloadRtt = 0;
    int downloadRtt = 0;
    int uploadRtt = 0;
    float noloadJitter = 0;
    float downloadJitter = 0;
    float uploadJitter = 0;
    bool hasBufferbloat = false;
    Config config;
    QList<Server> servers;
    Server server;
    float serverJitter = 0;
  };

  // The service's addresses and the run's fixed texts. The defaults are the program's; tests
  // point them at local peers.
  struct Endpoints {
    QString configUrl;
    QString serverListUrls[2];
    // "%1": a server's host text.
    QString latencyTemplate;
    // "%1": the server's host text, "%2" and "%3": the size code.
    QString downloadTemplate;
    // "%1" and "%2": random numbers.
    QString userAgentTemplate;
    QString excludedHostPrefix;
    QString ignoreIdsElement;
    // Servers whose host, URL or address is not a public unicast address are refused unless
    // this is set (tests that run against loopback and namespace peers set it).
    bool allowPrivateTargets = false;
    // Phase lengths (the program's are 2, 12, 3, 12 s and 5 s of baseline).
    int downloadPreTestSec = 2;
    int testSec = 12;
    int uploadPreTestSec = 3;
    int baselineMs = 5000;
    qint64 uploadBytes = 25'000'000;
  };
  static Endpoints defaultEndpoints();

  Speedtest(bool testDl, bool testUl, bool bufferbloat, QObject* parent = nullptr,
            Endpoints endpoints = defaultEndpoints());
  ~Speedtest() override;

  void setEndpoints(const Endpoints& endpoints);
  // Makes the pinger of the latency under load (a TCP pinger to the test server's port unless
  // set; tests script the latencies).
  using LatencyPingerFactory = std::function<Pinger*(uint16_t port, QObject* parent)>;
  void setLatencyPingerFactory(LatencyPingerFactory factory) {
    latencyPingerFactory_ = std::move(factory);
  }
  const Endpoints& endpoints() const { return endpoints_; }
  State state() const { return state_; }
  float currentMbps() const { return currentMbps_; }
  const Result* partialResult() const { return result_.get(); }

  // Helpers of the measurement, public for their tests.
  static bool parseConfig(const QByteArray& body, const QString& ignoreIdsElement, Config& config);
  static QList<Server> parseServers(const QByteArray& body, const Config& config,
                                    const QString& excludedHostPrefix);
  static double distanceKm(double lat1, double lon1, double lat2, double lon2);
  static float requestBytes(int code);
  static int chooseRequestSize(float mbps, int streams, int durationSec);
  // Mean of the sorted values from `skipFirst` on, without the `dropTop` highest and the lowest
  // `fraction` (at least two) of the rest when there are at least eight; the plain mean of fewer.
  static float tailMean(std::vector<float> values, float fraction, int dropTop, int skipFirst);
  // The speed a test phase reports from its 100 ms samples (Mbit/s): the five highest and the
  // lowest tenth of the rest (at least two) left out, the first `skipFirst` samples too.
  static float speedOfSamples(const std::vector<float>& samples, int skipFirst);
  static QString bufferbloatGrade(int baseline, int download, int upload);
  // Whether a server's host text or URL may be measured: http or https, and (unless private
  // targets are allowed) a public unicast address when it is a literal.
  static bool isAllowedTarget(const QUrl& url, bool allowPrivate);

 signals:
  void stateChanged(Speedtest::State value);
  void currentMbpsChanged(float value);
  void configRetrieved(const Speedtest::Config& config);
  void bestServerFound(const Speedtest::Server& server);
  void downloadSpeedMeasured(float mbps);
  void uploadSpeedMeasured(float mbps);

 protected:
  void onStart() override;
  void onStop() override;
  DiagnosticTest::Result* result() override { return result_.get(); }

 private slots:
  // The test server's address. The lookup names this slot: the form that allocates nothing of its
  // own, so that an aborted lookup leaves nothing behind.
  void onServerAddressResolved(const QHostInfo& info);

 private:
  struct TransferPhase {
    int streams = 0;
    // The requests the phase made: a short request ends and is replaced many times a second.
    int requests = 0;
    int durationSec = 0;
    double totalBytes = 0;
    double bytesSinceSample = 0;
    std::vector<SpeedtestWorker*> active;
    std::chrono::steady_clock::time_point firstByteTime;
    bool dataTransferred = false;
    std::chrono::steady_clock::time_point lastSampleTime;
    bool sampling = false;
    std::vector<float> samples;
  };
  struct BufferbloatProbe {
    bool active = false;
    Pinger* pinger = nullptr;
    QTimer* pingTimer = nullptr;
    std::vector<float> rtts;
    std::vector<float> jitters;
    int baselineLatency = 0;
    int downloadLatency = 0;
    int uploadLatency = 0;
    float baselineJitter = 0;
    float downloadJitter = 0;
    float uploadJitter = 0;
  };

  void setState(State state);
  void setCurrentMbps(float value);
  void fail(const QString& text);
  // `url` with the query item "x=N" that makes every request of the run a URL of its own.
  QUrl requestUrl(const QString& url);
  CustomHttpRequest* createRequest(const QString& url, int timeoutMs);
  void fetchConfig();
  void onConfigReply(CustomHttpRequest* request, bool success);
  void fetchServers();
  void onServersReply(CustomHttpRequest* request, bool success);
  void probeServers();
  void probeServer(int index);
  void selectBestServer();
  // Transfers.
  void startDownloadPreTest();
  void startDownloadPhase();
  void finishDownloadPreTest();
  void finishDownloadTest();
  void startUploadPreTest();
  void startUploadPhase();
  void finishUploadPreTest();
  void finishUploadTest();
  void onDownloadPhaseEnd();
  void onUploadPhaseEnd();
  void onPhaseEnd(bool upload);
  void addStream(bool upload);
  void onStreamFinished(SpeedtestWorker* worker, State creationState, bool upload, bool success,
                        int status);
  void dropStream(SpeedtestWorker* worker);
  void abortStreams();
  void addTransferredBytes(qint64 bytes);
  void startPhaseTimer(void (Speedtest::*endAction)());
  void stopPhaseTimer();
  void startSampleTimer();
  void takeSample();
  float currentSpeed(qint64 elapsedMs, int skipSamples);
  // The Debug block of a finished test phase (the Info line of its speed below Debug).
  static void logTestResult(const char* title, qint64 ms, float speed, float volume,
                            const TransferPhase& phase);
  qint64 msSinceFirstByte() const;
  // Latency under load.
  void startBufferbloatBaseline();
  void startLatencyPings(bool fresh);
  void stopLatencyPings();
  void onLatencyPing(int rtt);
  void endBufferbloatBaseline();
  QString serverText(const Server& server) const;

  Endpoints endpoints_;
  State state_ = Ready;
  float currentMbps_ = 0;
  int uploadDurationSec_;
  int downloadDurationSec_;
  bool bufferbloatEnabled_;
  QByteArray userAgent_;
  std::unique_ptr<Result> result_;
  QTimer* sampleTimer_ = nullptr;
  QTimer* phaseTimer_ = nullptr;
  QHostAddress serverAddress_;
  int serverPort_ = 80;
  int retryCount_ = 0;
  int serverListIndex_ = 0;
  int requestSize_ = 750;
  int hostLookupId_ = -1;
  qint64 lastRequestStamp_ = 0;
  // Server selection.
  bool probing_ = false;
  int nextIndex_ = 0;
  int roundSuccesses_ = 0;
  int round_ = 0;
  int totalSuccesses_ = 0;
  std::vector<CustomHttpRequest*> probeRequests_;
  std::unique_ptr<TransferPhase> transfer_;
  // Every stream's worker that has not deleted itself yet: the test waits for them and deletes
  // them when it goes, so that none outlives it (they delete themselves from its event loop,
  // which may not turn again).
  std::vector<QPointer<SpeedtestWorker>> workers_;
  std::unique_ptr<BufferbloatProbe> bufferbloat_;
  LatencyPingerFactory latencyPingerFactory_;
};

Q_DECLARE_METATYPE(Speedtest::Config)
Q_DECLARE_METATYPE(Speedtest::Server)
