#include "client/shell/app_controller_host.h"
