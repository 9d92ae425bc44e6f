#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>

#include "client/http/track_reasons.h"

class Tallyport;

// What the tracking front reads of a game: id, name and category.
struct TrackedApp {
  uint id = 0;
  QString name;
  QString category;
};

// The front door of usage events: QML pages call the invokables, core code the static
// trackEvent. Properties are checked against the event's schema; valid events go to the analytics
// sender of the signed-in session, and are dropped silently while there is none.
class TrackManager : public QObject {
  Q_OBJECT

 public:
  explicit TrackManager(QObject* parent = nullptr);

  // `event` is a TrackReasons::Event member (QML passes members as numbers).
  Q_INVOKABLE void track(int event, const QVariantMap& properties = {});
  // Adds the game's "app_id", "app_name" and "app_category" when the registry knows it.
  Q_INVOKABLE void trackApp(int event, int appId, const QVariantMap& properties = {});
  // For actions of in-app messages, which name the event by its event id.
  Q_INVOKABLE void trackServerEvent(const QString& eventId, const QVariantMap& properties = {});

  static void trackEvent(TrackReasons::Event event, const QVariantMap& properties);

  // The sender of the signed-in session; null between sessions. Held weakly.
  static void setSender(Tallyport* sender);
  static Tallyport* sender();
  using AppLookup = std::function<std::optional<TrackedApp>(uint id)>;
  // How trackApp finds a game; empty when there is no registry.
  static void setAppLookup(AppLookup lookup);
  // Sees every event that passed its checks, with its checked properties, whether or not a
  // sender takes it (the user interface's tests); GUI thread. Empty: none.
  using Observer = std::function<void(TrackReasons::Event event, const QVariantMap& properties)>;
  static void setObserver(Observer observer);
};
