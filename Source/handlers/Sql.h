#pragma once

#include "handlers/RequestHandler.h"

/// Sets the flags of communication objects and links.
class TSql : public TRequestHandler {
public:
    using TRequestHandler::TRequestHandler;

    void SetDeviceObjectCommFlag(const COPYDATASTRUCT& request);
    void SetDeviceObjectReadFlag(const COPYDATASTRUCT& request);
    void SetDeviceObjectTransFlag(const COPYDATASTRUCT& request);
    void SetDeviceObjectUpdateFlag(const COPYDATASTRUCT& request);
    void SetDeviceObjectWriteFlag(const COPYDATASTRUCT& request);
    void SetSubGroupToObjectSendFlag(const COPYDATASTRUCT& request);

private:
    struct TFlag;

    void SetObjectFlag(const COPYDATASTRUCT& request, const TFlag& flag);
    void SetFlag(const COPYDATASTRUCT& request, const TFlag& flag, const char* szIdName, TSite site = {});
};
