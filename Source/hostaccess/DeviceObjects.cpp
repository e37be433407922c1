#include "hostaccess/DazUToCdiConverter.h"
#include "hostaccess/Locator.h"
#include "hostaccess/Neighbours.h"

HRESULT TDazUToCdiConverter::LoadDeviceComunicationObjects()
{
    TRACE_ENTRY();
    return CHECK_CALL(m_spDevice->get_DeviceCommunicationObjects, &m_spDevComObjects);
}

HRESULT TDazUToCdiConverter::NeedDevComObjects(TSite site)
{
    if (!m_spDevComObjects)
        RETURN_UNLESS_OK_AT(site, LoadDeviceComunicationObjects);
    return S_OK;
}

HRESULT TDazUToCdiConverter::LoadAllDeviceCommunicationObjectFromDevice()
{
    TRACE_ENTRY();
    if (m_bDevComObjectsLoaded)
        return S_OK;

    PASS_UNLESS_OK(NeedDevComObjects());
    const HRESULT hr = ITEMS_OF(m_spDevComObjects).ForEach([&](const CComPtr<IDeviceCommunicationObject>& spDevComObj) {
        m_RefIdManager.Set(GetCOMId(spDevComObj), spDevComObj);
        return S_OK;
    });
    m_bDevComObjectsLoaded = hr == S_OK;
    return hr;
}

HRESULT TDazUToCdiConverter::GetDeviceCommunicationObject(CComPtr<IDeviceCommunicationObject>& spFound, LONG lObjectId,
                                                          int nAccess)
{
    TRACE_ENTRY();
    RETURN_UNLESS_OK(LoadAllDeviceCommunicationObjectFromDevice);
    switch (nAccess) {
    case DAL_FIRST: return CHECK_CALL(m_RefIdManager.First, spFound);
    case DAL_NEXT: return CHECK_CALL(m_RefIdManager.Next, spFound);
    case DAL_ONE: return CHECK_CALL(GetDeviceCommunicationObjectFromId, spFound, lObjectId);
    default: return RefuseAccess(nAccess);
    }
}

HRESULT TDazUToCdiConverter::GetDeviceCommunicationObjectFromId(CComPtr<IDeviceCommunicationObject>& spFound,
                                                                LONG lObjectId)
{
    TRACE_ENTRY();
    if (const TOutcome outcome = AskLocator(m_spDevice, lObjectId, spFound))
        return *outcome;

    if (const CComPtr<IDomBase> spAtPath = FindObjectByPath(lObjectId)) {
        CComPtr<IDeviceCommunicationObject> spDevComObj;
        RETURN_UNLESS_OK_AS("spDevComObjTmp->QueryInterface", spAtPath.As, &spDevComObj);
        spFound = spDevComObj;
        return S_OK;
    }

    RETURN_UNLESS_OK(LoadAllDeviceCommunicationObjectFromDevice);
    if (m_RefIdManager.Get(lObjectId, spFound) == S_OK)
        return S_OK;
    return TNeighbours(Tracer(), m_spDevice).FindObject(WithId(lObjectId, spFound));
}

bool TDazUToCdiConverter::IsDevCommObjectFromDevice(LONG lObjectId, LONG lDeviceId)
{
    TRACE_ENTRY();
    CComPtr<IDeviceCommunicationObject> spDevComObj;
    CComPtr<IDevice> spDevice;
    return GetDeviceCommunicationObjectFromId(spDevComObj, lObjectId) == S_OK &&
           SUCCEEDED(spDevComObj->get_Parent(&spDevice)) && spDevice && GetCOMId(spDevice) == lDeviceId;
}

HRESULT TDazUToCdiConverter::GetObjectToChange(CComPtr<IDeviceCommunicationObject>& spFound, LONG lObjectId, TSite site)
{
    const HRESULT hr = GetDeviceCommunicationObjectFromId(spFound, lObjectId);
    return Tracer().Check(hr, LAZY_FORMAT("GetDeviceCommunicationObjectFromId Id = %ld", lObjectId), site);
}
