#pragma once

// The machine's frame floor: the frame interval of a trivial window of the program's size
// (1440×810, one rectangle) redrawn every frame, on the same display and renderer as the page
// under measurement. A page's frame figure means little on its own on a shared machine running a
// software rasteriser; its ratio to a floor taken beside it, under the same load, says what the
// page adds.
//
// Every page benchmark takes a floor run beside its figures:
// - the Google Benchmark programs run through run_benchmarks_against_frame_floor(), which takes
//   a floor run after each benchmark and prints, beside its counters, floor_ms, the time per
//   iteration as x_floor, and every counter in ms as <name>_x;
// - the Quick Test runners link vq_bench_frame_floor, import BenchFloor and print their figures
//   through FrameFloor.figure(name, value, unit), after FrameFloor.measure() in each test's
//   init(): each figure in ms gets a "<name>_x_floor" line beside it.

// The floor now, from `frames` frames of the trivial window, each asked for as the last one is
// shown (as the pages' frame figures ask for theirs): the lower of the median intervals in ms of
// the first and the second half; -1 when the window shows no frame. Needs a QGuiApplication and
// the GUI thread.
double measure_frame_floor_ms(int frames = 60);

// Runs the benchmarks the command line selects, each followed by a floor run, the console showing
// every figure with its ratio to that floor.
void run_benchmarks_against_frame_floor();
