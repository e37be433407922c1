/*
 * Reads text and successive parts from a block, starting from the rest that From returns, which is
 * empty beyond the end.
 */
#include "handlers/BlockReader.h"

#include "platform/classlib/Strings.h"

TBlockReader::TBlockReader(const COPYDATASTRUCT& request)
    : m_Bytes(static_cast<const std::byte*>(request.lpData), request.lpData ? request.cbData : 0)
{
}

std::string_view TBlockReader::Text(std::uint64_t nOffset) const
{
    const TBytes rest = From(nOffset);
    const std::string_view text(reinterpret_cast<const char*>(rest.data()), rest.size());
    // Without a NUL, find returns npos and the whole rest is kept.
    return text.substr(0, text.find('\0'));
}

TBytes TBlockReader::TakeBytes(std::uint64_t nCount, const char* szPart)
{
    const TBytes rest = From(m_nTaken);
    if (rest.size() < nCount)
        throw EBadRequest(Format("block of %zu bytes is too short for its %s", Size(), szPart));
    // Moves only after the check, so a refused part leaves the position unchanged.
    m_nTaken += nCount;
    return rest.first(nCount);
}
