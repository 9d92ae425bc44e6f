#include "client/tweaks/zod_aveva_controller.h"

ZodAvevaController::ZodAvevaController(QObject* parent) : AsyncController(parent) {}

ZodAvevaController::~ZodAvevaController() { waitForPendingWrites(); }
