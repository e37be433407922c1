#include "handlers/BlockReader.h"

TBlockReader::TBlockReader(const COPYDATASTRUCT& request)
    : m_Bytes(static_cast<const std::byte*>(request.lpData), request.lpData ? request.cbData : 0)
{
}

std::optional<TBytes> TBlockReader::Bytes(std::uint64_t nOffset, std::uint64_t nCount) const
{
    if (nOffset > Size() || nCount > Size() - nOffset)
        return std::nullopt;
    return m_Bytes.subspan(nOffset, nCount);
}

std::string_view TBlockReader::Text(std::uint64_t nOffset) const
{
    if (nOffset >= Size())
        return {};
    const TBytes rest = m_Bytes.subspan(nOffset);
    const std::string_view text(reinterpret_cast<const char*>(rest.data()), rest.size());
    return text.substr(0, text.find('\0'));
}
