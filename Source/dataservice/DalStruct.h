#pragma once

#include "hostaccess/DazUToCdiConverter.h"
#include "protocol/DalRecords.h"

/// Fills the DAL records from the host's project, one host call for each field.
///
/// A fill ends at the first call that does not answer S_OK, with that answer, or at the first value that its field
/// cannot take, with E_INVALIDARG. The fields written by then stay written and all other bytes stay as they were.
class TDalStruct : public TDazUToCdiConverter {
public:
    using TDazUToCdiConverter::TDazUToCdiConverter;

    // TopologyRecords.cpp
    HRESULT GetDalProject(tagDalProject* _pDalProject, LONG lProjectId, int nAccess);
    HRESULT GetDalArea(tagDalArea* _pDalArea, LONG lAreaId, LONG lProjectId, int nAccess);
    HRESULT GetDalLine(tagDalLine* _pDalLine, LONG lLineId, LONG lAreaId, int nAccess);
    HRESULT GetDalDevice(tagDalDevice* _pDalDevice, LONG lDeviceId);

    // GroupRecords.cpp
    HRESULT GetDalMainGroup(tagDalMainGroup* _pDalMaingroup, LONG lMainGroupId, LONG lProjectId, int nAccess);
    HRESULT GetDalMiddleGroup(tagDalMiddleGroup* _pDalMiddlegroup, LONG lMiddleGroupId, LONG lMainGroupId, int nAccess);
    HRESULT GetDalSubGroup(tagDalSubGroup* _pDalSubgroup, LONG lSubGroupId, LONG lMiddleGroupId, int nAccess);
    HRESULT GetDalSubGroupToObjectData(tagDalSubGroupToObject* pRecord, LONG lSubGroupToObjectId, LONG lSubGroupId,
                                       LONG lDeviceObjectId, int nAccess);

    // ObjectRecords.cpp
    HRESULT GetDalDeviceObject(tagDalDeviceObject* _pDalDeviceObject, LONG lDeviceObjectId, int nAccess);
    HRESULT GetDalCommunicationObject(tagDalCommObject* _pDalCommObject, LONG lObjectId, LONG lParameterId,
                                      int nAccess);

    // ParameterRecords.cpp
    HRESULT GetDalDeviceParam(tagDalDeviceParam* _pDalDeviceParam, LONG lDeviceParameterId, LONG lDeviceId,
                              int nAccess);
    HRESULT GetDalParameter(tagDalParameter* _pDalParameter, LONG lParameterId, LONG lParameterTypeId, LONG lProgramId,
                            int nAccess);

private:
    // These do part of their caller's work and log under the caller's name.
    HRESULT FillLineAndArea(tagDalDevice& record, const CComPtr<IDevice>& spDevice, TSite site = {});
    HRESULT FillSubGroupType(tagDalSubGroup& record, const CComPtr<IGroupAddress>& spSubGroup, TSite site = {}) const;
    HRESULT FillAssociationsText(tagDalDeviceObject& record, const CComPtr<IDeviceCommunicationObject>& spDevComObj,
                                 TSite site = {}) const;
    void FillValue(tagDalDeviceParam& record, const CComPtr<IDeviceParameter>& spDeviceParameter,
                   TSite site = {}) const;
    HRESULT FillParentParameterId(tagDalParameter& record, const CComPtr<IUIParameter>& spParameter,
                                  CComPtr<IUIParameter>& spParent, TSite site = {});
    HRESULT FillDefaultValue(tagDalParameter& record, const CComPtr<IUIParameter>& spParameter, TSite site = {}) const;
};
