#include "hostaccess/DazUToCdiConverter.h"
#include "hostaccess/Neighbours.h"

HRESULT TDazUToCdiConverter::NeedDevParameterCollection(TSite site)
{
    if (!m_spParentDevParameterCollection)
        RETURN_UNLESS_OK_AT(site, m_spDevice->get_DeviceParameters, &m_spParentDevParameterCollection);
    return S_OK;
}

HRESULT TDazUToCdiConverter::LoadDeviceParameters(TSite site)
{
    if (m_bDeviceParametersLoaded)
        return S_OK;

    PASS_UNLESS_OK(NeedDevParameterCollection(site));
    const auto file = [&](const CComPtr<IDeviceParameter>& spDeviceParameter) {
        m_RefIdManager.Set(GetCOMId(spDeviceParameter), spDeviceParameter, tagRecDeviceParameter());
        return S_OK;
    };
    PASS_UNLESS_OK(
        ITEMS_OF_AT(site, m_spParentDevParameterCollection).ItemsNamed("spParentDevParameterCollection").ForEach(file));
    m_bDeviceParametersLoaded = true;
    return S_OK;
}

HRESULT TDazUToCdiConverter::GetDeviceParameterFromId(CComPtr<IDeviceParameter>& spFound, tagRecDeviceParameter& rec,
                                                      LONG lDeviceParameterId)
{
    TRACE_ENTRY();
    if (m_RefIdManager.Get(lDeviceParameterId, spFound, rec) == S_OK)
        return S_OK;

    PASS_UNLESS_OK(LoadDeviceParameters());
    if (m_RefIdManager.Get(lDeviceParameterId, spFound, rec) == S_OK)
        return S_OK;
    return TNeighbours(Tracer(), m_spDevice)
        .FindParameter("spDevParameterCollection", WithId(lDeviceParameterId, spFound));
}

HRESULT TDazUToCdiConverter::GetDeviceParameter(CComPtr<IDeviceParameter>& spFound, tagRecDeviceParameter& rec,
                                                LONG lDeviceParameterId, LONG lDeviceId, int nAccess)
{
    TRACE_ENTRY();
    if (nAccess == DAL_ONE)
        return CHECK_CALL(GetDeviceParameterFromId, spFound, rec, lDeviceParameterId);

    PASS_UNLESS_OK(MovePosition(m_nDeviceParameterIndex, nAccess));
    PASS_UNLESS_OK(RequireDeviceOfProject(lDeviceId));
    PASS_UNLESS_OK(NeedDevParameterCollection());
    return ITEMS_OF(m_spParentDevParameterCollection)
        .ItemsNamed("spDevParamCollection")
        .GetAt(m_nDeviceParameterIndex, spFound);
}

HRESULT TDazUToCdiConverter::RequireDeviceOfProject(LONG lDeviceId, TSite site)
{
    if (GetParentDeviceId() == lDeviceId)
        return S_OK;

    CComPtr<IProject> spProject;
    CComPtr<IDevices> spDeviceCollection;
    RETURN_UNLESS_OK_AT(site, GetParentProject, spProject);
    RETURN_UNLESS_OK_AT(site, spProject->get_Devices, &spDeviceCollection);

    CComPtr<IDevice> spDevice;
    if (const TOutcome outcome = ITEMS_OF_AT(site, spDeviceCollection).Scan(WithId(lDeviceId, spDevice)))
        return *outcome;
    return Refuse(LAZY_FORMAT("not found Device with lDeviceId = %ld", lDeviceId), site);
}
