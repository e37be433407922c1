#pragma once

#include <windows.h>

extern "C" IMAGE_DOS_HEADER __ImageBase;

/// The executable or library that this code is linked into; it holds the resources.
inline HINSTANCE HInstance()
{
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}
