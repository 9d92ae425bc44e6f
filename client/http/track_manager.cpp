#include "client/http/track_manager.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcTrack, "velquor.track")
}  // namespace

TrackManager::TrackManager(QObject* parent) : QObject(parent) {}

void TrackManager::track(int event, const QVariantMap& properties) {
  qCDebug(lcTrack) << "usage event" << event << properties;
}
