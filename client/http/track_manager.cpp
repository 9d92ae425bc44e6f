/*
 * Takes usage events by number, app or event id and brings them all to trackEvent, which checks
 * the properties, shows the result to the observer and hands the event to the current sender. The
 * sender, the app lookup and the observer are process-wide, so every TrackManager object shares
 * them, and each may be unset. The calls return nothing: an event that fails its checks or finds
 * no sender is dropped.
 */
#include "client/http/track_manager.h"

#include <QHash>
#include <QMetaEnum>
#include <QPointer>
#include <mutex>

#include "client/http/tallyport.h"
#include "client/http/track_catalogue.h"
#include "client/http/track_validator.h"
#include "client/log/log.h"

namespace {

// The QPointer turns null by itself when the sender is destroyed, so a sender that goes without
// setSender(nullptr) leaves no dangling pointer.
QPointer<Tallyport>& current_sender() {
  static QPointer<Tallyport> sender;
  return sender;
}

TrackManager::AppLookup& app_lookup() {
  static TrackManager::AppLookup lookup;
  return lookup;
}

TrackManager::Observer& observer() {
  static TrackManager::Observer watching;
  return watching;
}

// Event id to member, built once on first use.
const QHash<QString, TrackReasons::Event>& server_event_index() {
  static QHash<QString, TrackReasons::Event> index;
  static std::once_flag built;
  std::call_once(built, [] {
    const QMetaEnum members = QMetaEnum::fromType<TrackReasons::Event>();
    for (int i = 0; i < members.keyCount(); ++i) {
      const auto event = static_cast<TrackReasons::Event>(members.value(i));
      index.insert(trackedEventFor(event).eventId, event);
    }
  });
  return index;
}

}  // namespace

TrackManager::TrackManager(QObject* parent) : QObject(parent) {}

void TrackManager::track(int event, const QVariantMap& properties) {
  trackEvent(static_cast<TrackReasons::Event>(event), properties);
}

void TrackManager::trackApp(int event, int appId, const QVariantMap& properties) {
  QVariantMap completed = properties;
  if (app_lookup() && appId >= 0) {
    // The three values replace entries of the same names from the caller; with a negative id or an
    // app not found the properties go on as they came.
    if (const std::optional<TrackedApp> app = app_lookup()(static_cast<uint>(appId))) {
      completed.insert(QStringLiteral("app_id"), app->id);
      completed.insert(QStringLiteral("app_name"), app->name);
      completed.insert(QStringLiteral("app_category"), app->category);
    }
  }
  trackEvent(static_cast<TrackReasons::Event>(event), completed);
}

void TrackManager::trackServerEvent(const QString& eventId, const QVariantMap& properties) {
  const auto& index = server_event_index();
  const auto found = index.constFind(eventId);
  if (found == index.cend()) {
    if (log_exists()) {
      log_warning_format(make_log_format("[TrackManager] trackServerEvent: unknown eventId '%1%'") %
                         eventId.toStdString());
    }
    return;
  }
  trackEvent(found.value(), properties);
}

void TrackManager::trackEvent(TrackReasons::Event event, const QVariantMap& properties) {
  std::optional<QVariantMap> valid = validateTrackProperties(event, properties);
  if (!valid) return;
  TrackedEvent tracked = trackedEventFor(event);
  // The observer must run before the next step, which moves the checked properties out of `valid`.
  if (observer()) observer()(event, *valid);
  tracked.props = std::move(*valid);
  if (Tallyport* sender = current_sender()) sender->track(tracked);
}

void TrackManager::setSender(Tallyport* sender) { current_sender() = sender; }

void TrackManager::setObserver(Observer watcher) { observer() = std::move(watcher); }

Tallyport* TrackManager::sender() { return current_sender(); }

void TrackManager::setAppLookup(AppLookup lookup) { app_lookup() = std::move(lookup); }
