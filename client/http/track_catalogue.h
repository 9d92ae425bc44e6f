#pragma once

#include <optional>
#include <span>

#include "client/http/track_reasons.h"
#include "client/http/tracked_event.h"

// One property of an event's schema: its name and its Qt meta-type id (Bool, Int, UInt,
// ULongLong, UShort or QString).
struct TrackPropertySpec {
  const char* name;
  int type;
};

// One event of the catalogue: the member, its name as the messages print it, its type, its event
// id, and its required and optional properties in checking order.
struct TrackCatalogueRow {
  TrackReasons::Event event;
  const char* memberName;
  const char* type;
  const char* eventId;
  std::span<const TrackPropertySpec> required;
  std::span<const TrackPropertySpec> optional;
};

// Every row, in the order of the enumeration.
std::span<const TrackCatalogueRow> track_catalogue_rows();

// The row of a member; null for a value outside the enumeration.
const TrackCatalogueRow* track_catalogue_row(TrackReasons::Event event);

// Group, type and event id of the member, with empty properties. A value outside the enumeration
// gives an event with empty texts.
TrackedEvent trackedEventFor(TrackReasons::Event event);
