#include "client/shaper/shaper_host.h"
