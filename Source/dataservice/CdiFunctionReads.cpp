#include "dataservice/CdiFunction.h"
#include "foundation/CodeTexts.h"

HRESULT TCdiFunction::DalGetAreaData(int nAccess, LONG lAreaId, LONG lProjectId, tagDalArea* pRecord)
{
    TRACE_ENTRY();
    PASS_UNLESS_OK(RequireAccess(nAccess, smAll));
    return CHECK_CALL(m_DalStruct.GetDalArea, pRecord, lAreaId, lProjectId, nAccess);
}

HRESULT TCdiFunction::DalGetCommunicationObjectData(int nAccess, LONG lObjectId, LONG lParameterId, LONG /*lProgramId*/,
                                                    tagDalCommObject* pRecord)
{
    TRACE_ENTRY();
    PASS_UNLESS_OK(RequireAccess(nAccess, smAll));
    return CHECK_CALL(m_DalStruct.GetDalCommunicationObject, pRecord, lObjectId, lParameterId, nAccess);
}

HRESULT TCdiFunction::DalGetDeviceData(int nAccess, LONG lDeviceId, LONG /*lLineId*/, LONG /*lFunctionId*/,
                                       LONG /*lRoomId*/, LONG /*lProjectId*/, tagDalDevice* pRecord)
{
    TRACE_ENTRY();
    PASS_UNLESS_OK(RequireAccess(nAccess, smOne));
    return CHECK_CALL(m_DalStruct.GetDalDevice, pRecord, lDeviceId);
}

HRESULT TCdiFunction::DalGetDeviceObjectData(int nAccess, LONG lDeviceObjectId, LONG lDeviceId,
                                             tagDalDeviceObject* pRecord)
{
    TRACE_ENTRY();
    PASS_UNLESS_OK(RequireOwnDevice(lDeviceId));
    PASS_UNLESS_OK(RequireAccess(nAccess, smAll));
    return CHECK_CALL(m_DalStruct.GetDalDeviceObject, pRecord, lDeviceObjectId, nAccess);
}

HRESULT TCdiFunction::DalGetDeviceParamData(int nAccess, LONG lDeviceParameterId, LONG lDeviceId,
                                            tagDalDeviceParam* pRecord)
{
    TRACE_ENTRY();
    PASS_UNLESS_OK(RequireAccess(nAccess, smAll));
    return CHECK_CALL(m_DalStruct.GetDalDeviceParam, pRecord, lDeviceParameterId, lDeviceId, nAccess);
}

HRESULT TCdiFunction::DalGetLineData(int nAccess, LONG lLineId, LONG lAreaId, tagDalLine* pRecord)
{
    TRACE_ENTRY();
    PASS_UNLESS_OK(RequireAccess(nAccess, smAll));
    return CHECK_CALL(m_DalStruct.GetDalLine, pRecord, lLineId, lAreaId, nAccess);
}

HRESULT TCdiFunction::DalGetMainGroupData(int nAccess, LONG lMainGroupId, LONG lProjectId, tagDalMainGroup* pRecord)
{
    TRACE_ENTRY();
    PASS_UNLESS_OK(RequireAccess(nAccess, smAll));
    return CHECK_CALL(m_DalStruct.GetDalMainGroup, pRecord, lMainGroupId, lProjectId, nAccess);
}

HRESULT TCdiFunction::DalGetMiddleGroupData(int nAccess, LONG lMiddleGroupId, LONG lMainGroupId,
                                            tagDalMiddleGroup* pRecord)
{
    TRACE_ENTRY();
    PASS_UNLESS_OK(RequireAccess(nAccess, smAll));
    return CHECK_CALL(m_DalStruct.GetDalMiddleGroup, pRecord, lMiddleGroupId, lMainGroupId, nAccess);
}

HRESULT TCdiFunction::DalGetParameterData(int nAccess, LONG lParameterId, LONG lParameterTypeId, LONG lProgramId,
                                          tagDalParameter* pRecord)
{
    TRACE_ENTRY();
    PASS_UNLESS_OK(RequireAccess(nAccess, smOne));
    return CHECK_CALL(m_DalStruct.GetDalParameter, pRecord, lParameterId, lParameterTypeId, lProgramId, nAccess);
}

HRESULT TCdiFunction::DalGetProgramDescriptionData(int /*nAccess*/, LONG /*lObjectId*/, LONG /*lParameterId*/,
                                                   tagDalProgramDescription* /*pRecord*/)
{
    return E_NOTIMPL;
}

HRESULT TCdiFunction::DalGetProjectData(int nAccess, LONG lProjectId, tagDalProject* pRecord)
{
    TRACE_ENTRY();
    PASS_UNLESS_OK(RequireAccess(nAccess, smOne));
    return CHECK_CALL(m_DalStruct.GetDalProject, pRecord, lProjectId, nAccess);
}

HRESULT TCdiFunction::DalGetSubGroupData(int nAccess, LONG lSubGroupId, LONG lMiddleGroupId, tagDalSubGroup* pRecord,
                                         SHORT /*snSubGroupType*/)
{
    TRACE_ENTRY();
    PASS_UNLESS_OK(RequireAccess(nAccess, smAll));
    return CHECK_CALL(m_DalStruct.GetDalSubGroup, pRecord, lSubGroupId, lMiddleGroupId, nAccess);
}

HRESULT TCdiFunction::DalGetSubGroupToObjectData(int nAccess, LONG lSubGroupToObjectId, LONG lSubGroupId,
                                                 LONG lDeviceObjectId, tagDalSubGroupToObject* pRecord)
{
    TRACE_ENTRY();
    PASS_UNLESS_OK(RequireAccess(nAccess, smAll));
    return CHECK_CALL(m_DalStruct.GetDalSubGroupToObjectData, pRecord, lSubGroupToObjectId, lSubGroupId,
                      lDeviceObjectId, nAccess);
}

HRESULT TCdiFunction::RequireAccess(int nAccess, TServedModes eServed, TSite site) const
{
    const bool fWalks = nAccess == DAL_FIRST || nAccess == DAL_NEXT;
    if (nAccess == DAL_ONE || (fWalks && eServed == smAll))
        return S_OK;
    return Tracer().Check(E_INVALIDARG, LAZY_FORMAT("nAccess = %d  %s", nAccess, TextDalAccess(nAccess).c_str()), site);
}

/// An id of 0 or less names no device, and so no other one.
HRESULT TCdiFunction::RequireOwnDevice(LONG lDeviceId, TSite site)
{
    if (lDeviceId <= 0)
        return S_OK;
    const LONG lOwnId = m_DalStruct.GetParentDeviceId();
    if (lDeviceId == lOwnId)
        return S_OK;
    return Tracer().Check(E_INVALIDARG,
                          LAZY_FORMAT("lDeviceId != IDevice.Id; lDeviceId = %ld; IDevice.Id = %ld", lDeviceId, lOwnId),
                          site);
}
