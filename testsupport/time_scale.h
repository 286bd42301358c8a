// The test run's factor on time limits.
#pragma once

namespace bk::test {

// A limit of `ms` milliseconds for a machine that runs Wine natively, times
// the run's BK_TEST_TIME_SCALE (set where the tests run in an emulated
// machine).
unsigned ScaledMs(unsigned ms);

}  // namespace bk::test
