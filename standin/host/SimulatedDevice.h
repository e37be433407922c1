#pragma once

#include "platform/host/AddressSpace.h"

#include <map>
#include <span>
#include <vector>

namespace standin {

/// The memory of a device on the bus. A byte that was never written is 0.
class TSimulatedDevice {
public:
    using TBytes = std::map<std::pair<TAddressSpace, DWORD>, BYTE>;

    /// Every byte that was ever written, by its place.
    const TBytes& Written() const { return m_Bytes; }

    std::vector<BYTE> Read(TAddressSpace eSpace, DWORD dwStart, DWORD dwLength) const;

    void Write(TAddressSpace eSpace, DWORD dwStart, const std::vector<BYTE>& data);

    /// With one flag for each byte; a byte whose flag is 0 is left out.
    void Write(TAddressSpace eSpace, DWORD dwStart, std::span<const BYTE> data, std::span<const BYTE> flags);

private:
    TBytes m_Bytes;
};

} // namespace standin
