#pragma once

// The five commands with which the client changes the project.

#include "handlers/RequestHandler.h"

class TCoSetDeviceParameterValueLong : public TRequestHandler {
public:
    using TRequestHandler::TRequestHandler;

    void Execute(const COPYDATASTRUCT& request);
};

class TCoLinkObjectToSubGroup : public TRequestHandler {
public:
    using TRequestHandler::TRequestHandler;

    void Execute(const COPYDATASTRUCT& request);
};

class TCoUnlinkObjectFromSubGroup : public TRequestHandler {
public:
    using TRequestHandler::TRequestHandler;

    void Execute(const COPYDATASTRUCT& request);
};

class TCoCreateGroupAddress : public TRequestHandler {
public:
    using TRequestHandler::TRequestHandler;

    void Execute(const COPYDATASTRUCT& request);

private:
    void Debug(const std::optional<TSlots>& slots, const AnsiString& name, std::int32_t lSubGroupId) const;
};

class TCoSetObjectName : public TRequestHandler {
public:
    using TRequestHandler::TRequestHandler;

    void Execute(const COPYDATASTRUCT& request);
};
