/*
 * Writes fields into a block of bytes at given offsets and reports where two blocks differ. Writes
 * go through at(), so one beyond the block throws.
 */
#include "tests/support/ByteImage.h"

#include "platform/classlib/Strings.h"

#include <algorithm>

namespace {

AnsiString HexFrom(const standin::TWireBytes& bytes, size_t nOffset)
{
    AnsiString hex;
    // At most 12 bytes, and none if the block ends at the offset.
    for (size_t n = nOffset; n < std::min(nOffset + 12, bytes.size()); ++n)
        hex += Format(" %02X", bytes[n]);
    return hex;
}

} // namespace

TByteImage& TByteImage::Text(size_t nOffset, std::string_view text, size_t nWidth)
{
    // "abc" takes 4 bytes without a width and 8 with width 8; a text that fills its width still
    // gets a NUL after it.
    for (size_t n = 0; n < std::max(text.size() + 1, nWidth); ++n)
        m_Bytes.at(nOffset + n) = n < text.size() ? text[n] : 0;
    return *this;
}

testing::AssertionResult TByteImage::Equals(const TByteImage& expected) const
{
    if (m_Bytes == expected.m_Bytes)
        return testing::AssertionSuccess();
    const size_t nOffset = std::ranges::mismatch(m_Bytes, expected.m_Bytes).in1 - m_Bytes.begin();
    return testing::AssertionFailure() << "from offset " << nOffset << " on:" << HexFrom(m_Bytes, nOffset)
                                       << ", expected:" << HexFrom(expected.m_Bytes, nOffset);
}

TByteImage& TByteImage::Number(size_t nOffset, std::uint64_t qwValue, size_t nWidth)
{
    // Low byte first: 0x1388 becomes 88 13.
    for (size_t n = 0; n < nWidth; ++n)
        m_Bytes.at(nOffset + n) = static_cast<std::uint8_t>(qwValue >> 8 * n);
    return *this;
}
