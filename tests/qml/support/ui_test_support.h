#pragma once

class ClientCore;
struct Platform;
class ProgramUnderTest;

// Registers the QML singleton "VelquorTest" (module VelquorTest 1.0) over the program under
// test: the artifact folders, window pictures, the demo account, the testbed's faults and
// dialogs raised as the core raises them.
void register_ui_test_support(ProgramUnderTest* program);
// The program under test of this run (null before it is made), for the helpers of a suite.
ProgramUnderTest* program_under_test();

// Makes the simulated machine online (one adapter whose default route reaches the internet) or
// offline (the same adapter without one), and has the program's discovery read the tables at
// once. Whether the program now sees that state; false where the platform is not the simulated
// one or the program does not watch its interfaces.
bool set_simulated_machine_online(ClientCore* core, Platform& platform, bool online);
