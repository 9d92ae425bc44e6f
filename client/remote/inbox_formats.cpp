#include "client/remote/inbox_formats.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QUrl>
#include <string>

#include "client/common/json_inspector.h"
#include "client/log/log.h"
#include "client/remote/notification.h"

namespace {

bool passes(const JsonInspector& inspector, const char* prefix) {
  if (inspector.errors().isEmpty()) return true;
  if (log_exists()) {
    for (const QString& error : inspector.errors()) log_error(prefix + error.toStdString());
  }
  return false;
}

void inspect_results(JsonInspector& inspector) {
  inspector.expectType({}, QJsonValue::Object)
      .expectType({"data"}, QJsonValue::Object)
      .expectType({"data", "results"}, QJsonValue::Array);
}

void copy_if_present(QJsonObject& to, const char* key, const QJsonObject& from,
                     const char* fromKey) {
  const QJsonValue value = from.value(QLatin1String(fromKey));
  if (!value.isUndefined()) to.insert(QLatin1String(key), value);
}

}  // namespace

bool isHttpsUrl(const QString& text) {
  const QUrl url(text, QUrl::StrictMode);
  return url.isValid() && url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 &&
         !url.host().isEmpty();
}

bool validateInboxListReply(const QByteArray& body) {
  if (body.isEmpty()) return false;
  JsonInspector inspector(body);
  inspect_results(inspector);
  inspector.enter({"data", "results"}).expectType({"id"}, QJsonValue::Double);
  for (const char* key : {"slug", "priority", "send_type_channel", "send_type_slug"}) {
    inspector.expectType({QString::fromLatin1(key)}, QJsonValue::String);
  }
  inspector.expectOptionalString({"icon"})
      .expectType({"primary_action"}, QJsonValue::Object)
      .expectNullableObject({"dismiss_action"})
      .expectType({"default_locale"}, QJsonValue::Object)
      .expectType({"available_locales"}, QJsonValue::Array);
  return passes(inspector, "[Notifications] Invalid list JSON: ");
}

bool validateInactiveReply(const QByteArray& body) {
  if (body.isEmpty()) return false;
  JsonInspector inspector(body);
  inspect_results(inspector);
  return passes(inspector, "[Notifications] Invalid inactive messages JSON: ");
}

QJsonObject normalizeNotificationAction(const QJsonObject& action) {
  const QJsonObject none{{"type", "no_action"}};
  if (action.isEmpty()) return none;
  QString type = action.value("type").toString();
  const QString target = action.value("target").toString();
  if (type.isEmpty()) type = target == QLatin1String("empty") ? "no_action" : "open_url";
  // The service names an action's usage event "event", and some messages still "event_name":
  // either is taken, and the normalised action carries it under both names, which the message
  // views and the pages read.
  QString eventName = action.value("event").toString();
  if (eventName.isEmpty()) eventName = action.value("event_name").toString();
  const QJsonValue event = eventName;
  const QJsonValue eventParams = action.value("event_params").toObject();
  if (type == QLatin1String("no_action")) return none;
  QJsonObject normalised;
  if (type == QLatin1String("start_tutorial")) {
    normalised = {{"type", type}, {"tutorial", target}};
  } else if (type == QLatin1String("switch_page")) {
    normalised = {{"type", type},
                  {"page", target},
                  {"page_params", action.value("target_params").toObject()}};
  } else {
    QString url = action.value("fallback_url").toString();
    if (url.isEmpty()) url = action.value("fallback_target").toString();
    // The views open this address in the browser: only a secure web address is passed on.
    if (!isHttpsUrl(url)) url.clear();
    normalised = {{"type", "open_url"}, {"url", url}, {"authenticated_path", target}};
  }
  normalised.insert("event", event);
  normalised.insert("event_name", event);
  normalised.insert("event_params", eventParams);
  return normalised;
}

