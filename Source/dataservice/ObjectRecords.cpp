#include "dataservice/DalStruct.h"
#include "dataservice/Field.h"

HRESULT TDalStruct::GetDalDeviceObject(tagDalDeviceObject* _pDalDeviceObject, LONG lDeviceObjectId, int nAccess)
{
    BEGIN_FILL(_pDalDeviceObject);
    CComPtr<IDeviceCommunicationObject> spDevComObj;
    RETURN_UNLESS_OK(GetDeviceCommunicationObject, spDevComObj, lDeviceObjectId, nAccess);

    FILL_ID(_pDalDeviceObject->lDeviceId, IDevice, spDevComObj->get_Parent);
    _pDalDeviceObject->lDeviceObjectId = GetCOMId(spDevComObj);
    FILL(_pDalDeviceObject->nTransmissionPriority, Long, spDevComObj->get_TransmissionPriority);
    FILL(_pDalDeviceObject->nReadFlag, Flag, spDevComObj->get_ReadEnabled);
    FILL(_pDalDeviceObject->nWriteFlag, Flag, spDevComObj->get_WriteEnabled);
    FILL(_pDalDeviceObject->nCommFlag, Flag, spDevComObj->get_CommunicationEnabled);
    FILL(_pDalDeviceObject->nTransFlag, Flag, spDevComObj->get_TransmissionEnabled);
    FILL(_pDalDeviceObject->nUpdateFlag, Flag, spDevComObj->get_UpdateEnabled);
    FILL(_pDalDeviceObject->nObjectNumber, Short, spDevComObj->get_CommunicationObjectNumber);
    FILL(_pDalDeviceObject->nVisible, Flag, spDevComObj->get_Visible);
    PASS_UNLESS_OK(FillAssociationsText(*_pDalDeviceObject, spDevComObj));
    FILL_UNIQUE_NAME(_pDalDeviceObject, szDeviceObjectUniqueName);

    CComPtr<ICommunicationObject> spCommunicationObj;
    RETURN_UNLESS_OK(spDevComObj->get_CommunicationObject, &spCommunicationObj);
    _pDalDeviceObject->lCommObjectId = GetCOMId(spCommunicationObj);
    FILL(_pDalDeviceObject->nUniqueNumber, Long, spCommunicationObj->get_UniqueNumber);
    FILL(_pDalDeviceObject->nObjectLength, Short, spCommunicationObj->get_Length);
    return S_OK;
}

/// An object with many links must stay readable, so this text is cut where others are refused.
HRESULT TDalStruct::FillAssociationsText(tagDalDeviceObject& record,
                                         const CComPtr<IDeviceCommunicationObject>& spDevComObj, TSite site) const
{
    CComBSTR hostText;
    if (record.nVisible)
        RETURN_UNLESS_OK_AT(site, spDevComObj->get_AssociationsText, &hostText);

    AnsiString text = TextOf(hostText);
    if (text.size() >= DAL_VERY_LONG_STRING) {
        constexpr std::string_view cutMark = " ...";
        text.replace(DAL_VERY_LONG_STRING - 1 - cutMark.size(), AnsiString::npos, cutMark);
        Tracer().Check(E_FAIL, "AssociationsText > DAL_VERY_LONG_STRING, Text wurde gekürzt", site);
    }
    CopyText(record.szAssociations, text);
    CopyText(record.szAssociations2, text);
    return S_OK;
}

HRESULT TDalStruct::GetDalCommunicationObject(tagDalCommObject* _pDalCommObject, LONG lObjectId, LONG lParameterId,
                                              int nAccess)
{
    BEGIN_FILL(_pDalCommObject);
    CComPtr<ICommunicationObject> spCommunicationObj;
    RETURN_UNLESS_OK(GetCommunicationObject, spCommunicationObj, lObjectId, lParameterId, nAccess);

    _pDalCommObject->lProgramId = GetApplicationProgramId();
    _pDalCommObject->lObjectId = GetCOMId(spCommunicationObj);
    FILL(_pDalCommObject->szName, Text, spCommunicationObj->get_Name);
    FILL(_pDalCommObject->szFunction, Text, spCommunicationObj->get_Function);
    FILL(_pDalCommObject->nTransmissionPriority, Long, spCommunicationObj->get_TransmissionPriority);
    FILL(_pDalCommObject->nReadFlag, Flag, spCommunicationObj->get_ReadEnabled);
    FILL(_pDalCommObject->nWriteFlag, Flag, spCommunicationObj->get_WriteEnabled);
    FILL(_pDalCommObject->nCommFlag, Flag, spCommunicationObj->get_CommunicationEnabled);
    FILL(_pDalCommObject->nTransFlag, Flag, spCommunicationObj->get_TransmissionEnabled);
    FILL(_pDalCommObject->nUpdateFlag, Flag, spCommunicationObj->get_UpdateEnabled);
    FILL(_pDalCommObject->lAddress, Number, spCommunicationObj->get_Address);
    FILL(_pDalCommObject->nNumber, Short, spCommunicationObj->get_Number);
    FILL(_pDalCommObject->szDescription, Text, spCommunicationObj->get_Description);
    FILL(_pDalCommObject->nUniqueNumber, Long, spCommunicationObj->get_UniqueNumber);

    CComPtr<IUIParameter> spParameter;
    RETURN_UNLESS_OK(spCommunicationObj->get_ParentParameter, &spParameter);
    _pDalCommObject->lParameterId = GetCOMId(spParameter);
    FILL(_pDalCommObject->lDisplayOrder, Long, spParameter->get_DisplayOrder);
    FILL(_pDalCommObject->nLength, Short, spCommunicationObj->get_Length);
    return S_OK;
}
