#include "client/quality/event_service.h"

#include <QTimer>

#include "client/log/log.h"
#include "client/proxy/connection.h"

EventService::EventService(std::shared_ptr<Account> account, QString session_id, QObject* parent)
    : QObject(parent), account_(std::move(account)), session_id_(std::move(session_id)) {}

EventService::~EventService() = default;

void EventService::sendError(const QString& text) { record({Sent::Kind::error, text, 0, 0}); }

void EventService::record(Sent sent) {
  if (log_exists()) log_debug("[EventService] " + sent.text.toStdString());
  sent_.push_back(std::move(sent));
}

void EventService::wait(int /*seconds*/) {
  QTimer::singleShot(0, this, &EventService::all_requests_finished);
}

ConnectionReport::ConnectionReport(EventService* service, int kind, QObject* parent)
    : QObject(parent), service_(service), kind_(kind) {}

void ConnectionReport::create_and_send(
    const std::shared_ptr<Connection>& connection,
    std::vector<std::shared_ptr<libvelquor::BridgePoolSocket>> sockets) {
  if (service_ && connection) {
    service_->record({kind_ == 0 ? EventService::Sent::Kind::connection_report
                                 : EventService::Sent::Kind::connection_end_report,
                      QStringLiteral("connection report #%1").arg(connection->id.value()),
                      connection->id.value(), sockets.size()});
  }
  QTimer::singleShot(0, this, &ConnectionReport::finished);
}
