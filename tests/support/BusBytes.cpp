/*
 * Builds the bytes of bus requests from hex text and numbers. Procedure and segment records are
 * made first, then ExecuteRequest puts them together.
 */
#include "tests/support/BusBytes.h"

#include <sstream>

using namespace standin;

TWireBytes Hex(std::string_view text)
{
    std::istringstream in{std::string(text)};
    TWireBytes bytes;
    // Stops at the end or at the first text that isn't hex.
    for (unsigned nByte = 0; in >> std::hex >> nByte;)
        bytes.push_back(nByte);
    return bytes;
}

TWireBytes Procedure(std::initializer_list<std::string_view> steps)
{
    TWireBytes bytes = Hex("E0 AD 08 A7 6F C7 D3 11 B2 61 00 10 4B 09 1E 6B");
    for (const std::string_view text : steps) {
        TWireBytes step = Hex(text);
        // Also cuts a longer step. Two steps give 16 + 2 * 16 = 48 bytes.
        step.resize(16);
        bytes = Join({bytes, step});
    }
    return bytes;
}

TWireBytes SegmentRecord(std::uint32_t dwLink, std::uint16_t wSpace, std::uint32_t dwStart, const TWireBytes& data,
                         const TWireBytes& flags)
{
    // The end address is inclusive: 4 bytes from 0x100 end at 0x103.
    return Join({Longs({dwLink}), Words({wSpace, 5, 7}), Longs({dwStart, dwStart + data.size() - 1}),
                 TWireBytes(8, 0xEE), data, flags});
}

TWireBytes ExecuteRequest(const TWireBytes& procedure, const TWireBytes& records)
{
    return Join({TWireBytes(6, 0xEE), Longs({procedure.size()}), procedure, records});
}
