#include "handlers/RequestReader.h"

AnsiString TField::Describe(std::int32_t lValue) const
{
    const AnsiString text = Format("%s=%d", szName, lValue);
    return TextOfValue ? text + " " + TextOfValue(lValue) : text;
}

std::optional<std::int32_t> TRequestReader::Slot(std::size_t nSlot, TFieldWidth eWidth) const
{
    const std::size_t nOffset = offsetof(BLOCK_CL_REQUEST, lSlot) + nSlot * sizeof(std::int32_t);
    if (eWidth == fwShort)
        return m_Block.Read<std::int16_t>(nOffset);
    return m_Block.Read<std::int32_t>(nOffset);
}

std::optional<TSlots> TRequestReader::Slots(const TFields& fields) const
{
    TSlots slots{};
    for (std::size_t n = 0; n < fields.size() && fields[n].szName; ++n) {
        const auto value = Slot(n, fields[n].eWidth);
        if (!value)
            return std::nullopt;
        slots[n] = *value;
    }
    return slots;
}

AnsiString TRequestReader::String(std::size_t nIndex) const
{
    return AnsiString(m_Block.Text(StringOffset(nIndex)).substr(0, MAX_REQUEST_STRING));
}

bool TRequestReader::HoldsString(std::size_t nIndex) const
{
    const std::uint64_t nOffset = StringOffset(nIndex);
    return nOffset + m_Block.Text(nOffset).size() < m_Block.Size();
}

std::uint64_t TRequestReader::StringOffset(std::size_t nIndex) const
{
    // A block that lacks a length ends before the first string, so the offset lies beyond it anyway.
    std::uint64_t nOffset = sizeof(BLOCK_CL_REQUEST);
    for (std::size_t n = 0; n < nIndex; ++n) {
        const std::size_t nLengthOffset = offsetof(BLOCK_CL_REQUEST, dwStringLength) + n * sizeof(std::uint32_t);
        nOffset += m_Block.Read<std::uint32_t>(nLengthOffset).value_or(0);
    }
    return nOffset;
}
