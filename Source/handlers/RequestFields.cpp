#include "handlers/RequestFields.h"

namespace {

std::uint64_t StringOffset(const TBlockReader& block, std::size_t nIndex)
{
    // A block that lacks a length ends before the first string, so the offset lies beyond it anyway.
    std::uint64_t nOffset = sizeof(BLOCK_CL_REQUEST);
    for (std::size_t n = 0; n < nIndex; ++n) {
        const std::size_t nLengthOffset = offsetof(BLOCK_CL_REQUEST, dwStringLength) + n * sizeof(std::uint32_t);
        nOffset += block.Read<std::uint32_t>(nLengthOffset).value_or(0);
    }
    return nOffset;
}

} // namespace

AnsiString TField::Describe(std::int32_t lValue) const
{
    const AnsiString text = Format("%s=%d", szName, lValue);
    return TextOfValue ? text + " " + TextOfValue(lValue) : text;
}

std::optional<std::int32_t> ReadSlot(const COPYDATASTRUCT& request, std::size_t nSlot, TFieldWidth eWidth)
{
    const std::size_t nOffset = offsetof(BLOCK_CL_REQUEST, lSlot) + nSlot * sizeof(std::int32_t);
    if (eWidth == fwShort)
        return TBlockReader(request).Read<std::int16_t>(nOffset);
    return TBlockReader(request).Read<std::int32_t>(nOffset);
}

std::optional<TSlots> ReadSlots(const COPYDATASTRUCT& request, const TFields& fields)
{
    TSlots slots{};
    for (std::size_t n = 0; n < fields.size() && fields[n].szName; ++n) {
        const auto value = ReadSlot(request, n, fields[n].eWidth);
        if (!value)
            return std::nullopt;
        slots[n] = *value;
    }
    return slots;
}

AnsiString ReadString(const COPYDATASTRUCT& request, std::size_t nIndex)
{
    const TBlockReader block(request);
    return AnsiString(block.Text(StringOffset(block, nIndex)).substr(0, MAX_REQUEST_STRING));
}

bool HoldsString(const COPYDATASTRUCT& request, std::size_t nIndex)
{
    const TBlockReader block(request);
    const std::uint64_t nOffset = StringOffset(block, nIndex);
    return nOffset + block.Text(nOffset).size() < block.Size();
}
