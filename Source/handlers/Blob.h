#pragma once

#include "handlers/RequestHandler.h"

/// Keeps one block of the client's own data with each device of the host's project.
class TBlob : public TRequestHandler {
public:
    using TRequestHandler::TRequestHandler;

    void Write(const COPYDATASTRUCT& request);
    void Read(const COPYDATASTRUCT& request);
};
