#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr std::size_t REQUEST_SLOTS = 6;
inline constexpr std::size_t REQUEST_STRINGS = 6;

/// A longer string of a request is cut.
inline constexpr std::size_t MAX_REQUEST_STRING = 255;

/// The head of a DAL read, a flag request, a change command and a progress request. The strings follow it without
/// gaps. A request may end behind the last field that it uses.
struct BLOCK_CL_REQUEST {
    /// A 32-bit value fills its slot; a 16-bit value lies in the low word, and the high word means nothing.
    std::int32_t lSlot[REQUEST_SLOTS];
    /// Each counts the terminating NUL.
    std::uint32_t dwStringLength[REQUEST_STRINGS];
};
static_assert(sizeof(BLOCK_CL_REQUEST) == 0x30);
static_assert(offsetof(BLOCK_CL_REQUEST, dwStringLength) == 0x18);
