#pragma once

#include "handlers/RequestHandler.h"

/// Tells the client which host it runs under.
class TGetEtsInfo : public TRequestHandler {
public:
    using TRequestHandler::TRequestHandler;

    void Execute(const COPYDATASTRUCT& request);
};
