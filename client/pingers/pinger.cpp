#include "client/pingers/pinger.h"

Pinger::Pinger(QObject* parent) : QObject(parent) {}

Pinger::~Pinger() = default;
