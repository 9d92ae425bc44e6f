#pragma once

#include "client/common/service_hooks.h"

// Names in the log, at warning level, every required hook of `service` that is not set, as the
// service is made: a service built without its world otherwise fails without a word (answers
// that are never sent, notices never raised). `hooks` is the service's own list. True when every
// required hook is set.
bool check_service_hooks(const char* service, const ServiceHooks& hooks);
