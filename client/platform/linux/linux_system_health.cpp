/*
 * Reports success without asking anything, and leaves the error text untouched.
 */
#include "client/platform/linux/linux_system_health.h"

bool LinuxSystemHealth::management_service_answers(std::string*) { return true; }
