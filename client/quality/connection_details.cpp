/*
 * Plain QObject shell: a given parent owns and deletes it.
 */
#include "client/quality/connection_details.h"

ConnectionDetails::ConnectionDetails(QObject* parent) : QObject(parent) {}

ConnectionDetails::~ConnectionDetails() = default;
