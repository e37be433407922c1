#pragma once

#include "foundation/HawkPhase.h"
#include "platform/classlib/Application.h"

#include <atomic>
#include <span>

/// What the carrier of the bus requests, on a download's worker thread, and the driver, on the host's, pass each
/// other. Each writes its members before it stores the phase that announces them.
///
/// These are apart from the members that other handlers write, since those may run while a bus request waits.
struct tagHandOver {
    std::atomic<TEnumHawkPhase> ePhase = ehpStart;

    // The client's progress as of its request.
    std::uint16_t wMeterPosition = 0;
    AnsiString MeterText1;

    /// A reply area of the server block, or empty while no reply to this request is prepared. The termination of
    /// the worker thread announces it as well.
    std::span<const std::byte> Reply;
};

/// What either side does between two looks at the phase.
inline void PauseBetweenLooks()
{
    Sleep(10);
    ProcessMessages();
}
