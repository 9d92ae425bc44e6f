#pragma once

// Readies the calling thread for the system's component services (the WMI session, the task
// scheduler, the network-list monitor call it before they start) the first time it is called
// there; later calls on that thread do nothing. Throws std::runtime_error "Cannot initialize
// COM-library (error N)" when the thread cannot be readied; the next call tries again.
// This system has no such services: every thread counts as ready.
void init_com_once_per_thread();
