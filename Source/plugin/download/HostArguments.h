#pragma once

// What the driver's methods do alike with what the host gives them.

#include "foundation/FailedCall.h"
#include "platform/com/ComPtr.h"
#include "platform/host/Download.h"

struct IDevice;

struct tagNamedPointer {
    const char* szName;
    const void* pValue;
};
#define NAMED_POINTER(p) (tagNamedPointer{#p, p})

/// S_OK, or `hrMissing` after a box that names the first null pointer.
HRESULT RequirePointers(std::initializer_list<tagNamedPointer> pointers, HRESULT hrMissing, TSite site = {});

/// Throws `Exception` when there is none.
CComPtr<IDevice> DeviceOf(IDeviceData* pDeviceData, TSite site = {});
