#include "client/remote/notifications_receiver.h"

NotificationsReceiver::NotificationsReceiver(QObject* parent) : QObject(parent) {}

NotificationsReceiver::~NotificationsReceiver() = default;
