#pragma once

// The slots and strings of a request that is laid out as a BLOCK_CL_REQUEST.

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

/// Nothing when the block ends before the value does.
std::optional<std::int32_t> ReadSlot(const COPYDATASTRUCT& request, std::size_t nSlot, TFieldWidth eWidth);
std::optional<TSlots> ReadSlots(const COPYDATASTRUCT& request, const TFields& fields);

/// Cut to MAX_REQUEST_STRING characters. It ends with the block at the latest, and so may be empty.
AnsiString ReadString(const COPYDATASTRUCT& request, std::size_t nIndex);

/// Whether the block holds the string with its terminating NUL.
bool HoldsString(const COPYDATASTRUCT& request, std::size_t nIndex);
