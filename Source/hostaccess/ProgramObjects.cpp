#include "hostaccess/DazUToCdiConverter.h"
#include "hostaccess/Locator.h"

HRESULT TDazUToCdiConverter::LoadAllCommunicationObjects()
{
    TRACE_ENTRY();
    if (m_bCommunicationObjectsLoaded)
        return S_OK;

    CComPtr<IApplicationProgram> spApplicationProgram;
    CComPtr<ICommunicationObjects> spCommObjCollection;
    RETURN_UNLESS_OK(m_spDevice->get_ApplicationProgram, &spApplicationProgram);
    RETURN_UNLESS_OK(spApplicationProgram->get_CommunicationObjects, &spCommObjCollection);

    const auto file = [&](const CComPtr<ICommunicationObject>& spCommObj) {
        CComPtr<IUIParameter> spParameter;
        RETURN_UNLESS_OK(spCommObj->get_ParentParameter, &spParameter);
        TCommObjManager& manager = GetCommObjManagerFromParamterId(GetCOMId(spParameter));

        // Every read repeats a load that broke off. Filing an object again would move the cursor of a running walk,
        // which would then skip objects or never end.
        if (const LONG lObjectId = GetCOMId(spCommObj); !manager.Contains(lObjectId))
            manager.Set(lObjectId, spCommObj);
        return S_OK;
    };
    PASS_UNLESS_OK(ITEMS_OF(spCommObjCollection).ItemsNamed("spComObjCollection").ForEach(file));
    m_bCommunicationObjectsLoaded = true;
    return S_OK;
}

TCommObjManager& TDazUToCdiConverter::GetCommObjManagerFromParamterId(LONG lParameterId)
{
    TRACE_ENTRY();
    return m_pCommObjManagers[lParameterId];
}

HRESULT TDazUToCdiConverter::GetCommunicationObject(CComPtr<ICommunicationObject>& spFound, LONG lObjectId,
                                                    LONG lParameterId, int nAccess)
{
    TRACE_ENTRY();
    LoadAllCommunicationObjects(); // What it filed before a failure is served all the same.
    switch (nAccess) {
    case DAL_FIRST: return GetCommObjManagerFromParamterId(lParameterId).First(spFound);
    case DAL_NEXT: return GetCommObjManagerFromParamterId(lParameterId).Next(spFound);
    case DAL_ONE: return GetCommunicationObjectFromId(spFound, lObjectId);
    default: return RefuseAccess(nAccess);
    }
}

HRESULT TDazUToCdiConverter::GetCommunicationObjectFromId(CComPtr<ICommunicationObject>& spFound, LONG lObjectId)
{
    TRACE_ENTRY();
    if (const TOutcome outcome = AskLocator(m_spDevice, lObjectId, spFound))
        return *outcome;

    LoadAllCommunicationObjects();
    for (auto& [lParameterId, manager] : m_pCommObjManagers)
        if (manager.Get(lObjectId, spFound) == S_OK)
            return S_OK;
    return S_FALSE;
}
