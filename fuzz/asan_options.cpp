// The address sanitizer's settings for every fuzz target. Its default
// quarantine holds 256 MB of freed blocks, each page of them faulted in
// fresh: with inputs of a few hundred bytes, that was a third of the
// processor time of a target that reads five files per input. 16 MB still
// keeps thousands of inputs' freed blocks poisoned.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }
