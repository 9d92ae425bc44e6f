#pragma once

class Connection;
class NetworkInterfacesModel;

// How many of the connection's network interfaces are usable now: those the interfaces model
// still lists with an online address. 0 without a model. GUI thread.
int active_interface_count(const Connection& connection, const NetworkInterfacesModel* interfaces);
