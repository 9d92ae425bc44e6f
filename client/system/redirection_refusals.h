#pragma once

#include <QString>

#include "client/capture/divert_driver.h"

class DivertDriverProbes;

// Why a packet redirection method cannot be used on this desktop, for the user (translated): what
// the system lacks and how to get it, as its probes tell; where they do not say, that it is not
// available on this system.
QString divert_driver_refusal(DivertDriver driver, DivertDriverProbes& probes);

// The text of the start refused for want of any method: `headline`, then why each is not there.
QString no_divert_driver_text(const QString& headline, DivertDriverProbes& probes);
