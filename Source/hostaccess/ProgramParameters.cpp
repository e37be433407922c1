#include "hostaccess/DazUToCdiConverter.h"
#include "hostaccess/Locator.h"
#include "hostaccess/Neighbours.h"

HRESULT TDazUToCdiConverter::LoadAllParameters()
{
    TRACE_ENTRY();
    if (m_bParametersLoaded)
        return S_OK;

    PASS_UNLESS_OK(NeedDevParameterCollection());
    const auto file = [&](const CComPtr<IDeviceParameter>& spDeviceParameter) {
        CComPtr<IUIParameter> spParameter;
        RETURN_UNLESS_OK(spDeviceParameter->get_Parameter, &spParameter);
        m_RefIdManager.Set(GetCOMId(spParameter), spParameter, tagRecUIParameter());
        return S_OK;
    };
    PASS_UNLESS_OK(ITEMS_OF(m_spParentDevParameterCollection).ItemsNamed("spDevParameterCollection").ForEach(file));
    m_bParametersLoaded = true;
    return S_OK;
}

HRESULT TDazUToCdiConverter::GetParameterFromId(CComPtr<IUIParameter>& spFound, tagRecUIParameter& rec,
                                                LONG lParameterId)
{
    TRACE_ENTRY();
    if (const TOutcome outcome = AskLocator(m_spDevice, lParameterId, spFound))
        return *outcome;

    RETURN_UNLESS_OK(LoadAllParameters);
    if (m_RefIdManager.Get(lParameterId, spFound, rec) == S_OK) {
        TRACE("Parameter aus Manager geladen");
        return S_OK;
    }

    TRACE("Parameter nicht geladen -> neu einlesen");
    const auto withParameterId = [&](const CComPtr<IDeviceParameter>& spDeviceParameter) -> TOutcome {
        CComPtr<IUIParameter> spParameter;
        RETURN_UNLESS_OK(spDeviceParameter->get_Parameter, &spParameter);
        return WithId(lParameterId, spFound)(spParameter);
    };
    PASS_UNLESS_OK(TNeighbours(Tracer(), m_spDevice).FindParameter("spDevParameterCollection2", withParameterId));
    rec = {};
    m_RefIdManager.Set(lParameterId, spFound, rec);
    return S_OK;
}

HRESULT TDazUToCdiConverter::GetParameter(CComPtr<IUIParameter>& spFound, tagRecUIParameter& rec, LONG lParameterId,
                                          LONG /*lParameterTypeId*/, LONG /*lProgramId*/, int nAccess)
{
    TRACE_ENTRY();
    switch (nAccess) {
    case DAL_FIRST:
    case DAL_NEXT: return Refuse("DAL_FIRST, DAL_NEXT wird nicht unterstützt");
    case DAL_ONE: return CHECK_CALL(GetParameterFromId, spFound, rec, lParameterId);
    default: return RefuseAccess(nAccess);
    }
}
