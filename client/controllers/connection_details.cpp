/*
 * Hands the parent to QObject, which deletes this object along with it.
 */
#include "client/controllers/connection_details.h"

ConnectionDetails::ConnectionDetails(QObject* parent) : QObject(parent) {}

ConnectionDetails::~ConnectionDetails() = default;
