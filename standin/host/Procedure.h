#pragma once

#include "standin/host/SimulatedDevice.h"

namespace standin {

struct TSegment {
    TAddressSpace eSpace = AS_NONE;
    WORD wObjectIdx = 0;
    WORD wPropertyId = 0;
    DWORD dwStart = 0;
    std::vector<BYTE> data;
    std::vector<BYTE> flags; ///< empty for a segment without them

    bool operator==(const TSegment&) const = default;
};
using TImage = std::vector<TSegment>;

/// Executes a procedure stream as the bus would: writes the image's flagged bytes to the device, and loads the
/// device's bytes into the image. Delays take no time, and the steps of the load states and properties do nothing.
///
/// False at the first step that is malformed or whose comparison fails.
bool ExecuteProcedure(std::span<const BYTE> procedure, TImage& image, TSimulatedDevice& device);

} // namespace standin
