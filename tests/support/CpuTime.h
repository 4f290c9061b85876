#pragma once
// The processor time that a piece of work takes in this process. Bounds on running time are
// checked on it rather than on the wall clock, which other programs on a loaded machine (a
// parallel test run, a build beside it) stretch several times over.

#include <chrono>
#include <ctime>

template <class Work> std::chrono::duration<double> CpuTimeOf(Work&& work) {
    const std::clock_t start = std::clock();
    work();
    return std::chrono::duration<double>(static_cast<double>(std::clock() - start) /
                                         CLOCKS_PER_SEC);
}
