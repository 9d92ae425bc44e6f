#include "client/platform/network_information.h"

NetworkInformation::~NetworkInformation() = default;
