#pragma once

// The host's live access to a device on the bus.

#include "platform/host/AddressSpace.h"
#include "platform/host/DeviceModel.h"

/// The places of the methods are the host's; the widths of the numbers are assumed.
struct IDeviceManagement : IUnknown {
    STDMETHOD(Connect)() = 0;
    STDMETHOD(Disconnect)() = 0;
    STDMETHOD(Unused3)() = 0;
    STDMETHOD(Unused4)() = 0;
    STDMETHOD(Unused5)() = 0;
    STDMETHOD(WriteMem)
    (TAddressSpace eSpace, DWORD dwStart, DWORD dwLength, const BYTE* pData, const BYTE* pFlags, DWORD dwOptions) = 0;
    STDMETHOD(Unused7)() = 0;
    STDMETHOD(ReadMem)(TAddressSpace eSpace, DWORD dwStart, DWORD dwLength, BYTE* pData) = 0;
};
__CRT_UUID_DECL(IDeviceManagement, 0xC6C0A3CD, 0x6520, 0x4F5B, 0xAF, 0x59, 0xCC, 0xE3, 0xA5, 0xDA, 0x61, 0xA3)

/// The registered message that the host's main window answers with the address of the procedure that lParam names,
/// or with 0.
inline constexpr char GET_APP_PROC_MESSAGE[] = "ZED3:GETAPPPROC";

inline constexpr char GET_LIFE_DEVICE_CONNECTION[] = "GetLifeDeviceConnection";

/// The procedure of that name. What the three numbers mean is not known to us; the calling convention is assumed.
using TGetLifeDeviceConnection = HRESULT(WINAPI*)(IDevice* pDevice, LONG l1, LONG l2, LONG l3, REFIID iid,
                                                  void** ppConnection);
