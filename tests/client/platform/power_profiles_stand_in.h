/*
 * Plays the power profiles daemon on a D-Bus connection, so a test can decide how each hold
 * request is answered. Calls arrive in handleMessage, which logs them and changes the holds and
 * the active profile through the private helpers; these announce each change as a signal on the
 * stored bus connection. Tests steer the same state through the public methods and fields. One
 * mutex covers it all, and the connection must be set before anything that sends a signal or
 * watches a holder.
 */
#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QMetaType>
#include <QStringList>
#include <QVariantMap>

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>

#include "tests/client/platform/stand_in_bus.h"

// What polkit answers the daemon for a hold: allowed, refused, wanted a password with no agent to
// ask for it, or never (the question stays open).
enum class HoldPolkit { allows, denies, no_agent, silent };

// The power profiles daemon as far as the program uses it (net.hadess.PowerProfiles): its
// properties "ActiveProfile", "Profiles" and "ActiveProfileHolds", HoldProfile, ReleaseProfile and
// ProfileReleased. A hold switches to its profile; when the last hold ends the profile from before
// the first comes back. A user's pick of a profile (the "ActiveProfile" property set) ends every
// hold, and a holder that leaves the bus loses its holds.
class PowerProfilesStandIn : public QDBusVirtualObject {
 public:
  static inline const QString kService = QStringLiteral("net.hadess.PowerProfiles");
  static inline const QString kPath = QStringLiteral("/net/hadess/PowerProfiles");

  QString introspect(const QString&) const override { return {}; }

