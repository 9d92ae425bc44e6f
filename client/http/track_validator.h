#pragma once

#include <QVariantMap>
#include <optional>
#include <span>

#include "client/http/track_catalogue.h"

// Checks an event's properties against its schema.
class TrackValidator {
 public:
  // The properties that may be sent: every required one (all must be present and of a compatible
  // type, else nothing is sent) and the compatible optional ones; unknown and mistyped optional
  // properties are left out with a warning (one for all the unknown ones). Empty when the event
  // must not be sent.
  static std::optional<QVariantMap> validate(const char* eventName, const QVariantMap& properties,
                                             std::span<const TrackPropertySpec> required,
                                             std::span<const TrackPropertySpec> optional);

  // Int and UInt accept Int, UInt and Double values (QML numbers arrive as either); other types
  // must match exactly. An invalid value never matches.
  static bool compatible(int specType, const QVariant& value);
};

// The member's schema run over the properties.
std::optional<QVariantMap> validateTrackProperties(TrackReasons::Event event,
                                                   const QVariantMap& properties);
