#pragma once

#include <objbase.h>

/// What the host asks of a plug-in that edits a device's parameters. The identifier is assumed; the module's type
/// library repeats it.
struct IDeviceParameterDialog : IUnknown {
    STDMETHOD(SetObjects)(ULONG cObjects, IUnknown** ppUnkObjects) = 0;
    STDMETHOD(ShowModal)(HWND hWndParent) = 0;
};
__CRT_UUID_DECL(IDeviceParameterDialog, 0x7A70A53C, 0x5D3C, 0x4E0B, 0x9A, 0x41, 0x6F, 0x2B, 0x80, 0xC7, 0x15, 0xD9)
