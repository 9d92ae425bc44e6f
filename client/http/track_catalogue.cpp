/*
 * Finds the catalogue row of an event and turns its type and event id into a TrackedEvent without
 * properties; a failed lookup gives an event with empty texts.
 */
#include "client/http/track_catalogue.h"

#include <cstring>

const TrackCatalogueRow* track_catalogue_row(TrackReasons::Event event) {
  const std::span<const TrackCatalogueRow> rows = track_catalogue_rows();
  const auto index = static_cast<size_t>(event);
  // The table is in enumeration order, so a member's value is its index.
  if (index >= rows.size() || rows[index].event != event) return nullptr;
  return &rows[index];
}

TrackedEvent trackedEventFor(TrackReasons::Event event) {
  TrackedEvent tracked;
  const TrackCatalogueRow* row = track_catalogue_row(event);
  if (!row) return tracked;
  // Only the type "messages" belongs to the "system" group; a "click" row, for example, gives
  // "user_behaviors".
  tracked.groupName = std::strcmp(row->type, "messages") == 0 ? QStringLiteral("system")
                                                              : QStringLiteral("user_behaviors");
  tracked.name = QString::fromLatin1(row->type);
  tracked.eventId = QString::fromLatin1(row->eventId);
  return tracked;
}
