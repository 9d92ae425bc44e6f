// Compiles the tests' precompiled header once; test executables reuse it.
