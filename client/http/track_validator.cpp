/*
 * Filters an event's properties through the lists of its catalogue row and returns a new map that
 * holds only entries the schema names. validateTrackProperties looks up the row and hands its
 * lists to TrackValidator::validate, which checks required properties first, then optional ones,
 * then collects the unknown names for one warning. A bad required property refuses the whole
 * event, while a bad optional one costs only itself. Warnings are written only when a log exists;
 * the result does not depend on them.
 */
#include "client/http/track_validator.h"

#include <QMetaType>
#include <QStringList>
#include <string>

#include "client/log/log.h"

namespace {

bool named_in(std::span<const TrackPropertySpec> specs, const QString& key) {
  for (const TrackPropertySpec& spec : specs) {
    if (key == QLatin1String(spec.name)) return true;
  }
  return false;
}

}  // namespace

bool TrackValidator::compatible(int specType, const QVariant& value) {
  if (!value.isValid()) return false;
  const int type = value.metaType().id();
  if (specType == QMetaType::Int || specType == QMetaType::UInt) {
    // Only the type is compared and nothing is converted: 3.0 given for an Int property passes and
    // stays a Double.
    return type == QMetaType::Int || type == QMetaType::UInt || type == QMetaType::Double;
  }
  return type == specType;
}

std::optional<QVariantMap> TrackValidator::validate(const char* eventName,
                                                    const QVariantMap& properties,
                                                    std::span<const TrackPropertySpec> required,
                                                    std::span<const TrackPropertySpec> optional) {
  QVariantMap result;
  for (const TrackPropertySpec& spec : required) {
    const auto found = properties.constFind(QLatin1String(spec.name));
    if (found == properties.cend() || !compatible(spec.type, found.value())) {
      if (log_exists()) {
        log_warning(std::string("[TrackValidator] ") + eventName +
                    ": missing or wrong type for required '" + spec.name + "'");
      }
      // The first bad required property ends the check, so later ones are not reported.
      return std::nullopt;
    }
    result.insert(found.key(), found.value());
  }
  for (const TrackPropertySpec& spec : optional) {
    const auto found = properties.constFind(QLatin1String(spec.name));
    // A missing optional property is normal and gives no warning.
    if (found == properties.cend()) continue;
    if (compatible(spec.type, found.value())) {
      result.insert(found.key(), found.value());
    } else if (log_exists()) {
      log_warning(std::string("[TrackValidator] ") + eventName + ": wrong type for optional '" +
                  spec.name + "', will be ignored");
    }
  }
  // The unknown keys of one event are named in one line: a page that sends a record the schema
  // does not know (the onboarding survey's six answers) would otherwise write a line for each.
  QStringList unknown;
  for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
    // A mistyped optional property has had its own warning above and counts as known here, so it
    // is not reported twice.
    if (!named_in(required, it.key()) && !named_in(optional, it.key())) unknown << it.key();
  }
  if (!unknown.isEmpty() && log_exists()) {
    log_warning(std::string("[TrackValidator] ") + eventName +
                (unknown.size() == 1 ? ": unknown prop '" : ": unknown props '") +
                unknown.join(QStringLiteral("', '")).toStdString() + "' will be ignored");
  }
  return result;
}

std::optional<QVariantMap> validateTrackProperties(TrackReasons::Event event,
                                                   const QVariantMap& properties) {
  const TrackCatalogueRow* row = track_catalogue_row(event);
  // A value outside the enumeration is never sent.
  if (!row) return std::nullopt;
  return TrackValidator::validate(row->memberName, properties, row->required, row->optional);
}
