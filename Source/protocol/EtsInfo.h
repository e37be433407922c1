#pragma once

#include <cstddef>
#include <cstdint>
#include <windows.h>

/// The reply to FKT_GetEtsInfo: the host that the client is to believe it runs under.
struct tagEtsInfo {
    std::uint32_t dwEtsVersion;
    char WorkDir[260];
    char LibraryDir[260];
    char Cdi16bDllName[256];
    std::uint16_t hWndSupport;
    std::uint16_t hWndParent;
    VS_FIXEDFILEINFO Version;
};
static_assert(sizeof(tagEtsInfo) == 836);
static_assert(offsetof(tagEtsInfo, hWndSupport) == 0x30C);
static_assert(offsetof(tagEtsInfo, Version) == 0x310);
