#pragma once

#include <cstdio>
#include <cstdlib>

// A broken promise of the code under fuzzing is a crash, which libFuzzer
// keeps as a finding together with the input that caused it.
#define PROMISE(condition)                                                                         \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "broken promise: %s (%s:%d)\n", #condition, __FILE__, __LINE__);  \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
