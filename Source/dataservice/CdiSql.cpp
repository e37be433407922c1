#include "dataservice/CdiSql.h"

/// Sets the flag by one of the host's setters, which also gives the log its call text.
#define SET_OBJECT_FLAG(lId, bValue, setter)                                                                           \
    SetObjectFlag(lId, bValue, &IDeviceCommunicationObject::setter, "spDevCommObj->" #setter)

HRESULT TCdiSql::SqlSetDeviceObjectCommFlag(LONG lDeviceObjectId, bool bValue)
{
    return SET_OBJECT_FLAG(lDeviceObjectId, bValue, put_CommunicationEnabled);
}

HRESULT TCdiSql::SqlSetDeviceObjectReadFlag(LONG lDeviceObjectId, bool bValue)
{
    return SET_OBJECT_FLAG(lDeviceObjectId, bValue, put_ReadEnabled);
}

HRESULT TCdiSql::SqlSetDeviceObjectWriteFlag(LONG lDeviceObjectId, bool bValue)
{
    return SET_OBJECT_FLAG(lDeviceObjectId, bValue, put_WriteEnabled);
}

HRESULT TCdiSql::SqlSetDeviceObjectTransFlag(LONG lDeviceObjectId, bool bValue)
{
    return SET_OBJECT_FLAG(lDeviceObjectId, bValue, put_TransmissionEnabled);
}

HRESULT TCdiSql::SqlSetDeviceObjectUpdateFlag(LONG lDeviceObjectId, bool bValue)
{
    return SET_OBJECT_FLAG(lDeviceObjectId, bValue, put_UpdateEnabled);
}

HRESULT TCdiSql::SqlSetSubGroupToObjectSendFlag(LONG lSubGroupToObjectId, bool bValue)
{
    TRACE_ENTRY();
    CComPtr<IAssociation> spAssociation;
    RETURN_UNLESS_OK_AS(LAZY_FORMAT("GetAssociation Id = %ld", lSubGroupToObjectId), GetAssociation, spAssociation,
                        lSubGroupToObjectId, -1, -1, DAL_ONE);
    return CHECK_CALL(spAssociation->put_Send, ToVariantBool(bValue));
}

HRESULT TCdiSql::SetObjectFlag(LONG lDeviceObjectId, bool bValue, TPutFlag putFlag, const char* szCallText, TSite site)
{
    Tracer().Trace("", site);
    CComPtr<IDeviceCommunicationObject> spDevCommObj;
    PASS_UNLESS_OK(GetObjectToChange(spDevCommObj, lDeviceObjectId, site));
    return Tracer().Check((spDevCommObj.Get()->*putFlag)(ToVariantBool(bValue)), szCallText, site);
}
