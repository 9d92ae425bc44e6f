#pragma once

// The log's writers, for start-up code that attaches them.
#include "client/log/console_log.h"
#include "client/log/file_log.h"
#include "client/log/qml_console_log.h"
