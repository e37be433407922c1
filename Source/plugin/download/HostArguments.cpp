#include "plugin/download/HostArguments.h"

#include "foundation/CodeTexts.h"
#include "foundation/DetailBox.h"
#include "platform/com/CallForObject.h"
#include "platform/host/HawkImageHelper.h"
#include "platform/host/ObjectModel.h"

HRESULT RequirePointers(std::initializer_list<tagNamedPointer> pointers, HRESULT hrMissing, TSite site)
{
    for (const auto& [szName, pValue] : pointers) {
        if (!pValue) {
            ShowErrorBox(site.Prefix() + ": Pointer " + szName + " is NULL! return = " + TextHResult(hrMissing), site);
            return hrMissing;
        }
    }
    return S_OK;
}

CComPtr<IDevice> DeviceOf(IDeviceData* pDeviceData, TSite site)
{
    CComPtr<IDevice> spDevice;
    const HRESULT hr = CALL_FOR_OBJECT(CHawkImageHelper::GetDeviceInterface, pDeviceData, __uuidof(IDevice), &spDevice);
    if (hr != S_OK)
        ThrowFailedCall("CHawkImageHelper::GetDeviceInterface()", hr, site);
    return spDevice;
}
