#include "client/tweaks/ram_optimizer.h"

RamOptimizer::RamOptimizer(QObject* parent) : QObject(parent) {}
