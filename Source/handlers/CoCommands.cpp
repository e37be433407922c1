#include "handlers/CoCommands.h"

#include "dataservice/CdiFunction.h"
#include "foundation/CodeTexts.h"
#include "foundation/DetailBox.h"
#include "protocol/Results.h"

namespace {

constexpr TFields PARAMETER_FIELDS{
    {{"lDeviceParameterId"}, {"lValue"}, {"fVerbose", fwShort}, {"fRecursive", fwShort}}};

constexpr TFields LINK_FIELDS{{{"lObjectId"},
                               {"lSubGroupId"},
                               {"snSendFlag", fwShort},
                               {"bVerbose", fwShort},
                               {"bCheck", fwShort},
                               {"bUpdateSubGroupsText", fwShort}}};

constexpr TFields UNLINK_FIELDS{{{"lObjectId"}, {"lSubGroupId"}, {"bVerbose", fwShort}}};

constexpr TFields GROUP_ADDRESS_FIELDS{{{"lProjectId"},
                                        {"snMainGroupAddress", fwShort},
                                        {"snMiddleGroupAddress", fwShort},
                                        {"snSubGroupAddress", fwShort},
                                        {"bVerbose", fwShort},
                                        {"bAsk", fwShort}}};
constexpr std::size_t GROUP_ADDRESS_NAME = 0;

constexpr TFields OBJECT_NAME_FIELDS{{{"nObjectKind", fwShort}, {"lObjectId"}}};
constexpr std::size_t OBJECT_NAME = 2;

/// The id of the new link, or the reason why there is none.
std::int32_t LinkObject(TCdiFunction& service, const TSlots& s, TSite site = {})
{
    std::int32_t lLinkId = CO_ERROR;
    const HRESULT hr = service.CoLinkObjectToSubGroup(&lLinkId, s[0], s[1], s[2], s[3], s[4], s[5]);
    if (hr == S_OK)
        return lLinkId;
    if (hr == S_FALSE)
        return CO_NOT_FOUND;
    if (hr != E_INVALIDARG)
        ShowErrorBox("pSB->CdiFunction->CoLinkObjectToSubGroup() = " + TextHResult(hr), site);
    return CO_ERROR;
}

std::int32_t CreateGroupAddress(TCdiFunction& service, const TSlots& s, const AnsiString& name, TSite site = {})
{
    std::int32_t lSubGroupId = CO_ERROR;
    if (SUCCEEDED(service.CoCreateGroupAddress(&lSubGroupId, s[0], s[1], s[2], s[3], "", "", name, s[4], s[5])))
        return lSubGroupId;
    ShowErrorBox(Format("pSB->CdiFunction->CoCreateGroupAddres: %d", s[3]), site);
    return CO_ERROR;
}

HRESULT RenameObject(TCdiFunction& service, const TSlots& s, const AnsiString& name, TSite site = {})
{
    const HRESULT hr = service.CoSetObjectName(s[0], s[1], name);
    if (FAILED(hr))
        ShowErrorBox("pSB->CdiFunction->CoSetObjectName: " + name, site);
    return hr;
}

} // namespace

void TCoSetDeviceParameterValueLong::Execute(const COPYDATASTRUCT& request)
{
    TRACE_ENTRY();
    if (!Acknowledge(FKT_CoSetDeviceParameterValueLong))
        return;

    const auto slots = ReadSlots(request, PARAMETER_FIELDS);
    HRESULT hr = E_FAIL;
    if (slots) {
        const TSlots& s = *slots;
        hr = Service().CoSetDeviceParameterValueLong(s[0], s[1], s[2], s[3]);
    }
    ShowIfInvalidArgument(hr, "CoSetDeviceParameterValueLong");

    const TSite debug("TCoSetDeviceParameterValueLong::Debug");
    TraceFields(PARAMETER_FIELDS, slots, debug);
    TraceCoResult(hr == S_OK, debug);
    ReplyOutcome(FKT_CoSetDeviceParameterValueLong, hr);
}

