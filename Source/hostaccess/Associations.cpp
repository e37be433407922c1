#include "hostaccess/DazUToCdiConverter.h"

HRESULT TDazUToCdiConverter::GetAssociation(CComPtr<IAssociation>& spFound, LONG lSubGroupToObjectId, LONG lSubGroupId,
                                            LONG lDeviceObjectId, int nAccess)
{
    TRACE_ENTRY();
    LoadDeviceAssociations(); // What it filed before a failure is served all the same.
    if (lDeviceObjectId > 0 && lSubGroupId > 0)
        return FindLink(spFound, lSubGroupId, lDeviceObjectId);
    if (nAccess == DAL_ONE)
        return CHECK_CALL_AS("LoadAssociationFromId()", LoadAssociationFromId, spFound, lSubGroupToObjectId);

    PASS_UNLESS_OK(MovePosition(m_nAssociationIndex, nAccess));
    if (lDeviceObjectId <= 0)
        return lSubGroupId > 0 ? WalkSubGroupLinks(spFound, lSubGroupId) : S_FALSE;
    if (IsDevCommObjectFromDevice(lDeviceObjectId, GetParentDeviceId()))
        return WalkOwnLinks(spFound, lDeviceObjectId, nAccess);
    return WalkForeignLinks(spFound, lDeviceObjectId);
}

HRESULT TDazUToCdiConverter::FindLink(CComPtr<IAssociation>& spFound, LONG lSubGroupId, LONG lDeviceObjectId,
                                      TSite site)
{
    const auto toSubGroup = [&](const CComPtr<IAssociation>& spAssociation) -> TOutcome {
        CComPtr<IGroupAddress> spSubGroup;
        RETURN_UNLESS_OK_AT(site, spAssociation->get_GroupAddress, &spSubGroup);
        if (GetCOMId(spSubGroup) != lSubGroupId)
            return GoOn;
        spFound = spAssociation;
        return S_OK;
    };

    CComPtr<IAssociation> spIndexed;
    for (HRESULT hr = m_RefIdManager.FirstAssociationDevCommObj(lDeviceObjectId, spIndexed); hr == S_OK;
         hr = m_RefIdManager.NextAssociationDevCommObj(lDeviceObjectId, spIndexed))
        if (const TOutcome outcome = toSubGroup(spIndexed))
            return *outcome;
    return FindLinkInHost(toSubGroup, lDeviceObjectId, site);
}

/// Unlike everywhere else, any value but VARIANT_FALSE counts as visible here.
HRESULT TDazUToCdiConverter::FindLinkInHost(const TVisitor<IAssociation>& visit, LONG lDeviceObjectId, TSite site)
{
    CComPtr<IDeviceCommunicationObject> spDevComObj;
    VARIANT_BOOL fVisible = VARIANT_FALSE;
    PASS_UNLESS_OK(GetLinkedObject(spDevComObj, lDeviceObjectId, site));
    RETURN_UNLESS_OK_AT(site, spDevComObj->get_Visible, &fVisible);
    if (fVisible == VARIANT_FALSE)
        return S_FALSE;

    CComPtr<IAssociations> spAssociationCollection;
    RETURN_UNLESS_OK_AT(site, spDevComObj->get_Associations, &spAssociationCollection);
    return ITEMS_OF_AT(site, spAssociationCollection).Find(visit);
}

HRESULT TDazUToCdiConverter::WalkOwnLinks(CComPtr<IAssociation>& spFound, LONG lDeviceObjectId, int nAccess, TSite site)
{
    if (nAccess == DAL_FIRST)
        return m_RefIdManager.FirstAssociationDevCommObj(lDeviceObjectId, spFound);
    const auto next = [&] { return m_RefIdManager.NextAssociationDevCommObj(lDeviceObjectId, spFound); };
    return ContinueIndexWalk("m_RefIdManager.NextAssociationDevCommObj", next, site);
}

HRESULT TDazUToCdiConverter::WalkForeignLinks(CComPtr<IAssociation>& spFound, LONG lDeviceObjectId, TSite site)
{
    CComPtr<IDeviceCommunicationObject> spDevComObj;
    CComPtr<IAssociations> spAssociationCollection;
    PASS_UNLESS_OK(GetLinkedObject(spDevComObj, lDeviceObjectId, site));
    PASS_UNLESS_OK(GetVisibleAssociations(spDevComObj, spAssociationCollection, site));
    if (!spAssociationCollection)
        return S_FALSE;
    return ITEMS_OF_AT(site, spAssociationCollection).GetAt(m_nAssociationIndex, spFound);
}

HRESULT TDazUToCdiConverter::WalkSubGroupLinks(CComPtr<IAssociation>& spFound, LONG lSubGroupId, TSite site)
{
    CComPtr<IGroupAddress> spSubGroup;
    const HRESULT hr = GetSubGroupFromId(spSubGroup, lSubGroupId);
    PASS_UNLESS_OK(Tracer().Check(hr, LAZY_FORMAT("GetSubGroupFromId, Id = %ld", lSubGroupId), site));

    CComPtr<IRefAssociations> spRefAssociationCollection;
    CComPtr<IAssociation> spAssociation;
    RETURN_UNLESS_OK_AT(site, spSubGroup->get_Associations, &spRefAssociationCollection);
    PASS_UNLESS_OK(ITEMS_OF_AT(site, spRefAssociationCollection).GetAt(m_nAssociationIndex, spAssociation));
    PASS_UNLESS_OK(StorePathsOf(spAssociation, site));
    spFound = spAssociation;
    return S_OK;
}

HRESULT TDazUToCdiConverter::GetLinkedObject(CComPtr<IDeviceCommunicationObject>& spDevComObj, LONG lDeviceObjectId,
                                             TSite site)
{
    const HRESULT hr = GetDeviceCommunicationObjectFromId(spDevComObj, lDeviceObjectId);
    return Tracer().Check(hr, LAZY_FORMAT("GetDeviceCommunicationObjectFromId, Id = %ld", lDeviceObjectId), site);
}
