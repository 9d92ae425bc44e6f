#include "client/platform/sim/sim_library_info.h"

SimLibraryInfo::SimLibraryInfo() : version(VQ_LIBRARY_VERSION) {}
