#include "handlers/Sql.h"

#include "dataservice/CdiFunction.h"

struct TSql::TFlag {
    TEnumEtsFunktion eCode;
    const char* szOperation;
    HRESULT (TCdiFunction::*Set)(LONG lId, bool fValue);
};

#define FLAG(operation) (TFlag{FKT_##operation, #operation, &TCdiFunction::operation})

void TSql::SetDeviceObjectCommFlag(const COPYDATASTRUCT& request)
{
    TRACE_ENTRY();
    SetObjectFlag(request, FLAG(SqlSetDeviceObjectCommFlag));
}

void TSql::SetDeviceObjectReadFlag(const COPYDATASTRUCT& request)
{
    TRACE_ENTRY();
    SetObjectFlag(request, FLAG(SqlSetDeviceObjectReadFlag));
}

void TSql::SetDeviceObjectTransFlag(const COPYDATASTRUCT& request)
{
    TRACE_ENTRY();
    SetObjectFlag(request, FLAG(SqlSetDeviceObjectTransFlag));
}

void TSql::SetDeviceObjectUpdateFlag(const COPYDATASTRUCT& request)
{
    TRACE_ENTRY();
    SetObjectFlag(request, FLAG(SqlSetDeviceObjectUpdateFlag));
}

void TSql::SetDeviceObjectWriteFlag(const COPYDATASTRUCT& request)
{
    TRACE_ENTRY();
    SetObjectFlag(request, FLAG(SqlSetDeviceObjectWriteFlag));
}

void TSql::SetSubGroupToObjectSendFlag(const COPYDATASTRUCT& request)
{
    SetFlag(request, FLAG(SqlSetSubGroupToObjectSendFlag), "lSubGroupToObjectId");
}

void TSql::SetObjectFlag(const COPYDATASTRUCT& request, const TFlag& flag)
{
    SetFlag(request, flag, "lObjectId");
}

void TSql::SetFlag(const COPYDATASTRUCT& request, const TFlag& flag, const char* szIdName, TSite site)
{
    if (!Acknowledge(flag.eCode, site))
        return;

    const TFields fields{{{szIdName}, {"bValue", fwShort}}};
    const auto slots = ReadSlots(request, fields);
    const HRESULT hr = slots ? (Service().*flag.Set)((*slots)[0], (*slots)[1] != 0) : E_FAIL;
    ShowIfInvalidArgument(hr, flag.szOperation, site);

    TraceFields(fields, slots, site);
    TraceCoResult(hr == S_OK, site);
    ReplyOutcome(flag.eCode, hr, site);
}
