#pragma once

#include <QString>
#include <QVariantMap>

// One validated usage event on its way to the analytics sender.
struct TrackedEvent {
  // "user_behaviors" or "system".
  QString groupName;
  // The event type: "click", "feature_used", "form", "monetization", "authentication", "viewed"
  // or "messages".
  QString name;
  // The dotted event id the service knows the event by.
  QString eventId;
  QVariantMap props;
};
