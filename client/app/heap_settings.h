#pragma once

// How the C library's allocator serves the program, set first thing in main(), before any other
// thread runs: blocks of 256 KiB and more (decoded pictures, the textures and buffers the
// software renderer keeps, large replies) always get pages of their own from the system, which
// go back to it when the block is freed. By default the allocator raises that limit to the size
// of each such block freed, up to 32 MiB, and then serves blocks as large from its arenas, where
// small long-lived objects settle between them and keep pages resident after the large ones are
// freed: the drawing thread's arena grew to 60-110 MiB, a third to a half of it free, where it
// now stays near 30 MiB. A value the user set in MALLOC_MMAP_THRESHOLD_ is kept.
void prepare_heap();
