#include "dataservice/CdiFunction.h"

TCdiFunction::TCdiFunction(const CDazuLogging* pLog, bool bLog, const CComPtr<IDevice>& spDevice)
    : m_Tracer(pLog, bLog),
      m_DalStruct(pLog, bLog, spDevice, m_IdManager, m_CommObjManagers, m_spDevParameterCollection),
      m_CdiSql(pLog, bLog, spDevice, m_IdManager, m_CommObjManagers, m_spDevParameterCollection),
      m_EteCoFunction(pLog, bLog, spDevice, m_IdManager, m_CommObjManagers, m_spDevParameterCollection)
{
    TRACE_ENTRY();
}

TCdiFunction::~TCdiFunction()
{
    TRACE_ENTRY_QUIETLY();
}

HRESULT TCdiFunction::SqlSetDeviceObjectCommFlag(LONG lDeviceObjectId, bool bValue)
{
    return m_CdiSql.SqlSetDeviceObjectCommFlag(lDeviceObjectId, bValue);
}

HRESULT TCdiFunction::SqlSetDeviceObjectReadFlag(LONG lDeviceObjectId, bool bValue)
{
    return m_CdiSql.SqlSetDeviceObjectReadFlag(lDeviceObjectId, bValue);
}

HRESULT TCdiFunction::SqlSetDeviceObjectWriteFlag(LONG lDeviceObjectId, bool bValue)
{
    return m_CdiSql.SqlSetDeviceObjectWriteFlag(lDeviceObjectId, bValue);
}

HRESULT TCdiFunction::SqlSetDeviceObjectTransFlag(LONG lDeviceObjectId, bool bValue)
{
    return m_CdiSql.SqlSetDeviceObjectTransFlag(lDeviceObjectId, bValue);
}

HRESULT TCdiFunction::SqlSetDeviceObjectUpdateFlag(LONG lDeviceObjectId, bool bValue)
{
    return m_CdiSql.SqlSetDeviceObjectUpdateFlag(lDeviceObjectId, bValue);
}

HRESULT TCdiFunction::SqlSetSubGroupToObjectSendFlag(LONG lSubGroupToObjectId, bool bValue)
{
    return m_CdiSql.SqlSetSubGroupToObjectSendFlag(lSubGroupToObjectId, bValue);
}

HRESULT TCdiFunction::CoSetDeviceParameterValueLong(LONG lDeviceParameterId, LONG lValue, bool /*fVerbose*/,
                                                    bool /*fRecursive*/)
{
    return m_EteCoFunction.CoSetDeviceParameterValueLong(lDeviceParameterId, lValue);
}

HRESULT TCdiFunction::CoLinkObjectToSubGroup(std::int32_t* plSubGroupToObjectId, LONG lObjectId, LONG lSubGroupId,
                                             SHORT snSendFlag, bool /*bVerbose*/, bool /*bCheck*/,
                                             bool /*bUpdateSubGroupsText*/)
{
    return m_EteCoFunction.CoLinkObjectToSubGroup(*plSubGroupToObjectId, lObjectId, lSubGroupId, snSendFlag);
}

HRESULT TCdiFunction::CoUnlinkObjectFromSubGroup(LONG lObjectId, LONG lSubGroupId, bool /*bVerbose*/)
{
    return m_EteCoFunction.CoUnlinkObjectFromSubGroup(lObjectId, lSubGroupId);
}

HRESULT TCdiFunction::CoCreateGroupAddress(std::int32_t* plSubGroupId, LONG /*lProjectId*/, SHORT snMainGroupAddress,
                                           SHORT snMiddleGroupAddress, SHORT snSubGroupAddress,
                                           const AnsiString& mainGroupName, const AnsiString& middleGroupName,
                                           const AnsiString& subGroupName, bool /*bVerbose*/, bool /*bAsk*/)
{
    bool bCreated = false;
    const HRESULT hr = m_EteCoFunction.CoCreateGroupAddress(*plSubGroupId, {snMainGroupAddress, mainGroupName},
                                                            {snMiddleGroupAddress, middleGroupName},
                                                            {snSubGroupAddress, subGroupName}, bCreated);
    if (bCreated)
        ResetLoadedFlags();
    return hr;
}

HRESULT TCdiFunction::CoSetObjectName(LONG /*lObjectKind*/, LONG lObjectId, const AnsiString& name)
{
    return m_EteCoFunction.CoSetObjectName(lObjectId, name);
}

HRESULT TCdiFunction::GetDeviceFromId(CComPtr<IDevice>& spDevice, LONG lDeviceId)
{
    return m_DalStruct.GetDeviceFromId(spDevice, lDeviceId);
}

void TCdiFunction::ResetLoadedFlags()
{
    m_DalStruct.ResetLoadedFlags();
    m_CdiSql.ResetLoadedFlags();
    m_EteCoFunction.ResetLoadedFlags();
}
