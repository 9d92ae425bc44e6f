#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <chrono>
#include <mutex>
#include <optional>
#include <vector>

class CommandCancel;
class CommandRunner;
struct CommandResult;
class NetworkTables;

// What keeps the order of the network interfaces, and what gives it back. The order is the metric
// of each interface's default routes (NetworkTables), which stays when the program ends; where
// NetworkManager manages the interface, the order also goes into the connection profile active on
// it ("ipv4.route-metric" and "ipv6.route-metric", through nmcli), which keeps it when the
// computer or the connection restarts. Elsewhere nothing keeps it past the routes' own life.
//
// What the order changed (the interfaces it took, each profile's own values) is kept in a file of
// the program's data folder, so that the network reset of a later run still gives it back. Any
// thread (the commands take seconds: a worker's), one call at a time.
class NetworkOrderKeeper {
  Q_DECLARE_TR_FUNCTIONS(NetworkOrderKeeper)

 public:
  static constexpr std::chrono::milliseconds kCommandLimit{15000};

  // `runner` must outlive the object; `recordFile` empty: the record lives as long as the object.
  NetworkOrderKeeper(CommandRunner& runner, QString recordFile,
                     std::chrono::milliseconds commandLimit = kCommandLimit);

  // Empty where NetworkManager runs (it restarts the connections and keeps the order); otherwise
  // what is missing, for the user. The nmcli runs of this and keep() end at `callOff` (when
  // given), as one that ran past its limit.
  QString managerMissing(const CommandCancel* callOff = nullptr);
  // Notes that the order gives interface `name` `metric`, for the give-back; `before`: the
  // metric it had until then (0: not known). What the interface had before the program first
  // changed it is kept until the give-back has it back, through any later run's changes.
  void noteInterface(const QString& name, int metric, int before = 0);
  // Writes `metric` into the profile active on interface `name` (its own values noted the first
  // time) and has NetworkManager apply it. Empty when the profile keeps it; otherwise why not.
  QString keep(const QString& name, int metric, const CommandCancel* callOff = nullptr);
  // Gives every profile the order changed its own values back, and each interface's default
  // routes the metrics they had before (as far as `tables` know them). What could not be given
  // back stays noted, and is answered, one line each for the user (what stays and why); nothing
  // when all went back.
  QStringList giveBack(NetworkTables& tables);

 private:
  struct Profile {
    QString uuid;
    QString device;
    QString ipv4;
    QString ipv6;
  };

  CommandResult nmcli(const QStringList& arguments, const CommandCancel* callOff = nullptr);
  // Why a run of nmcli failed, for the user; empty when it did its work.
  static QString failure(const CommandResult& result);
  void load();
  void save();

  CommandRunner& runner_;
  const QString recordFile_;
  const std::chrono::milliseconds limit_;
  std::mutex mutex_;
  struct Interface {
    QString name;
    // The metric the order first gave it; 0 in a record that did not keep it.
    int metric = 0;
    // What it had before that (0: not known).
    int before = 0;
    // The metrics later orders gave it, oldest first, while they may be on its routes: a give-back
    // that a later run's helper makes brings the routes to the order before it, not to `before`.
    std::vector<int> later;
  };

  std::vector<Profile> profiles_;
  std::vector<Interface> interfaces_;
};
