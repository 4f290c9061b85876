#pragma once
// A bound on running time or on a count of steps, checked as value < bound. Every check prints
//     timing: NAME value V bound B
// whether it holds or not, so that each run shows how far the value stays from its bound, and a
// bound that a busy machine could cross is seen before it fails. NAME is the running test's full
// name, followed by "/" and step where a test checks more than one bound.

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

inline ::testing::AssertionResult BelowBound(double value, double bound,
                                             const std::string& step = {}) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    if (!step.empty())
        name += "/" + step;
    std::printf("timing: %s value %.6g bound %g\n", name.c_str(), value, bound);
    std::fflush(stdout);
    if (value < bound)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << name << ": " << value << " is not below " << bound;
}
