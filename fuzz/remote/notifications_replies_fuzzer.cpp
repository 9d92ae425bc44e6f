// Any bytes as the service's reply to the notifications receiver, read as the receiver reads
// them: as a list reply, as an inactive-messages reply (whose ids withdraw cached messages) and
// as a message's detail. A list reply that passes is an inactive one too, its results are the
// body's, every withdrawn id is a whole number the body holds, and a detail resolves to a JSON
// object.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>

#include "client/remote/notifications_receiver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray body(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const InboxListReply list = readInboxListReply(body, false);
  const InboxListReply inactive = readInboxListReply(body, true);
  if (list.fault == InboxListReply::Fault::none && inactive.fault != InboxListReply::Fault::none) {
    __builtin_trap();
  }
  if ((list.fault == InboxListReply::Fault::not_an_object) !=
      (inactive.fault == InboxListReply::Fault::not_an_object)) {
    __builtin_trap();
  }
  const QJsonArray results =
      QJsonDocument::fromJson(body).object().value("data").toObject().value("results").toArray();
  if (list.fault == InboxListReply::Fault::none && list.results != results) __builtin_trap();
  if (inactive.fault == InboxListReply::Fault::none) {
    if (inactive.results != results) __builtin_trap();
    for (const int id : inactiveMessageIds(inactive.results)) {
      if (!inactive.results.contains(QJsonValue(id))) __builtin_trap();
    }
  }
  if (const std::optional<QString> detail = readNotificationDetailReply(body)) {
    if (!QJsonDocument::fromJson(detail->toUtf8()).isObject()) __builtin_trap();
  }
  return 0;
}
