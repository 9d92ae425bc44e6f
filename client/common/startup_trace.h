#pragma once

// Start-up tracing: when the environment variable VELQUOR_STARTUP_TRACE is set (to anything but
// "0"), each call prints one line on the standard error output, the milliseconds since the first
// call and the step's name ("startup +123.4 ms: storage opened"). The program's main makes the
// first call, so the figures count from there; without the variable a call costs one flag test.
void startup_trace(const char* step);

// Whether the variable asks for the trace (read once).
bool startup_trace_enabled();
