#include "hostaccess/DazUToCdiConverter.h"
#include "hostaccess/Neighbours.h"

/// Tried once only, even when it fails. A complete load ends with the S_FALSE of its walk.
HRESULT TDazUToCdiConverter::LoadDeviceAssociations()
{
    TRACE_ENTRY();
    if (std::exchange(m_bDeviceAssociationsLoaded, true))
        return S_OK;

    // The client may be in the middle of its own walk over the device's objects, which uses the same cursor.
    const auto bookmark = m_RefIdManager.BookmarkDevCommObj();
    RETURN_UNLESS_OK(LoadAllDeviceCommunicationObjectFromDevice);

    CComPtr<IDeviceCommunicationObject> spDevComObj;
    RETURN_UNLESS_OK(m_RefIdManager.First, spDevComObj);
    for (;;) {
        PASS_UNLESS_OK(IndexAssociationsOf(spDevComObj));
        RETURN_UNLESS_OK(m_RefIdManager.Next, spDevComObj);
    }
}

HRESULT TDazUToCdiConverter::IndexAssociationsOf(const CComPtr<IDeviceCommunicationObject>& spDevComObj, TSite site)
{
    CComPtr<IAssociations> spAssociations;
    PASS_UNLESS_OK(GetVisibleAssociations(spDevComObj, spAssociations, site));
    if (!spAssociations)
        return S_OK;

    auto associations = ITEMS_OF_AT(site, spAssociations);
    PASS_UNLESS_OK(associations.NeedCount());
    const LONG lObjectId = GetCOMId(spDevComObj);
    return associations.ForEach([&](const CComPtr<IAssociation>& spAssociation) {
        FileAssociation(spAssociation);
        CComPtr<IGroupAddress> spSubGroup;
        RETURN_UNLESS_OK_AT(site, spAssociation->get_GroupAddress, &spSubGroup);
        m_RefIdManager.AddAssociationSubGroup(GetCOMId(spSubGroup), spAssociation);
        m_RefIdManager.AddAssociationDevCommObj(lObjectId, spAssociation);
        return S_OK;
    });
}

/// Files every association that it meets, so that the next request for one of them needs no host call.
HRESULT TDazUToCdiConverter::LoadAssociationFromId(CComPtr<IAssociation>& spFound, LONG lAssociationId)
{
    TRACE_ENTRY();
    if (m_RefIdManager.Get(lAssociationId, spFound) == S_OK)
        return S_OK;

    PASS_UNLESS_OK(FileOwnAssociations());
    if (m_RefIdManager.Get(lAssociationId, spFound) == S_OK)
        return S_OK;

    const auto fileAndCompare = [&](const CComPtr<IAssociation>& spAssociation) -> TOutcome {
        if (FileAssociation(spAssociation) != lAssociationId)
            return GoOn;
        spFound = spAssociation;
        return S_OK;
    };
    return TNeighbours(Tracer(), m_spDevice).FindObject(InVisibleAssociations(fileAndCompare));
}

HRESULT TDazUToCdiConverter::FileOwnAssociations(TSite site)
{
    PASS_UNLESS_OK(NeedDevComObjects(site));
    const auto file = [&](const CComPtr<IAssociation>& spAssociation) {
        FileAssociation(spAssociation);
        return GoOn;
    };
    return ITEMS_OF_AT(site, m_spDevComObjects).Scan(InVisibleAssociations(file, site)).value_or(S_OK);
}

LONG TDazUToCdiConverter::FileAssociation(const CComPtr<IAssociation>& spAssociation)
{
    const LONG lAssociationId = GetCOMId(spAssociation);
    m_RefIdManager.Set(lAssociationId, spAssociation);
    return lAssociationId;
}

/// The visit of an object that scans its associations, unless it is hidden.
TVisitor<IDeviceCommunicationObject> TDazUToCdiConverter::InVisibleAssociations(const TVisitor<IAssociation>& visit,
                                                                                TSite site) const
{
    return [this, visit, site](const CComPtr<IDeviceCommunicationObject>& spDevComObj) -> TOutcome {
        CComPtr<IAssociations> spAssociations;
        PASS_UNLESS_OK(GetVisibleAssociations(spDevComObj, spAssociations, site));
        return spAssociations ? ITEMS_OF_AT(site, spAssociations).Scan(visit) : GoOn;
    };
}

/// A hidden object answers S_OK without a collection.
HRESULT TDazUToCdiConverter::GetVisibleAssociations(const CComPtr<IDeviceCommunicationObject>& spDevComObj,
                                                    CComPtr<IAssociations>& spAssociations, TSite site) const
{
    VARIANT_BOOL fVisible = VARIANT_FALSE;
    RETURN_UNLESS_OK_AT(site, spDevComObj->get_Visible, &fVisible);
    if (fVisible == VARIANT_TRUE)
        RETURN_UNLESS_OK_AT(site, spDevComObj->get_Associations, &spAssociations);
    return S_OK;
}
