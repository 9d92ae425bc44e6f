#pragma once

#include "client/ui/async_property_controller.h"

// Stand-in of the performance-boost controller until the optimizations issue lands it: the
// asynchronous-setter base that every standard dialog hands to its footer. It has no settings
// yet. Replaced whole by the real controller.
class ZodAvevaController : public AsyncController {
  Q_OBJECT

 public:
  explicit ZodAvevaController(QObject* parent = nullptr);
  ~ZodAvevaController() override;
};
