#include "client/diagnostics/speedtest.h"

Speedtest::Speedtest(QObject* parent) : QObject(parent) {}

Speedtest::~Speedtest() = default;
