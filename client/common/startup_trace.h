#pragma once

// Start-up tracing: when the environment variable VELQUOR_STARTUP_TRACE is set (to anything but
// "0"), each call prints one line on the standard error output, the milliseconds since the first
// call, the step's name and the processor time the calling thread and the whole process have used
// ("startup +123.4 ms: storage opened (CPU: this thread 80.2 ms, the process 95.0 ms)"): under
// load the wall times spread, the processor times hardly. The program's main makes the first
// call, so the figures count from there; without the variable a call costs one flag test.
void startup_trace(const char* step);

// Whether the variable asks for the trace (read once).
bool startup_trace_enabled();
