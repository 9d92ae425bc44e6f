#include "client/diagnostics/rtt_chart_controller.h"

RttChartController::RttChartController(QObject* parent) : QObject(parent) {}

RttChartController::~RttChartController() = default;
