#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// The formats of the message inbox: the checks that the service's replies must pass before they
// are used, and the action and detail objects handed to the message views.

// The message list: {"data":{"results":[message, ...]}} with every message in the expected shape.
// Problems are logged at Error with the "[Notifications] Invalid list JSON: " prefix.
bool validateInboxListReply(const QByteArray& body);
// The inactive-message list: {"data":{"results":[...]}}.
bool validateInactiveReply(const QByteArray& body);

// True for an absolute "https" address with a host: the only kind of address that remote content
// may have the program open.
bool isHttpsUrl(const QString& text);

// An action object as the message views take it: "type" is always one of "no_action",
// "start_tutorial", "switch_page", "open_url", with that type's keys. The "url" of "open_url" is
// empty unless the service gave an https address.
QJsonObject normalizeNotificationAction(const QJsonObject& action);

// The detail reply of one message resolved into the texts of its first available locale, the
// normalised actions and the icon, as one compact JSON text. Its "body_text" is in the safe form
// of sanitizeMessageMarkdown.
QString resolveNotificationDetail(const QJsonObject& detail);

// The longest message body the views lay out, in UTF-16 code units; a longer one is cut.
inline constexpr int kMaxMessageBodyLength = 20000;

// A message body (Markdown from the service) in a form that the views may render as Markdown:
// raw HTML shows as its text, pictures are dropped (a picture's alternative text stays, as a
// link or as text), links stay but lead nowhere (the views handle no link), and a body longer
// than kMaxMessageBodyLength is cut at a line end with an ellipsis. Inside code the escapes show
// as they are written: the views cannot tell code from text safely, so nothing is left raw.
QString sanitizeMessageMarkdown(const QString& markdown);

// A Markdown body as consecutive pieces of at most about `pieceLength` UTF-16 code units, cut only
// at blank lines before a paragraph, list or quote that starts a block of its own, outside code
// and lists. Rendered one below the other, each on its own, with the renderer's paragraph gap
// between them, the pieces show what the whole body shows; the views lay out only the pieces on
// screen. A body with reference definitions ("[id]: target") stays whole, as its links need them.
QStringList splitMessageMarkdown(const QString& markdown, int pieceLength = 600);
