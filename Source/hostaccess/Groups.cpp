#include "hostaccess/DazUToCdiConverter.h"

HRESULT TDazUToCdiConverter::LoadMainGroups()
{
    TRACE_ENTRY();
    m_spMainGroups.Reset();
    CComPtr<IProject> spProject;
    RETURN_UNLESS_OK(GetParentProject, spProject);
    RETURN_UNLESS_OK(spProject->get_MainGroups, &m_spMainGroups);
    m_nMainGroupIndex = 0;
    m_bMainGroupsLoaded = true;
    return S_OK;
}

HRESULT TDazUToCdiConverter::NeedMainGroups(TSite site)
{
    if (!m_bMainGroupsLoaded)
        RETURN_UNLESS_OK_AT(site, LoadMainGroups);
    return S_OK;
}

HRESULT TDazUToCdiConverter::GetMainGroup(CComPtr<IMainGroup>& spFound, LONG lMainGroupId, LONG /*lProjectId*/,
                                          int nAccess)
{
    TRACE_ENTRY();
    PASS_UNLESS_OK(NeedMainGroups());
    if (nAccess == DAL_ONE) {
        return CHECK_CALL_AS(LAZY_FORMAT("GetMainGroupFromId ID = %ld", lMainGroupId), GetMainGroupFromId, spFound,
                             lMainGroupId);
    }

    PASS_UNLESS_OK(MovePosition(m_nMainGroupIndex, nAccess));
    return ITEMS_OF(m_spMainGroups).GetAt(m_nMainGroupIndex, spFound);
}

HRESULT TDazUToCdiConverter::GetMainGroupFromId(CComPtr<IMainGroup>& spFound, LONG lMainGroupId)
{
    TRACE_ENTRY();
    PASS_UNLESS_OK(NeedMainGroups());
    return ITEMS_OF(m_spMainGroups).Find(WithId(lMainGroupId, spFound));
}

HRESULT TDazUToCdiConverter::GetMiddleGroup(CComPtr<IMiddleGroup>& spFound, LONG lMiddleGroupId, LONG lMainGroupId,
                                            int nAccess)
{
    TRACE_ENTRY();
    if (nAccess == DAL_ONE)
        return CHECK_CALL(GetMiddleGroupFromId, spFound, lMiddleGroupId);

    PASS_UNLESS_OK(MovePosition(m_nMiddleGroupIndex, nAccess));
    CComPtr<IMainGroup> spMainGroup;
    CComPtr<IMiddleGroups> spMiddleGroups;
    RETURN_UNLESS_OK(GetMainGroupFromId, spMainGroup, lMainGroupId);
    RETURN_UNLESS_OK(spMainGroup->get_MiddleGroups, &spMiddleGroups);
    return ITEMS_OF(spMiddleGroups).GetAt(m_nMiddleGroupIndex, spFound);
}

HRESULT TDazUToCdiConverter::GetMiddleGroupFromId(CComPtr<IMiddleGroup>& spFound, LONG lMiddleGroupId)
{
    TRACE_ENTRY();
    RETURN_UNLESS_OK(LoadGroupAddresses);
    return CHECK_CALL(m_RefIdManager.Get, lMiddleGroupId, spFound);
}

HRESULT TDazUToCdiConverter::LoadGroupAddresses()
{
    TRACE_ENTRY();
    if (m_bGroupAddressesLoaded)
        return S_OK;

    PASS_UNLESS_OK(NeedMainGroups());
    const HRESULT hr = ITEMS_OF(m_spMainGroups).ForEach([&](const CComPtr<IMainGroup>& spMainGroup) {
        CComPtr<IMiddleGroups> spMiddleGroupCollection;
        RETURN_UNLESS_OK(spMainGroup->get_MiddleGroups, &spMiddleGroupCollection);
        return ITEMS_OF(spMiddleGroupCollection).ForEach([&](const CComPtr<IMiddleGroup>& spMiddleGroup) {
            return FileMiddleGroup(spMiddleGroup);
        });
    });
    m_bGroupAddressesLoaded = hr == S_OK;
    return hr;
}

HRESULT TDazUToCdiConverter::FileMiddleGroup(const CComPtr<IMiddleGroup>& spMiddleGroup, TSite site)
{
    const LONG lMiddleGroupId = GetCOMId(spMiddleGroup);
    m_RefIdManager.Set(lMiddleGroupId, spMiddleGroup);

    CComPtr<IGroupAddresses> spSubGroupCollection;
    RETURN_UNLESS_OK_AT(site, spMiddleGroup->get_GroupAddresses, &spSubGroupCollection);
    return ITEMS_OF_AT(site, spSubGroupCollection).ForEach([&](const CComPtr<IGroupAddress>& spSubGroup) {
        m_RefIdManager.Set(GetCOMId(spSubGroup), spSubGroup);
        m_RefIdManager.AddSubGroupToMiddleGroup(lMiddleGroupId, spSubGroup);
        return S_OK;
    });
}

HRESULT TDazUToCdiConverter::GetSubGroup(CComPtr<IGroupAddress>& spFound, LONG lSubGroupId, LONG lMiddleGroupId,
                                         int nAccess)
{
    TRACE_ENTRY();
    RETURN_UNLESS_OK(LoadGroupAddresses);
    switch (nAccess) {
    case DAL_FIRST: return CHECK_CALL(m_RefIdManager.FirstSubGroupFromMiddleGroup, lMiddleGroupId, spFound);
    case DAL_NEXT:
        return ContinueIndexWalk("m_RefIdManager.NextSubGroupFromMiddleGroup", [&] {
            return CHECK_CALL(m_RefIdManager.NextSubGroupFromMiddleGroup, lMiddleGroupId, spFound);
        });
    case DAL_ONE: return CHECK_CALL(GetSubGroupFromId, spFound, lSubGroupId);
    default: return RefuseAccess(nAccess);
    }
}

HRESULT TDazUToCdiConverter::GetSubGroupFromId(CComPtr<IGroupAddress>& spFound, LONG lSubGroupId)
{
    TRACE_ENTRY();
    RETURN_UNLESS_OK(LoadGroupAddresses);
    return CHECK_CALL(m_RefIdManager.Get, lSubGroupId, spFound);
}
