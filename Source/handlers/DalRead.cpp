#include "handlers/DalRead.h"

#include "dataservice/CdiFunction.h"
#include "foundation/CodeTexts.h"
#include "protocol/DalRecords.h"
#include "protocol/Results.h"

#include <algorithm>

namespace {

struct TKind {
    TEnumEtsFunktion eCode;
    const char* szOperation;
    const char* szExecute;
    const char* szDebug;
    std::uint16_t nRecordSize;
    TFields fields;
    HRESULT (*Fill)(TCdiFunction& service, const TSlots& s, void* pRecordArea); ///< null: the host has no such data
};

#define KIND(operation, TRecord, Fill, ...)                                                                            \
    TKind                                                                                                              \
    {                                                                                                                  \
        FKT_##operation, #operation, "T" #operation "::Execute", "T" #operation "::Debug", sizeof(TRecord),            \
            {{{"nAccess", fwShort, TextDalAccess}, __VA_ARGS__}}, Fill                                                 \
    }

/// The data service's operation, its record, its arguments out of the slots `s`, and the fields behind `nAccess`.
#define READ(operation, TRecord, arguments, ...)                                                                       \
    KIND(                                                                                                              \
        operation, TRecord,                                                                                            \
        [](TCdiFunction& service, const TSlots& s, void* pRecordArea) {                                                \
            auto* const pRecord = static_cast<TRecord*>(pRecordArea);                                                  \
            return service.operation arguments;                                                                        \
        },                                                                                                             \
        __VA_ARGS__)

// clang-format off
constexpr TKind KINDS[] = {
    READ(DalGetAreaData, tagDalArea, (s[0], s[1], s[2], pRecord),
         {"lAreaId"}, {"lProjectId"}),
    READ(DalGetCommunicationObjectData, tagDalCommObject, (s[0], s[1], s[2], s[3], pRecord),
         {"lObjectId"}, {"lParameterId"}, {"lProgramId"}),
    READ(DalGetDeviceData, tagDalDevice, (s[0], s[1], s[2], s[3], s[4], s[5], pRecord),
         {"lDeviceId"}, {"lLineId"}, {"lFunctionId"}, {"lRoomId"}, {"lProjectId"}),
    READ(DalGetDeviceObjectData, tagDalDeviceObject, (s[0], s[1], s[2], pRecord),
         {"lDeviceObjectId"}, {"lDeviceId"}),
    READ(DalGetDeviceParamData, tagDalDeviceParam, (s[0], s[1], s[2], pRecord),
         {"lDeviceParameterId"}, {"lDeviceId"}),
    KIND(DalGetDeviceProgData, tagDalDeviceProg, nullptr,
         {"lDeviceId"}),
    READ(DalGetLineData, tagDalLine, (s[0], s[1], s[2], pRecord),
         {"lLineId"}, {"lAreaId"}),
    READ(DalGetMainGroupData, tagDalMainGroup, (s[0], s[1], s[2], pRecord),
         {"lMainGroupId"}, {"lProjectId"}),
    READ(DalGetMiddleGroupData, tagDalMiddleGroup, (s[0], s[1], s[2], pRecord),
         {"lMiddleGroupId"}, {"lMainGroupId"}),
    READ(DalGetParameterData, tagDalParameter, (s[0], s[1], s[2], s[3], pRecord),
         {"lParameterId"}, {"lParameterTypeId"}, {"lProgramId"}),
    READ(DalGetProgramDescriptionData, tagDalProgramDescription, (s[0], s[1], s[2], pRecord),
         {"lObjectId"}, {"lParameterId"}, {"lProgramId"}),
    READ(DalGetProjectData, tagDalProject, (s[0], s[1], pRecord),
         {"lProjectId"}),
    READ(DalGetSubGroupData, tagDalSubGroup, (s[0], s[1], s[2], pRecord, s[3]),
         {"lSubGroupId"}, {"lMiddleGroupId"}, {"snSubGroupType", fwShort}),
    READ(DalGetSubGroupToObjectData, tagDalSubGroupToObject, (s[0], s[1], s[2], s[3], pRecord),
         {"lSubGroupToObjectId"}, {"lSubGroupId"}, {"lDeviceObjectId"}),
};
// clang-format on

TDalResult DalResultOf(HRESULT hr)
{
    switch (hr) {
    case S_OK: return DAL_SUCCESS;
    case S_FALSE: return DAL_END;
    default: return DAL_ERR;
    }
}

} // namespace

void TDalRead::Serve(TEnumEtsFunktion eCode, const COPYDATASTRUCT& request)
{
    const TKind& kind = *std::ranges::find(KINDS, eCode, &TKind::eCode);
    const TSite execute(kind.szExecute);
    Tracer().Trace("", execute);
    if (!Acknowledge(eCode, execute))
        return;

    m_Reply.resize(sizeof(TDalResult) + kind.nRecordSize);
    std::byte* const pRecord = &m_Reply[sizeof(TDalResult)];
    std::ranges::copy(BytesOf(kind.nRecordSize), pRecord);

    const auto slots = ReadSlots(request, kind.fields);
    const HRESULT hr = slots && kind.Fill ? kind.Fill(Service(), *slots, pRecord) : E_FAIL;
    ShowIfInvalidArgument(hr, kind.szOperation, execute);
    const TDalResult nDalResult = DalResultOf(hr);
    std::ranges::copy(BytesOf(nDalResult), m_Reply.begin());

    const TSite debug(kind.szDebug);
    TraceFields(kind.fields, slots, debug);
    TRACE_TAIL_AT(debug, " - nDalResult=%d %s", nDalResult, TextDalResult(nDalResult).c_str());
    Reply(eCode, m_Reply, nDalResult == DAL_ERR ? stAlways : stNever, execute);
}