QString resolveNotificationDetail(const QJsonObject& detail) {
  const QJsonObject defaultLocale = detail.value("default_locale").toObject();
  const QJsonArray available = detail.value("available_locales").toArray();
  const QJsonObject chosen = available.isEmpty() ? defaultLocale : available.at(0).toObject();
  const QJsonObject fill = chosen.value("key_schema_fill").toObject();
  const QJsonObject defaultFill = defaultLocale.value("key_schema_fill").toObject();
  const QString icon = detail.value("icon").toString();

  QJsonObject resolved;
  copy_if_present(resolved, "id", detail, "id");
  copy_if_present(resolved, "slug", detail, "slug");
  copy_if_present(resolved, "priority", detail, "priority");
  resolved.insert("icon", normalizeNotificationIcon(icon));
  resolved.insert("icon_source", notificationIconSource(icon));
  copy_if_present(resolved, "title", chosen, "title");
  copy_if_present(resolved, "short_description", chosen, "short_description");
  if (const QJsonValue body = fill.value("body_text"); body.isString()) {
    resolved.insert("body_text", sanitizeMessageMarkdown(body.toString()));
  }
  copy_if_present(resolved, "image", fill, "image");
  copy_if_present(resolved, "primary_cta_text", fill, "cta_text");
  copy_if_present(resolved, "default_cta_text", defaultFill, "cta_text");
  copy_if_present(resolved, "dismiss_cta_text", fill, "dismiss_text");
  resolved.insert("primary_button_action",
                  normalizeNotificationAction(detail.value("primary_action").toObject()));
  resolved.insert("dismiss_button_action",
                  normalizeNotificationAction(detail.value("dismiss_action").toObject()));
  copy_if_present(resolved, "template_slug", detail, "template_slug");
  return QString::fromUtf8(QJsonDocument(resolved).toJson(QJsonDocument::Compact));
}

QString sanitizeMessageMarkdown(const QString& markdown) {
  QString text = markdown;
  if (text.size() > kMaxMessageBodyLength) {
    const qsizetype lineEnd = text.lastIndexOf(QLatin1Char('\n'), kMaxMessageBodyLength - 1);
    if (lineEnd > 0) {
      text.truncate(lineEnd + 1);
      text += QStringLiteral("\n\u2026");
    } else {
      qsizetype cut = kMaxMessageBodyLength;
      if (text.at(cut - 1).isHighSurrogate()) --cut;
      text.truncate(cut);
      text += QStringLiteral("\n\n\u2026");
    }
  }
  QString safe;
  safe.reserve(text.size() + text.size() / 16);
  qsizetype backslashes = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c == QLatin1Char('<')) {
      // No tag, comment or autolink can start: the reader sees the character itself.
      safe += QLatin1String("&lt;");
    } else if (c == QLatin1Char('!') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('[') &&
               backslashes % 2 == 0) {
      // An escaped "!" turns a picture into a link (or plain text) with the same words.
      safe += QLatin1String("\\!");
    } else {
      safe += c;
    }
    backslashes = c == QLatin1Char('\\') ? backslashes + 1 : 0;
  }
  return safe;
}

namespace {

qsizetype indentOf(QStringView line) {
  qsizetype n = 0;
  while (n < line.size() && (line.at(n) == QLatin1Char(' ') || line.at(n) == QLatin1Char('\t'))) {
    n += line.at(n) == QLatin1Char('\t') ? 4 : 1;
    if (n >= 4) return n;
  }
  return n;
}

bool isBlank(QStringView line) { return line.trimmed().isEmpty(); }

// "- ", "* ", "+ ", "1. ", "1) " (or the marker alone on its line), after up to three blanks.
bool isListMarker(QStringView line) {
  const QStringView text = line.trimmed();
  if (text.isEmpty()) return false;
  const QChar first = text.at(0);
  if (first == QLatin1Char('-') || first == QLatin1Char('*') || first == QLatin1Char('+')) {
    return text.size() == 1 || text.at(1).isSpace();
  }
  qsizetype digits = 0;
  while (digits < text.size() && digits < 10 && text.at(digits).isDigit()) ++digits;
  if (digits == 0 || digits == text.size()) return false;
  const QChar after = text.at(digits);
  if (after != QLatin1Char('.') && after != QLatin1Char(')')) return false;
  return digits + 1 == text.size() || text.at(digits + 1).isSpace();
}

// "```" or "~~~" (three or more) after up to three blanks: the fence character and its length.
std::pair<QChar, qsizetype> fenceOf(QStringView line) {
  if (indentOf(line) >= 4) return {QChar(), 0};
  const QStringView text = line.trimmed();
  if (text.size() < 3) return {QChar(), 0};
  const QChar c = text.at(0);
  if (c != QLatin1Char('`') && c != QLatin1Char('~')) return {QChar(), 0};
  qsizetype n = 0;
  while (n < text.size() && text.at(n) == c) ++n;
  return n >= 3 ? std::pair{c, n} : std::pair{QChar(), qsizetype(0)};
}

// A line of "=" or "-" only: the underline of a heading, or a rule.
bool isUnderline(QStringView line) {
  const QStringView text = line.trimmed();
  if (text.isEmpty() || indentOf(line) >= 4) return false;
  const QChar c = text.at(0);
  if (c != QLatin1Char('=') && c != QLatin1Char('-')) return false;
  for (const QChar ch : text) {
    if (ch != c) return false;
  }
  return true;
}

// "***", "- - -", "___" and the like.
bool isRule(QStringView line) {
  if (indentOf(line) >= 4) return false;
  const QStringView text = line.trimmed();
  if (text.isEmpty()) return false;
  const QChar c = text.at(0);
  if (c != QLatin1Char('*') && c != QLatin1Char('-') && c != QLatin1Char('_')) return false;
  int count = 0;
  for (const QChar ch : text) {
    if (ch == c) {
      ++count;
    } else if (!ch.isSpace()) {
      return false;
    }
  }
  return count >= 3;
}

bool isReferenceDefinition(QStringView line) {
  if (indentOf(line) >= 4) return false;
  const QStringView text = line.trimmed();
  if (!text.startsWith(QLatin1Char('['))) return false;
  const qsizetype close = text.indexOf(QLatin1String("]:"));
  return close > 1;
}

// A block that may start a piece: it begins at the margin with a paragraph, a list or a quote,
// so that the gap above it is the renderer's paragraph gap whatever comes before it. Headings,
// code, rules and tables (and a paragraph that is the text of an underlined heading) have gaps
// of their own.
bool startsPlainBlock(const QList<QStringView>& lines, qsizetype at) {
  const QStringView line = lines.at(at);
  if (isBlank(line) || indentOf(line) != 0) return false;
  const QStringView text = line.trimmed();
  if (text.startsWith(QLatin1Char('#')) || text.contains(QLatin1Char('|')) || isRule(line) ||
      fenceOf(line).second > 0 || isUnderline(line)) {
    return false;
  }
  if (at + 1 < lines.size() && isUnderline(lines.at(at + 1))) return false;
  return true;
}

}  // namespace

