#pragma once

#include "standin/client/Wire.h"

#include <gtest/gtest.h>

/// The bytes of a block, written and read at literal offsets, so that no test relies on the product's own structs.
class TByteImage {
public:
    explicit TByteImage(size_t nSize, std::uint8_t background = 0) : m_Bytes(nSize, background) {}

    TByteImage& Word(size_t nOffset, std::uint16_t wValue) { return Number(nOffset, wValue, 2); }
    TByteImage& Long(size_t nOffset, std::uint32_t dwValue) { return Number(nOffset, dwValue, 4); }
    TByteImage& Quad(size_t nOffset, std::uint64_t qwValue) { return Number(nOffset, qwValue, 8); }

    /// The text and one NUL or, with a width, NULs up to the end of the field.
    TByteImage& Text(size_t nOffset, std::string_view text, size_t nWidth = 0);

    std::int16_t WordAt(size_t nOffset) const { return standin::WordAt(m_Bytes, nOffset); }
    std::int32_t LongAt(size_t nOffset) const { return standin::LongAt(m_Bytes, nOffset); }
    std::string TextAt(size_t nOffset) const { return standin::TextAt(m_Bytes, nOffset); }

    /// For the product to write into.
    template <class TBlock>
    TBlock* As()
    {
        return reinterpret_cast<TBlock*>(m_Bytes.data());
    }

    /// Names the first offset at which the two differ.
    testing::AssertionResult Equals(const TByteImage& expected) const;

private:
    TByteImage& Number(size_t nOffset, std::uint64_t qwValue, size_t nWidth);

    standin::TWireBytes m_Bytes;
};
