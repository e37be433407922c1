/*
 * Repeats a run on fresh hosts, with the fault one host call later each time, until a run ends
 * without reaching it or a check fails.
 */
#include "tests/support/FaultSweep.h"

#include <gtest/gtest.h>

namespace {

/// True when the run reached the fault.
bool RunWithFault(const std::function<void(standin::TSampleHost&, TFault&)>& run, size_t n, HRESULT hr)
{
    standin::TSampleHost host;
    TFault fault(host.calls, n, hr);
    run(host, fault);
    EXPECT_EQ(host.References(), 0);
    // Names the call at fault, since the failed check itself can't tell it.
    if (testing::Test::HasFailure())
        ADD_FAILURE() << Format("when host call %u (%s) answers 0x%08lX", n, fault.Call().c_str(), hr);
    return fault.Reached();
}

} // namespace

void SweepFaults(const std::function<void(standin::TSampleHost&, TFault&)>& run, std::initializer_list<HRESULT> results)
{
    for (const HRESULT hr : results) {
        size_t n = 1;
        while (!testing::Test::HasFailure() && RunWithFault(run, n, hr))
            ++n;
        if (testing::Test::HasFailure())
            return;
        // A run with two host calls ends at n = 3; n is still 1 if nothing was hit.
        ASSERT_GT(n, 1u) << "The fault was never armed, or the run makes no host call";
    }
}
