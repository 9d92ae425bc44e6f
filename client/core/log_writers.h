#pragma once

// The log's writers, for start-up code that attaches them.
#include "client/core/console_log.h"
#include "client/core/file_log.h"
#include "client/core/qml_console_log.h"
