#pragma once

// The protocol as a client's author knows it: numbers and offsets, and none of the module's own definitions.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>
#include <windows.h>

namespace standin {

inline constexpr UINT SV_ACK = 0x2B11;
inline constexpr UINT SV_STOP = 0x2B12;
inline constexpr UINT SV_ASKALIVE = 0x2B13;
inline constexpr UINT CL_START = 0x2EF8;
inline constexpr UINT CL_RETURN = 0x2EF9;
inline constexpr UINT CL_STOP = 0x2EFB;

using TWireBytes = std::vector<std::uint8_t>;

/// Whether a block from the server is a CDI call rather than a reply.
constexpr bool IsCallCode(std::uint32_t nCode)
{
    return nCode >= 1050 && nCode <= 1701;
}

/// The block of a DAL read, a flag request, a change command or a progress request; missing slots are 0.
TWireBytes RequestBlock(const std::vector<std::int32_t>& slots, const std::vector<std::string>& strings = {});

/// The answer to an export or import call.
TWireBytes ExportAnswer(std::string_view path);

/// Little-endian 16-bit words, one behind the other.
TWireBytes Words(std::initializer_list<std::uint16_t> words);

/// The same of 32-bit values.
TWireBytes Longs(std::initializer_list<std::uint32_t> longs);

TWireBytes Join(std::initializer_list<TWireBytes> parts);

// The memory requests of a range whose segment begins where the range does.
TWireBytes WriteRequest(std::uint16_t wStart, const TWireBytes& data);
TWireBytes ReadRequest(std::uint16_t wStart, std::uint16_t wEnd);
TWireBytes UserWriteRequest(std::uint32_t dwStart, const TWireBytes& data);
TWireBytes UserReadRequest(std::uint32_t dwStart, std::uint32_t dwEnd);

// These throw when the block is too short.
std::uint16_t WordAt(const TWireBytes& block, std::size_t nOffset);
std::int32_t LongAt(const TWireBytes& block, std::size_t nOffset);
std::string TextAt(const TWireBytes& block, std::size_t nOffset);

} // namespace standin
