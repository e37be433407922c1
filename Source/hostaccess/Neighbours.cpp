#include "hostaccess/Neighbours.h"

TOutcome TNeighbours::ScanDevices(const char* szCallText, const TVisitor<IDevice>& visit) const
{
    CComPtr<IDevices> spDeviceCollection;
    const HRESULT hr = CALL_FOR_OBJECT(m_spDevice->get_ParentCollection, &spDeviceCollection);
    PASS_UNLESS_OK(Tracer().Check(hr, szCallText, m_Site));
    return ITEMS_OF_AT(m_Site, spDeviceCollection).Scan(visit);
}

HRESULT TNeighbours::FindObject(const TVisitor<IDeviceCommunicationObject>& visit) const
{
    return FindInDevices([&](const CComPtr<IDevice>& spDevice) -> TOutcome {
        CComPtr<IDeviceCommunicationObjects> spDevComObjects;
        RETURN_UNLESS_OK_AT(m_Site, spDevice->get_DeviceCommunicationObjects, &spDevComObjects);
        return ITEMS_OF_AT(m_Site, spDevComObjects).Scan(visit);
    });
}

HRESULT TNeighbours::FindParameter(const char* szCollectionName, const TVisitor<IDeviceParameter>& visit) const
{
    return FindInDevices([&](const CComPtr<IDevice>& spDevice) -> TOutcome {
        CComPtr<IDeviceParameters> spParameters;
        RETURN_UNLESS_OK_AT(m_Site, spDevice->get_DeviceParameters, &spParameters);
        return TItems(Tracer(), spParameters, szCollectionName, m_Site).Scan(visit);
    });
}

HRESULT TNeighbours::FindInDevices(const TVisitor<IDevice>& visit) const
{
    return ScanDevices("m_spDevice->get_ParentCollection", visit).value_or(S_FALSE);
}
