#include "dataservice/DalStruct.h"
#include "dataservice/Delivery.h"
#include "dataservice/Field.h"

HRESULT TDalStruct::GetDalMainGroup(tagDalMainGroup* _pDalMaingroup, LONG lMainGroupId, LONG lProjectId, int nAccess)
{
    BEGIN_FILL(_pDalMaingroup);
    _pDalMaingroup->lProjectId = GetParentProjectId();
    CComPtr<IMainGroup> spMainGroup;
    RETURN_UNLESS_OK_AS("GetMainGroup(&spMainGroup, lMainGroupId)", GetMainGroup, spMainGroup, lMainGroupId, lProjectId,
                        nAccess);

    _pDalMaingroup->lMainGroupId = GetCOMId(spMainGroup);
    FILL(_pDalMaingroup->szName, Text, spMainGroup->get_Name);
    FILL(_pDalMaingroup->lAddress, Number, spMainGroup->get_Address);
    FILL(_pDalMaingroup->lPassThrough, Flag, spMainGroup->get_PassThrough);
    FILL(_pDalMaingroup->szDescription, Text, spMainGroup->get_Description);
    FILL_UNIQUE_NAME(_pDalMaingroup, szMaingroupUniqueName);
    return S_OK;
}

HRESULT TDalStruct::GetDalMiddleGroup(tagDalMiddleGroup* _pDalMiddlegroup, LONG lMiddleGroupId, LONG lMainGroupId,
                                      int nAccess)
{
    BEGIN_FILL(_pDalMiddlegroup);
    CComPtr<IMiddleGroup> spMiddleGroup;
    RETURN_UNLESS_OK_AS("GetMiddleGroup()", GetMiddleGroup, spMiddleGroup, lMiddleGroupId, lMainGroupId, nAccess);

    _pDalMiddlegroup->lMiddleGroupId = GetCOMId(spMiddleGroup);
    FILL_ID_AS("spMiddleGroup->get_Parent()", _pDalMiddlegroup->lMainGroupId, IMainGroup, spMiddleGroup->get_Parent);
    FILL(_pDalMiddlegroup->szName, Text, spMiddleGroup->get_Name);
    FILL(_pDalMiddlegroup->lAddress, Number, spMiddleGroup->get_Address);
    FILL(_pDalMiddlegroup->nPassThrough, Flag, spMiddleGroup->get_PassThrough);
    FILL(_pDalMiddlegroup->szDescription, Text, spMiddleGroup->get_Description);
    FILL_UNIQUE_NAME(_pDalMiddlegroup, szMiddlegroupUniqueName);
    return S_OK;
}

HRESULT TDalStruct::GetDalSubGroup(tagDalSubGroup* _pDalSubgroup, LONG lSubGroupId, LONG lMiddleGroupId, int nAccess)
{
    BEGIN_FILL(_pDalSubgroup);
    CComPtr<IGroupAddress> spSubGroup;
    RETURN_UNLESS_OK(GetSubGroup, spSubGroup, lSubGroupId, lMiddleGroupId, nAccess);

    FILL_ID(_pDalSubgroup->lMiddleGroupId, IMiddleGroup, spSubGroup->get_Parent);
    _pDalSubgroup->lSubGroupId = GetCOMId(spSubGroup);
    FILL(_pDalSubgroup->szName, Text, spSubGroup->get_Name);
    FILL(_pDalSubgroup->lAddress, Number, spSubGroup->get_Address);
    FILL(_pDalSubgroup->szDescription, Text, spSubGroup->get_Description);
    FILL(_pDalSubgroup->nPassThrough, Flag, spSubGroup->get_PassThrough);
    FILL_UNIQUE_NAME(_pDalSubgroup, szSubgroupUniqueName);
    FILL(_pDalSubgroup->nCentral, Flag, spSubGroup->get_Central);
    return FillSubGroupType(*_pDalSubgroup, spSubGroup);
}

/// The host's group addresses have no type, so the length of the first linked object stands for it.
HRESULT TDalStruct::FillSubGroupType(tagDalSubGroup& record, const CComPtr<IGroupAddress>& spSubGroup, TSite site) const
{
    CComPtr<IRefAssociations> spRefAssociationCollection;
    LONG nCount = 0;
    RETURN_UNLESS_OK_AT(site, spSubGroup->get_Associations, &spRefAssociationCollection);
    RETURN_UNLESS_OK_AT(site, spRefAssociationCollection->get_Count, &nCount);

    SHORT nLength = -1;
    if (nCount > 0) {
        CComPtr<IAssociation> spAssociation;
        CComPtr<IDeviceCommunicationObject> spDevCommObj;
        const HRESULT hr = spRefAssociationCollection->get_Item(CComVariant(LONG{1}), &spAssociation);
        PASS_UNLESS_OK(Tracer().Check(Delivery(hr, spAssociation), "spRefAssociationCollection->get_Item", site));
        RETURN_UNLESS_OK_AT(site, spAssociation->get_Parent, &spDevCommObj);
        RETURN_UNLESS_OK_AT(site, spDevCommObj->get_CommunicationObjectLength, &nLength);
    }
    record.snSubGroupType = nLength;
    return S_OK;
}

HRESULT TDalStruct::GetDalSubGroupToObjectData(tagDalSubGroupToObject* pRecord, LONG lSubGroupToObjectId,
                                               LONG lSubGroupId, LONG lDeviceObjectId, int nAccess)
{
    BEGIN_FILL(pRecord);
    CComPtr<IAssociation> spAssociation;
    RETURN_UNLESS_OK(GetAssociation, spAssociation, lSubGroupToObjectId, lSubGroupId, lDeviceObjectId, nAccess);

    pRecord->lSubGroupToObjectId = GetCOMId(spAssociation);
    FILL_ID(pRecord->lSubGroupId, IGroupAddress, spAssociation->get_GroupAddress);
    FILL_ID(pRecord->lDeviceObjectId, IDeviceCommunicationObject, spAssociation->get_Parent);
    FILL(pRecord->nSendFlag, Flag, spAssociation->get_Send);
    FILL(pRecord->nAckFlag, Flag, spAssociation->get_Acknowledge);
    return S_OK;
}
