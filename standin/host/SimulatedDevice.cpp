#include "standin/host/SimulatedDevice.h"

namespace standin {

std::vector<BYTE> TSimulatedDevice::Read(TAddressSpace eSpace, DWORD dwStart, DWORD dwLength) const
{
    std::vector<BYTE> data(dwLength);
    for (auto at = m_Bytes.lower_bound({eSpace, dwStart}); at != m_Bytes.end(); ++at) {
        const auto [eFound, dwAddress] = at->first;
        if (eFound != eSpace || dwAddress - dwStart >= dwLength)
            break;
        data[dwAddress - dwStart] = at->second;
    }
    return data;
}

void TSimulatedDevice::Write(TAddressSpace eSpace, DWORD dwStart, const std::vector<BYTE>& data)
{
    Write(eSpace, dwStart, data, std::vector<BYTE>(data.size(), 0xFF));
}

void TSimulatedDevice::Write(TAddressSpace eSpace, DWORD dwStart, std::span<const BYTE> data,
                             std::span<const BYTE> flags)
{
    for (size_t i = 0; i < data.size(); ++i) {
        if (flags[i] != 0)
            m_Bytes[{eSpace, dwStart + i}] = data[i];
    }
}

} // namespace standin
