#pragma once

#include <cstdint>

/// Whose turn it is in the hand-over between a client's bus request and the download driver.
enum TEnumHawkPhase : std::int32_t {
    ehpStart,
    ehpWait,
    ehpExit,
    ehpAbbruch,
    ehpAuftrag,    ///< a request waits for the driver
    ehpWmCopyData, ///< its reply is ready to be sent
};
