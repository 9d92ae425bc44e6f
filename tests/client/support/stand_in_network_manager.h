#pragma once

// A stand-in for NetworkManager as its nmcli answers the program, on the simulated command
// runner (NetworkManager does not run where the tests run): whether it is installed and runs,
// the devices it manages with the profile active on each and that profile's route metrics,
// its networking switch, and the refusals of a session that may not change them. Every nmcli
// command line it is given is kept, in order. Any thread.

#include <QMap>
#include <QString>
#include <QStringList>

#include <mutex>
#include <optional>

#include "client/platform/sim/sim_command_runner.h"

class StandInNetworkManager {
 public:
  struct Profile {
    QString ipv4 = QStringLiteral("-1");
    QString ipv6 = QStringLiteral("-1");
  };
  struct State {
    bool installed = true;
    bool running = true;
    // Device name to the id (uuid) of the profile active on it.
    QMap<QString, QString> devices;
    // By profile id; a profile not listed reads "-1" for both.
    QMap<QString, Profile> profiles;
    // What nmcli says to a refused change of a profile, or of the networking (both switches);
    // empty: taken.
    QString refuseModify;
    QString refuseNetworking;
    // The first this many switches on are refused (nmcli's words for an unauthorised one).
    int refusedSwitchesOn = 0;
    // What the switch off answers instead (a hang, a crash); the networking stays as it was.
    std::optional<CommandResult> switchOff;
    bool networkingOn = true;
  };

  explicit StandInNetworkManager(SimCommandRunner& runner) : runner_(runner) {
    runner_.respond([this](const QString& program, const QStringList& arguments) {
      return answer(program, arguments);
    });
  }
  ~StandInNetworkManager() { runner_.respond({}); }
  StandInNetworkManager(const StandInNetworkManager&) = delete;
  StandInNetworkManager& operator=(const StandInNetworkManager&) = delete;

  void set(State state) {
    std::lock_guard lock(mutex_);
    state_ = std::move(state);
  }
  State state() const {
    std::lock_guard lock(mutex_);
    return state_;
  }
  // The arguments of every nmcli run, each joined by blanks.
  QStringList ran() const {
    std::lock_guard lock(mutex_);
    return ran_;
  }
  void clearRan() {
    std::lock_guard lock(mutex_);
    ran_.clear();
  }

  static CommandResult done(const QString& output = {}) {
    CommandResult result;
    result.started = result.finished = true;
    result.exit_code = 0;
    result.standard_output = output.toLocal8Bit();
    return result;
  }
  static CommandResult failed(int code, const QString& said) {
    CommandResult result = done();
    result.exit_code = code;
    result.standard_error = said.toLocal8Bit();
    return result;
  }

 private:
  std::optional<CommandResult> answer(const QString& program, const QStringList& arguments) {
    if (program != QLatin1String("/usr/bin/nmcli")) return std::nullopt;
    std::lock_guard lock(mutex_);
    const QString line = arguments.join(QLatin1Char(' '));
    ran_.append(line);
    if (!state_.installed) {
      CommandResult missing;
      missing.error = QStringLiteral("No such file or directory");
      return missing;
    }
    if (!state_.running) return failed(8, QStringLiteral("Error: NetworkManager is not running."));
    if (line == QLatin1String("-t -f RUNNING general")) return done(QStringLiteral("running\n"));
    if (line == QLatin1String("-t -f UUID,DEVICE connection show --active")) {
      QString rows;
      for (auto it = state_.devices.begin(); it != state_.devices.end(); ++it) {
        rows += it.value() + QLatin1Char(':') + it.key() + QLatin1Char('\n');
      }
      return done(rows);
    }
    if (arguments.size() == 6 && arguments[0] == QLatin1String("-g") &&
        arguments[2] == QLatin1String("connection") && arguments[4] == QLatin1String("uuid")) {
      if (!state_.devices.values().contains(arguments[5])) {
        return failed(10,
                      QStringLiteral("Error: %1 - no such connection profile.").arg(arguments[5]));
      }
      const Profile profile = state_.profiles.value(arguments[5]);
      if (arguments[1] == QLatin1String("ipv4.route-metric")) return done(profile.ipv4 + "\n");
      if (arguments[1] == QLatin1String("ipv6.route-metric")) return done(profile.ipv6 + "\n");
    }
    if (arguments.size() == 8 && arguments[0] == QLatin1String("connection") &&
        arguments[1] == QLatin1String("modify") && arguments[2] == QLatin1String("uuid")) {
      if (!state_.devices.values().contains(arguments[3])) {
        return failed(10, QStringLiteral("Error: unknown connection '%1'.").arg(arguments[3]));
      }
      if (!state_.refuseModify.isEmpty()) return failed(1, state_.refuseModify);
      state_.profiles[arguments[3]] = {arguments[5], arguments[7]};
      return done();
    }
    if (arguments.size() == 3 && arguments[0] == QLatin1String("device") &&
        arguments[1] == QLatin1String("reapply")) {
      return state_.devices.contains(arguments[2])
                 ? done()
                 : failed(10, QStringLiteral("Error: Device '%1' not found.").arg(arguments[2]));
    }
    const QString refusal = state_.refuseNetworking.isEmpty()
                                ? QStringLiteral("Error: Not authorized to control networking.")
                                : state_.refuseNetworking;
    if (line == QLatin1String("networking off")) {
      if (state_.switchOff) return *state_.switchOff;
      if (!state_.refuseNetworking.isEmpty()) return failed(1, refusal);
      state_.networkingOn = false;
      return done();
    }
    if (line == QLatin1String("networking on")) {
      if (!state_.refuseNetworking.isEmpty()) return failed(1, refusal);
      if (state_.refusedSwitchesOn > 0) {
        --state_.refusedSwitchesOn;
        return failed(1, refusal);
      }
      state_.networkingOn = true;
      return done();
    }
    if (line == QLatin1String("networking")) {
      return done(state_.networkingOn ? QStringLiteral("enabled\n") : QStringLiteral("disabled\n"));
    }
    return failed(2, QStringLiteral("Error: the stand-in does not know '%1'.").arg(line));
  }

  SimCommandRunner& runner_;
  mutable std::mutex mutex_;
  State state_;
  QStringList ran_;
};
