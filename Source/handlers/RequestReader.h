#pragma once

#include "handlers/BlockReader.h"
#include "platform/classlib/Strings.h"
#include "protocol/RequestBlock.h"

#include <array>

enum TFieldWidth { fwLong, fwShort };

/// What a request carries in one parameter slot, under the name that the trace gives it.
struct TField {
    const char* szName = nullptr;
    TFieldWidth eWidth = fwLong;
    AnsiString (*TextOfValue)(std::int32_t) = nullptr;

    /// "name=value", and the value's text where it has one.
    AnsiString Describe(std::int32_t lValue) const;
};

/// The fields of a request from slot 0 on; the slots behind them have no name.
using TFields = std::array<TField, REQUEST_SLOTS>;

/// The values of such fields, 16-bit ones widened with their sign; 0 in the slots that are not used.
using TSlots = std::array<std::int32_t, REQUEST_SLOTS>;

/// Reads a request that is laid out as a BLOCK_CL_REQUEST.
class TRequestReader {
public:
    explicit TRequestReader(const COPYDATASTRUCT& request) : m_Block(request) {}

    /// Nothing when the block ends before the value does.
    std::optional<std::int32_t> Slot(std::size_t nSlot, TFieldWidth eWidth) const;
    std::optional<TSlots> Slots(const TFields& fields) const;

    /// Cut to MAX_REQUEST_STRING characters. It ends with the block at the latest, and so may be empty.
    AnsiString String(std::size_t nIndex) const;

    /// Whether the block holds the string with its terminating NUL.
    bool HoldsString(std::size_t nIndex) const;

private:
    std::uint64_t StringOffset(std::size_t nIndex) const;

    TBlockReader m_Block;
};
