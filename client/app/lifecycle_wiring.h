#pragma once

#include <string>

class ClientContext;
class VelquorApp;

// A session that ends or a terminal that stops the program closes it like the user would.
void watch_termination_requests(ClientContext& context, VelquorApp& app);

// Binds the power configuration to its saved plan and applies that plan's settings when the
// ultimate plan is active.
void apply_saved_power_plan(ClientContext& context);

// Checks the proxy-rule file `path`, writes the report to the standard output and the log, and
// shows it in a message box where a screen can show one (without a screen nobody could close it).
// Returns the program's exit status: 1 when the file has any error.
int run_proxy_rule_check(const std::string& path);

// After the event loop: stops the routing-library host of the core if one still runs.
void stop_remaining_host(VelquorApp& app);
