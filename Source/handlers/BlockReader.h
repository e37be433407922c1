#pragma once

#include "platform/classlib/Exception.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <windows.h>

using TBytes = std::span<const std::byte>;

/// The bytes of a block as it lies in memory, for sending it.
template <class TBlock>
TBytes BytesOf(const TBlock& block)
{
    static_assert(std::is_trivially_copyable_v<TBlock>);
    return std::as_bytes(std::span(&block, 1));
}

/// A request that cannot be served as it stands. The message says why.
class EBadRequest : public Exception {
public:
    using Exception::Exception;
};

/// The way to bytes that come from outside: nothing beyond their end is ever read. It does not own them.
///
/// Offsets and counts have 64 bits, so that a sum of lengths which the sender chose cannot wrap.
class TBlockReader {
public:
    explicit TBlockReader(TBytes bytes) : m_Bytes(bytes) {}

    /// A request without a block counts as empty, whatever size it claims.
    explicit TBlockReader(const COPYDATASTRUCT& request);

    std::size_t Size() const { return m_Bytes.size(); }
    TBytes All() const { return m_Bytes; }

    /// A number or a packed record; nothing unless it lies inside the block as a whole.
    template <class TValue>
    std::optional<TValue> Read(std::uint64_t nOffset = 0) const
    {
        static_assert(std::is_trivially_copyable_v<TValue>);
        const TBytes rest = From(nOffset);
        if (rest.size() < sizeof(TValue))
            return std::nullopt;
        TValue value;
        std::memcpy(&value, rest.data(), sizeof value);
        return value;
    }

    /// The text up to its NUL or the end of the block; empty when it would begin beyond the end.
    std::string_view Text(std::uint64_t nOffset) const;

    /// Takes the parts of the block one after the other. Throws `EBadRequest` for one that it does not hold.
    TBytes TakeBytes(std::uint64_t nCount, const char* szPart);

    template <class TValue>
    TValue Take(const char* szPart = "fields")
    {
        return *TBlockReader(TakeBytes(sizeof(TValue), szPart)).Read<TValue>();
    }

private:
    TBytes From(std::uint64_t nOffset) const { return nOffset < Size() ? m_Bytes.subspan(nOffset) : TBytes(); }

    TBytes m_Bytes;
    std::size_t m_nTaken = 0;
};
