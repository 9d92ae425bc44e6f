// Compiles the program tests' precompiled header once; test executables reuse it.
