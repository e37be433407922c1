#include "hostaccess/LegacyObjectId.h"

#include "platform/com/ComPtr.h"

LONG GetLegacyObjectId(IDomBaseObject* pObject)
{
    CComPtr<ILegacyObjectId> spLegacyId;
    if (FAILED(pObject->QueryInterface(IID_PPV_ARGS(&spLegacyId))) || !spLegacyId)
        return -1;

    CComPtr<IUnknown> spContext;
    LONG lKind = 0;
    LONG lId = -1;
    return SUCCEEDED(spLegacyId->GetLegacyId(spContext.GetAddressOf(), &lKind, &lId)) ? lId : -1;
}
