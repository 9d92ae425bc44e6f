#include "client/diagnostics/mtr.h"

Mtr::Mtr(QObject* parent) : QObject(parent) {}

Mtr::~Mtr() = default;
