// Compiles the Quick Test runners' precompiled header once; the runners reuse it.
int main() { return 0; }
