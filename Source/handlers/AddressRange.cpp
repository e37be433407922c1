/*
 * Turns an address range that includes its last address into a byte count, or throws when the
 * count does not suit the address space.
 */
#include "handlers/AddressRange.h"

#include "handlers/BlockReader.h"
#include "platform/classlib/Strings.h"

namespace {

std::int64_t SizeOfSpace(TAddressSpace eSpace)
{
    switch (eSpace) {
    case AS_STANDARD_MEMORY: return 0x10000;
    case AS_USER_MEMORY: return 0x100000;
    // Also the most that the DWORD result can hold.
    default: return MAXDWORD;
    }
}

} // namespace

DWORD CheckedLength(TAddressSpace eSpace, DWORD dwFirst, DWORD dwLast, bool fMayBeEmpty)
{
    // In 64 bits, 0..0xFFFFFFFF gives 0x100000000 instead of wrapping to 0.
    const std::int64_t nLength = std::int64_t{dwLast} - dwFirst + 1;
    if (nLength < (fMayBeEmpty ? 0 : 1))
        throw EBadRequest(Format("range 0x%04lX..0x%04lX is reversed", dwFirst, dwLast));
    if (nLength > SizeOfSpace(eSpace))
        throw EBadRequest(Format("range 0x%04lX..0x%04lX covers more than its address space", dwFirst, dwLast));
    return static_cast<DWORD>(nLength);
}
