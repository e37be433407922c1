#pragma once

#include "handlers/RequestHandler.h"

/// Takes the client's answer to an export or import call, and ends that call.
class TCdiImportExport : public TRequestHandler {
public:
    using TRequestHandler::TRequestHandler;

    void Export(const COPYDATASTRUCT& request);
    void Import(const COPYDATASTRUCT& request);
};
