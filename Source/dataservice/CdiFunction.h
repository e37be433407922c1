#pragma once

#include "dataservice/CdiSql.h"
#include "dataservice/DalStruct.h"
#include "dataservice/EteCoFunction.h"

/// The client's way into the host's project for the length of one CDI call: it reads records, sets flags and
/// changes the project. Every operation answers S_OK, S_FALSE for "not found" or "no further element", or a failure.
class TCdiFunction {
public:
    TCdiFunction(const CDazuLogging* pLog, bool bLog, const CComPtr<IDevice>& spDevice);
    TCdiFunction(const TCdiFunction&) = delete;
    TCdiFunction& operator=(const TCdiFunction&) = delete;
    ~TCdiFunction();

    // A read writes the fields of its record one by one and leaves all other bytes alone, `nSize` among them.
    HRESULT DalGetAreaData(int nAccess, LONG lAreaId, LONG lProjectId, tagDalArea* pRecord);
    HRESULT DalGetCommunicationObjectData(int nAccess, LONG lObjectId, LONG lParameterId, LONG lProgramId,
                                          tagDalCommObject* pRecord);
    HRESULT DalGetDeviceData(int nAccess, LONG lDeviceId, LONG lLineId, LONG lFunctionId, LONG lRoomId, LONG lProjectId,
                             tagDalDevice* pRecord);
    HRESULT DalGetDeviceObjectData(int nAccess, LONG lDeviceObjectId, LONG lDeviceId, tagDalDeviceObject* pRecord);
    HRESULT DalGetDeviceParamData(int nAccess, LONG lDeviceParameterId, LONG lDeviceId, tagDalDeviceParam* pRecord);
    HRESULT DalGetLineData(int nAccess, LONG lLineId, LONG lAreaId, tagDalLine* pRecord);
    HRESULT DalGetMainGroupData(int nAccess, LONG lMainGroupId, LONG lProjectId, tagDalMainGroup* pRecord);
    HRESULT DalGetMiddleGroupData(int nAccess, LONG lMiddleGroupId, LONG lMainGroupId, tagDalMiddleGroup* pRecord);
    HRESULT DalGetParameterData(int nAccess, LONG lParameterId, LONG lParameterTypeId, LONG lProgramId,
                                tagDalParameter* pRecord);
    HRESULT DalGetProgramDescriptionData(int nAccess, LONG lObjectId, LONG lParameterId,
                                         tagDalProgramDescription* pRecord);
    HRESULT DalGetProjectData(int nAccess, LONG lProjectId, tagDalProject* pRecord);
    HRESULT DalGetSubGroupData(int nAccess, LONG lSubGroupId, LONG lMiddleGroupId, tagDalSubGroup* pRecord,
                               SHORT snSubGroupType);
    HRESULT DalGetSubGroupToObjectData(int nAccess, LONG lSubGroupToObjectId, LONG lSubGroupId, LONG lDeviceObjectId,
                                       tagDalSubGroupToObject* pRecord);

    HRESULT SqlSetDeviceObjectCommFlag(LONG lDeviceObjectId, bool bValue);
    HRESULT SqlSetDeviceObjectReadFlag(LONG lDeviceObjectId, bool bValue);
    HRESULT SqlSetDeviceObjectWriteFlag(LONG lDeviceObjectId, bool bValue);
    HRESULT SqlSetDeviceObjectTransFlag(LONG lDeviceObjectId, bool bValue);
    HRESULT SqlSetDeviceObjectUpdateFlag(LONG lDeviceObjectId, bool bValue);
    HRESULT SqlSetSubGroupToObjectSendFlag(LONG lSubGroupToObjectId, bool bValue);

    // The client's options (the bool arguments), its project id and its object kind have no effect on a change.
    HRESULT CoSetDeviceParameterValueLong(LONG lDeviceParameterId, LONG lValue, bool fVerbose, bool fRecursive);
    HRESULT CoLinkObjectToSubGroup(std::int32_t* plSubGroupToObjectId, LONG lObjectId, LONG lSubGroupId,
                                   SHORT snSendFlag, bool bVerbose, bool bCheck, bool bUpdateSubGroupsText);
    HRESULT CoUnlinkObjectFromSubGroup(LONG lObjectId, LONG lSubGroupId, bool bVerbose);
    HRESULT CoCreateGroupAddress(std::int32_t* plSubGroupId, LONG lProjectId, SHORT snMainGroupAddress,
                                 SHORT snMiddleGroupAddress, SHORT snSubGroupAddress, const AnsiString& mainGroupName,
                                 const AnsiString& middleGroupName, const AnsiString& subGroupName, bool bVerbose,
                                 bool bAsk);
    HRESULT CoSetObjectName(LONG lObjectKind, LONG lObjectId, const AnsiString& name);

    HRESULT GetDeviceFromId(CComPtr<IDevice>& spDevice, LONG lDeviceId);
    LONG GetCOMId(const CComPtr<IUnknown>& spObject) { return m_DalStruct.GetCOMId(spObject); }

private:
    enum TServedModes { smOne, smAll };

    const TTracer& Tracer() const { return m_Tracer; }
    HRESULT RequireAccess(int nAccess, TServedModes eServed, TSite site = {}) const;
    HRESULT RequireOwnDevice(LONG lDeviceId, TSite site = {});
    void ResetLoadedFlags();

    TTracer m_Tracer;

    // Shared by the three converters: what one of them has loaded, the others find.
    TIdManager m_IdManager;
    TCommObjManagers m_CommObjManagers;
    CComPtr<IDeviceParameters> m_spDevParameterCollection;

    TDalStruct m_DalStruct;
    TCdiSql m_CdiSql;
    TEteCoFunction m_EteCoFunction;
};
