#pragma once
// Bounds on running time and on counts of steps, checked as value < bound. Every bound that a
// build checks prints
//     timing: NAME value V bound B
// whether it holds or not, so that each run shows how far the value stays from its bound, and a
// bound that a busy machine could cross is seen before it fails. NAME is the running test's full
// name, followed by "/" and step where a test checks more than one bound.

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

// Whether the compiler optimised this build. Only the optimised build bounds running time. The
// sanitizer build is not optimised and checks every memory access of our code but none of Qt's, so
// a ratio of two times there mixes two kinds of cost, and it moves with the machine by more than
// any bound can allow. That build runs the same work, with every assertion on its result, for the
// sanitizers to check; a test may give it a smaller size that reaches the same code.
#ifdef __OPTIMIZE__
constexpr bool kOptimisedBuild = true;
#else
constexpr bool kOptimisedBuild = false;
#endif

// How many tries a timed step takes, of which a bound takes the least: three where time is
// bounded, one where the work only runs.
constexpr int kTimedTries = kOptimisedBuild ? 3 : 1;

inline std::string BoundName(const std::string& step) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    if (!step.empty())
        name += "/" + step;
    return name;
}

// A bound on a count of steps, which is the same in every build, so every build checks it.
inline ::testing::AssertionResult BelowBound(double value, double bound,
                                             const std::string& step = {}) {
    const std::string name = BoundName(step);
    std::printf("timing: %s value %.6g bound %g\n", name.c_str(), value, bound);
    std::fflush(stdout);
    if (value < bound)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << name << ": " << value << " is not below " << bound;
}

// A bound on running time (a time, or a ratio of two), checked in the optimised build only.
inline ::testing::AssertionResult BelowTimeBound(double value, double bound,
                                                 const std::string& step = {}) {
    if constexpr (kOptimisedBuild) {
        return BelowBound(value, bound, step);
    } else {
        std::printf("%s: running time is bounded (%g) in the optimised build only\n",
                    BoundName(step).c_str(), bound);
        std::fflush(stdout);
        return ::testing::AssertionSuccess();
    }
}
