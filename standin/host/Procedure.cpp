// The steps are decoded from their numbers on purpose: a fault in the module's own definitions must show here.

#include "standin/host/Procedure.h"

#include <algorithm>
#include <cstdint>

namespace standin {
namespace {

constexpr std::size_t STEP_SIZE = 16;
constexpr BYTE PROCEDURE_TYPE[STEP_SIZE] = {0xE0, 0xAD, 0x08, 0xA7, 0x6F, 0xC7, 0xD3, 0x11,
                                            0xB2, 0x61, 0x00, 0x10, 0x4B, 0x09, 0x1E, 0x6B};
constexpr BYTE END = 0xFF;

using TOperands = std::span<const BYTE>;

struct TRange {
    TAddressSpace eSpace;
    DWORD dwFirst;
    DWORD dwLast;
};

TRange ShortRange(TAddressSpace eSpace, TOperands operands)
{
    return {eSpace, operands[0] * 256UL + operands[1], operands[2] * 256UL + operands[3]};
}

TRange UserRange(TOperands operands)
{
    TRange range = ShortRange(AS_USER_MEMORY, operands);
    range.dwFirst += operands[4] / 16 * 0x10000;
    range.dwLast += operands[4] % 16 * 0x10000;
    return range;
}

/// The bytes that a direct step carries behind its range; none when they do not fit.
std::vector<BYTE> DirectData(const TRange& range, TOperands operands)
{
    const TOperands room = operands.subspan(4);
    if (range.dwLast - range.dwFirst >= room.size())
        return {};
    return {room.begin(), room.begin() + (range.dwLast - range.dwFirst + 1)};
}

class TExecution {
public:
    TExecution(TImage& image, TSimulatedDevice& device) : m_Image(image), m_Device(device) {}

    bool Take(BYTE opcode, TOperands operands)
    {
        switch (opcode) {
        case 0x08:
        case 0x09: return Write(ShortRange(AS_STANDARD_MEMORY, operands));
        case 0x0A: return WriteDirect(ShortRange(AS_STANDARD_MEMORY, operands), operands);
        case 0x0B: return CompareDirect(ShortRange(AS_STANDARD_MEMORY, operands), operands);
        case 0x38:
        case 0x39: return Write(UserRange(operands));
        case 0x3A: return WriteDirect(ShortRange(AS_USER_MEMORY, operands), operands);
        case 0xF0: return operands[0] == 4 ? LoadSpace(operands[1], operands.subspan(2)) : operands[0] == 5;
        default: return opcode <= 0x0F;
        }
    }

private:
    /// Visits the part of each segment that lies in the range, with its address, its data and its flags.
    template <class TVisit>
    bool ForEachPart(const TRange& range, const TVisit& visit)
    {
        if (range.dwLast < range.dwFirst)
            return false;
        for (TSegment& segment : m_Image) {
            const std::uint64_t nBegin = std::max(range.dwFirst, segment.dwStart);
            const auto nEnd = std::min(range.dwLast + 1ULL, std::uint64_t{segment.dwStart} + segment.flags.size());
            if (segment.eSpace != range.eSpace || nBegin >= nEnd)
                continue;
            const auto part = [&](auto& bytes) {
                return std::span(bytes).subspan(nBegin - segment.dwStart, nEnd - nBegin);
            };
            visit(nBegin, part(segment.data), part(segment.flags));
        }
        return true;
    }

    bool Write(const TRange& range)
    {
        return ForEachPart(range, [&](DWORD dwStart, std::span<BYTE> data, std::span<BYTE> flags) {
            m_Device.Write(range.eSpace, dwStart, data, flags);
        });
    }

    bool Load(const TRange& range)
    {
        return ForEachPart(range, [&](DWORD dwStart, std::span<BYTE> data, std::span<BYTE> flags) {
            std::ranges::copy(m_Device.Read(range.eSpace, dwStart, data.size()), data.begin());
            std::ranges::fill(flags, 0xFF);
        });
    }

    bool WriteDirect(const TRange& range, TOperands operands)
    {
        const std::vector<BYTE> data = DirectData(range, operands);
        m_Device.Write(range.eSpace, range.dwFirst, data);
        return !data.empty();
    }

    bool CompareDirect(const TRange& range, TOperands operands) const
    {
        const std::vector<BYTE> data = DirectData(range, operands);
        return !data.empty() && data == m_Device.Read(range.eSpace, range.dwFirst, data.size());
    }

    bool LoadSpace(BYTE space, TOperands operands)
    {
        switch (space) {
        case 0:
        case 2: return Load(ShortRange(AS_STANDARD_MEMORY, operands));
        case 3: return Load(UserRange(operands));
        default: return false;
        }
    }

    TImage& m_Image;
    TSimulatedDevice& m_Device;
};

} // namespace

bool ExecuteProcedure(std::span<const BYTE> procedure, TImage& image, TSimulatedDevice& device)
{
    if (procedure.empty() || procedure.size() % STEP_SIZE != 0 ||
        !std::ranges::equal(procedure.first(STEP_SIZE), PROCEDURE_TYPE))
        return false;

    TExecution execution(image, device);
    for (std::size_t nAt = STEP_SIZE; nAt < procedure.size() && procedure[nAt] != END; nAt += STEP_SIZE) {
        if (!execution.Take(procedure[nAt], procedure.subspan(nAt + 1, STEP_SIZE - 1)))
            return false;
    }
    return true;
}

} // namespace standin