  // Holds the lock for the whole call, so the helpers below expect it to be held and must not take
  // it again. A helper sends its signals before the reply goes out, so a caller can see
  // ProfileReleased before the answer to its own ReleaseProfile. Returning true tells Qt that the
  // call was handled.
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    std::lock_guard lock(mutex);
    // Logged before any decision, so calls that end in an error or get no answer are recorded as
    // well.
    calls << message.member();
    const QList<QVariant> args = message.arguments();
    QDBusMessage reply;
    if (message.member() == QLatin1String("GetAll")) {
      reply = message.createReply(QVariant::fromValue(properties()));
    } else if (message.member() == QLatin1String("Get")) {
      reply = message.createReply(
          QVariant::fromValue(QDBusVariant(properties().value(args.value(1).toString()))));
    } else if (message.member() == QLatin1String("Set")) {
      // The arguments are interface, property name and wrapped value. Only the value is read, so a
      // Set counts as the user's pick.
      pick(args.value(2).value<QDBusVariant>().variant().toString());
      reply = message.createReply();
    } else if (message.member() == QLatin1String("HoldProfile")) {
      // Returning true without a reply leaves the caller waiting until its own timeout. With
      // false, Qt would answer with an error by itself.
      if (polkit == HoldPolkit::silent) return true;
      reply = hold(message);
    } else if (message.member() == QLatin1String("ReleaseProfile")) {
      // A missing or unreadable cookie turns into 0, which is not in use because the first cookie
      // handed out is 1.
      const std::uint32_t cookie = args.value(0).toUInt();
      if (holds.count(cookie) == 0) {
        reply = message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"),
                                         QStringLiteral("No hold with that cookie"));
      } else {
        release(cookie);
        reply = message.createReply();
      }
    } else {
      reply = message.createErrorReply(QDBusError::UnknownMethod, message.member());
    }
    connection.send(reply);
    return true;
  }

  // The user picks a profile in the desktop's settings: every hold ends.
  void user_picks(const QString& profile) {
    std::lock_guard lock(mutex);
    pick(profile);
  }
  // The machine's drivers offer other profiles from now on.
  void offer(const QStringList& offered) {
    std::lock_guard lock(mutex);
    profiles = offered;
    // The property is listed as invalidated, without its new value, so a listener has to fetch the
    // profiles again. The active profile and the holds stay as they are.
    bus->send(QDBusMessage::createSignal(kPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                         QStringLiteral("PropertiesChanged"))
              << kService << QVariantMap() << QStringList{QStringLiteral("Profiles")});
  }
  std::size_t hold_count() {
    std::lock_guard lock(mutex);
    return holds.size();
  }
  QString active_profile() {
    std::lock_guard lock(mutex);
    return active;
  }

  // Not recursive: the public methods lock it, so they must not be called from code that already
  // holds it.
  std::mutex mutex;
  std::optional<QDBusConnection> bus;
  QStringList calls;
  QStringList profiles{QStringLiteral("power-saver"), QStringLiteral("balanced"),
                       QStringLiteral("performance")};
  QString active = QStringLiteral("balanced");
  HoldPolkit polkit = HoldPolkit::allows;
  // The reason and application of each hold, by its cookie, and who holds it.
  struct Hold {
    QString reason;
    QString application;
    // The sender's bus name, used to find the holds that end when that sender leaves the bus.
    QString holder;
  };
  std::map<std::uint32_t, Hold> holds;

 private:
  QVariantMap properties() const {
    // The element type is given when the array is opened, so even an empty list keeps its D-Bus
    // signature of an array of maps.
    QDBusArgument list;
    list.beginArray(QMetaType::fromType<QVariantMap>());
    for (const QString& profile : profiles) {
      list << QVariantMap{{QStringLiteral("Profile"), profile},
                          {QStringLiteral("Driver"), QStringLiteral("stand-in")}};
    }
    list.endArray();
    QDBusArgument held;
    held.beginArray(QMetaType::fromType<QVariantMap>());
    for (const auto& [cookie, hold] : holds) {
      held << QVariantMap{{QStringLiteral("Profile"), QStringLiteral("performance")},
                          {QStringLiteral("Reason"), hold.reason},
                          {QStringLiteral("ApplicationId"), hold.application}};
    }
    held.endArray();
    return {{QStringLiteral("ActiveProfile"), active},
            {QStringLiteral("Profiles"), QVariant::fromValue(list)},
            {QStringLiteral("ActiveProfileHolds"), QVariant::fromValue(held)},
            {QStringLiteral("PerformanceDegraded"), QString()}};
  }

  // The polkit answer comes before the check of the profile name, so a refused caller gets that
  // error even for an invalid name. Neither failure uses up a cookie or changes any state.
  QDBusMessage hold(const QDBusMessage& message) {
    if (polkit == HoldPolkit::denies) {
      return message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"),
                                      QStringLiteral("Not authorized"));
    }
    if (polkit == HoldPolkit::no_agent) {
      return message.createErrorReply(
          QStringLiteral("org.freedesktop.DBus.Error.InteractiveAuthorizationRequired"),
          QStringLiteral("Interactive authentication required."));
    }
    const QString profile = message.arguments().value(0).toString();
    if (!profiles.contains(profile) || profile == QLatin1String("balanced")) {
      return message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"),
                                      QStringLiteral("Invalid profile name"));
    }
    const std::uint32_t cookie = ++last_cookie;
    // Must run before the new hold is stored, while empty still means that this is the first. With
    // balanced active, a hold on performance saves balanced; a second hold leaves that value
    // alone, so balanced returns after the last release.
    if (holds.empty()) before = active;
    holds[cookie] = {message.arguments().value(1).toString(),
                     message.arguments().value(2).toString(), message.service()};
    watch(message.service());
    set_active(profile);
    return message.createReply(QVariant::fromValue(cookie));
  }

  // The cookie is passed by value on purpose: pick hands in the key of the very entry that is
  // erased here. ProfileReleased goes out before the profile changes back, and while other holds
  // remain the active profile stays.
  void release(std::uint32_t cookie) {
    holds.erase(cookie);
    bus->send(QDBusMessage::createSignal(kPath, kService, QStringLiteral("ProfileReleased"))
              << QVariant::fromValue(cookie));
    if (holds.empty()) set_active(before);
  }

  // Releasing the last hold first restores the earlier profile, and then the pick takes effect.
  // Listeners may therefore see two changes, for example to balanced and then to power-saver.
  void pick(const QString& profile) {
    while (!holds.empty()) release(holds.begin()->first);
    set_active(profile);
  }

  void set_active(const QString& profile) {
    // No signal without a change: a second hold on the profile already active announces nothing.
    if (profile == active) return;
    active = profile;
    bus->send(QDBusMessage::createSignal(kPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                         QStringLiteral("PropertiesChanged"))
              << kService << QVariantMap{{QStringLiteral("ActiveProfile"), active}}
              << QStringList());
  }

  // A holder that leaves the bus loses its holds, as the daemon watches its name.
  void watch(const QString& holder) {
    // Each hold gets its own watcher. If one holder has two holds, the first watcher to fire
    // releases both and the second finds nothing left.
    auto* watcher =
        new QDBusServiceWatcher(holder, *bus, QDBusServiceWatcher::WatchForUnregistration, this);
    QObject::connect(watcher, &QDBusServiceWatcher::serviceUnregistered, this,
                     [this, holder, watcher] {
                       // Deleted later because this code runs inside the watcher's own signal.
                       watcher->deleteLater();
                       // Runs from the event loop and not from within handleMessage, so it has to
                       // take the lock itself.
                       std::lock_guard lock(mutex);
                       for (auto it = holds.begin(); it != holds.end();) {
                         const std::uint32_t cookie = it->first;
                         const bool theirs = it->second.holder == holder;
                         // Steps on before the release, which erases the current entry; in a
                         // std::map the iterators to other entries stay valid.
                         ++it;
                         if (theirs) release(cookie);
                       }
                     });
  }

  std::uint32_t last_cookie = 0;
  // The profile to return to, meaningful only while at least one hold exists.
  QString before;
};

using PowerProfilesOnPrivateBus = StandInOnPrivateBus<PowerProfilesStandIn>;
