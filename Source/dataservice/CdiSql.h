#pragma once

#include "hostaccess/DazUToCdiConverter.h"

/// Sets single flags of a device's communication objects and of their links, at once and in the host's project.
class TCdiSql : public TDazUToCdiConverter {
public:
    using TDazUToCdiConverter::TDazUToCdiConverter;

    HRESULT SqlSetDeviceObjectCommFlag(LONG lDeviceObjectId, bool bValue);
    HRESULT SqlSetDeviceObjectReadFlag(LONG lDeviceObjectId, bool bValue);
    HRESULT SqlSetDeviceObjectWriteFlag(LONG lDeviceObjectId, bool bValue);
    HRESULT SqlSetDeviceObjectTransFlag(LONG lDeviceObjectId, bool bValue);
    HRESULT SqlSetDeviceObjectUpdateFlag(LONG lDeviceObjectId, bool bValue);
    HRESULT SqlSetSubGroupToObjectSendFlag(LONG lSubGroupToObjectId, bool bValue);

private:
    using TPutFlag = HRESULT (STDMETHODCALLTYPE IDeviceCommunicationObject::*)(VARIANT_BOOL);

    HRESULT SetObjectFlag(LONG lDeviceObjectId, bool bValue, TPutFlag putFlag, const char* szCallText, TSite site = {});
};
