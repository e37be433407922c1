#include "hostaccess/DazUToCdiConverter.h"
#include "hostaccess/Locator.h"
#include "hostaccess/Neighbours.h"

HRESULT TDazUToCdiConverter::GetDeviceFromId(CComPtr<IDevice>& spFound, LONG lDeviceId)
{
    TRACE_ENTRY();
    if (const TOutcome outcome = AskLocator(m_spDevice, lDeviceId, spFound))
        return *outcome;

    if (GetParentDeviceId() == lDeviceId) {
        spFound = m_spDevice;
        return S_OK;
    }

    const CComPtr<IDomBase> spAtPath = FindObjectByPath(lDeviceId);
    if (spAtPath && CALL_FOR_OBJECT(spAtPath.As, &spFound) == S_OK)
        return S_OK;

    const TNeighbours neighbours(Tracer(), m_spDevice);
    if (const TOutcome outcome = neighbours.ScanDevices("m_spDevice->getParentCollection", WithId(lDeviceId, spFound)))
        return *outcome;
    return FindDeviceInAllProjects(spFound, lDeviceId);
}

/// A project that cannot be read is passed over.
HRESULT TDazUToCdiConverter::FindDeviceInAllProjects(CComPtr<IDevice>& spFound, LONG lDeviceId, TSite site)
{
    CComPtr<IProject> spProject;
    CComPtr<IProjects> spProjectCollection;
    RETURN_UNLESS_OK_AT(site, m_spDevice->get_Project, &spProject);
    RETURN_UNLESS_OK_AT(site, spProject->get_ParentCollection, &spProjectCollection);
    return ITEMS_OF_AT(site, spProjectCollection).Find([&](const CComPtr<IProject>& spCandidate) {
        return GetDeviceFromIdInProject(spFound, spCandidate, lDeviceId) == S_OK ? TOutcome(S_OK) : GoOn;
    });
}

HRESULT TDazUToCdiConverter::GetDeviceFromIdInProject(CComPtr<IDevice>& spFound, const CComPtr<IProject>& spProject,
                                                      LONG lDeviceId)
{
    TRACE_ENTRY();
    CComPtr<IDevices> spDeviceCollection;
    RETURN_UNLESS_OK_AS("_spProject->get_Devices", spProject->get_Devices, &spDeviceCollection);
    return ITEMS_OF(spDeviceCollection).Find(WithId(lDeviceId, spFound));
}
