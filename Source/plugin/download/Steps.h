#pragma once

// The steps of a download procedure. Numbers inside a step have their high byte first.

#include "platform/host/Image.h"

#include <array>
#include <vector>

/// The opcode and its operands; bytes that the opcode does not use are 0.
using TStep = std::array<BYTE, 16>;
using TSteps = std::vector<TStep>;

enum TOpcode : BYTE {
    ADM1_Start = 0x00,
    ADM1_Load = 0x01,
    ADM1_LoadCompleted = 0x02,
    ADM1_Segment = 0x03,
    ADM1_Unload = 0x04,
    ADM1_PropWrite = 0x05,
    ADM1_PropWriteVerify = 0x06,
    ADM1_PropCompare = 0x07,
    ADM1_Write = 0x08,
    ADM1_WriteVerify = 0x09,
    ADM1_WriteDirect = 0x0A,
    ADM1_CompareDirect = 0x0B,
    ADM1_Restart = 0x0C,
    ADM1_Delay = 0x0D,
    ADM1_Connect = 0x0E,
    ADM1_Disconnect = 0x0F,
    ADM1_WriteUserMem = 0x38,
    ADM1_WriteVerifyUserMem = 0x39,
    ADM1_WriteDirectUserMem = 0x3A,
    ADM1_Extended = 0xF0,
    ADM1_End = 0xFF,
};

/// The second byte of ADM1_Extended.
enum TSubCode : BYTE { ADM1_LoadImage = 4, Internal_EnableOptimisticWrite = 5 };

namespace step {

constexpr TStep Connect()
{
    return {ADM1_Connect};
}

constexpr TStep Restart()
{
    return {ADM1_Restart};
}

constexpr TStep Delay(WORD wMilliseconds)
{
    return {ADM1_Delay, HIBYTE(wMilliseconds), LOBYTE(wMilliseconds)};
}

constexpr TStep End()
{
    return {ADM1_End};
}

constexpr TStep OptimisticWriteOff()
{
    return {ADM1_Extended, Internal_EnableOptimisticWrite, 0};
}

constexpr TStep Write(WORD wFirst, WORD wLast)
{
    return {ADM1_Write, HIBYTE(wFirst), LOBYTE(wFirst), HIBYTE(wLast), LOBYTE(wLast)};
}

/// This step names standard memory with 0, not with AS_STANDARD_MEMORY.
constexpr TStep Load(WORD wFirst, WORD wLast)
{
    return {ADM1_Extended, ADM1_LoadImage, 0, HIBYTE(wFirst), LOBYTE(wFirst), HIBYTE(wLast), LOBYTE(wLast)};
}

/// Bits 16 to 19 of both ends of a range of user memory. Higher bits do not travel.
constexpr BYTE HighNibbles(DWORD dwFirst, DWORD dwLast)
{
    return (dwFirst >> 12 & 0xF0) | (dwLast >> 16 & 0x0F);
}

/// ADM1_WriteUserMem or ADM1_WriteVerifyUserMem.
constexpr TStep WriteUser(TOpcode eOpcode, DWORD dwFirst, DWORD dwLast)
{
    return {eOpcode, HIBYTE(dwFirst), LOBYTE(dwFirst), HIBYTE(dwLast), LOBYTE(dwLast), HighNibbles(dwFirst, dwLast)};
}

constexpr TStep LoadUser(DWORD dwFirst, DWORD dwLast)
{
    return {ADM1_Extended,   ADM1_LoadImage, AS_USER_MEMORY, HIBYTE(dwFirst),
            LOBYTE(dwFirst), HIBYTE(dwLast), LOBYTE(dwLast), HighNibbles(dwFirst, dwLast)};
}

} // namespace step
