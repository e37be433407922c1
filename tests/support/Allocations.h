#pragma once

#include "standin/host/HostAtWork.h"

#include <functional>

/// How often operator new has been called so far, on any thread of the test program.
long OperatorNewCalls();

/// Runs `call` with the allocation after the first `nSucceeding` of this thread failing, as when memory runs out.
/// The stand-in host's own allocations are left alone. Yields whether one failed.
bool WithFailingAllocation(long nSucceeding, const std::function<void()>& call);

/// While it lives, no allocation of this thread fails: for what a run checks of itself.
using TAllocationsSucceed = standin::THostAtWork;