void TCoLinkObjectToSubGroup::Execute(const COPYDATASTRUCT& request)
{
    TRACE_ENTRY();
    if (!Acknowledge(FKT_CoLinkObjectToSubGroup))
        return;

    const auto slots = ReadSlots(request, LINK_FIELDS);
    const std::int32_t lResult = slots ? LinkObject(Service(), *slots) : CO_ERROR;

    const TSite debug("TCoLinkObjectToSubGroup::Debug");
    TraceFields(LINK_FIELDS, slots, debug);
    TraceCoResult(lResult, debug);
    ReplyLong(FKT_CoLinkObjectToSubGroup, lResult, stIfRefused);
}

void TCoUnlinkObjectFromSubGroup::Execute(const COPYDATASTRUCT& request)
{
    TRACE_ENTRY();
    if (!Acknowledge(FKT_CoUnlinkObjectFromSubGroup))
        return;

    const auto slots = ReadSlots(request, UNLINK_FIELDS);
    const bool fUnlinked = slots && Service().CoUnlinkObjectFromSubGroup((*slots)[0], (*slots)[1], (*slots)[2]) == S_OK;

    const TSite debug("TCoUnlinkObjectFromSubGroup::Debug");
    TraceFields(UNLINK_FIELDS, slots, debug);
    TraceCoResult(fUnlinked, debug);
    ReplyLong(FKT_CoUnlinkObjectFromSubGroup, fUnlinked, stIfRefused);
}

void TCoCreateGroupAddress::Execute(const COPYDATASTRUCT& request)
{
    TRACE_ENTRY();
    if (!Acknowledge(FKT_CoCreateGroupAddress))
        return;

    const auto slots =
        HoldsString(request, GROUP_ADDRESS_NAME) ? ReadSlots(request, GROUP_ADDRESS_FIELDS) : std::nullopt;
    const AnsiString name = ReadString(request, GROUP_ADDRESS_NAME);
    const std::int32_t lSubGroupId = slots ? CreateGroupAddress(Service(), *slots, name) : CO_ERROR;

    if (Tracer().IsOn())
        Debug(slots, name, lSubGroupId);
    // The protocol has no way to tell the id 0: its reply is empty.
    ServerBlock().lCoResult = lSubGroupId;
    Reply(FKT_CoCreateGroupAddress, lSubGroupId != 0 ? BytesOf(ServerBlock().lCoResult) : TBytes(), stIfRefused);
}

void TCoCreateGroupAddress::Debug(const std::optional<TSlots>& slots, const AnsiString& name,
                                  std::int32_t lSubGroupId) const
{
    constexpr std::size_t ADDRESS_SLOTS = 4;
    for (std::size_t n = 0; slots && n < slots->size(); ++n) {
        if (n == ADDRESS_SLOTS)
            TRACE("SubGroupName='%s'", name.c_str());
        TRACE("%s", GROUP_ADDRESS_FIELDS[n].Describe((*slots)[n]).c_str());
    }
    TRACE("lSubGroupId=%d", lSubGroupId);
}

void TCoSetObjectName::Execute(const COPYDATASTRUCT& request)
{
    TRACE_ENTRY();
    if (!Acknowledge(FKT_CoSetObjectName))
        return;

    const auto slots = HoldsString(request, OBJECT_NAME) ? ReadSlots(request, OBJECT_NAME_FIELDS) : std::nullopt;
    const HRESULT hr = slots ? RenameObject(Service(), *slots, ReadString(request, OBJECT_NAME)) : E_FAIL;
    ShowIfInvalidArgument(hr, "CoSetObjectName");

    TraceCoResult(hr == S_OK, TSite("TCoSetObjectName::Debug"));
    ReplyOutcome(FKT_CoSetObjectName, hr);
}
