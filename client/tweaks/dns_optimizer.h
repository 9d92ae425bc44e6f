#pragma once

#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/common/service_hooks.h"
#include "client/dns/dns_providers.h"
#include "client/dns/dns_server.h"
#include "client/netbase/ip_prefix_set.h"
#include "client/platform/adapter_dns.h"
#include "client/settings/disk_storage.h"
#include "client/tweaks/adapter_dns_settings.h"

class DnsPinger;
class QHostAddress;
class QJsonObject;

// Ranks the public DNS providers and the system's own servers ("Windows") by the response time a
// three-second test measures, tells which of them the adapters use, switches every active adapter
// to a chosen provider and returns the adapters to what they had. GUI thread.
//
// Every switch keeps what each adapter had before the first switch (its static servers, or that
// it took them automatically) in the settings, and `resetWindowsDefault` gives each adapter that
// back; a switch that an adapter did not take (read back afterwards) is not counted as done.
//
// A switch or a reset may wait for the user: the system can ask for an administrator's password
// before it changes the servers. The adapters are changed, and the resolver's cache then cleared,
// on a worker of the thread pool, one change at a time, while `changeRunning` tells the page; the
// outcome comes back to the GUI thread, and a refused change says why in `changeRefusal`. The
// destructor waits for the change: the program's end calls the system's waits off first.
//
// Reading the adapters' settings waits for the system too (each adapter's answer may take
// seconds): every read runs on a worker while `reading` tells the page, and what it found
// (whether the servers can be changed, the active adapters, their servers) comes back to the GUI
// thread. Construction starts the first read and returns: until it has answered, the current
// server is the "Windows" entry with no addresses, which the page does not show, and `available`
// and `changeable` keep their initial true. The first answer sends nothing through the relay of
// `in_use_changed`; later changes do. A read that could not tell an adapter's servers says why
// in `readRefusal`.
class DnsOptimizer : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool available READ available NOTIFY availableChanged)
  Q_PROPERTY(bool changeable READ changeable NOTIFY changeableChanged)
  Q_PROPERTY(DnsServer* currentServer READ currentServer NOTIFY currentServerChanged)
  Q_PROPERTY(QList<DnsServer*> servers READ servers NOTIFY serversChanged)
  Q_PROPERTY(bool testRunning READ testRunning NOTIFY testRunningChanged)
  Q_PROPERTY(uint testTimestamp READ testTimestamp NOTIFY testTimestampChanged)
  Q_PROPERTY(bool optimizedServerInUse READ optimizedServerInUse NOTIFY optimizedServerInUseChanged)
  Q_PROPERTY(bool changeRunning READ changeRunning NOTIFY changeRunningChanged)
  Q_PROPERTY(QString changeRefusal READ changeRefusal NOTIFY changeRefusalChanged)
  Q_PROPERTY(bool reading READ reading NOTIFY readingChanged)
  Q_PROPERTY(QString readRefusal READ readRefusal NOTIFY readRefusalChanged)

 public:
  // What the optimizer uses of the program.
  struct Environment {
    AdapterDns* adapters = nullptr;
    DiskStorage::DnsOptimizer* settings = nullptr;
    // Clears the system's resolver cache, on the worker of a change that an adapter took: it may
    // wait for the system.
    std::function<void()> flush_dns_cache;
    // The relay of optimizedServerInUseChanged to the DNS override.
    std::function<void(bool in_use)> in_use_changed;
    // The providers ranked; the built-in table unless a test points them elsewhere.
    std::vector<DnsProvider> providers;
    // The port the test queries go to.
    uint16_t dns_port = 53;
    // The hooks above, for the check of the one who gives them.
    ServiceHooks hooks() const {
      return {{"adapters", adapters != nullptr},
              {"settings", settings != nullptr},
              {"flush_dns_cache", bool(flush_dns_cache)},
              {"in_use_changed", bool(in_use_changed)}};
    }
  };
  explicit DnsOptimizer(Environment environment, QObject* parent = nullptr);
  ~DnsOptimizer() override;

  // Whether an active adapter uses one of the providers' servers now, as a new optimizer would
  // find once its first read has answered. Reads on the calling thread, which waits for the
  // system's answers.
  static bool serverInUse(const Environment& environment);

  // Whether it can be used: this system changes the adapters' servers, and an active IPv4
  // adapter exists.
  bool available() const { return available_; }
  // Whether this system changes the adapters' servers at all (on Linux: systemd-resolved runs).
  bool changeable() const { return changeable_; }
  DnsServer* currentServer() const { return currentServer_; }
  QList<DnsServer*> servers() const { return servers_; }
  bool testRunning() const { return testRunning_; }
  uint testTimestamp() const { return testTimestamp_; }
  bool optimizedServerInUse() const { return optimizedServerInUse_; }
  // A switch or reset is under way (it may wait for the user's password).
  bool changeRunning() const { return changeRunning_; }
  // Why the last switch or reset changed no adapter, or could not begin, in words for the user;
  // empty when it went through or the system gave no reason.
  QString changeRefusal() const { return changeRefusal_; }
  // A read of the adapters' settings is under way.
  bool reading() const { return reading_; }
  // Why the last read could not tell the servers of an active adapter (or which adapters are
  // active), in words for the user; empty when it could.
  QString readRefusal() const { return readRefusal_; }
  // The entry that stands for the system's own servers.
  DnsServer* windowsServer() const { return windowsServer_; }
  // Every entry: the providers in table order, the "Windows" entry last.
  QList<DnsServer*> entries() const;

  // True when the test has begun: it measures once a read of the adapters has answered.
  Q_INVOKABLE bool startTest();
  Q_INVOKABLE void stopTest();
  // False, with its reason in `changeRefusal`, when no entry has the index, another change or a
  // read runs, or nothing here changes the servers; the outcome follows as serverChanged,
  // serverUnchanged or serverChangeError.
  Q_INVOKABLE bool setServer(int index);
  // True when the reset has begun; its outcome follows as resetFinished. False, with its reason
  // in `changeRefusal`, where it cannot begin (no active adapter, as for setServer).
  Q_INVOKABLE bool resetWindowsDefault();
  // Reads the adapters again; `available` and `changeable` follow its answer.
  Q_INVOKABLE void recheckAvailability();

  static constexpr std::chrono::milliseconds kRoundInterval{200};
  static constexpr std::chrono::milliseconds kTestLength{3000};
  static constexpr std::chrono::milliseconds kQueryTimeout{201};

 signals:
  void availableChanged(bool value);
  void changeableChanged(bool value);
  void serversChanged(QList<DnsServer*> value);
  void testRunningChanged(bool value);
  void testTimestampChanged(uint value);
  void optimizedServerInUseChanged(bool value);
  void testFinished(bool success);
  void serverChanged(QString serverName, bool isFastest);
  void serverUnchanged(QString serverName, bool isFastest);
  void serverChangeError(QString serverName);
  void currentServerChanged(DnsServer* server);
  // Some active adapters did not take the chosen servers (named by their adapter names); follows
  // serverChanged when the others did.
  void serverChangeIncomplete(QString serverName, QStringList adapters);
  void changeRunningChanged(bool value);
  void changeRefusalChanged(QString value);
  // A reset has ended: at least one adapter got back what it had (success), or none did.
  void resetFinished(bool success);
  void readingChanged(bool value);
  void readRefusalChanged(QString value);

 private:
  struct ServerProbe {
    DnsServer* server = nullptr;
    uint32_t sentCount = 0;
    uint32_t replyCount = 0;
    uint32_t rttSumMs = 0;
  };

  // What one read of the adapters found; made on a worker.
  struct AdapterReading {
    bool changeable = false;
    // The active adapters could be determined.
    bool listed = false;
    std::vector<ActiveDnsAdapter> adapters;
    // Each adapter's settings, in the order of `adapters`; empty where they could not be read.
    std::vector<std::optional<InterfaceDnsConfig>> configs;
    // The system's error code of the first adapter whose settings could not be read.
    uint32_t error = 0;
    // Read only when asked for.
    std::optional<std::pair<std::string, std::string>> system_servers;
  };

  static bool isWindowsServer(const DnsServer* server);
  // Reads on the calling thread (a worker, or a caller that may wait).
  static AdapterReading readAdapters(AdapterDns& adapters, bool with_system_servers);
  // The first provider whose two addresses an active adapter has as its static servers.
  static std::optional<std::size_t> providerInUse(const std::vector<DnsProvider>& providers,
                                                  const AdapterReading& reading);
  // Reads on a worker, then `then` (may be empty) on the GUI thread, while `reading` says so.
  // Reads run one at a time, and never while a change runs: one asked meanwhile is served by the
  // next read, which answers every request waiting for it.
  void startRead(bool with_system_servers, std::function<void(const AdapterReading&)> then);
  void runNextRead();
  void setReading(bool value);
  // Takes what a read found: whether the servers can be changed, the adapters there are, and the
  // server in use.
  void applyReading(const AdapterReading& reading);
  void setReadRefusal(const AdapterReading& reading);
  void setChangeable(bool value);
  void connectRelay();
  void initServers();
  // After the first read's answer: while a provider is in use, the "Windows" entry shows the
  // system's servers stored at the switch to it.
  void settleFirstRead();
  void updateCurrentServer(const AdapterReading& reading);
  void setCurrentServer(DnsServer* server);
  void setOptimizedServerInUse(bool value);
  void refreshWindowsServer(const AdapterReading& reading);
  // Once the read a test asked for has answered: the "Windows" entry and the server in use as
  // the test finds them, then (unless the test was stopped meanwhile) its measurement.
  void refreshForTest(const AdapterReading& reading);
  void beginMeasuring();
  void updateWindowsUsesLocalDns();
  void sendQueryRound();
  void onDnsReply(const QHostAddress& server, bool hasIpRecords, int rtt);
  void finishTest();
  void updateServers();
  void setAvailable(bool value);
  void setTestRunning(bool value);
  // What one change of the adapters asks for and how it went.
  struct AdapterChange {
    AdapterDns::Adapter adapter;
    bool automatic = true;
    std::string servers;
  };
  struct ChangeOutcome {
    bool taken = false;
    QStringList failedNames;
    QStringList takenIds;
    // The system's error code of the first refusal.
    uint32_t error = 0;
    // The adapters as they are after the change, read by the change's worker.
    AdapterReading after;
  };
  // Applies the changes on the calling thread (a worker); with `verify`, a change counts only
  // when the adapter reads back what was set.
  static ChangeOutcome applyChanges(AdapterDns& adapters, const std::vector<AdapterChange>& changes,
                                    bool verify);
  // Each active adapter's settings before the first switch away from them, once; any thread.
  static void rememberAdaptersBefore(AdapterDns& adapters, DiskStorage::DnsOptimizer* settings);
  // Runs `job` on a worker, then `done` with its outcome on the GUI thread.
  void runChange(std::function<ChangeOutcome()> job,
                 std::function<void(const ChangeOutcome&)> done);
  void finishServerChange(DnsServer* entry, const ChangeOutcome& outcome);
  void finishReset(const QJsonObject& before, const ChangeOutcome& outcome);
  // The reason for the user of a change the system refused with `error`; empty where it gave
  // none.
  static QString refusalText(uint32_t error);
  static QString noAdapterReason();
  QString busyReason() const;
  void setChangeRefusal(const QString& text);
  // A switch or reset refused before it begins: its reason replaces the last one. False.
  bool refuseChange(const QString& reason);

  Environment env_;
  bool available_ = true;
  bool changeable_ = true;
  QList<DnsServer*> servers_;
  bool testRunning_ = false;
  uint testTimestamp_ = 0;
  bool optimizedServerInUse_ = false;
  DnsPinger* pinger_ = nullptr;
  std::vector<ServerProbe> probes_;
  bool windowsServerFollowsSystem_ = true;
  DnsServer* windowsServer_ = nullptr;
  DnsServer* currentServer_ = nullptr;
  IpPrefixSet localRanges_;
  bool windowsUsesLocalDns_ = false;
  bool changeRunning_ = false;
  QString changeRefusal_;
  QFuture<void> changeJob_;
  struct ReadRequest {
    bool with_system_servers = false;
    std::function<void(const AdapterReading&)> then;
  };
  bool reading_ = false;
  // The first read has answered.
  bool settled_ = false;
  std::vector<ReadRequest> readRequests_;
  bool readJobRunning_ = false;
  QFuture<void> readJob_;
  QString readRefusal_;
  // Raised by every test start: a read that answers for an older one starts no measurement.
  uint64_t tests_ = 0;
};
