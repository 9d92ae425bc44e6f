#pragma once

class ProgramUnderTest;

// Registers the QML singleton "VelquorTest" (module VelquorTest 1.0) over the program under
// test: the artifact folders, window pictures, the demo account, the testbed's faults and
// dialogs raised as the core raises them.
void register_ui_test_support(ProgramUnderTest* program);
// The program under test of this run (null before it is made), for the helpers of a suite.
ProgramUnderTest* program_under_test();
