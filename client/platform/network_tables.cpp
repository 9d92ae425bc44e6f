#include "client/platform/network_tables.h"

NetworkTables::~NetworkTables() = default;