QStringList splitMessageMarkdown(const QString& markdown, int pieceLength) {
  const QList<QStringView> lines = QStringView(markdown).split(QLatin1Char('\n'));
  // Where each line starts in the text.
  QList<qsizetype> starts;
  starts.reserve(lines.size() + 1);
  qsizetype offset = 0;
  for (const QStringView line : lines) {
    starts.append(offset);
    offset += line.size() + 1;
  }
  starts.append(markdown.size() + 1);

  // The lines at which a piece may start.
  QList<qsizetype> cuts;
  QChar fence;
  qsizetype fenceLength = 0;
  bool inList = false;
  bool afterBlank = false;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QStringView line = lines.at(i);
    if (fenceLength > 0) {
      const auto [c, n] = fenceOf(line);
      if (c == fence && n >= fenceLength && line.trimmed().size() == n) fenceLength = 0;
      continue;
    }
    if (isBlank(line)) {
      afterBlank = true;
      continue;
    }
    if (isReferenceDefinition(line)) return {markdown};
    if (const auto [c, n] = fenceOf(line); n > 0) {
      fence = c;
      fenceLength = n;
      inList = false;
      afterBlank = false;
      continue;
    }
    const bool marker = isListMarker(line) && indentOf(line) < 4;
    if (afterBlank && i > 0 && startsPlainBlock(lines, i) && !(inList && marker)) cuts.append(i);
    if (marker) {
      inList = true;
    } else if (afterBlank && indentOf(line) == 0) {
      inList = false;
    }
    afterBlank = false;
  }

  // Pieces as long as they may be, each cut at the last start that keeps it within the length; a
  // block longer than that makes a piece of its own.
  QStringList pieces;
  auto piece = [&](qsizetype fromLine, qsizetype toLine) {
    QStringView text =
        QStringView(markdown).mid(starts.at(fromLine), starts.at(toLine) - 1 - starts.at(fromLine));
    // The blank lines before a cut separate blocks only; a block ignores blanks at its end.
    while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
    if (!text.isEmpty()) pieces.append(text.toString());
  };
  qsizetype from = 0;
  qsizetype best = -1;
  for (const qsizetype cut : cuts) {
    if (starts.at(cut) - starts.at(from) > pieceLength && best > from) {
      piece(from, best);
      from = best;
    }
    if (starts.at(cut) - starts.at(from) > pieceLength) {
      piece(from, cut);
      from = cut;
      best = -1;
      continue;
    }
    best = cut;
  }
  if (markdown.size() - starts.at(from) > pieceLength && best > from) {
    piece(from, best);
    from = best;
  }
  piece(from, lines.size());
  return pieces;
}
