/*
 * Parses a one-condition query text into its parts and applies them to objects already held as
 * property maps. The parser fills a ManagementQuery; the selector filters by its condition first
 * and cuts columns afterwards, so a condition may test a property that is not selected. Neither
 * keeps state between calls.
 */
#include "client/platform/system_management.h"

#include <QRegularExpression>

bool parse_management_query(const QString& wql, ManagementQuery* query) {
  static const QRegularExpression pattern(
      QStringLiteral(R"(^\s*SELECT\s+(.*?)\s*FROM\s+(\w+)(?:\s+WHERE\s+(\w+)(?:\s*=\s*(.+?)|\s+(IS\s+NOT\s+NULL)))?\s*$)"),
      QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch match = pattern.match(wql);
  if (!match.hasMatch()) return false;
  // Filled locally and copied out only at the end, so a rejected query leaves the caller's `query`
  // untouched.
  ManagementQuery parsed;
  const QString columns = match.captured(1).trimmed();
  if (!columns.isEmpty() && columns != QLatin1String("*")) {
    for (const QString& column : columns.split(QLatin1Char(','))) {
      const QString name = column.trimmed();
      // An empty name between commas, as in "a,,b", rejects the whole query.
      if (name.isEmpty()) return false;
      parsed.columns << name;
    }
  }
  parsed.class_name = match.captured(2);
  parsed.where_property = match.captured(3);
  QString value = match.captured(4);
  // Only a matching pair is stripped: 'abc' becomes abc. The size check keeps a lone quote from
  // counting as both ends.
  if (value.size() >= 2 &&
      (value.startsWith(QLatin1Char('"')) || value.startsWith(QLatin1Char('\''))) &&
      value.endsWith(value.front())) {
    value = value.mid(1, value.size() - 2);
  }
  parsed.where_value = value;
  parsed.where_not_null = !match.captured(5).isEmpty();
  *query = parsed;
  return true;
}

// The class name is not compared here: the caller passes objects of the right class.
std::vector<QVariantMap> select_management_objects(const ManagementQuery& query,
                                                   const std::vector<QVariantMap>& objects) {
  std::vector<QVariantMap> selected;
  for (const QVariantMap& object : objects) {
    if (query.where_not_null) {
      const QVariant value = object.value(query.where_property);
      if (!value.isValid() || value.isNull()) continue;
    } else if (!query.where_property.isEmpty()) {
      const QVariant value = object.value(query.where_property);
      const QString text = value.typeId() == QMetaType::Bool
                               ? (value.toBool() ? QStringLiteral("1") : QStringLiteral("0"))
                               : value.toString();
      // Booleans match in either spelling: true equals "1" as well as "TRUE".
      if (text.compare(query.where_value, Qt::CaseInsensitive) != 0 &&
          !(value.typeId() == QMetaType::Bool &&
            query.where_value.compare(
                value.toBool() ? QStringLiteral("true") : QStringLiteral("false"),
                Qt::CaseInsensitive) == 0)) {
        continue;
      }
    }
    if (query.columns.isEmpty()) {
      selected.push_back(object);
      continue;
    }
    QVariantMap row;
    for (const QString& column : query.columns) {
      // A column the object lacks is left out of the row, not added as null.
      if (object.contains(column)) row.insert(column, object.value(column));
    }
    selected.push_back(row);
  }
  return selected;
}
